// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Article files written by single-byte Windows programs hold Windows-1252; everything this
// program writes is UTF-8. Bytes that are valid UTF-8 are taken as UTF-8, anything else as
// Windows-1252, so old files open with their accented letters intact.
QString DecodeText(QByteArrayView bytes);
// The two readings DecodeText chooses between, for a text read in parts: the choice is made
// for the whole. DecodeUtf8 gives nothing for bytes that are no valid UTF-8.
std::optional<QString> DecodeUtf8(QByteArrayView bytes);
QString DecodeCp1252(QByteArrayView bytes);

// Whether every byte is below 128: such bytes read the same in every encoding.
bool IsAscii(QByteArrayView bytes);

// The code point at text[i], a surrogate pair taken as one; i moves past it. A lone surrogate
// is returned as it is.
inline char32_t NextCodePoint(QStringView text, qsizetype &i) {
    const char16_t c = text[i++].unicode();
    if (QChar::isHighSurrogate(c) && i < text.size() && QChar::isLowSurrogate(text[i].unicode()))
        return QChar::surrogateToUcs4(c, text[i++].unicode());
    return c;
}

// At most the first `most` UTF-16 units of a text, never half a surrogate pair: the start of
// a field too long to lay out whole.
inline QString TextStart(const QString &text, qsizetype most) {
    if (text.size() <= most)
        return text;
    return text.first(most > 0 && text[most - 1].isHighSurrogate() ? most - 1 : most);
}

// The byte-order mark some editors put at the start of a UTF-8 file.
inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// Lines of a text: CR LF, a lone CR and a lone LF each end a line; a final break adds no
// empty line and an empty text has none.
QStringList SplitLines(QStringView text);

// Every CR LF, lone CR and lone LF becomes one "\n", Qt's own line break.
QString NormalizeLineBreaks(QStringView text);

// "\n" (or any other break) becomes CR LF, the line end of every file written.
QString ToCrLf(QStringView text);
