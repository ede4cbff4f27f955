// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

// Linux calls: unnamed files (O_TMPFILE), linkat and renameat2 give all-or-nothing names.
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString &path) {
    return QFile::encodeName(path);
}

QString Reason(int error) {
    return qt_error_string(error);
}

// The user's mask as the kernel reports it. Asking umask() itself means setting it for a
// moment, and files made meanwhile by another thread (a draft, an export, the index) would
// get no mask at all.
std::optional<mode_t> ReportedMask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("Umask:"))
            continue;
        bool ok = false;
        const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
        if (ok && mask <= 0777)
            return mode_t(mask);
    }
    return std::nullopt;
}

// The permissions a new file gets: everything the user's mask allows but execution.
mode_t NewFileMode() {
    static const mode_t mask = [] {
        if (const std::optional<mode_t> reported = ReportedMask())
            return *reported;
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return 0666 & ~mask;
}

// A hidden name in the folder, for a file on its way to its own name. It never ends in
// ".tsk", so a stray one never lists as an article.
QByteArray TemporaryName(const QString &folder) {
    return Native(folder) + "/.penwisp-" +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
}

// Links an unnamed file to path; fails with EEXIST when path is taken.
int LinkUnnamed(int fd, const QByteArray &path) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    // No /proc: the direct form, which needs more rights.
    return ::linkat(fd, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// Renames without replacing; fails with EEXIST when `to` is taken.
int RenameNoReplace(const QByteArray &from, const QByteArray &to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a hard link fails on a taken name just the same.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    return errno;
}

} // namespace

StagedFile::StagedFile(const QString &folder, const QByteArray &data) : StagedFile(folder) {
    if (append(data))
        sync();
}

StagedFile::StagedFile(const QString &folder) : m_folder(folder) {
    m_fd = ::open(Native(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, NewFileMode());
    if (m_fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // No unnamed files here: a hidden temporary beside the target.
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            const QByteArray name = TemporaryName(folder);
            m_fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, NewFileMode());
            if (m_fd >= 0)
                m_temporary = QFile::decodeName(name);
            else if (errno != EEXIST)
                break;
        }
    }
    if (m_fd < 0)
        m_error = Reason(errno);
}

bool StagedFile::append(QByteArrayView data) {
    if (m_error)
        return false;
    // Every byte is checked written: a full disk shows as a short write or an error here,
    // never as a cut file that takes the old one's place.
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(m_fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_error = Reason(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += n;
    }
    return true;
}

bool StagedFile::sync() {
    if (m_error)
        return false;
    if (!m_synced && ::fsync(m_fd) != 0)
        m_error = Reason(errno);
    m_synced = true;
    return !m_error;
}

StagedFile::~StagedFile() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_placed && !m_temporary.isEmpty())
        ::unlink(Native(m_temporary).constData());
}

std::optional<QString> StagedFile::replace(const QString &path, FileAccess access) {
    if (!sync())
        return m_error;
    const QByteArray target = Native(path);
    // The file keeps the permissions of the one it replaces, but never a link's target's: a
    // link planted in its place would hand its mode on.
    struct stat old;
    if (access == FileAccess::OwnerOnly) {
        if (::fchmod(m_fd, 0600) != 0)
            return Reason(errno);
    } else if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(m_fd, old.st_mode & 07777);
    }
    QByteArray from = Native(m_temporary);
    if (m_temporary.isEmpty()) {
        // An unnamed file cannot be renamed over another: it is linked to a hidden name first.
        int error = EEXIST;
        for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
            from = TemporaryName(m_folder);
            error = LinkUnnamed(m_fd, from);
        }
        if (error != 0)
            return Reason(error);
    }
    if (::rename(from.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(from.constData());
        return Reason(error);
    }
    m_placed = true;
    return std::nullopt;
}

StagedFile::Claim StagedFile::claim(const QString &path, QString *reason) {
    if (!sync()) {
        if (reason)
            *reason = *m_error;
        return Claim::Failed;
    }
    const int error = m_temporary.isEmpty() ? LinkUnnamed(m_fd, Native(path))
                                            : RenameNoReplace(Native(m_temporary), Native(path));
    if (error == 0) {
        m_placed = true;
        return Claim::Placed;
    }
    if (error == EEXIST)
        return Claim::Taken;
    if (reason)
        *reason = Reason(error);
    return Claim::Failed;
}

std::optional<QString> SyncFolder(const QString &folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Reason(errno);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot sync a folder at all; that is no failure of the write.
    if (result != 0 && error != EINVAL && error != EROFS && error != ENOTSUP)
        return Reason(error);
    return std::nullopt;
}

std::optional<QString> WriteFileAtomically(const QString &path, const QByteArray &data,
                                           FileAccess access) {
    const QString folder = QFileInfo(path).absolutePath();
    StagedFile staged(folder, data);
    if (const auto error = staged.replace(path, access))
        return error;
    return SyncFolder(folder);
}

std::optional<QString> MakeOwnerOnlyFolder(const QString &path) {
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path && !QFileInfo(parent).isDir())
        QDir().mkpath(parent);
    const QByteArray native = Native(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return Reason(errno);
    // Opened without following a link, so the checks and the mode are the folder's own.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Reason(errno == ELOOP ? ENOTDIR : errno);
    struct stat info;
    std::optional<QString> error;
    if (::fstat(fd, &info) != 0)
        error = Reason(errno);
    else if (info.st_uid != ::geteuid())
        error = Reason(EPERM);
    else if ((info.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0)
        error = Reason(errno);
    ::close(fd);
    return error;
}
