// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "QuickRead.h"
#include "TextCodec.h"

#include <QFile>

#include <algorithm>

namespace {

QByteArray ReadFileStart(const QString &path, qsizetype maxBytes) {
    QString reason;
    if (std::optional<QByteArray> quick = ReadFileQuickly(path, maxBytes, &reason))
        return std::move(*quick);
    if (!reason.isEmpty())
        throw PenwispError(CannotOpenFileMessage(path, reason));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PenwispError(CannotOpenFileMessage(path, file.errorString()));
    return maxBytes == kWholeFile ? file.readAll() : file.read(maxBytes);
}

enum class Encoding { Bytes, Utf16LE, Utf16BE };

// What the start of a file says about its encoding, and how many bytes that mark takes.
std::pair<Encoding, qsizetype> EncodingOf(QByteArrayView data) {
    if (data.startsWith("\xFF\xFE"))
        return {Encoding::Utf16LE, 2};
    if (data.startsWith("\xFE\xFF"))
        return {Encoding::Utf16BE, 2};
    if (data.startsWith(kUtf8Bom))
        return {Encoding::Bytes, qsizetype(sizeof kUtf8Bom - 1)};
    return {Encoding::Bytes, 0};
}

// UTF-16 code units as they stand; an odd last byte is no character and reads as U+FFFD.
QString DecodeUtf16(QByteArrayView bytes, Encoding encoding) {
    const qsizetype units = bytes.size() / 2;
    QString out(units + bytes.size() % 2, Qt::Uninitialized);
    QChar *dst = out.data();
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    for (qsizetype i = 0; i < units; ++i, p += 2)
        *dst++ = QChar(encoding == Encoding::Utf16LE ? char16_t(p[0] | p[1] << 8)
                                                     : char16_t(p[0] << 8 | p[1]));
    if (bytes.size() % 2)
        *dst = QChar::ReplacementCharacter;
    return out;
}

// The text of a file's bytes, the byte-order mark left out.
QString DecodeFileText(QByteArrayView data) {
    const auto [encoding, mark] = EncodingOf(data);
    QString text = encoding == Encoding::Bytes ? DecodeText(data.sliced(mark))
                                               : DecodeUtf16(data.sliced(mark), encoding);
    // A NUL in the middle of a body ends nothing: shown as U+FFFD, everything after it stays.
    text.replace(QChar(0), QChar::ReplacementCharacter);
    return text;
}

bool IsBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The start of a UTF-16 file cut within maxBytes: whole lines, or the first line up to its
// last whole character.
QString Utf16Start(QByteArrayView data, Encoding encoding, qsizetype mark, qsizetype maxBytes) {
    const qsizetype bytes = std::max<qsizetype>(0, (maxBytes - mark) / 2 * 2);
    QString text = DecodeUtf16(data.sliced(mark, std::min(bytes, data.size() - mark)), encoding);
    qsizetype end = text.size();
    while (end > 0 && !IsBreak(text[end - 1]))
        --end;
    if (end > 0)
        text.truncate(end);
    else if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    text.replace(QChar(0), QChar::ReplacementCharacter);
    return text;
}

} // namespace

QByteArray ReadWholeFile(const QString &path) {
    return ReadFileStart(path, kWholeFile);
}

QString ReadTextFile(const QString &path) {
    return NormalizeLineBreaks(DecodeFileText(ReadWholeFile(path)));
}

TextFileStart ReadTextFileStart(const QString &path, qsizetype maxBytes) {
    QByteArray data = ReadFileStart(path, maxBytes + 2);
    const auto [encoding, mark] = EncodingOf(data);
    const qsizetype unit = encoding == Encoding::Bytes ? 1 : 2;
    // A CR LF whose LF alone lies past the limit at the very end of the file is whole: the
    // text would not end any differently.
    const bool onlyLfPast =
        data.size() == maxBytes + unit &&
        (encoding == Encoding::Bytes     ? data.endsWith("\r\n")
         : encoding == Encoding::Utf16LE ? data.endsWith(QByteArrayView("\r\0\n\0", 4))
                                         : data.endsWith(QByteArrayView("\0\r\0\n", 4)));
    if (data.size() <= maxBytes || onlyLfPast)
        return {NormalizeLineBreaks(DecodeFileText(data)), true};
    if (encoding != Encoding::Bytes)
        return {NormalizeLineBreaks(Utf16Start(data, encoding, mark, maxBytes)), false};

    data.truncate(maxBytes);
    const qsizetype lastBreak = std::max(data.lastIndexOf('\n'), data.lastIndexOf('\r'));
    if (lastBreak >= 0) {
        data.truncate(lastBreak + 1);
    } else {
        // A UTF-8 sequence cut in two would make the whole text read as Windows-1252.
        qsizetype lead = data.size();
        while (lead > 0 && data.size() - lead < 3 && (uchar(data[lead - 1]) & 0xC0) == 0x80)
            --lead;
        const uchar first = lead > 0 ? uchar(data[lead - 1]) : 0;
        const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (data.size() - (lead - 1) < length)
            data.truncate(lead - 1);
    }
    return {NormalizeLineBreaks(DecodeFileText(data)), false};
}

QByteArray TextFileBytes(const QString &text) {
    return ToCrLf(text).toUtf8();
}

void WriteTextFile(const QString &path, const QString &text) {
    if (const auto reason = WriteFileAtomically(path, TextFileBytes(text)))
        throw PenwispError(CannotCreateFileMessage(path, *reason));
}
