#include "ArticleStore.h"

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

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace {

// The task file: one section, its keys in the order a save writes them.
constexpr QStringView kTask = u"Task";
constexpr QStringView kTitle = u"Title", kCompleted = u"Completed", kNiche = u"Niche",
                      kKeyWords = u"KeyWords", kWordCount = u"WordCount";
constexpr QStringView kTaskPattern = u"*.tsk";

// Trash first, so an article deleted by a stray key press can be got back; a folder that
// merely carries the name is left alone, like any entry that cannot be deleted.
void RemoveFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return;
    if (!QFile::moveToTrash(path))
        QFile::remove(path);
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

QString ArticleStore::MakeKey() const {
    QDateTime stamp = QDateTime::currentDateTime();
    for (;;) {
        const QString key = stamp.toString(QStringLiteral("yyyyMMddhhmmsszzz")) + ".tsk";
        if (!QFileInfo::exists(TaskFilePath(key)) && !QFileInfo::exists(BodyFilePath(key)) &&
            !QFileInfo::exists(ResourceBoxFilePath(key)))
            return key;
        stamp = stamp.addMSecs(1);
    }
}

void ArticleStore::SaveArticle(ArticleRecord &record) const {
    if (record.key.isEmpty())
        record.key = MakeKey();
    QDir().mkpath(ArticlesFolder());

    // The task file's keys go in one atomic replacement, so a failure leaves the old file.
    ProfileFile task(TaskFilePath(record.key));
    task.SetString(kTask, kTitle, record.title);
    task.SetBool(kTask, kCompleted, record.completed);
    task.SetString(kTask, kNiche, record.niche);
    task.SetString(kTask, kKeyWords, record.keywords);
    task.SetInteger(kTask, kWordCount, record.wordCount);
    task.Save();

    WriteTextFile(BodyFilePath(record.key), record.body);
    WriteTextFile(ResourceBoxFilePath(record.key), record.resourceBox);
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

void ArticleStore::DeleteArticle(const QString &key) const {
    RemoveFile(BodyFilePath(key));
    RemoveFile(ResourceBoxFilePath(key));
    RemoveFile(TaskFilePath(key));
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
