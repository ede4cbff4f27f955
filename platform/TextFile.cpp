#include "TextFile.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "QuickRead.h"
#include "TextCodec.h"

#include <QFile>

#include <algorithm>

namespace {

QByteArray ReadFileStart(const QString &path, qsizetype maxBytes) {
    if (std::optional<QByteArray> quick = ReadFileQuickly(path, maxBytes))
        return std::move(*quick);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PenwispError(CannotOpenFileMessage(path, file.errorString()));
    return maxBytes == kWholeFile ? file.readAll() : file.read(maxBytes);
}

// The text of a file: up to its first NUL, without the byte-order mark some editors put first.
QString DecodeFileText(const QByteArray &data) {
    QByteArrayView text = UpToNul(data);
    if (text.startsWith(kUtf8Bom))
        text = text.sliced(sizeof kUtf8Bom - 1);
    return DecodeText(text);
}

} // namespace

QByteArray ReadWholeFile(const QString &path) {
    return ReadFileStart(path, kWholeFile);
}

QString ReadTextFile(const QString &path) {
    return NormalizeLineBreaks(DecodeFileText(ReadWholeFile(path)));
}

QStringList ReadTextFileLines(const QString &path) {
    return SplitLines(DecodeFileText(ReadWholeFile(path)));
}

TextFileStart ReadTextFileStart(const QString &path, qsizetype maxBytes) {
    QByteArray data = ReadFileStart(path, maxBytes + 2);
    bool whole = true;
    // Cut where the text would not end anyway: a NUL ends it in full, and so does a CR LF
    // whose LF alone lies past the limit at the very end of the file.
    const bool onlyLfPast = data.size() == maxBytes + 1 && data.endsWith("\r\n");
    if (data.size() > maxBytes && !onlyLfPast && !data.first(maxBytes).contains('\0')) {
        whole = false;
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
    }
    return {NormalizeLineBreaks(DecodeFileText(data)), whole};
}

void WriteTextFile(const QString &path, const QString &text) {
    const QByteArray data = ToCrLf(text).toUtf8();
    if (const auto reason = WriteFileAtomically(path, data))
        throw PenwispError(CannotCreateFileMessage(path, *reason));
}
