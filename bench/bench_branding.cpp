// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"
#include "Branding.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <cstdint>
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

volatile std::uint64_t g_sink;

// Rounds of the scan and of a pass that touches every byte at the speed of memory, interleaved,
// so a disturbance from others sharing the machine falls on both alike.
void Measure(const char *figure, const QByteArray &buffer) {
    volatile qsizetype found = 0;
    const std::vector<Samples> s =
        Interleave(15, {[&] { g_sink = SumBytes(buffer.constData(), size_t(buffer.size())); },
                        [&] { found = FindLastMarker(buffer); }});
    if (found != -1)
        std::printf("unexpected marker at %lld\n", static_cast<long long>(found));
    report(figure, s[1], s[0], "<= 2x memory-speed pass");
}

} // namespace

int main() {
    const QByteArray marker = BlockMarker();
    Measure("5. FindLastMarker, 64 MB random, no marker", RandomLike(marker));
    Measure("5. FindLastMarker, 64 MB text, no marker", TextLike());
    return 0;
}
