// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "QuickRead.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// How much of data is whole UTF-8 sequences: a sequence its end cuts in two is left out.
qsizetype WholeUtf8(QByteArrayView data) {
    qsizetype lead = data.size();
    while (lead > 0 && data.size() - lead < 3 && (uchar(data[lead - 1]) & 0xC0) == 0x80)
        --lead;
    const uchar first = lead > 0 ? uchar(data[lead - 1]) : 0;
    const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return data.size() - (lead - 1) < length ? lead - 1 : data.size();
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
    // Two units past the limit: a file that ends with the first of them ends there.
    QByteArray data = ReadFileStart(path, maxBytes + 4);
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
        return {NormalizeLineBreaks(DecodeFileText(data)), true, data.size()};
    if (encoding != Encoding::Bytes) {
        QString text = Utf16Start(data, encoding, mark, maxBytes);
        const qint64 bytes = mark + 2 * qint64(text.size());
        return {NormalizeLineBreaks(text), false, bytes};
    }

    data.truncate(maxBytes);
    const qsizetype lastBreak = std::max(data.lastIndexOf('\n'), data.lastIndexOf('\r'));
    // A UTF-8 sequence cut in two would make the whole text read as Windows-1252.
    data.truncate(lastBreak >= 0 ? lastBreak + 1 : WholeUtf8(data));
    return {NormalizeLineBreaks(DecodeFileText(data)), false, data.size()};
}

QByteArray TextFileBytes(const QString &text) {
    return ToCrLf(text).toUtf8();
}

void WriteTextFile(const QString &path, const QString &text) {
    if (const auto reason = WriteFileAtomically(path, TextFileBytes(text)))
        throw PenwispError(CannotCreateFileMessage(path, *reason));
}

namespace {

// Parts of a few megabytes: each read and decoded in some milliseconds.
constexpr qint64 kRestPart = 4 << 20;

} // namespace

TextFileRest::TextFileRest(const QString &path, qint64 from) : m_path(path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come; only a
    // regular file is read, as everywhere else.
    do
        m_fd = ::open(QFile::encodeName(path).constData(),
                      O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        throw PenwispError(CannotOpenFileMessage(path, qt_error_string(errno)));
    struct stat info;
    if (::fstat(m_fd, &info) != 0)
        throw PenwispError(CannotOpenFileMessage(path, qt_error_string(errno)));
    if (!S_ISREG(info.st_mode))
        throw PenwispError(CannotOpenFileMessage(
            path, S_ISDIR(info.st_mode)
                      ? qt_error_string(EISDIR)
                      : QCoreApplication::translate("PenwispError", "Not a regular file")));
    m_size = info.st_size;
    const auto [encoding, mark] = EncodingOf(readAt(0, 3));
    m_mark = mark;
    m_from = std::clamp(from, m_mark, m_size);
    m_encoding = encoding == Encoding::Utf16LE   ? Decoding::Utf16LE
                 : encoding == Encoding::Utf16BE ? Decoding::Utf16BE
                                                 : Decoding::Utf8;
    m_total = m_size - m_from;
    // Whether the whole file is UTF-8 is known only once all of it has been looked at.
    if (m_encoding == Decoding::Utf8) {
        m_phase = Phase::Checking;
        m_total += m_size - m_mark;
        m_at = m_mark;
    } else {
        m_at = m_from;
    }
    // A CR just before the rest makes a line break with an LF that starts it.
    if (m_from > m_mark) {
        const qint64 unit = m_encoding == Decoding::Utf8 ? 1 : 2;
        const QByteArray before = readAt(m_from - unit, unit);
        const QByteArrayView cr = m_encoding == Decoding::Utf16LE   ? QByteArrayView("\r\0", 2)
                                  : m_encoding == Decoding::Utf16BE ? QByteArrayView("\0\r", 2)
                                                                    : QByteArrayView("\r", 1);
        m_afterCr = before == cr;
    }
    if (m_from >= m_size) {
        m_phase = Phase::Done;
        m_total = 0;
    }
}

TextFileRest::~TextFileRest() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray TextFileRest::readAt(qint64 at, qint64 most) {
    QByteArray data(most, Qt::Uninitialized);
    qint64 got = 0;
    while (got < most) {
        const ssize_t n = ::pread(m_fd, data.data() + got, size_t(most - got), off_t(at + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw PenwispError(CannotOpenFileMessage(m_path, qt_error_string(errno)));
        if (n == 0)
            break;
        got += n;
    }
    data.truncate(got);
    return data;
}

QString TextFileRest::read() {
    if (m_phase == Phase::Done)
        return {};
    QByteArray data = readAt(m_at, kRestPart + 3);
    const bool last = m_at + data.size() >= m_size || data.size() < kRestPart + 3;
    if (!last)
        data.truncate(m_encoding == Decoding::Utf8 ? WholeUtf8(data) : kRestPart);
    m_at += data.size();
    m_done += data.size();

    if (m_phase == Phase::Checking) {
        const bool valid = IsAscii(data) || DecodeUtf8(data);
        if (!valid || last) {
            if (!valid)
                m_encoding = Decoding::Cp1252;
            m_done = m_size - m_mark;
            m_at = m_from;
            m_phase = m_at < m_size ? Phase::Reading : Phase::Done;
        }
        return {};
    }

    QString text;
    switch (m_encoding) {
    case Decoding::Utf8:
        if (IsAscii(data)) {
            text = QString::fromLatin1(data);
        } else if (std::optional<QString> utf8 = DecodeUtf8(data)) {
            text = std::move(*utf8);
        } else {
            // Changed since it was looked at: read as such a file reads from now on.
            m_encoding = Decoding::Cp1252;
            text = DecodeCp1252(data);
        }
        break;
    case Decoding::Cp1252:
        text = DecodeCp1252(data);
        break;
    case Decoding::Utf16LE:
        text = DecodeUtf16(data, Encoding::Utf16LE);
        break;
    case Decoding::Utf16BE:
        text = DecodeUtf16(data, Encoding::Utf16BE);
        break;
    }
    if (last)
        m_phase = Phase::Done;
    text.replace(QChar(0), QChar::ReplacementCharacter);
    const bool skipLf = m_afterCr && text.startsWith(QLatin1Char('\n'));
    if (!text.isEmpty())
        m_afterCr = text.back() == QLatin1Char('\r');
    return NormalizeLineBreaks(QStringView(text).sliced(skipLf ? 1 : 0));
}

TextFileWriter::TextFileWriter(const QString &path)
    : m_path(path), m_staged(std::make_unique<StagedFile>(QFileInfo(path).absolutePath())) {
    if (m_staged->error())
        throw PenwispError(CannotCreateFileMessage(path, *m_staged->error()));
}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::write(QStringView text) {
    // As ToCrLf, but a CR at the end of one part and an LF at the start of the next make one
    // break, and a surrogate pair split between parts is encoded whole.
    QString out;
    out.reserve(m_pending.size() + text.size() + text.size() / 32 + 2);
    out += m_pending;
    m_pending.clear();
    for (const QChar c : text) {
        const bool lfOfCr = c == QLatin1Char('\n') && m_afterCr;
        m_afterCr = c == QLatin1Char('\r');
        if (lfOfCr)
            continue;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            out += QLatin1String("\r\n");
        else
            out += c;
    }
    if (!out.isEmpty() && out.back().isHighSurrogate()) {
        m_pending = out.back();
        out.chop(1);
    }
    m_bytes += out.toUtf8();
    if (m_bytes.size() >= kRestPart)
        flush();
}

void TextFileWriter::flush() {
    if (!m_staged->append(m_bytes))
        throw PenwispError(CannotCreateFileMessage(m_path, *m_staged->error()));
    m_bytes.clear();
}

void TextFileWriter::commit() {
    m_bytes += m_pending.toUtf8();
    m_pending.clear();
    flush();
    if (const auto reason = m_staged->replace(m_path))
        throw PenwispError(CannotCreateFileMessage(m_path, *reason));
    if (const auto reason = SyncFolder(QFileInfo(m_path).absolutePath()))
        throw PenwispError(CannotCreateFileMessage(m_path, *reason));
}
