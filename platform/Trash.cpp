// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trash.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace {

// Whether a path lies in the "files" folder of a real trash: the home trash, or the trash a
// mounted disk keeps at its top (".Trash-<uid>", or ".Trash/<uid>").
bool InTrash(const QString &path, const QString &homeTrash) {
    QDir trash = QFileInfo(path).dir();
    if (trash.dirName() != QLatin1String("files") || !trash.cdUp())
        return false;
    if (trash.absolutePath() == QDir(homeTrash).absolutePath())
        return true;
    const QString uid = QString::number(::getuid());
    return trash.dirName() == QStringLiteral(".Trash-") + uid ||
           (trash.dirName() == uid && trash.cdUp() && trash.dirName() == QLatin1String(".Trash"));
}

// The trash entry that tells where a trashed file came from.
QString TrashInfoPath(const QString &inTrash) {
    const QFileInfo file(inTrash);
    return QDir::cleanPath(file.absolutePath() + QStringLiteral("/../info/") + file.fileName() +
                           QStringLiteral(".trashinfo"));
}

} // namespace

QString HomeTrash() {
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    for (const char *part : {"/files", "/info"}) {
        const QString folder = trash + QLatin1String(part);
        if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
            QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return trash;
}

Trashed TrashOrRemove(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return {};
    // Qt puts files into "files" and "info" under the current folder when the user's data
    // folder is missing: the home trash is made first, and a file that still lands anywhere
    // but in a trash is removed, as where no trash takes it.
    const QString homeTrash = HomeTrash();
    QString inTrash;
    if (QFile::moveToTrash(path, &inTrash) && InTrash(inTrash, homeTrash))
        return {inTrash, false};
    QFile::remove(inTrash.isEmpty() ? path : inTrash);
    if (!inTrash.isEmpty())
        QFile::remove(TrashInfoPath(inTrash));
    return {{}, true};
}

void RestoreFromTrash(const QString &inTrash, const QString &path) {
    // Never over a file made under the name meanwhile.
    if (QFileInfo::exists(path))
        throw PenwispError(CannotCreateFileMessage(path, qt_error_string(EEXIST)));
    if (!QFile::rename(inTrash, path))
        throw PenwispError(CannotCreateFileMessage(
            path,
            QFileInfo::exists(inTrash)
                ? qt_error_string(EACCES)
                : QCoreApplication::translate("PenwispError", "It is no longer in the trash")));
    QFile::remove(TrashInfoPath(inTrash));
}
