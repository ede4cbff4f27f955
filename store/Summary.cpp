#include "Summary.h"

#include "Errors.h"
#include "TextFile.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

// Room for `more` characters at the end of the report, by doubling its capacity: left to
// QString's own growth, appending a report of many megabytes took ten times as long.
void MakeRoom(QString &out, qsizetype more) {
    if (out.capacity() - out.size() < more)
        out.reserve(std::max(2 * out.capacity(), out.size() + more));
}

// A text file's lines, each ended by "\n"; a missing file, or a folder carrying its name, adds
// none. Reading first and asking whether the file exists only when that fails spares a
// look-up per file of a large store.
// A file cut at the limit is followed by a line that says so, so neither the window nor the
// saved report passes for the whole file.
void AppendTextFileLines(QString &out, const QString &path) {
    TextFileStart start;
    try {
        start = ReadTextFileStart(path, kSummaryShownBytes);
    } catch (const PenwispError &) {
        const QFileInfo info(path);
        if (info.exists() && !info.isDir())
            throw;
        return;
    }
    const QString &text = start.text;
    MakeRoom(out, text.size() + 128);
    out += text;
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        out += QLatin1Char('\n');
    if (!start.whole)
        out += QStringLiteral("[The rest of this file is not shown: %1 in all.]\n")
                   .arg(QLocale::c().formattedDataSize(QFileInfo(path).size(), 1,
                                                       QLocale::DataSizeTraditionalFormat));
}

void AppendArticle(QString &out, const ArticleStore &store, const QString &key) {
    const ListFields task = store.ReadListFields(key);
    MakeRoom(out, 1024);
    out += QLatin1String("Article Title: ") + task.title + QLatin1Char('\n');
    out += task.completed ? QLatin1String("Article Status: COMPLETE\n")
                          : QLatin1String("Article Status: PENDING\n");
    out += QLatin1String("Article Niche: ") + task.niche + QLatin1Char('\n');
    out += QLatin1String("Keywords/Phrases: ") + task.keywords + QLatin1Char('\n');
    out += QLatin1String("WordCount: ") + task.wordCount + QLatin1Char('\n');
    out += QLatin1String("Author Resource Box:\n");
    AppendTextFileLines(out, store.ResourceBoxFilePath(key));
    out += QLatin1String("ArticleBody:\n");
    AppendTextFileLines(out, store.BodyFilePath(key));
    out += QLatin1String("********************************************\n\n");
}

} // namespace

SummaryReport BuildSummaryText(const ArticleStore &store) {
    SummaryReport report;
    for (const QString &key : store.ListArticleKeys()) {
        try {
            AppendArticle(report.text, store, key);
        } catch (const PenwispError &e) {
            report.error = e.message();
            break;
        }
    }
    return report;
}
