// SPDX-License-Identifier: GPL-3.0-or-later
#include "Branding.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "ProfileFile.h"
#include "QuickRead.h"
#include "TextFile.h"

#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr qsizetype kMarkerSize = 40;
constexpr unsigned char kFlip = 0xA5;

// The marker is kept flipped: the literal below is consumed at compile time and never
// reaches the program file, where the scan would otherwise find it.
consteval std::array<unsigned char, kMarkerSize> Flipped(const char (&text)[kMarkerSize + 1]) {
    std::array<unsigned char, kMarkerSize> out{};
    for (qsizetype i = 0; i < kMarkerSize; ++i)
        out[i] = static_cast<unsigned char>(text[i]) ^ kFlip;
    return out;
}
constexpr auto kFlippedMarker = Flipped("aafkljfsdlkjdaslkjsdalkfjsdalkfjl;asdkjf");

// Read at run time, so the optimiser cannot undo the flip and store the plain marker.
const volatile unsigned char kUnflip = kFlip;

const QByteArray &Marker() {
    static const QByteArray marker = BlockMarker();
    return marker;
}

const QString kOptions = QStringLiteral("Options");

QString LinkKey(int link, QLatin1StringView name) {
    return QStringLiteral("Link%1").arg(link) + name;
}

} // namespace

QByteArray BlockMarker() {
    QByteArray marker(kMarkerSize, Qt::Uninitialized);
    const unsigned char unflip = kUnflip;
    for (qsizetype i = 0; i < kMarkerSize; ++i)
        marker[i] = static_cast<char>(kFlippedMarker[i] ^ unflip);
    return marker;
}

bool MarkerAt(QByteArrayView program, qsizetype offset) {
    // The marker holds no 0 byte, so one cut by the end of the file never matches.
    if (offset < 0 || offset > program.size() - kMarkerSize)
        return false;
    return std::memcmp(program.data() + offset, Marker().constData(), kMarkerSize) == 0;
}

qsizetype FindLastMarker(QByteArrayView program) {
    if (program.size() < kMarkerSize)
        return -1;
    const auto *data = reinterpret_cast<const unsigned char *>(program.data());
    const auto *marker = reinterpret_cast<const unsigned char *>(Marker().constData());
    const auto startsAt = [&](qsizetype at) {
        return std::memcmp(data + at, marker, kMarkerSize) == 0;
    };
    // Candidates lie in [0, end): a marker cut by the end of the file never matches.
    qsizetype end = program.size() - kMarkerSize + 1;

#ifdef __SSE2__
    // Sixty-four offsets at a time, and the 40 bytes are compared only where the marker's
    // first byte and its semicolon stand: the semicolon is rare in program files and never
    // met in prose, while a search for the first byte alone stops far too often. Two loads
    // and a compare each per sixteen offsets keep the scan at the speed of memory.
    constexpr qsizetype kRare = 33;
    static_assert(kRare + 16 * 4 <= 64 + kMarkerSize - 1, "the loads stay within the file");
    const __m128i first = _mm_set1_epi8(char(marker[0]));
    const __m128i rare = _mm_set1_epi8(char(marker[kRare]));
    const auto hits16 = [&](const unsigned char *at) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + kRare));
        return quint64(unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, rare)))));
    };
    while (end >= 64) {
        const qsizetype block = end - 64;
        const unsigned char *at = data + block;
        quint64 hits =
            hits16(at) | hits16(at + 16) << 16 | hits16(at + 32) << 32 | hits16(at + 48) << 48;
        // The last candidate first, as the last marker is wanted.
        while (hits != 0) {
            const int bit = 63 - std::countl_zero(hits);
            if (startsAt(block + bit))
                return block + bit;
            hits &= ~(quint64(1) << bit);
        }
        end = block;
    }
#endif

    for (qsizetype at = end - 1; at >= 0; --at)
        if (data[at] == marker[0] && startsAt(at))
            return at;
    return -1;
}

bool ExtractBrandingBlock(const QString &programPath, const QString &iniPath) {
    const QByteArray program = ReadWholeFile(programPath);
    const qsizetype at = FindLastMarker(program);
    if (at < 0)
        return false;
    const QByteArrayView block = QByteArrayView(program).sliced(at + kMarkerSize);
    // A start needs no write, nor the disk sync that comes with one, when i.ini already
    // holds the block.
    if (ReadFileQuickly(iniPath, block.size() + 1) == block)
        return true;
    if (const auto failure = WriteFileAtomically(iniPath, block.toByteArray()))
        throw PenwispError(CannotCreateFileMessage(iniPath, *failure));
    return true;
}

BrandingOptions DefaultBrandingOptions(const QString &defaultFontName) {
    BrandingOptions options;
    for (auto &link : options.links)
        link.fontName = defaultFontName;
    return options;
}

BrandingOptions ReadBrandingOptions(const QString &iniPath, const QString &defaultFontName) {
    const ProfileFile ini(iniPath);
    BrandingOptions o = DefaultBrandingOptions(defaultFontName);
    auto text = [&](QString &field, const QString &key) {
        field = ini.ReadString(kOptions, key, field);
    };
    auto integer = [&](int &field, const QString &key) {
        field = ini.ReadInteger(kOptions, key, field);
    };
    auto flag = [&](bool &field, const QString &key) {
        field = ini.ReadBool(kOptions, key, field);
    };

    text(o.title, QStringLiteral("Title"));
    for (int i = 0; i < 3; ++i)
        text(o.links[i].text, LinkKey(i + 1, QLatin1StringView("Text")));
    for (int i = 0; i < 3; ++i)
        text(o.links[i].url, LinkKey(i + 1, QLatin1StringView("Link")));
    for (int i = 0; i < 3; ++i) {
        LinkDescriptor &link = o.links[i];
        text(link.fontName, LinkKey(i + 1, QLatin1StringView("FontName")));
        integer(link.color, LinkKey(i + 1, QLatin1StringView("FontColor")));
        integer(link.size, LinkKey(i + 1, QLatin1StringView("FontSize")));
        flag(link.bold, LinkKey(i + 1, QLatin1StringView("FontBold")));
        flag(link.italic, LinkKey(i + 1, QLatin1StringView("FontItalic")));
        flag(link.underline, LinkKey(i + 1, QLatin1StringView("FontUnderline")));
        flag(link.strikeOut, LinkKey(i + 1, QLatin1StringView("FontStrick")));
    }
    for (int i = 0; i < 3; ++i) {
        integer(o.links[i].top, LinkKey(i + 1, QLatin1StringView("Top")));
        integer(o.links[i].left, LinkKey(i + 1, QLatin1StringView("Left")));
    }
    return o;
}

QString LinkFontName(const QString &name) {
    constexpr qsizetype kLongest = 31;
    if (name.size() <= kLongest)
        return name;
    qsizetype keep = kLongest;
    if (name.at(keep - 1).isHighSurrogate())
        --keep;
    return name.left(keep);
}
