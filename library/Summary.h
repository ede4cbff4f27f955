// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleStore.h"

#include <QString>
#include <optional>

struct SummaryReport {
    QString text;                 // every line followed by "\n"
    std::optional<QString> error; // why the report stopped early, if it did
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
};
SummaryPart BuildSummaryPart(const ArticleStore &store, const QStringList &keys, qsizetype from,
                             qsizetype minCharacters);
