// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Who may read a file written: as the user's mask allows (keeping the mode of a file it
// replaces), or the user alone (0600 whatever the mask), for text not yet saved.
enum class FileAccess { Usual, OwnerOnly };

// A file's new content, written in full and synced to the disk before it takes a name, so a
// crash, a kill, a full disk or a power cut before then leaves every named file as it was. Where
// the system allows, the file has no name at all until it is placed (a killed writer leaves nothing
// behind); elsewhere it is a hidden temporary file in the same folder, removed when it is never
// placed.
class StagedFile {
public:
    // Writes data into a new file in folder; error() says whether that worked.
    StagedFile(const QString &folder, const QByteArray &data);
    // A new empty file in folder, which append() fills a part at a time: a content too large
    // to hold in memory at once keeps the same guarantees.
    explicit StagedFile(const QString &folder);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Why the content could not be written, if it could not.
    const std::optional<QString> &error() const { return m_error; }

    // Adds data at the end of the content; false, with error() set, when it cannot.
    bool append(QByteArrayView data);

    // The file takes its name without its own sync first: it is still whole or absent after a
    // crash or a kill, but a power cut soon after may leave it empty. For files made again
    // easily, where a sync would cost more than the writing.
    void skipSync() { m_synced = true; }

    // Gives the file the name path, in the folder it was written in, replacing whatever file
    // has that name. Returns the system's reason on failure.
    std::optional<QString> replace(const QString &path, FileAccess access = FileAccess::Usual);

    enum class Claim { Placed, Taken, Failed };
    // Gives the file the name path only if no entry has it yet: two writers claiming one name
    // at the same instant never both get it. On Failed, reason holds why.
    Claim claim(const QString &path, QString *reason = nullptr);

private:
    int m_fd = -1;
    QString m_folder;
    QString m_temporary; // the hidden name, where the file has one before it is placed
    bool m_placed = false;
    bool m_synced = false;
    std::optional<QString> m_error;

    // Syncs the content to the disk once, before the file takes a name.
    bool sync();
};

// Makes the names given in a folder survive a power cut, as a file's own sync does for its
// bytes. Returns the system's reason on failure.
std::optional<QString> SyncFolder(const QString &folder);

// Replaces a file's content as a whole: the new content is staged, placed over the old file
// and its folder synced. A link in the file's place is replaced, never written through, and
// its target's mode is not taken. Returns the system's reason on failure; the old file is
// then whole.
std::optional<QString> WriteFileAtomically(const QString &path, const QByteArray &data,
                                           FileAccess access = FileAccess::Usual);

// Makes a folder, and any missing above it, for the user alone: the folder ends up the user's
// own, mode 0700, and no link, whatever the mask or what was there. Returns why not.
std::optional<QString> MakeOwnerOnlyFolder(const QString &path);
