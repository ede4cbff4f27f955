#include "QuickRead.h"

#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::optional<QByteArray> ReadFileQuickly(const QString &path, qsizetype maxBytes) {
#ifdef Q_OS_UNIX
    // Resource paths and names holding a NUL mean something else to QFile.
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')) || path.contains(QChar(0)))
        return std::nullopt;
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    QByteArray data;
    char buffer[16384];
    bool ok = true;
    for (;;) {
        const size_t want = size_t(std::min<qsizetype>(maxBytes - data.size(), sizeof buffer));
        if (want == 0)
            break;
        const ssize_t n = ::read(fd, buffer, want);
        if (n > 0) {
            // A file larger than the buffer is sized once rather than grown piece by piece.
            if (data.isEmpty() && n == ssize_t(sizeof buffer)) {
                struct stat info;
                if (::fstat(fd, &info) == 0 && info.st_size > n)
                    data.reserve(std::min<qsizetype>(info.st_size, maxBytes));
            }
            data.append(buffer, n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false; // a folder, for one: QFile refuses those with its own message
            break;
        }
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return data;
#else
    Q_UNUSED(path);
    Q_UNUSED(maxBytes);
    return std::nullopt;
#endif
}
