#include "ArticleStore.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "ProfileFile.h"
#include "TextCodec.h"
#include "TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The task file: one section, its keys in the order a save writes them.
constexpr QStringView kTask = u"Task";
constexpr QStringView kTitle = u"Title", kCompleted = u"Completed", kNiche = u"Niche",
                      kKeyWords = u"KeyWords", kWordCount = u"WordCount";
constexpr QStringView kTaskPattern = u"*.tsk";

// Whether a path lies in the "files" folder of a real trash: the home trash, or the trash a
// mounted disk keeps at its top (".Trash-<uid>", or ".Trash/<uid>").
bool InTrash(const QString &path, const QString &homeTrash) {
    QDir trash = QFileInfo(path).dir();
    if (trash.dirName() != QLatin1String("files") || !trash.cdUp())
        return false;
    if (trash.absolutePath() == QDir(homeTrash).absolutePath())
        return true;
    const QString uid = QString::number(::getuid());
    return trash.dirName() == QStringLiteral(".Trash-") + uid ||
           (trash.dirName() == uid && trash.cdUp() && trash.dirName() == QLatin1String(".Trash"));
}

// The user's home trash, made when missing, as a fresh account may have no data folder.
QString HomeTrash() {
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    for (const char *part : {"/files", "/info"}) {
        const QString folder = trash + QLatin1String(part);
        if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
            QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return trash;
}

// The trash entry that tells where a trashed file came from.
QString TrashInfoPath(const QString &inTrash) {
    const QFileInfo file(inTrash);
    return QDir::cleanPath(file.absolutePath() + QStringLiteral("/../info/") + file.fileName() +
                           QStringLiteral(".trashinfo"));
}

// Trash first, so an article deleted by a stray key press can be got back; a folder that
// merely carries the name is left alone, like any entry that cannot be deleted. Returns where
// the file went in the trash, or nothing.
DeletedArticle::File RemoveFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return {path, {}, false};
    // Qt puts files into "files" and "info" under the current folder when the user's data
    // folder is missing: the home trash is made first, and a file that still lands anywhere
    // but in a trash is removed, as where no trash takes it.
    const QString homeTrash = HomeTrash();
    QString inTrash;
    if (QFile::moveToTrash(path, &inTrash) && InTrash(inTrash, homeTrash))
        return {path, inTrash, false};
    QFile::remove(inTrash.isEmpty() ? path : inTrash);
    if (!inTrash.isEmpty())
        QFile::remove(TrashInfoPath(inTrash));
    return {path, {}, true};
}

ArticleVersion::File VersionOf(const QString &path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, quint64(info.st_ino)};
}

} // namespace

std::optional<quint32> WordCountValue(QStringView stored) {
    if (const std::optional<int> value = ParseProfileInteger(stored))
        return quint32(*value);
    return std::nullopt;
}

ArticleStore::ArticleStore(QString programFolder) : m_programFolder(std::move(programFolder)) {}

QString ArticleStore::ArticlesFolder() const {
    return m_programFolder + QStringLiteral("Articles");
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

QStringList ArticleStore::ListArticleKeys() const {
    QStringList keys;
#ifdef Q_OS_UNIX
    // The folder read directly: QDirIterator builds a file entry and runs a pattern for every
    // name, which in a store of 100,000 articles (300,000 files) costs more than reading all
    // their task files. The names it lists are exactly QDirIterator's: every entry but "."
    // and "..", names that are not UTF-8 left out as Qt leaves them out, "*.tsk" matched
    // without regard to case.
    if (DIR *dir = ::opendir(QFile::encodeName(ArticlesFolder()).constData())) {
        static const QRegularExpression pattern =
            QRegularExpression::fromWildcard(kTaskPattern, Qt::CaseInsensitive);
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArrayView name(entry->d_name);
            if (IsAscii(name)) {
                if (name.size() >= 4 && qstrnicmp(name.data() + name.size() - 4, ".tsk", 4) == 0)
                    keys.append(QString::fromLatin1(name));
            } else if (name.isValidUtf8()) {
                const QString decoded = QString::fromUtf8(name);
                if (pattern.match(decoded).hasMatch())
                    keys.append(decoded);
            }
        }
        ::closedir(dir);
    }
#else
    QDirIterator it(ArticlesFolder(), {kTaskPattern.toString()},
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        keys.append(it.fileName());
    }
#endif
    std::sort(keys.begin(), keys.end());
    return keys;
}

ListFields ArticleStore::ReadListFields(const QString &key) const {
    const ProfileFile task(TaskFilePath(key));
    return {key,
            task.ReadBool(kTask, kCompleted, false),
            task.ReadString(kTask, kTitle, QString()),
            task.ReadString(kTask, kNiche, QString()),
            task.ReadString(kTask, kKeyWords, QString()),
            task.ReadString(kTask, kWordCount, QStringLiteral("0"))};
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

namespace {

QString KeyAt(const QDateTime &stamp) {
    return stamp.toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QStringLiteral(".tsk");
}

// A name the save cannot take: a folder or anything but a regular file already has it.
bool Blocked(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

} // namespace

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
        SyncFolder(m_programFolder);
}

void ArticleStore::WriteCompleted(const QString &key, bool completed) const {
    ProfileFile task(TaskFilePath(key));
    // An article deleted by other means is not brought back as a ghost holding one key.
    if (!task.exists())
        return;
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

DeletedArticle ArticleStore::DeleteArticle(const QString &key) const {
    DeletedArticle deleted{key, {}};
    for (const QString &path : {BodyFilePath(key), ResourceBoxFilePath(key), TaskFilePath(key)})
        deleted.files.push_back(RemoveFile(path));
    return deleted;
}

void ArticleStore::RestoreArticle(const DeletedArticle &deleted) const {
    // In the order they went, the task file last, so the article lists only when whole.
    for (const DeletedArticle::File &file : deleted.files) {
        if (file.inTrash.isEmpty())
            continue;
        // Never over a file made under the name meanwhile.
        if (QFileInfo::exists(file.path))
            throw PenwispError(CannotCreateFileMessage(file.path, qt_error_string(EEXIST)));
        if (!QFile::rename(file.inTrash, file.path))
            throw PenwispError(CannotCreateFileMessage(
                file.path, QFileInfo::exists(file.inTrash)
                               ? qt_error_string(EACCES)
                               : QStringLiteral("It is no longer in the trash")));
        QFile::remove(TrashInfoPath(file.inTrash));
    }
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

QStringList ArticleStore::ReadTextFileLines(const QString &path) {
    return ::ReadTextFileLines(path);
}
