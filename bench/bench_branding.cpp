#include "BenchSupport.h"
#include "Branding.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <cstdio>
#include <cstring>

namespace {

constexpr qsizetype kSize = qsizetype(64) << 20;

// Random bytes, one in eight of them an 'a', with a near miss (the marker less its last
// byte) every 64 KB so the full comparison runs now and then too.
QByteArray RandomLike(const QByteArray &marker) {
    QByteArray buffer(kSize, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (qsizetype i = 0; i < kSize; ++i) {
        const quint32 r = random.generate();
        buffer[i] = (r & 7) == 0 ? 'a' : char(r >> 8);
    }
    for (qsizetype at = 0; at + marker.size() < kSize; at += 65536) {
        std::memcpy(buffer.data() + at, marker.constData(), marker.size() - 1);
        buffer[at + marker.size() - 1] = 'x';
    }
    return buffer;
}

// Lower-case words, blanks and line breaks, letters about as often as in English prose.
QByteArray TextLike() {
    static const char letters[] = "eeeeeeeeeeeetttttttttaaaaaaaaoooooooiiiiiiinnnnnnnssssss"
                                  "hhhhhhrrrrrrddddllllcccuuummwwffggyyppbbvkjxqz";
    QByteArray buffer(kSize, Qt::Uninitialized);
    QRandomGenerator random(11);
    for (qsizetype i = 0; i < kSize; ++i) {
        const quint32 r = random.bounded(100);
        buffer[i] = r < 16 ? ' ' : r < 18 ? '\n' : letters[random.bounded(int(sizeof letters) - 1)];
    }
    return buffer;
}

double PlainReadMs(const QByteArray &buffer) {
    volatile unsigned sink = 0;
    return bestMs([&] {
        unsigned sum = 0;
        for (const char c : buffer)
            sum += static_cast<unsigned char>(c);
        sink = sum;
    });
}

// Rounds of both, taking the best of each: others share the machine, and interleaving
// spreads their load over the two figures alike.
void Measure(const char *figure, const QByteArray &buffer) {
    volatile qsizetype found = 0;
    double ms = 1e300, baseline = 1e300;
    for (int round = 0; round < 4; ++round) {
        ms = std::min(ms, bestMs([&] { found = FindLastMarker(buffer); }));
        baseline = std::min(baseline, PlainReadMs(buffer));
    }
    if (found != -1)
        std::printf("unexpected marker at %lld\n", static_cast<long long>(found));
    report(figure, ms, baseline, "<= 2x");
}

} // namespace

int main() {
    const QByteArray marker = BlockMarker();
    Measure("FindLastMarker, 64 MB random, no marker", RandomLike(marker));
    Measure("FindLastMarker, 64 MB text, no marker", TextLike());
    return 0;
}
