// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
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

QString SingleInstance::DefaultRuntimeFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

SingleInstance::SingleInstance(const QString &programFolder, const QString &runtimeFolder) {
    QDir().mkpath(runtimeFolder);
    const QString base = runtimeFolder + QLatin1Char('/') + NameFor(programFolder);
    m_socketPath = base + QStringLiteral(".socket");
    m_lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // A lock whose program is gone is stale whatever its age; QLockFile checks the process.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError && AskRunningProgram())
            return;
        // No lock to be had and no one answering (a folder the lock cannot go in, say):
        // better a second program than none.
    }
    m_primary = true;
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
