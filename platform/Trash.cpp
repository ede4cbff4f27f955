// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trash.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Moves files into a trash folder, brings them back, and deletes files outright. MoveToTrash()
// asks TrashFor() for a folder, writes an entry under "info" that records the old path, then
// renames the file into "files"; RestoreFromTrash() takes the path that gave and renames the file
// back. Because rename() works only within one file system, device numbers decide which trash a
// file goes to. Failures to move, restore or delete are thrown as PenwispError.
QByteArray Native(const QString &path) {
    return QFile::encodeName(path);
}

QString Uid() {
    return QString::number(::getuid());
}

bool LStat(const QString &path, struct stat *info) {
    return ::lstat(Native(path).constData(), info) == 0;
}

// A folder itself (no link), owned by the user, with no more rights than `allowed`.
bool OwnFolder(const QString &path, mode_t allowed, bool exact) {
    struct stat info;
    if (!LStat(path, &info) || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // The mask keeps the set-id and sticky bits in the comparison. With 0755 allowed and exact
    // off, 0700 passes and 0775 fails, as its group write bit is left over.
    const mode_t mode = info.st_mode & 07777;
    return exact ? mode == allowed : (mode & ~allowed) == 0;
}

// The disk a path is on, or of the nearest folder above it that exists.
bool DeviceOf(QString path, dev_t *device) {
    struct stat info;
    while (::stat(Native(path).constData(), &info) != 0) {
        const QString up = QFileInfo(path).path();
        // A path that is its own parent, such as "/", ends the climb.
        if (up == path)
            return false;
        path = up;
    }
    *device = info.st_dev;
    return true;
}

// The top folder of the disk the folder is on.
QString TopFolder(const QString &folder) {
    // Links are resolved first, so that the parents climbed below are the folders' real ones; a
    // missing folder gives an empty path.
    QString top = QFileInfo(folder).canonicalFilePath();
    struct stat info;
    if (top.isEmpty() || ::stat(Native(top).constData(), &info) != 0)
        return {};
    while (top != QLatin1String("/")) {
        const QString up = QFileInfo(top).path();
        struct stat above;
        // A parent with another device number means top is a mount point: for a disk mounted at
        // /mnt/disk, the climb from /mnt/disk/a/b stops at /mnt/disk.
        if (::stat(Native(up).constData(), &above) != 0 || above.st_dev != info.st_dev)
            break;
        top = up;
    }
    return top;
}

// Makes the user's folder when missing, as only the user may enter it.
void MakeOwnFolder(const QString &path) {
    ::mkdir(Native(path).constData(), 0700);
}

// A trash that can take files now: its two folders there, real and writable.
bool Writable(const QString &trash) {
    for (const char *part : {"/files", "/info"}) {
        const QString folder = trash + QLatin1String(part);
        // The result of mkdir() is not needed: a folder that exists already is left alone, and a
        // failure shows in the check that follows.
        MakeOwnFolder(folder);
        struct stat info;
        if (!LStat(folder, &info) || !S_ISDIR(info.st_mode) ||
            ::access(Native(folder).constData(), W_OK | X_OK) != 0)
            return false;
    }
    return true;
}

// The trash folder that holds a trashed file.
QString TrashOf(const QString &inTrash) {
    // Two levels up: /t/files/a.txt gives /t.
    return QFileInfo(QFileInfo(inTrash).path()).path();
}

// The trash entry that tells where a trashed file came from.
QString TrashInfoPath(const QString &inTrash) {
    return TrashOf(inTrash) + QStringLiteral("/info/") + QFileInfo(inTrash).fileName() +
           QStringLiteral(".trashinfo");
}

QString CannotDeleteMessage(const QString &path, const QString &reason) {
    //: %1 is a file's path, %2 the reason, a sentence of its own
    return QCoreApplication::translate("PenwispError", "Cannot delete file \"%1\". %2")
        .arg(path, reason);
}

QString NoLongerInTrash() {
    return QCoreApplication::translate("PenwispError", "It is no longer in the trash");
}

} // namespace

QString HomeTrash() {
    if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        return {};
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    const QString trash = data + QStringLiteral("/Trash");
    for (const char *part : {"/files", "/info"}) {
        const QString folder = trash + QLatin1String(part);
        // Rights are set on the trash folder only when one of its parts has just been made; a
        // complete trash keeps the rights it has.
        if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
            QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return trash;
}

// The folder's name picks the test: ".Trash-" with the user's number must have exactly mode 0700,
// the user's folder inside a shared ".Trash" may have up to 0755, and any other path must be the
// home trash.
bool TrashFolderIsSafe(const QString &folder) {
    const QFileInfo info(folder);
    const QString name = info.fileName();
    if (name == QStringLiteral(".Trash-") + Uid())
        return OwnFolder(folder, 0700, true);
    if (name == Uid() && QFileInfo(info.path()).fileName() == QLatin1String(".Trash")) {
        // The sticky bit on the shared folder stops other ordinary users from renaming or removing
        // this user's folder in it.
        struct stat shared;
        return LStat(info.path(), &shared) && S_ISDIR(shared.st_mode) &&
               (shared.st_mode & S_ISVTX) && OwnFolder(folder, 0755, false);
    }
    const QString home = HomeTrash();
    return !home.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(home) &&
           QFileInfo(home).isDir();
}

// Gives an empty string when no trash can take the file, and may create trash folders while
// looking for one.
QString TrashFor(const QString &path) {
    struct stat file;
    // lstat() judges a link by the disk it lies on, not its target's, as rename() moves the link
    // itself.
    if (!LStat(path, &file))
        return {};
    // Without a home there is no telling which disk is the home's: no trash at all.
    const QString home = HomeTrash();
    dev_t homeDevice;
    if (home.isEmpty() || !DeviceOf(home, &homeDevice))
        return {};
    if (homeDevice == file.st_dev)
        return QFileInfo(home).isDir() && Writable(home) ? home : QString();
    // Another disk: its own trash, never one another user could reach.
    const QString top = TopFolder(QFileInfo(path).absolutePath());
    if (top.isEmpty())
        return {};
    // An empty base keeps the root folder from giving "//.Trash".
    const QString base = top == QLatin1String("/") ? QString() : top;
    const QString shared = base + QStringLiteral("/.Trash");
    struct stat info;
    // A ".Trash" that is a link or lacks the sticky bit is passed over, and the folder named with
    // the user's number is tried instead.
    if (LStat(shared, &info) && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX)) {
        const QString own = shared + QLatin1Char('/') + Uid();
        MakeOwnFolder(own);
        if (TrashFolderIsSafe(own) && Writable(own))
            return own;
    }
    const QString own = base + QStringLiteral("/.Trash-") + Uid();
    MakeOwnFolder(own);
    return TrashFolderIsSafe(own) && Writable(own) ? own : QString();
}

QString MoveToTrash(const QString &path) {
    const QString trash = TrashFor(path);
    if (trash.isEmpty())
        throw PenwispError(CannotDeleteMessage(
            path, QCoreApplication::translate("PenwispError", "No trash can take it")));
    const QString from = QFileInfo(path).absoluteFilePath();
    const QString name = QFileInfo(path).fileName();
    // The entry is made first and exclusively: it claims the name in the trash.
    for (int n = 1;; ++n) {
        // For a.txt the names tried are a.txt, a.txt.2, a.txt.3 and so on.
        const QString taken = n == 1 ? name : name + QLatin1Char('.') + QString::number(n);
        const QString inTrash = trash + QStringLiteral("/files/") + taken;
        const QString infoPath = TrashInfoPath(inTrash);
        const int fd =
            ::open(Native(infoPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throw PenwispError(CannotDeleteMessage(path, qt_error_string(errno)));
        struct stat existing;
        // A file can lie in the trash without an entry, and rename() would replace it. The entry
        // just claimed is withdrawn and the next number tried.
        if (LStat(inTrash, &existing)) {
            ::close(fd);
            ::unlink(Native(infoPath).constData());
            continue;
        }
        // Percent-encoding all but the slashes keeps a line break in a file name from splitting
        // the entry: "/a b" is written as "/a%20b".
        const QByteArray entry =
            "[Trash Info]\nPath=" + QUrl::toPercentEncoding(from, "/") + "\nDeletionDate=" +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toUtf8() +
            "\n";
        const bool written = ::write(fd, entry.constData(), size_t(entry.size())) == entry.size();
        // Kept here because close() may change errno.
        const int writeError = errno;
        ::close(fd);
        if (!written || ::rename(Native(from).constData(), Native(inTrash).constData()) != 0) {
            // Read before unlink(), which may set errno anew.
            const int error = written ? errno : writeError;
            ::unlink(Native(infoPath).constData());
            throw PenwispError(CannotDeleteMessage(path, qt_error_string(error)));
        }
        return inTrash;
    }
}

void RemoveForGood(const QString &path) {
    // A file that is already gone counts as deleted.
    if (::unlink(Native(path).constData()) != 0 && errno != ENOENT)
        throw PenwispError(CannotDeleteMessage(path, qt_error_string(errno)));
}

bool StillInTrash(const QString &inTrash) {
    struct stat info;
    // lstat() also finds a trashed link whose target no longer exists.
    return TrashFolderIsSafe(TrashOf(inTrash)) && LStat(inTrash, &info);
}

void RestoreFromTrash(const QString &inTrash, const QString &path) {
    // Never over a file made under the name meanwhile.
    if (QFileInfo::exists(path))
        throw PenwispError(CannotCreateFileMessage(path, qt_error_string(EEXIST)));
    if (!StillInTrash(inTrash))
        throw PenwispError(CannotCreateFileMessage(path, NoLongerInTrash()));
    if (::rename(Native(inTrash).constData(), Native(path).constData()) != 0)
        throw PenwispError(CannotCreateFileMessage(path, qt_error_string(errno)));
    // The entry goes last: if the rename fails, it still tells where the trashed file came from.
    QFile::remove(TrashInfoPath(inTrash));
}
