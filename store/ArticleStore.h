// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

// One article as the editor loads and saves it. Texts use "\n" between lines in memory;
// files hold CR LF.
struct ArticleRecord {
    QString key;
    QString title;
    bool completed = false;
    QString niche;
    QString keywords;
    int wordCount = 0;
    QString body;
    QString resourceBox;
};

// An article as the list and the summary show it: its key and what its task file says.
struct ListFields {
    QString key;
    bool completed = false;
    QString title;
    QString niche;
    QString keywords;
    QString wordCount; // as stored: the list shows it as written
};

// Where a delete put an article's files: each file's path and where it went in the trash, so
// the delete can be taken back. A file no trash took was removed for good.
struct DeletedArticle {
    QString key;
    struct File {
        QString path;
        QString inTrash;      // where the trash keeps it; empty when it is not there
        bool removed = false; // there was a file, and no trash took it
    };
    std::vector<File> files; // body, resource box, task file
    // Whether every file that was there went to a trash, so the delete can be undone.
    bool undoable() const;
};

// What an article's files are on disk at a moment: a file written since, by this program or
// any other, gives a different version.
struct ArticleVersion {
    struct File {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds
        // The inode's change time, in nanoseconds: a write sets it and, unlike the
        // modification time, no user tool can set it back.
        qint64 changed = 0;
        quint64 inode = 0;
        bool operator==(const File &) const = default;
    };
    File files[3];
    bool operator==(const ArticleVersion &) const = default;
};

// A stored word count as the number the list sorts by: the profile file's integer rule, the
// 32 bits taken as unsigned. Nothing for a text that is no integer.
std::optional<quint32> WordCountValue(QStringView stored);

// The Articles folder in the data folder: a task file per article ("<key>", a profile file
// with section "Task") and two text files named after it ("<key>.des" for the body,
// "<key>.des2" for the author resource box). Nothing is cached: every call opens, reads or
// writes, and closes. Failures throw PenwispError with the message to show.
class ArticleStore {
public:
    // dataFolder ends with a path separator; every path is formed by concatenation onto it.
    explicit ArticleStore(QString dataFolder);

    QString ArticlesFolder() const;
    QString TaskFilePath(const QString &key) const;
    // Whether a key names a file in the Articles folder itself: a plain name ending in
    // ".tsk", as the list shows and the program makes them. A key from elsewhere (a draft)
    // is used only when it is one.
    static bool IsPlainKey(const QString &key);
    QString BodyFilePath(const QString &key) const;
    QString ResourceBoxFilePath(const QString &key) const;

    // Every entry named "*.tsk", sub-folders and hidden entries included, sorted by name. When
    // `stop` is set meanwhile, the listing ends early, giving none.
    QStringList ListArticleKeys(const std::atomic<bool> *stop = nullptr) const;
    ListFields ReadListFields(const QString &key) const;
    // ReadListFields of every key ListArticleKeys gives, in its order, from one listing: the
    // task files are read and parsed on a few threads when the processor has more than one
    // free.
    std::vector<ListFields> ReadList() const;
    ArticleRecord ReadArticle(const QString &key) const;
    // All or nothing: the three files are written and synced first and only then take their
    // names, the task file last; the folder is synced after. A new record gets a key of its
    // own, stepped on past any taken, even by another program saving at the same instant.
    // The key stays in the record even when a later write fails, so a retry rewrites the
    // same article.
    void SaveArticle(ArticleRecord &record) const;
    // Throws PenwispError when the tick cannot be written, also when the name holds anything
    // but a task file; an article gone meanwhile is left gone.
    void WriteCompleted(const QString &key, bool completed) const;
    // Whether a trash takes every file of the article there is.
    bool Trashable(const QString &key) const;
    // Body, resource box and task file, in that order, to the trash; a file already gone or
    // a folder of that name is skipped. Throws PenwispError when one cannot go, with the
    // others put back.
    DeletedArticle DeleteArticle(const QString &key) const;
    // The same files removed for good. Throws PenwispError at the first that stays.
    DeletedArticle DeletePermanently(const QString &key) const;
    // Whether every part the delete put in the trash is still there to come back.
    bool InTrash(const DeletedArticle &deleted) const;
    // Moves a deleted article's files back from the trash under their key and drops their
    // trash entries; nothing moves unless every part is still in the trash. Throws
    // PenwispError when a file cannot go back; a file whose name was taken meanwhile is not
    // replaced.
    void RestoreArticle(const DeletedArticle &deleted) const;
    ArticleVersion Version(const QString &key) const;
    QString ReadBodyForTip(const QString &key) const;

private:
    QStringList ArticleFilePaths(const QString &key) const;

    QString m_dataFolder;
};

struct TaskFileListing;

// The list read in parts, as a window opens on a large store: the folder is listed once, and
// each Read gives the rows of the next articles in ArticleStore::ReadList's order, read as it
// reads them. The folder stays open until the last row is read or the reader goes. A reader
// belongs to one thread at a time, and may be handed to another between calls.
class ListReader {
public:
    // Lists the folder, or only its first `entries` entries (of every kind) when that many
    // are not all: the rest is listed by ListMore or the first Read. A huge folder takes tens
    // of milliseconds to list and sort, which a window need not wait for.
    explicit ListReader(const ArticleStore &store, qsizetype entries = -1);
    ~ListReader();
    ListReader(const ListReader &) = delete;
    ListReader &operator=(const ListReader &) = delete;

    // Whether the folder has been listed to its end; size() and atEnd() hold only then.
    bool listed() const { return m_listed; }
    // Lists up to `entries` more of the folder's entries (every one left when negative), in
    // steps that can be stopped between; gives listed().
    bool ListMore(qsizetype entries);
    qsizetype size() const;
    bool atEnd() const { return m_listed && m_next >= size(); }
    // The rows of the next `count` articles (fewer at the end).
    std::vector<ListFields> Read(qsizetype count);

private:
    void Close();

    const ArticleStore m_store; // a copy: a reader may outlive the window's store
    std::unique_ptr<TaskFileListing> m_listing;
    qsizetype m_next = 0;
    bool m_listed = true;
    int m_folder = -1;
    void *m_dir = nullptr;
};
