#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>

// The best of several runs, in milliseconds: the machines are shared, so the fastest run is
// the one least disturbed by others.
inline double bestMs(const std::function<void()> &run, int repeats = 5) {
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// One line per figure: the measured time, the baseline's, and their ratio.
inline void report(const char *figure, double ms, double baselineMs, const char *goal) {
    std::printf("%-48s %10.2f ms  baseline %10.2f ms  ratio %6.3f  (goal %s)\n", figure, ms,
                baselineMs, ms / baselineMs, goal);
    std::fflush(stdout);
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
