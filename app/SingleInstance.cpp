// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include "AtomicFile.h"
#include "DataFolder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

const QByteArray kComeForward = "activate\n";

QString NameFor(const QString &programFolder) {
    // The same folder reached by another path is the same folder.
    const QString canonical = QFileInfo(programFolder).canonicalFilePath();
    const QByteArray identity = QByteArray::number(::getuid()) + '\0' +
                                (canonical.isEmpty() ? programFolder : canonical).toUtf8();
    return QStringLiteral("penwisp-") +
           QString::fromLatin1(
               QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex().left(20));
}

} // namespace

QString SingleInstance::DefaultSocketFolder() {
    // Qt gives $XDG_RUNTIME_DIR, or its own runtime-<user> folder in the temporary folder after
    // checking its owner and mode; anything it refuses is not taken in its place.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && !MakeOwnerOnlyFolder(runtime))
        return runtime;
    // The temporary folder may be shared (TMPDIR, /tmp): only a folder of the user's own.
    const QString own =
        QDir::tempPath() + QStringLiteral("/penwisp-") + QString::number(::getuid());
    return MakeOwnerOnlyFolder(own) ? QString() : own;
}

SingleInstance::SingleInstance(const QString &dataFolder, const QString &socketFolder) {
    if (!socketFolder.isEmpty() && QDir().mkpath(socketFolder))
        m_socketPath =
            socketFolder + QLatin1Char('/') + NameFor(dataFolder) + QStringLiteral(".socket");
    const QString lockPath = dataFolder + QStringLiteral("/.penwisp.lock");
    m_lock = std::make_unique<QLockFile>(lockPath);
    // A lock whose program is gone is stale whatever its age; QLockFile checks the process.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_primary = true;
        Listen();
        return;
    }
    // Something else in the lock's place (a folder, say) reads as a lock held: it is none.
    const QFileInfo lockInfo(lockPath);
    if (m_lock->error() == QLockFile::LockFailedError &&
        (!lockInfo.exists() || lockInfo.isFile())) {
        // Running already: it comes forward if it can be reached, and this start leaves.
        if (!AskRunningProgram())
            m_refusal = tr("Penwisp is already running on the folder %1.")
                            .arg(QDir::toNativeSeparators(dataFolder));
        return;
    }
    // Nothing is written to a folder that cannot be written, so nothing needs guarding there:
    // the folder opens read-only.
    if (!FolderIsWritable(dataFolder)) {
        m_primary = true;
        Listen();
        return;
    }
    // Without its lock the folder is open to a second program: refused rather than shared.
    m_refusal = tr("Penwisp cannot open the folder %1: its lock file cannot be made there.")
                    .arg(QDir::toNativeSeparators(dataFolder));
}

void SingleInstance::Listen() {
    if (m_socketPath.isEmpty())
        return;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_socketPath); // a socket left by a program that died
    m_server->listen(m_socketPath);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection()) {
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (client->readAll().contains(kComeForward))
                    emit activationRequested();
                client->disconnectFromServer();
            });
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        }
    });
}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
}

bool SingleInstance::AskRunningProgram() const {
    if (m_socketPath.isEmpty())
        return false;
    // The running program may be starting up still: a few tries over two seconds.
    const QDeadlineTimer deadline(2000);
    do {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(200) && socket.write(kComeForward) == kComeForward.size()) {
            // waitForBytesWritten() is false when everything went out already.
            while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(1000)) {
            }
            if (socket.bytesToWrite() == 0) {
                socket.waitForDisconnected(1000);
                return true;
            }
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}
