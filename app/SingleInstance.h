// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QLocalServer;

// One program per data folder: the first start for a folder holds a lock kept in that folder
// itself, so every start on it meets the lock whatever its environment; a later one asks the
// running program to come forward and leaves, so two programs never overwrite each other's
// saves, ticks and drafts. Programs on different folders run side by side. A lock left by a
// program that died is taken over. The local socket is only how a later start asks the running
// one to come forward; it lives in a folder of the user's own.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The lock goes in dataFolder; the socket in socketFolder, named from the user and the
    // data folder (no socket when socketFolder is empty).
    SingleInstance(const QString &dataFolder, const QString &socketFolder);
    ~SingleInstance() override;

    // Whether this is the folder's first program. If not, the running one has been asked to
    // come forward, or refusal() says why this one may not run.
    bool isPrimary() const { return m_primary; }
    // Why this program may not run on the folder, when another is not simply running there.
    const std::optional<QString> &refusal() const { return m_refusal; }

    // Where the socket lives by default: the user's runtime folder, or else a folder of the
    // user's own (theirs, 0700, no link) in the temporary folder; empty when there is none,
    // never a folder another user can write.
    static QString DefaultSocketFolder();

signals:
    // Another start for the same folder asked this program to come forward.
    void activationRequested();

private:
    bool AskRunningProgram() const;
    void Listen();

    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
    std::optional<QString> m_refusal;
};
