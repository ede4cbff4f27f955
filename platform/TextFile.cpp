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

QString ReadTextFile(const QString &path) {
    return NormalizeLineBreaks(DecodeText(UpToNul(ReadWholeFile(path))));
}

QStringList ReadTextFileLines(const QString &path) {
    return SplitLines(DecodeText(UpToNul(ReadWholeFile(path))));
}

void WriteTextFile(const QString &path, const QString &text) {
    const QByteArray data = ToCrLf(text).toUtf8();
    if (const auto reason = WriteFileAtomically(path, data))
        throw PenwispError(CannotCreateFileMessage(path, *reason));
}
