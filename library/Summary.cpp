// SPDX-License-Identifier: GPL-3.0-or-later
#include "Summary.h"

#include "Errors.h"
#include "Parallel.h"
#include "TextFile.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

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

SummaryPart BuildSummaryPart(const ArticleStore &store, const QStringList &keys, qsizetype from,
                             qsizetype minCharacters) {
    // Each article's lines are made on their own, a batch of articles at a time on a few
    // threads, then joined in folder order; the first article that fails ends the part with
    // the lines it made before failing. A batch at a time keeps the pieces' memory small and
    // the same from batch to batch.
    struct Piece {
        QString text;
        std::optional<QString> error;
    };
    constexpr qsizetype kBatch = 128;
    std::vector<Piece> pieces{size_t(kBatch)};
    SummaryPart part;
    part.next = std::max<qsizetype>(0, from);
    while (part.next < keys.size() && part.text.size() < minCharacters) {
        const qsizetype first = part.next;
        const qsizetype count = std::min(kBatch, keys.size() - first);
        std::atomic<qsizetype> firstFailure{count};
        InParallelChunks(count, 8, [&](qsizetype begin, qsizetype end) {
            for (qsizetype i = begin; i < end && i < firstFailure; ++i) {
                Piece &piece = pieces[size_t(i)];
                piece.text.clear();
                piece.error.reset();
                try {
                    AppendArticle(piece.text, store, keys[first + i]);
                } catch (const PenwispError &e) {
                    piece.error = e.message();
                    for (qsizetype seen = firstFailure; i < seen;)
                        firstFailure.compare_exchange_weak(seen, i);
                }
            }
        });
        const qsizetype kept = std::min(firstFailure.load() + 1, count);
        for (qsizetype i = 0; i < kept; ++i) {
            MakeRoom(part.text, pieces[size_t(i)].text.size());
            part.text += pieces[size_t(i)].text;
        }
        part.next = first + kept;
        if (firstFailure < count) {
            part.error = pieces[size_t(firstFailure)].error;
            break;
        }
    }
    return part;
}

SummaryReport BuildSummaryText(const ArticleStore &store) {
    SummaryPart whole =
        BuildSummaryPart(store, store.ListArticleKeys(), 0, std::numeric_limits<qsizetype>::max());
    return {std::move(whole.text), std::move(whole.error)};
}
