#include "TextFile.h"

#include "Errors.h"
#include "TextCodec.h"

#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw PenwispError(CannotCreateFileMessage(path, file.errorString()));
}
