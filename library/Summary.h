// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleStore.h"

#include <QList>
#include <QString>

#include <any>
#include <functional>
#include <memory>
#include <optional>

// A text file of which the report shows only the start: the line that says so, and where in the
// file the rest begins.
struct SummaryCut {
    qsizetype at = 0; // where the line starts in the report's text
    QString notice;   // the line, without its line break
    QString path;
    qint64 shownBytes = 0; // the file's bytes the start covers
    bool midLine = false;  // the start ends within a line, which the rest goes on with
};

struct SummaryReport {
    QString text;                 // every line followed by "\n"
    std::optional<QString> error; // why the report stopped early, if it did
    QList<SummaryCut> cuts;       // in the order of the text
};

// Text files are shown up to this size. Qt's text box takes most of a second to lay out a
// line of a quarter megabyte and seconds for a longer one, while an article, even of 40,000
// words, stays below it; a body of hundreds of megabytes would freeze the window for seconds
// and fill gigabytes of memory with a report nobody could read.
inline constexpr qsizetype kSummaryShownBytes = 256 * 1024;

// The plain-text report of every article in folder order: eleven kinds of line per article,
// the resource box before the body, an asterisk line and an empty line after each. A text
// file that exists but cannot be read ends the report there; the lines so far are kept.
// A text file longer than kSummaryShownBytes shows its start and a line saying the rest is
// not shown.
SummaryReport BuildSummaryText(const ArticleStore &store);

// The report in parts, as a window shows a long one: the articles from keys[from] on, whole,
// until the part holds at least minCharacters characters or an article fails. Parts made one
// after another from each part's `next` join into BuildSummaryText's report.
struct SummaryPart {
    QString text;
    std::optional<QString> error; // the article at next - 1 failed: no part follows
    qsizetype next = 0;           // the first article the part leaves out
    QList<SummaryCut> cuts;       // their places in this part's text
    std::any prepared;            // what SummaryPartsAhead's taker made of the part ahead
};
SummaryPart BuildSummaryPart(const ArticleStore &store, const QStringList &keys, qsizetype from,
                             qsizetype minCharacters);

// The parts of a report built ahead on a thread of their own, while a window moves the parts
// before them into its memo: BuildSummaryPart's parts from keys[from] on, in order, each of at
// least minCharacters, a few of them kept ready. The thread stops when the builder goes.
// prepare, when given, is called on that thread with each part before it is ready: work on the
// part that the taker would otherwise do on its own thread.
class SummaryPartsAhead {
public:
    SummaryPartsAhead(const ArticleStore &store, QStringList keys, qsizetype from,
                      qsizetype minCharacters, std::function<void(SummaryPart &)> prepare = {});
    ~SummaryPartsAhead();
    SummaryPartsAhead(const SummaryPartsAhead &) = delete;
    SummaryPartsAhead &operator=(const SummaryPartsAhead &) = delete;

    // The next part, waited for when it is not ready yet; none after the part that ends the
    // report, at its last article or at one that failed. Throws what building a part threw.
    std::unique_ptr<SummaryPart> Take();

private:
    struct Shared;
    std::unique_ptr<Shared> m_shared;
};

// Saves a report as WriteTextFile saves a text, with the rest of each cut file in place of its
// notice line: `cuts` are the notices the text still holds as the report made them, at their
// places in text (each a whole line). The report so saved is the one the whole files would
// have given. The rest is read and written a part at a time, and progress(done, total) told
// after each part; when it answers false the save stops and the file at path is left as it
// was. Returns whether the file was saved. A cut file that can no longer be read fails the
// save with its "Cannot open file" message, the file at path again as it was.
bool SaveSummaryText(const QString &path, QStringView text, const QList<SummaryCut> &cuts,
                     const std::function<bool(qint64 done, qint64 total)> &progress = {});
