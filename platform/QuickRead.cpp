// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickRead.h"

#include <QCoreApplication>

#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX

int ReadFileAt(int folder, const char *name, qsizetype maxBytes, QByteArray &data,
               bool listedAsRegular) {
    data.resize(0);
    int fd;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come. A name listed
    // as a regular file that has since become a link is read the careful way.
    do
        fd = ::openat(folder, name,
                      O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                          (listedAsRegular ? O_NOFOLLOW : 0));
    while (fd < 0 && errno == EINTR);
    if (fd < 0 && listedAsRegular && errno == ELOOP)
        return ReadFileAt(folder, name, maxBytes, data, false);
    if (fd < 0)
        return errno;
    const auto failed = [fd, &data](int error) {
        ::close(fd);
        data.resize(0);
        return error;
    };
    struct stat info;
    const auto checkRegular = [&]() {
        if (::fstat(fd, &info) != 0)
            return errno;
        if (!S_ISREG(info.st_mode))
            return S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
        return 0;
    };
    // Read straight into the result, asking for one byte more than the file holds: a read
    // of a regular file that comes back short has met its end, so a file that does not
    // change while it is read takes one read() and no second call to see the end. A file the
    // folder listed as regular is not asked its size first: most task files fit in the first
    // read, and one that fills it is checked before any more is read.
    bool checked = !listedAsRegular;
    qsizetype want = 64 * 1024;
    if (checked) {
        if (const int error = checkRegular())
            return failed(error);
        want = std::min<qsizetype>(qsizetype(info.st_size), maxBytes - 1) + 1;
    }
    for (;;) {
        want = std::min(want, maxBytes - data.size());
        if (want <= 0)
            break;
        const qsizetype had = data.size();
        data.resize(had + want);
        const ssize_t n = ::read(fd, data.data() + had, size_t(want));
        if (n < 0) {
            data.resize(had);
            if (errno == EINTR)
                continue;
            return failed(errno);
        }
        data.resize(had + n);
        if (n < want)
            break;
        if (!checked) {
            if (const int error = checkRegular())
                return failed(error);
            checked = true;
        }
        // The file is larger than the first read, or grew while it was read: go on in
        // larger steps.
        want = std::max<qsizetype>(want, 65536);
    }
    ::close(fd);
    return 0;
}

#endif

std::optional<QByteArray> ReadFileQuickly(const QString &path, qsizetype maxBytes,
                                          QString *reason) {
#ifdef Q_OS_UNIX
    // Resource paths and names holding a NUL mean something else to QFile.
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')) || path.contains(QChar(0)))
        return std::nullopt;
    QByteArray data;
    if (const int error =
            ReadFileAt(AT_FDCWD, QFile::encodeName(path).constData(), maxBytes, data)) {
        if (reason)
            *reason = error == ENODEV
                          ? QCoreApplication::translate("PenwispError", "Not a regular file")
                          : qt_error_string(error);
        return std::nullopt;
    }
    return data;
#else
    Q_UNUSED(path);
    Q_UNUSED(maxBytes);
    Q_UNUSED(reason);
    return std::nullopt;
#endif
}
