#include "AtomicFile.h"

#include <QSaveFile>

std::optional<QString> WriteFileAtomically(const QString &path, const QByteArray &data) {
    QSaveFile file(path);
    // Unbuffered, so a short write on a full disk shows in write()'s count: a buffered
    // QSaveFile drops the unwritten rest and still commits.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(data) != data.size())
        return file.error() != QFileDevice::NoError ? file.errorString()
                                                    : QStringLiteral("No space left on device");
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
