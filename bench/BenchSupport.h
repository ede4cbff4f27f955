// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <dirent.h>
#include <emmintrin.h>
#include <fcntl.h>
#include <unistd.h>

// Every figure is a contender timed against its floor: each round runs each of them once, in
// turn, so a disturbance from the others sharing the machine falls on all of them alike; the
// median of the rounds is the figure and the fastest and slowest show how steady it was.
struct Samples {
    std::vector<double> ms;

    double median() const {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n == 0 ? 0 : n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double min() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// The full-text index a window keeps goes to a cache folder of the benchmark's own, removed at
// exit, never the user's. Called before the application is made.
inline void KeepCacheInTemporaryFolder() {
    static QTemporaryDir cache;
    if (!cache.isValid())
        qFatal("no temporary folder");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
}

inline double TimeMs(const std::function<void()> &run) {
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

// `rounds` rounds, each running every one of `runs` once in the order given.
inline std::vector<Samples> Interleave(int rounds, const std::vector<std::function<void()>> &runs) {
    std::vector<Samples> samples(runs.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < runs.size(); ++i)
            samples[i].ms.push_back(TimeMs(runs[i]));
    }
    return samples;
}

// One line per figure: the median time and range of the contender and of its floor, the ratio
// of the medians, and the range of the ratios of the rounds taken one by one.
inline void report(const char *figure, const Samples &ms, const Samples &floor, const char *goal) {
    double low = 1e300, high = 0;
    for (size_t i = 0; i < ms.ms.size() && i < floor.ms.size(); ++i) {
        low = std::min(low, ms.ms[i] / floor.ms[i]);
        high = std::max(high, ms.ms[i] / floor.ms[i]);
    }
    std::printf("%-44s %9.2f ms [%.2f-%.2f]  floor %9.2f ms [%.2f-%.2f]  ratio %6.3f "
                "[%.3f-%.3f]  (goal %s)\n",
                figure, ms.median(), ms.min(), ms.max(), floor.median(), floor.min(), floor.max(),
                ms.median() / floor.median(), low, high, goal);
    std::fflush(stdout);
}

// The floor of any pass over a text in memory: every byte added up sixteen at a time (SSE2's
// sum of absolute differences), which runs at the speed the memory delivers the bytes.
inline std::uint64_t SumBytes(const void *data, std::size_t n) {
    const auto *p = static_cast<const unsigned char *>(data);
    __m128i a = _mm_setzero_si128(), b = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        a = _mm_add_epi64(a, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)),
                                          _mm_setzero_si128()));
        b = _mm_add_epi64(
            b, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 16)),
                            _mm_setzero_si128()));
    }
    const __m128i sum = _mm_add_epi64(a, b);
    std::uint64_t total = std::uint64_t(_mm_cvtsi128_si64(sum)) +
                          std::uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sum, sum)));
    for (; i < n; ++i)
        total += p[i];
    return total;
}

// The floor of any reader of a store: the Articles folder listed, and the files of every task
// file it lists ("<key>" followed by each suffix) opened, read and closed with bare system calls
// on one thread, their paths made in a buffer. A read that comes back short has met the end
// of a regular file. Gives the bytes read.
inline qint64 ListAndReadBare(const QString &programFolder,
                              std::initializer_list<const char *> suffixes) {
    const QByteArray folder = QFile::encodeName(programFolder + QStringLiteral("Articles/"));
    std::vector<std::string> names;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::size_t n = std::strlen(entry->d_name);
            if (n >= 4 && std::strcmp(entry->d_name + n - 4, ".tsk") == 0)
                names.emplace_back(entry->d_name, n);
        }
        ::closedir(dir);
    }
    static char buffer[1 << 16];
    char path[4096];
    std::memcpy(path, folder.constData(), std::size_t(folder.size()));
    qint64 bytes = 0;
    for (const std::string &name : names) {
        for (const char *suffix : suffixes) {
            char *end = path + folder.size();
            end = std::copy(name.begin(), name.end(), end);
            end = ::stpcpy(end, suffix);
            const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
                bytes += n;
                if (n < ssize_t(sizeof buffer))
                    break;
            }
            ::close(fd);
        }
    }
    return bytes;
}

inline void Put(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file of `line` as many whole times as fit in `bytes`, written a megabyte at a time.
inline void PutRepeated(const QString &path, const QByteArray &line, qint64 bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const qint64 lines = bytes / line.size();
    const qint64 perChunk = std::max<qint64>(1, (1 << 20) / line.size());
    const QByteArray chunk = line.repeated(perChunk);
    for (qint64 done = 0; done < lines; done += perChunk) {
        const QByteArray piece = lines - done >= perChunk ? chunk : line.repeated(lines - done);
        if (file.write(piece) != piece.size())
            qFatal("cannot write %s", qPrintable(path));
    }
}

// A fixed pseudo-random sequence, so every run measures the same fixture.
struct SplitMix {
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    unsigned below(unsigned n) { return unsigned(next() % n); }
};

// ---- Stores of articles as the program writes them ----

inline const char *const kWords[] = {"morning",     "routine",
                                     "healthy",     "ideas",
                                     "marketing",   "traffic",
                                     "search",      "engine",
                                     "keyword",     "niche",
                                     "author",      "website",
                                     "visitors",    "guide",
                                     "simple",      "proven",
                                     "Secrets",     "Top",
                                     "Why",         "How",
                                     "caf\xC3\xA9", "\xC3\x89t\xC3\xA9",
                                     "10",          "2024",
                                     "best",        "tips",
                                     "for",         "the",
                                     "a",           "your"};
inline constexpr unsigned kWordCount = sizeof kWords / sizeof *kWords;

inline const char *const kNiches[] = {
    "Health", "Finance", "Travel", "Pets",   "Garden", "Cooking", "Fitness", "Dating",
    "Crafts", "Money",   "Cars",   "Beauty", "Golf",   "Fishing", "Music",   "Parenting"};
inline constexpr unsigned kNicheCount = sizeof kNiches / sizeof *kNiches;

inline QByteArray Words(SplitMix &random, int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += kWords[random.below(kWordCount)];
    }
    return text;
}

inline QString Key(int i) {
    // Keys as the program makes them, 17 digits of date and time, so later articles have later
    // names, the gaps between them uneven.
    return QStringLiteral("2019%1.tsk").arg(i * 7919LL + i % 97, 13, 10, QLatin1Char('0'));
}

// `count` articles in programFolder's Articles folder: a task file of five keys and two short
// text files each.
inline void PutArticles(const QString &programFolder, int count) {
    const QString articles = programFolder + "Articles/";
    QDir().mkpath(articles);
    SplitMix random;
    for (int i = 0; i < count; ++i) {
        const QString task = articles + Key(i);
        Put(task, "[Task]\r\nTitle=" + Words(random, 2 + int(random.below(6))) +
                      "\r\nCompleted=" + QByteArray::number(random.below(3) == 0) + "\r\nNiche=" +
                      kNiches[random.below(kNicheCount)] + "\r\nKeyWords=" + Words(random, 3) +
                      "\r\nWordCount=" + QByteArray::number(300 + random.below(1500)) + "\r\n");
        Put(task + ".des", Words(random, 12) + "\r\n");
        Put(task + ".des2", "About the author.\r\n");
    }
}

// ---- The windows ----

// Where the program file would be in `folder`: a link to the running benchmark, which has no
// branding block.
inline QString ProgramLink(const QString &folder) {
    const QString path = folder + "penwisp";
    if (!QFileInfo::exists(path))
        QFile::link(QCoreApplication::applicationFilePath(), path);
    return path;
}

// Lets the view lay out and paint what a command changed, as the event loop would.
inline void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Types `text` key by key, each keystroke painted before the next, as a person sees it.
inline void Type(QWidget *target, const QString &text) {
    for (const QChar c : text) {
        const int key = c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(Qt::Key_A);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        QCoreApplication::processEvents();
    }
}

inline void MoveToMiddle(QPlainTextEdit *memo) {
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(memo->document()->characterCount() / 2);
    memo->setTextCursor(cursor);
}

// `bare` made a plain memo of the same size, font, wrapping and text as `memo`, and shown.
inline void MakeBareLike(QPlainTextEdit &bare, const QPlainTextEdit *memo) {
    bare.setFont(memo->font());
    bare.setLineWrapMode(memo->lineWrapMode());
    bare.resize(memo->size());
    bare.setPlainText(memo->toPlainText());
    bare.show();
}
