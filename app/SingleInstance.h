// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One program per program folder: the first start for a folder holds a lock and listens; a
// later one asks it to come forward and leaves, so two programs never overwrite each other's
// saves and ticks. Programs in different folders run side by side. A lock left by a program
// that died is taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The lock and the socket live in runtimeFolder, named from the user and programFolder.
    SingleInstance(const QString &programFolder, const QString &runtimeFolder);
    ~SingleInstance() override;

    // Whether this is the folder's first program. If not, the running one has been asked to
    // come forward.
    bool isPrimary() const { return m_primary; }

    // Where the lock and the socket live by default: the user's runtime folder.
    static QString DefaultRuntimeFolder();

signals:
    // Another start for the same folder asked this program to come forward.
    void activationRequested();

private:
    bool AskRunningProgram() const;

    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
};
