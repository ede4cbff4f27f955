// SPDX-License-Identifier: GPL-3.0-or-later
#include "Summary.h"

#include "Errors.h"
#include "Parallel.h"
#include "TextFile.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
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
void AppendTextFileLines(QString &out, QList<SummaryCut> &cuts, const QString &path) {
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
    const bool midLine = !text.isEmpty() && !text.endsWith(QLatin1Char('\n'));
    if (midLine)
        out += QLatin1Char('\n');
    if (!start.whole) {
        SummaryCut cut{out.size(),
                       QStringLiteral("[The rest of this file is not shown: %1 in all.]")
                           .arg(QLocale::c().formattedDataSize(QFileInfo(path).size(), 1,
                                                               QLocale::DataSizeTraditionalFormat)),
                       path, start.bytes, midLine};
        out += cut.notice + QLatin1Char('\n');
        cuts.append(std::move(cut));
    }
}

void AppendArticle(QString &out, QList<SummaryCut> &cuts, const ArticleStore &store,
                   const QString &key) {
    const ListFields task = store.ReadListFields(key);
    MakeRoom(out, 1024);
    out += QLatin1String("Article Title: ") + task.title + QLatin1Char('\n');
    out += task.completed ? QLatin1String("Article Status: COMPLETE\n")
                          : QLatin1String("Article Status: PENDING\n");
    out += QLatin1String("Article Niche: ") + task.niche + QLatin1Char('\n');
    out += QLatin1String("Keywords/Phrases: ") + task.keywords + QLatin1Char('\n');
    out += QLatin1String("WordCount: ") + task.wordCount + QLatin1Char('\n');
    out += QLatin1String("Author Resource Box:\n");
    AppendTextFileLines(out, cuts, store.ResourceBoxFilePath(key));
    out += QLatin1String("ArticleBody:\n");
    AppendTextFileLines(out, cuts, store.BodyFilePath(key));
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
        QList<SummaryCut> cuts;
    };
    constexpr qsizetype kBatch = 128;
    std::vector<Piece> pieces{size_t(kBatch)};
    SummaryPart part;
    part.next = std::max<qsizetype>(0, from);
    while (part.next < keys.size() && part.text.size() < minCharacters) {
        const qsizetype first = part.next;
        const qsizetype count = std::min(kBatch, keys.size() - first);
        std::atomic<qsizetype> firstFailure{count};
        const auto make = [&](qsizetype begin, qsizetype end) {
            for (qsizetype i = begin; i < end && i < firstFailure; ++i) {
                Piece &piece = pieces[size_t(i)];
                piece.text.clear();
                piece.error.reset();
                piece.cuts.clear();
                try {
                    AppendArticle(piece.text, piece.cuts, store, keys[first + i]);
                } catch (const PenwispError &e) {
                    piece.error = e.message();
                    for (qsizetype seen = firstFailure; i < seen;)
                        firstFailure.compare_exchange_weak(seen, i);
                }
            }
        };
        // Reading the files is mostly the system's work, which more threads share out: with
        // four helpers rather than two, a window's parts come about as fast as its memo takes them.
        InParallelChunks(count, 4, make, 4);
        const qsizetype kept = std::min(firstFailure.load() + 1, count);
        for (qsizetype i = 0; i < kept; ++i) {
            Piece &piece = pieces[size_t(i)];
            for (SummaryCut &cut : piece.cuts) {
                cut.at += part.text.size();
                part.cuts.append(std::move(cut));
            }
            MakeRoom(part.text, piece.text.size());
            part.text += piece.text;
        }
        part.next = first + kept;
        if (firstFailure < count) {
            part.error = pieces[size_t(firstFailure)].error;
            break;
        }
    }
    return part;
}

struct SummaryPartsAhead::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::unique_ptr<SummaryPart>> ready;
    bool ended = false; // the thread made its last part, or failed
    bool stop = false;
    std::exception_ptr failure;
    std::thread thread;
};

SummaryPartsAhead::SummaryPartsAhead(const ArticleStore &store, QStringList keys, qsizetype from,
                                     qsizetype minCharacters,
                                     std::function<void(SummaryPart &)> prepare)
    : m_shared(std::make_unique<Shared>()) {
    // Enough parts ready that the window never waits, few enough that they take little memory.
    constexpr size_t kAhead = 3;
    Shared *shared = m_shared.get();
    shared->thread = std::thread([shared, store, keys = std::move(keys), from, minCharacters,
                                  prepare = std::move(prepare)] {
        try {
            for (qsizetype next = from; next < keys.size();) {
                auto part = std::make_unique<SummaryPart>(
                    BuildSummaryPart(store, keys, next, minCharacters));
                next = part->error ? keys.size() : part->next;
                if (prepare)
                    prepare(*part);
                std::unique_lock lock(shared->mutex);
                shared->changed.wait(lock,
                                     [&] { return shared->stop || shared->ready.size() < kAhead; });
                if (shared->stop)
                    return;
                shared->ready.push_back(std::move(part));
                shared->changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(shared->mutex);
            shared->failure = std::current_exception();
        }
        const std::lock_guard lock(shared->mutex);
        shared->ended = true;
        shared->changed.notify_all();
    });
}

SummaryPartsAhead::~SummaryPartsAhead() {
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
        m_shared->changed.notify_all();
    }
    m_shared->thread.join();
}

std::unique_ptr<SummaryPart> SummaryPartsAhead::Take() {
    std::unique_lock lock(m_shared->mutex);
    m_shared->changed.wait(lock, [&] { return !m_shared->ready.empty() || m_shared->ended; });
    if (m_shared->ready.empty()) {
        if (m_shared->failure)
            std::rethrow_exception(std::exchange(m_shared->failure, {}));
        return nullptr;
    }
    std::unique_ptr<SummaryPart> part = std::move(m_shared->ready.front());
    m_shared->ready.pop_front();
    m_shared->changed.notify_all();
    return part;
}

SummaryReport BuildSummaryText(const ArticleStore &store) {
    SummaryPart whole =
        BuildSummaryPart(store, store.ListArticleKeys(), 0, std::numeric_limits<qsizetype>::max());
    return {std::move(whole.text), std::move(whole.error), std::move(whole.cuts)};
}

bool SaveSummaryText(const QString &path, QStringView text, const QList<SummaryCut> &cuts,
                     const std::function<bool(qint64 done, qint64 total)> &progress) {
    // The work to tell about: the text, and each cut file's rest, read once to learn its
    // encoding and once to copy it.
    qint64 total = text.size();
    for (const SummaryCut &cut : cuts)
        total += std::max<qint64>(0, 2 * QFileInfo(cut.path).size() - cut.shownBytes);
    qint64 done = 0;
    const auto goOn = [&](qint64 more) {
        done += more;
        return !progress || progress(std::min(done, total), total);
    };

    TextFileWriter writer(path);
    QChar last;
    // The memo's text in parts as large as the files' ones, each told about.
    const auto writeText = [&](QStringView part) {
        constexpr qsizetype kPart = qsizetype(4) << 20;
        for (qsizetype from = 0; from < part.size(); from += kPart) {
            const QStringView piece = part.sliced(from, std::min(kPart, part.size() - from));
            writer.write(piece);
            last = piece.back();
            if (!goOn(piece.size()))
                return false;
        }
        return true;
    };
    qsizetype written = 0;
    for (const SummaryCut &cut : cuts) {
        if (cut.at < written)
            continue;
        // A start cut within a line goes on with the rest, not after a line break.
        const qsizetype start =
            cut.midLine && cut.at > written && text[cut.at - 1] == QLatin1Char('\n') ? cut.at - 1
                                                                                     : cut.at;
        if (!writeText(text.sliced(written, start - written)))
            return false;
        TextFileRest rest(cut.path, cut.shownBytes);
        for (qint64 before = 0; !rest.atEnd();) {
            const QString part = rest.read();
            writer.write(part);
            if (!part.isEmpty())
                last = part.back();
            if (!goOn(rest.done() - before))
                return false;
            before = rest.done();
        }
        if (last != QLatin1Char('\n'))
            writer.write(u"\n");
        last = QLatin1Char('\n');
        written = std::min(text.size(), cut.at + cut.notice.size() + 1);
    }
    if (!writeText(text.sliced(written)))
        return false;
    writer.commit();
    return true;
}
