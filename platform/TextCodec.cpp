// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextCodec.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unassigned codes map to
// the C1 controls of the same value, as Windows itself does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString DecodeCp1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *dst++ = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

bool IsAscii(QByteArrayView bytes) {
    // No early exit: the compiler turns this into a vector loop, which a long body needs.
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
    // Stateless: a stateful decoder keeps an unfinished sequence at the end for a next call
    // and reports no error, so "caf\xE9" would lose its last letter instead of reading as
    // Windows-1252. A leading U+FEFF is kept: a name or value that starts with one is text,
    // and the files that may begin with a byte-order mark drop it themselves.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString DecodeText(QByteArrayView bytes) {
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    if (std::optional<QString> text = DecodeUtf8(bytes))
        return std::move(*text);
    return DecodeCp1252(bytes);
}

QStringList SplitLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.sliced(start, i - start).toString());
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.sliced(start).toString());
    return lines;
}

QString NormalizeLineBreaks(QStringView text) {
    // The runs between CRs are copied whole into a buffer of the text's size, which the result
    // never exceeds: a character at a time, this was most of the cost of reading a long body.
    QString out(text.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    const qsizetype n = text.size();
    qsizetype from = 0;
    for (qsizetype cr; (cr = text.indexOf(QLatin1Char('\r'), from)) >= 0;) {
        dst = std::copy(text.begin() + from, text.begin() + cr, dst);
        *dst++ = QLatin1Char('\n');
        from = cr + 1;
        if (from < n && text[from] == QLatin1Char('\n'))
            ++from;
    }
    dst = std::copy(text.begin() + from, text.end(), dst);
    out.truncate(dst - out.constData());
    return out;
}

QString ToCrLf(QStringView text) {
    const QString normalized = NormalizeLineBreaks(text);
    QString out;
    out.reserve(normalized.size() + normalized.size() / 32);
    for (const QChar c : normalized) {
        if (c == QLatin1Char('\n'))
            out.append(QLatin1Char('\r'));
        out.append(c);
    }
    return out;
}
