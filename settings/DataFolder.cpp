// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

// Chooses where the program keeps its data and tells whether that place can take saves. A
// system-wide install is ruled out first; then write access or data already there keeps the
// program's own folder, and otherwise the user's data location serves. By default both answers
// rest on the same access test.
bool FolderIsWritable(const QString &folder) {
    // The effective user's rights, as any file the program makes will be checked against.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) ==
           0;
}

namespace {

// For a program in /usr/bin this looks in /usr/bin/../share/metainfo/, which is
// /usr/share/metainfo/.
bool InstalledSystemWide(const QString &programFolder) {
    return QFileInfo::exists(programFolder + QStringLiteral("/../share/metainfo/") +
                             QLatin1String(kDesktopId) + QStringLiteral(".metainfo.xml"));
}

} // namespace

QString DataFolderFor(const QString &programPath,
                      const std::function<bool(const QString &)> &isWritable) {
    const QString programFolder = QFileInfo(programPath).absolutePath();
    if (!InstalledSystemWide(programFolder) &&
        (isWritable(programFolder) ||
         QFileInfo::exists(programFolder + QStringLiteral("/Articles")) ||
         QFileInfo::exists(programFolder + QStringLiteral("/Config.cfg"))))
        return programFolder + QLatin1Char('/');
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Penwisp");
    QDir().mkpath(data);
    return data + QLatin1Char('/');
}

bool DataFolderIsReadOnly(const QString &dataFolder) {
    // The name is joined as it stands, so dataFolder must end with a separator.
    const QString articles = dataFolder + QStringLiteral("Articles");
    return !FolderIsWritable(dataFolder) ||
           (QFileInfo(articles).isDir() && !FolderIsWritable(articles));
}
