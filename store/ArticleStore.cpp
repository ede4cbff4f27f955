// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleStore.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "Parallel.h"
#include "ProfileFile.h"
#include "QuickRead.h"
#include "TextCodec.h"
#include "TextFile.h"
#include "Trash.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The task file: one section, its keys in the order a save writes them.
constexpr QStringView kTask = u"Task";
constexpr QStringView kTitle = u"Title", kCompleted = u"Completed", kNiche = u"Niche",
                      kKeyWords = u"KeyWords", kWordCount = u"WordCount";
constexpr QStringView kTaskPattern = u"*.tsk";
// What the list shows of a task file, in the order FillListFields takes them.
constexpr QStringView kListKeys[] = {kTitle, kCompleted, kNiche, kKeyWords, kWordCount};

// A tick as ProfileFile's ReadBool reads it: an integer other than 0.
bool TickOf(const std::optional<QByteArrayView> &stored) {
    if (!stored)
        return false;
    // A stored tick is a digit or two: widened on the stack rather than made a string.
    char16_t wide[32];
    if (stored->size() <= qsizetype(std::size(wide)) && IsAscii(*stored)) {
        for (qsizetype i = 0; i < stored->size(); ++i)
            wide[i] = char16_t((*stored)[i]);
        return ParseProfileInteger(QStringView(wide, stored->size())).value_or(0) != 0;
    }
    return ParseProfileInteger(DecodeText(*stored)).value_or(0) != 0;
}

// The list's fields from a task file's bytes (nothing for a missing file), as ProfileFile's
// ReadString and ReadBool give them; the key is the caller's.
void FillListFields(ListFields &row, const std::optional<QByteArrayView> &file) {
    std::optional<QByteArrayView> values[std::size(kListKeys)];
    if (file)
        ReadProfileRawValues(*file, kTask, kListKeys, values);
    const auto text = [](const std::optional<QByteArrayView> &value) {
        return value ? DecodeText(*value) : QString();
    };
    row.title = text(values[0]);
    row.completed = TickOf(values[1]);
    row.niche = text(values[2]);
    row.keywords = text(values[3]);
    row.wordCount = values[4] ? DecodeText(*values[4]) : QStringLiteral("0");
}

ListFields ListFieldsOf(const QString &key, const std::optional<QByteArrayView> &file) {
    ListFields row;
    row.key = key;
    FillListFields(row, file);
    return row;
}

// Trash first, so an article deleted by a stray key press can be got back; a folder that
// merely carries the name is left alone, like any entry that cannot be deleted.
// Only files are deleted: a name that is missing or a folder is left alone.
bool Deletable(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

ArticleVersion::File VersionOf(const QString &path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec, quint64(info.st_ino)};
}

QString KeyAt(const QDateTime &stamp) {
    return stamp.toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QStringLiteral(".tsk");
}

// A name the save cannot take: a folder or anything but a regular file already has it.
bool Blocked(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

} // namespace

std::optional<quint32> WordCountValue(QStringView stored) {
    if (const std::optional<int> value = ParseProfileInteger(stored))
        return quint32(*value);
    return std::nullopt;
}

ArticleStore::ArticleStore(QString dataFolder) : m_dataFolder(std::move(dataFolder)) {}

QString ArticleStore::ArticlesFolder() const {
    return m_dataFolder + QStringLiteral("Articles");
}

QString ArticleStore::TaskFilePath(const QString &key) const {
    return ArticlesFolder() + QLatin1Char('/') + key;
}

QString ArticleStore::BodyFilePath(const QString &key) const {
    return TaskFilePath(key) + QStringLiteral(".des");
}

QString ArticleStore::ResourceBoxFilePath(const QString &key) const {
    return TaskFilePath(key) + QStringLiteral(".des2");
}

// The task files a listing found, their names kept as the folder gave them, all in one block:
// a store of 100,000 articles would otherwise take a string per name to list it and encode
// each again to open it.
struct TaskFileListing {
    struct Entry {
        qsizetype offset = 0;   // of the name in `names`
        qsizetype size = 0;     // in bytes
        qsizetype decoded = -1; // its place in `decoded`; -1 for an ASCII name
        bool regular = false;   // the listing says it is a regular file
    };
    std::string names; // every name, each followed by a NUL
    std::vector<Entry> entries;
    std::vector<QString> decoded; // the names that are not ASCII

    const char *name(size_t i) const { return names.data() + entries[i].offset; }
    QString key(size_t i) const {
        const Entry &e = entries[i];
        return e.decoded < 0 ? QString::fromLatin1(names.data() + e.offset, e.size)
                             : decoded[size_t(e.decoded)];
    }
    void addDecoded(QString key, bool regular = false) {
        entries.push_back({qsizetype(names.size()), 0, qsizetype(decoded.size()), regular});
        const QByteArray encoded = QFile::encodeName(key);
        names.append(encoded.constData(), size_t(encoded.size()));
        names.push_back('\0');
        entries.back().size = encoded.size();
        decoded.push_back(std::move(key));
    }

    // Into QString's order, by code unit. ASCII names compare as bytes. A folder often lists
    // its names in the order they were made, or its reverse, and keys made by the program
    // are times: the sort is skipped when the names are in order already.
    void sort() {
        const auto less = [this](const Entry &a, const Entry &b) {
            if (a.decoded < 0 && b.decoded < 0) {
                const int c = std::memcmp(names.data() + a.offset, names.data() + b.offset,
                                          size_t(std::min(a.size, b.size)));
                return c != 0 ? c < 0 : a.size < b.size;
            }
            return std::u16string_view(units(a)) < std::u16string_view(units(b));
        };
        if (std::is_sorted(entries.begin(), entries.end(), less))
            return;
        if (std::is_sorted(entries.rbegin(), entries.rend(), less)) {
            std::reverse(entries.begin(), entries.end());
            return;
        }
        std::sort(entries.begin(), entries.end(), less);
    }

private:
    // A name's code units; an ASCII name's widened, only when compared with one that is not.
    std::u16string units(const Entry &e) const {
        if (e.decoded >= 0) {
            const QString &key = decoded[size_t(e.decoded)];
            return std::u16string(reinterpret_cast<const char16_t *>(key.constData()),
                                  size_t(key.size()));
        }
        return std::u16string(names.data() + e.offset, names.data() + e.offset + e.size);
    }
};

namespace {

#ifdef Q_OS_UNIX
// The folder read directly: QDirIterator builds a file entry and runs a pattern for every
// name, which in a store of 100,000 articles (300,000 files) costs more than reading all
// their task files. The names it lists are exactly QDirIterator's: every entry but "."
// and "..", names that are not UTF-8 left out as Qt leaves them out, "*.tsk" matched
// without regard to case. At most `entries` of the folder's entries are taken, every one
// when negative; gives whether the folder has been listed to its end.
bool ListTaskFiles(DIR *dir, TaskFileListing &listing, qsizetype entries = -1) {
    static const QRegularExpression pattern =
        QRegularExpression::fromWildcard(kTaskPattern, Qt::CaseInsensitive);
    for (qsizetype seen = 0; entries < 0 || seen < entries; ++seen) {
        const dirent *entry = ::readdir(dir);
        if (!entry)
            return true;
        const QByteArrayView name(entry->d_name);
        const bool regular = entry->d_type == DT_REG;
        if (IsAscii(name)) {
            if (name.size() >= 4 && qstrnicmp(name.data() + name.size() - 4, ".tsk", 4) == 0) {
                listing.entries.push_back(
                    {qsizetype(listing.names.size()), name.size(), -1, regular});
                listing.names.append(name.data(), size_t(name.size()) + 1); // with its NUL
            }
        } else if (name.isValidUtf8()) {
            QString decoded = QString::fromUtf8(name);
            if (pattern.match(decoded).hasMatch()) {
                listing.entries.push_back({qsizetype(listing.names.size()), name.size(),
                                           qsizetype(listing.decoded.size()), regular});
                listing.names.append(name.data(), size_t(name.size()) + 1);
                listing.decoded.push_back(std::move(decoded));
            }
        }
    }
    return false;
}
#endif

} // namespace

QStringList ArticleStore::ListArticleKeys(const std::atomic<bool> *stop) const {
    QStringList keys;
#ifdef Q_OS_UNIX
    if (DIR *dir = ::opendir(QFile::encodeName(ArticlesFolder()).constData())) {
        TaskFileListing listing;
        // In steps, so a caller quitting need not wait for a huge folder's listing.
        while (!ListTaskFiles(dir, listing, 4096)) {
            if (stop && *stop) {
                ::closedir(dir);
                return keys;
            }
        }
        ::closedir(dir);
        listing.sort();
        keys.reserve(qsizetype(listing.entries.size()));
        for (size_t i = 0; i < listing.entries.size(); ++i)
            keys.append(listing.key(i));
    }
#endif
    return keys;
}

std::vector<ListFields> ArticleStore::ReadList() const {
    ListReader reader(*this);
    return reader.Read(reader.size());
}

ListReader::ListReader(const ArticleStore &store, qsizetype entries)
    : m_store(store), m_listing(std::make_unique<TaskFileListing>()) {
#ifdef Q_OS_UNIX
    // One listing serves both: the folder stays open for the reads, and what it says of each
    // entry's type spares asking it again.
    const QString folder = store.ArticlesFolder();
    if (!folder.startsWith(QLatin1Char(':')) && !folder.contains(QChar(0))) {
        DIR *dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return;
        m_dir = dir;
        m_folder = ::dirfd(dir);
        m_listed = ListTaskFiles(dir, *m_listing, entries);
        if (m_listed)
            m_listing->sort();
        return;
    }
#endif
    for (QString &key : store.ListArticleKeys())
        m_listing->addDecoded(std::move(key));
}

bool ListReader::ListMore(qsizetype entries) {
#ifdef Q_OS_UNIX
    if (m_listed)
        return true;
    if (!ListTaskFiles(static_cast<DIR *>(m_dir), *m_listing, entries))
        return false;
    m_listing->sort();
    m_listed = true;
    if (atEnd())
        Close();
#endif
    return true;
}

void ListReader::Close() {
#ifdef Q_OS_UNIX
    if (m_dir) {
        ::closedir(static_cast<DIR *>(m_dir));
        m_dir = nullptr;
        m_folder = -1;
    }
#endif
}

ListReader::~ListReader() {
    Close();
}

qsizetype ListReader::size() const {
    return qsizetype(m_listing->entries.size());
}

std::vector<ListFields> ListReader::Read(qsizetype count) {
    ListMore(-1);
    const qsizetype first = m_next;
    count = std::clamp<qsizetype>(count, 0, size() - first);
    std::vector<ListFields> rows(static_cast<size_t>(count));
    const TaskFileListing &listing = *m_listing;
    InParallelChunks(count, 64, [&](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i) {
            const size_t at = size_t(first + i);
            ListFields &row = rows[size_t(i)];
#ifdef Q_OS_UNIX
            if (m_folder >= 0) {
                // Each thread keeps its buffer from one chunk to the next: taking a new one of
                // 64 KiB for every chunk made the allocator tidy its free lists each time.
                thread_local QByteArray buffer;
                row.key = listing.key(at);
                const bool read = ReadFileAt(m_folder, listing.name(at), kProfileFileLimit + 1,
                                             buffer, listing.entries[at].regular) == 0;
                FillListFields(row, read ? std::optional<QByteArrayView>(buffer) : std::nullopt);
                // A task file of megabytes is rare: its memory is not kept.
                if (buffer.capacity() > 256 * 1024)
                    buffer = QByteArray();
                continue;
            }
#endif
            row = m_store.ReadListFields(listing.key(at));
        }
    });
    m_next = first + count;
    if (atEnd())
        Close();
    return rows;
}

ListFields ArticleStore::ReadListFields(const QString &key) const {
    const std::optional<QByteArray> task = ReadProfileBytes(TaskFilePath(key));
    return ListFieldsOf(key, task ? std::optional<QByteArrayView>(*task) : std::nullopt);
}

ArticleRecord ArticleStore::ReadArticle(const QString &key) const {
    const ProfileFile task(TaskFilePath(key));
    ArticleRecord record;
    record.key = key;
    record.title = task.ReadString(kTask, kTitle, QString());
    record.completed = task.ReadBool(kTask, kCompleted, false);
    record.niche = task.ReadString(kTask, kNiche, QString());
    record.keywords = task.ReadString(kTask, kKeyWords, QString());
    record.wordCount = task.ReadInteger(kTask, kWordCount, 0);
    record.body = ReadTextFile(BodyFilePath(key));
    record.resourceBox = ReadTextFile(ResourceBoxFilePath(key));
    return record;
}

void ArticleStore::SaveArticle(ArticleRecord &record) const {
    const bool isNew = record.key.isEmpty();
    QDateTime stamp = QDateTime::currentDateTime();
    if (isNew)
        record.key = KeyAt(stamp);
    const QString folder = ArticlesFolder();
    const bool folderMade = !QFileInfo::exists(folder) && QDir().mkpath(folder);

    // All three files are written in full and synced before any of them takes its name, so a
    // failure on the way leaves every old file as it was and no part of a new article.
    ProfileFile task(TaskFilePath(record.key));
    task.SetString(kTask, kTitle, record.title);
    task.SetBool(kTask, kCompleted, record.completed);
    task.SetString(kTask, kNiche, record.niche);
    task.SetString(kTask, kKeyWords, record.keywords);
    task.SetInteger(kTask, kWordCount, record.wordCount);
    StagedFile taskFile(folder, task.bytes());
    if (taskFile.error() || task.cut() || Blocked(TaskFilePath(record.key)))
        throw PenwispError(UnableToWriteMessage(TaskFilePath(record.key)));
    StagedFile body(folder, TextFileBytes(record.body));
    if (const auto error = body.error())
        throw PenwispError(CannotCreateFileMessage(BodyFilePath(record.key), *error));
    StagedFile resourceBox(folder, TextFileBytes(record.resourceBox));
    if (const auto error = resourceBox.error())
        throw PenwispError(CannotCreateFileMessage(ResourceBoxFilePath(record.key), *error));
    for (const QString &path : {BodyFilePath(record.key), ResourceBoxFilePath(record.key)}) {
        if (Blocked(path))
            throw PenwispError(CannotCreateFileMessage(path, qt_error_string(EISDIR)));
    }

    // The text files take their names first and the task file last, so the article lists
    // only once it is whole. A new article's key is claimed by its body's name, which no
    // other save can take at the same instant: when it is taken, the key steps on.
    if (isNew) {
        for (;; stamp = stamp.addMSecs(1), record.key = KeyAt(stamp)) {
            if (QFileInfo::exists(TaskFilePath(record.key)) ||
                QFileInfo::exists(ResourceBoxFilePath(record.key)))
                continue;
            QString reason;
            const StagedFile::Claim claim = body.claim(BodyFilePath(record.key), &reason);
            if (claim == StagedFile::Claim::Placed)
                break;
            if (claim == StagedFile::Claim::Failed)
                throw PenwispError(CannotCreateFileMessage(BodyFilePath(record.key), reason));
        }
    } else if (const auto error = body.replace(BodyFilePath(record.key))) {
        throw PenwispError(CannotCreateFileMessage(BodyFilePath(record.key), *error));
    }
    const auto undoNewBody = [&] {
        if (isNew)
            QFile::remove(BodyFilePath(record.key));
    };
    if (const auto error = resourceBox.replace(ResourceBoxFilePath(record.key))) {
        undoNewBody();
        throw PenwispError(CannotCreateFileMessage(ResourceBoxFilePath(record.key), *error));
    }
    const bool taskPlaced =
        isNew ? taskFile.claim(TaskFilePath(record.key)) == StagedFile::Claim::Placed
              : !taskFile.replace(TaskFilePath(record.key));
    if (!taskPlaced) {
        // A new article's task file is never put over another's, even one made by hand
        // under the claimed key meanwhile: the save fails whole and a retry takes a new key.
        const QString taskPath = TaskFilePath(record.key);
        if (isNew) {
            undoNewBody();
            QFile::remove(ResourceBoxFilePath(record.key));
            record.key.clear();
        }
        throw PenwispError(UnableToWriteMessage(taskPath));
    }

    // The names given survive a power cut only once their folder is synced.
    if (const auto error = SyncFolder(folder))
        throw PenwispError(UnableToWriteMessage(TaskFilePath(record.key)));
    if (folderMade)
        SyncFolder(m_dataFolder);
}

void ArticleStore::WriteCompleted(const QString &key, bool completed) const {
    const QString path = TaskFilePath(key);
    const QFileInfo info(path);
    // An article deleted by other means is not brought back as a ghost holding one key.
    if (!info.exists() && !info.isSymLink())
        return;
    // Anything but a task file (a folder, a pipe, a device) takes no tick: the writer is told,
    // so the list does not show a tick nothing holds.
    if (!info.isFile())
        throw PenwispError(UnableToWriteMessage(path));
    ProfileFile task(path);
    if (!task.exists())
        throw PenwispError(UnableToWriteMessage(path));
    // Rewriting an unchanged tick would only cost a disk sync per row.
    const QString wanted = completed ? QStringLiteral("1") : QStringLiteral("0");
    if (task.ReadString(kTask, kCompleted, QString()) == wanted)
        return;
    task.WriteBool(kTask, kCompleted, completed);
}

bool DeletedArticle::undoable() const {
    return std::any_of(files.cbegin(), files.cend(),
                       [](const File &f) { return !f.inTrash.isEmpty(); }) &&
           std::none_of(files.cbegin(), files.cend(), [](const File &f) { return f.removed; });
}

QStringList ArticleStore::ArticleFilePaths(const QString &key) const {
    return {BodyFilePath(key), ResourceBoxFilePath(key), TaskFilePath(key)};
}

bool ArticleStore::Trashable(const QString &key) const {
    const QStringList paths = ArticleFilePaths(key);
    return std::all_of(paths.cbegin(), paths.cend(), [](const QString &path) {
        return !Deletable(path) || !TrashFor(path).isEmpty();
    });
}

DeletedArticle ArticleStore::DeleteArticle(const QString &key) const {
    DeletedArticle deleted{key, {}};
    for (const QString &path : ArticleFilePaths(key)) {
        if (!Deletable(path)) {
            deleted.files.push_back({path, {}, false});
            continue;
        }
        try {
            deleted.files.push_back({path, MoveToTrash(path), false});
        } catch (const PenwispError &) {
            // All or nothing: what went already comes back, so no half article is left.
            try {
                RestoreArticle(deleted);
            } catch (const PenwispError &) {
            }
            throw;
        }
    }
    return deleted;
}

DeletedArticle ArticleStore::DeletePermanently(const QString &key) const {
    DeletedArticle deleted{key, {}};
    for (const QString &path : ArticleFilePaths(key)) {
        const bool present = Deletable(path);
        if (present)
            RemoveForGood(path);
        deleted.files.push_back({path, {}, present});
    }
    return deleted;
}

bool ArticleStore::InTrash(const DeletedArticle &deleted) const {
    return std::all_of(deleted.files.cbegin(), deleted.files.cend(), [](const auto &file) {
        return file.inTrash.isEmpty() || StillInTrash(file.inTrash);
    });
}

void ArticleStore::RestoreArticle(const DeletedArticle &deleted) const {
    // Nothing comes back unless every part can: a part missing from the trash would leave
    // the others as files no list shows, and a text file put back beside a task file made
    // under the name meanwhile would become that article's text.
    for (const DeletedArticle::File &file : deleted.files) {
        if (file.inTrash.isEmpty())
            continue;
        const QFileInfo target(file.path);
        if (target.exists() || target.isSymLink())
            throw PenwispError(CannotCreateFileMessage(file.path, qt_error_string(EEXIST)));
        if (!StillInTrash(file.inTrash))
            throw PenwispError(CannotCreateFileMessage(
                file.path,
                QCoreApplication::translate("PenwispError", "It is no longer in the trash")));
    }
    // In the order they went, the task file last, so the article lists only when whole.
    for (const DeletedArticle::File &file : deleted.files) {
        if (file.inTrash.isEmpty())
            continue;
        RestoreFromTrash(file.inTrash, file.path);
    }
}

bool ArticleStore::IsPlainKey(const QString &key) {
    return key.size() > 4 && key.endsWith(QLatin1String(".tsk"), Qt::CaseInsensitive) &&
           !key.contains(QLatin1Char('/')) && !key.contains(QChar(0)) && key != QLatin1String("..");
}

ArticleVersion ArticleStore::Version(const QString &key) const {
    return {{VersionOf(TaskFilePath(key)), VersionOf(BodyFilePath(key)),
             VersionOf(ResourceBoxFilePath(key))}};
}

QString ArticleStore::ReadBodyForTip(const QString &key) const {
    const QString path = BodyFilePath(key);
    // A folder carrying the name is no body: the tip stays empty rather than failing.
    if (!QFileInfo(path).isFile())
        return {};
    // Only the start: a hover must not wait for a body of hundreds of megabytes, and a tip
    // cannot show more than a screenful. Laying out each line costs about half a
    // millisecond, so the lines are counted too.
    constexpr qsizetype kTipBytes = 8 * 1024;
    constexpr qsizetype kTipLines = 100;
    QString tip;
    const QStringList lines = SplitLines(ReadTextFileStart(path, kTipBytes).text);
    for (qsizetype i = 0; i < lines.size() && i < kTipLines; ++i)
        tip += lines[i] + QStringLiteral("\r\n");
    return tip;
}
