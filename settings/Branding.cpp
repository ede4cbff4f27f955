#include "Branding.h"

#include "Errors.h"
#include "ProfileFile.h"
#include "TextFile.h"

#include <QSaveFile>

#include <cstring>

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

const void *LastByte(const char *data, char byte, size_t size) {
#if defined(__GLIBC__)
    return memrchr(data, byte, size);
#else
    for (size_t i = size; i-- > 0;)
        if (data[i] == byte)
            return data + i;
    return nullptr;
#endif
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
    const char *data = program.data();
    const char *marker = Marker().constData();
    // Candidates lie in [0, end); only their first byte is looked at until one matches it.
    qsizetype end = program.size() - kMarkerSize + 1;
    while (end > 0) {
        const void *hit = LastByte(data, marker[0], size_t(end));
        if (!hit)
            return -1;
        const qsizetype at = static_cast<const char *>(hit) - data;
        if (std::memcmp(data + at + 1, marker + 1, kMarkerSize - 1) == 0)
            return at;
        end = at;
    }
    return -1;
}

bool ExtractBrandingBlock(const QString &programPath, const QString &iniPath) {
    const QByteArray program = ReadWholeFile(programPath);
    const qsizetype at = FindLastMarker(program);
    if (at < 0)
        return false;
    const QByteArrayView block = QByteArrayView(program).sliced(at + kMarkerSize);
    QSaveFile file(iniPath);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(block.data(), block.size()) != block.size() || !file.commit())
        throw PenwispError(CannotCreateFileMessage(iniPath, file.errorString()));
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
