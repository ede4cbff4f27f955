#include "TextFile.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "TextCodec.h"

#include <QFile>

QByteArray ReadWholeFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PenwispError(CannotOpenFileMessage(path, file.errorString()));
    return file.readAll();
}

namespace {

// The text of a file: up to its first NUL, without the byte-order mark some editors put first.
QString DecodeFileText(const QByteArray &data) {
    QByteArrayView text = UpToNul(data);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    return DecodeText(text);
}

} // namespace

QString ReadTextFile(const QString &path) {
    return NormalizeLineBreaks(DecodeFileText(ReadWholeFile(path)));
}

QStringList ReadTextFileLines(const QString &path) {
    return SplitLines(DecodeFileText(ReadWholeFile(path)));
}

void WriteTextFile(const QString &path, const QString &text) {
    const QByteArray data = ToCrLf(text).toUtf8();
    if (const auto reason = WriteFileAtomically(path, data))
        throw PenwispError(CannotCreateFileMessage(path, *reason));
}
