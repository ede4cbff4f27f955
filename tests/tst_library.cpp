// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does to articles, without a window: ticks, delete and undo, an open
// article's save, and drafts.

#include "ArticleEdit.h"
#include "ArticleFixture.h"
#include "ArticleLibrary.h"
#include "Errors.h"
#include "WriteBehind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString TrashFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Trash");
}

// The suite names files by their place in the Articles folder.
class Folder : public ProgramFolder {
public:
    QString article(const QString &name) const { return articles() + name; }
    void put(const QString &name, const QByteArray &bytes) const {
        ProgramFolder::put(QStringLiteral("Articles/") + name, bytes);
    }
    QByteArray get(const QString &name) const {
        return ProgramFolder::get(QStringLiteral("Articles/") + name);
    }
    // The shared fixture's article; padding makes its task file longer.
    void putArticle(const QString &key, const QString &title, bool completed = false,
                    int padding = 0) const {
        ProgramFolder::putArticle(key, TaskFile(title, completed) + QByteArray(padding, ';'),
                                  "Body of " + title.toUtf8(), "Box");
    }
};

bool StoredTick(const ArticleLibrary &library, const QString &key) {
    return library.store().ReadListFields(key).completed;
}

ArticleRecord Fields(const QString &title, const QString &body) {
    ArticleRecord record;
    record.title = title;
    record.niche = QStringLiteral("Pets");
    record.body = body;
    record.resourceBox = QStringLiteral("About me");
    return record;
}

// A small disk of its own, shared like /tmp (mode 1777), for the trash a disk keeps at its
// top; gone with the object.
class SmallDisk {
public:
    SmallDisk() {
        m_ok = m_dir.isValid() && ::mount("tmpfs", Native(), "tmpfs", 0, "size=1m,mode=1777") == 0;
    }
    ~SmallDisk() {
        if (m_ok)
            ::umount2(Native(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool ok() const { return m_ok; }
    QString path() const { return m_dir.path(); }
    bool makeReadOnly() const {
        return ::mount("tmpfs", Native(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
    }
    // The shared fixture's article files, in this disk's Articles folder.
    void putArticle(const QString &key) const {
        QDir().mkpath(path() + QStringLiteral("/Articles"));
        for (const QString &suffix : {QString(), QStringLiteral(".des"), QStringLiteral(".des2")}) {
            QFile file(path() + QStringLiteral("/Articles/") + key + suffix);
            if (!file.open(QIODevice::WriteOnly) ||
                !file.write(suffix.isEmpty() ? TaskFile(QStringLiteral("Apple")) : "text"))
                qFatal("cannot write to the small disk");
        }
    }

private:
    const char *Native() const {
        m_native = QFile::encodeName(m_dir.path());
        return m_native.constData();
    }
    QTemporaryDir m_dir;
    mutable QByteArray m_native;
    bool m_ok = false;
};

} // namespace

class TestLibrary : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Each test starts with a usable trash and no drafts.
        QFile::remove(TrashFolder());
        QDir(TrashFolder()).removeRecursively();
        QDir(DraftStore::DraftsFolder()).removeRecursively();
    }

    // A tick goes to its own task file at once; a failure says why and changes nothing.
    void tickIsWrittenAtOnce() {
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        folder.putArticle(QStringLiteral("b.tsk"), QStringLiteral("Banana"));
        const ArticleLibrary library(folder.path());
        const QByteArray untouched = folder.get(QStringLiteral("b.tsk"));
        QCOMPARE(library.WriteTick(QStringLiteral("a.tsk"), true), std::nullopt);
        QVERIFY(StoredTick(library, QStringLiteral("a.tsk")));
        QCOMPARE(folder.get(QStringLiteral("b.tsk")), untouched);

        const QByteArray before = folder.get(QStringLiteral("a.tsk"));
        std::optional<QString> error;
        {
            const FileSizeLimit full(16);
            error = library.WriteTick(QStringLiteral("a.tsk"), false);
        }
        QCOMPARE(error, QStringLiteral("Unable to write to ") + folder.article("a.tsk"));
        QCOMPARE(folder.get(QStringLiteral("a.tsk")), before);
    }

    // The write-back writes every tick it is given; the first failure is reported and the
    // ticks after it are written all the same.
    void writeBackReportsTheFirstFailure() {
        Folder folder;
        // Larger than the limit below, so only their rewrites fail.
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("A"), false, 64);
        folder.putArticle(QStringLiteral("b.tsk"), QStringLiteral("B"));
        folder.putArticle(QStringLiteral("c.tsk"), QStringLiteral("C"), false, 64);
        folder.putArticle(QStringLiteral("d.tsk"), QStringLiteral("D"), true);
        const ArticleLibrary library(folder.path());
        ArticleLibrary::TicksWritten result;
        {
            const FileSizeLimit full(100); // between the short task files and the long ones
            result = library.WriteTicks({{QStringLiteral("a.tsk"), true},
                                         {QStringLiteral("b.tsk"), true},
                                         {QStringLiteral("c.tsk"), true},
                                         {QStringLiteral("d.tsk"), false}});
        }
        QCOMPARE(result.written, (std::vector<bool>{false, true, false, true}));
        QCOMPARE(result.firstFailure,
                 QStringLiteral("Unable to write to ") + folder.article("a.tsk"));
        QVERIFY(!StoredTick(library, QStringLiteral("a.tsk")));
        QVERIFY(StoredTick(library, QStringLiteral("b.tsk")));
        QVERIFY(!StoredTick(library, QStringLiteral("c.tsk")));
        QVERIFY(!StoredTick(library, QStringLiteral("d.tsk")));
    }

    // A message quotes the start of a long title, never half a character, so a title of
    // megabytes cannot freeze the line that shows it.
    void longTitlesAreCutInMessages() {
        const QString title = QString(199, QLatin1Char('t')) + QString::fromUtf8("\U0001F600") +
                              QString(10000, QLatin1Char('x'));
        QCOMPARE(ArticleLibrary::TickedMessage(title),
                 QStringLiteral("Marked \u201C") + QString(199, QLatin1Char('t')) +
                     QStringLiteral("\u2026\u201D as completed."));
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        ArticleLibrary library(folder.path());
        const ArticleLibrary::Deleted deleted = library.Delete(QStringLiteral("a.tsk"), title);
        QCOMPARE(deleted.message, QStringLiteral("Moved \u201C") + QString(199, QLatin1Char('t')) +
                                      QStringLiteral("\u2026\u201D to the trash."));
    }

    // The writer's last tick, or last delete, is what Undo takes back: a tick is written back
    // as it was, once; a tick that could not be written leaves the offer as it was.
    void lastTickOrDeleteIsUndone() {
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        folder.putArticle(QStringLiteral("b.tsk"), QStringLiteral("Banana"), true);
        folder.putArticle(QStringLiteral("c.tsk"), QStringLiteral("Cherry"));
        folder.putArticle(QStringLiteral("d.tsk"), QStringLiteral("Date"));
        ArticleLibrary library(folder.path());
        QVERIFY(library.Delete(QStringLiteral("d.tsk"), QStringLiteral("Date")).undoable);
        QCOMPARE(library.TickArticle(QStringLiteral("a.tsk"), true), std::nullopt);
        QVERIFY(StoredTick(library, QStringLiteral("a.tsk")));
        {
            const FileSizeLimit full(16);
            QVERIFY(library.TickArticle(QStringLiteral("c.tsk"), true).has_value());
        }

        ArticleLibrary::Restored restored = library.Undo();
        QCOMPARE(restored.error, std::nullopt);
        QCOMPARE(restored.key, QStringLiteral("a.tsk"));
        QCOMPARE(restored.completed, std::optional<bool>(false));
        QVERIFY(!StoredTick(library, QStringLiteral("a.tsk")));
        QVERIFY(!library.CanUndo()); // the delete before the tick stays done
        QVERIFY(!QFileInfo::exists(folder.article(QStringLiteral("d.tsk"))));
        QVERIFY(!StoredTick(library, QStringLiteral("c.tsk")));

        QCOMPARE(library.TickArticle(QStringLiteral("b.tsk"), false), std::nullopt);
        QVERIFY(library.Undo().completed.value_or(false));
        QVERIFY(StoredTick(library, QStringLiteral("b.tsk")));

        // A command in between: the tick stays.
        QCOMPARE(library.TickArticle(QStringLiteral("a.tsk"), true), std::nullopt);
        library.ForgetUndo();
        QVERIFY(library.Undo().key.isEmpty());
        QVERIFY(StoredTick(library, QStringLiteral("a.tsk")));
    }

    // A delete says which article went and where; one that went to the trash comes back
    // whole with Undo, once.
    void deleteAndUndo() {
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"), true);
        folder.putArticle(QStringLiteral("b.tsk"), QStringLiteral("Banana"));
        const QByteArray task = folder.get(QStringLiteral("a.tsk"));
        ArticleLibrary library(folder.path());
        const ArticleLibrary::Deleted deleted =
            library.Delete(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        QCOMPARE(deleted.error, std::nullopt);
        QCOMPARE(deleted.message, QStringLiteral("Moved \u201CApple\u201D to the trash."));
        QVERIFY(deleted.undoable);
        QVERIFY(library.CanUndo());
        QCOMPARE(library.store().ListArticleKeys(), QStringList{QStringLiteral("b.tsk")});

        const ArticleLibrary::Restored restored = library.Undo();
        QCOMPARE(restored.error, std::nullopt);
        QCOMPARE(restored.key, QStringLiteral("a.tsk"));
        QVERIFY(!library.CanUndo());
        QCOMPARE(folder.get(QStringLiteral("a.tsk")), task);
        QCOMPARE(folder.get(QStringLiteral("a.tsk.des")), QByteArray("Body of Apple"));
        QCOMPARE(folder.get(QStringLiteral("a.tsk.des2")), QByteArray("Box"));
        QVERIFY(QDir(TrashFolder() + QStringLiteral("/info")).isEmpty());

        // Taken back once: a second Undo has nothing to do.
        const ArticleLibrary::Restored again = library.Undo();
        QCOMPARE(again.error, std::nullopt);
        QVERIFY(again.key.isEmpty());
    }

    // Where no trash takes the files nothing goes until the writer agrees; then they are
    // removed for good, and there is nothing to undo.
    void deleteWithoutTrash_data() {
        QTest::addColumn<QString>("noTrash");
        QTest::newRow("home trash is a file") << "file";
        QTest::newRow("no home") << "home";
    }
    void deleteWithoutTrash() {
        QFETCH(QString, noTrash);
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        QDir().mkpath(QFileInfo(TrashFolder()).path());
        QFile blocker(TrashFolder());
        const QByteArray home = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            qputenv("XDG_DATA_HOME", data);
        });
        if (noTrash == QLatin1String("file")) {
            QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file, not a trash
            blocker.close();
        } else {
            qunsetenv("HOME");
            qunsetenv("XDG_DATA_HOME");
        }
        ArticleLibrary library(folder.path());
        const QStringList before = library.store().ListArticleKeys();
        const ArticleLibrary::Deleted asked =
            library.Delete(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        QCOMPARE(asked.permanentQuestion,
                 QStringLiteral("\u201CApple\u201D cannot be moved to the trash. Delete it "
                                "permanently?"));
        QCOMPARE(asked.error, std::nullopt);
        QCOMPARE(library.store().ListArticleKeys(), before); // answered No: nothing went
        QCOMPARE(folder.get(QStringLiteral("a.tsk.des")), QByteArray("Body of Apple"));

        const ArticleLibrary::Deleted deleted =
            library.DeletePermanently(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        QCOMPARE(deleted.error, std::nullopt);
        QCOMPARE(deleted.message, QStringLiteral("Deleted \u201CApple\u201D."));
        QVERIFY(!deleted.undoable);
        QVERIFY(!library.CanUndo());
        QVERIFY(QDir(folder.articles()).isEmpty());
    }

    // A delete from a disk that cannot be written says why and leaves the article whole,
    // whether it would go to the disk's trash or for good.
    void deleteOnReadOnlyDisk() {
        const SmallDisk disk;
        if (!disk.ok())
            QSKIP("no tmpfs can be mounted here");
        disk.putArticle(QStringLiteral("a.tsk"));
        QVERIFY(
            QDir().mkdir(disk.path() + QStringLiteral("/.Trash-") + QString::number(::getuid())));
        QVERIFY(disk.makeReadOnly());
        ArticleLibrary library(disk.path() + QLatin1Char('/'));
        const ArticleLibrary::Deleted asked =
            library.Delete(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        QVERIFY(asked.permanentQuestion);
        const ArticleLibrary::Deleted deleted =
            library.DeletePermanently(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        QCOMPARE(deleted.error, QStringLiteral("Cannot delete file \"%1\". %2")
                                    .arg(library.store().BodyFilePath(QStringLiteral("a.tsk")),
                                         qt_error_string(EROFS)));
        QVERIFY(deleted.message.isEmpty());
        QCOMPARE(library.store().ListArticleKeys(), QStringList{QStringLiteral("a.tsk")});
        QVERIFY(QFileInfo::exists(library.store().BodyFilePath(QStringLiteral("a.tsk"))));
    }

    // On a shared disk an article goes only to a trash no other user can reach; one that
    // stops being safe meanwhile gives nothing back.
    void otherUsersTrashIsNotUsed() {
        const SmallDisk disk;
        if (!disk.ok())
            QSKIP("no tmpfs can be mounted here");
        disk.putArticle(QStringLiteral("a.tsk"));
        const QString trash =
            disk.path() + QStringLiteral("/.Trash-") + QString::number(::getuid());
        const QByteArray native = QFile::encodeName(trash);
        QVERIFY(::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), 0777) == 0);
        QVERIFY(::chown(native.constData(), 65534, 65534) == 0); // another user made it
        ArticleLibrary library(disk.path() + QLatin1Char('/'));
        QVERIFY(library.Delete(QStringLiteral("a.tsk"), QStringLiteral("Apple")).permanentQuestion);
        QVERIFY(QDir(trash).isEmpty());
        QCOMPARE(library.store().ListArticleKeys(), QStringList{QStringLiteral("a.tsk")});

        // The user's own: the article goes there, and comes back only while it stays so.
        QVERIFY(::chown(native.constData(), ::getuid(), ::getgid()) == 0 &&
                ::chmod(native.constData(), 0700) == 0);
        const ArticleLibrary::Deleted deleted =
            library.Delete(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        QVERIFY(deleted.undoable);
        QVERIFY(QFileInfo::exists(trash + QStringLiteral("/files/a.tsk")));
        QVERIFY(::chmod(native.constData(), 0777) == 0);
        QCOMPARE(library.Undo().error, QStringLiteral("\u201CApple\u201D cannot be restored: part "
                                                      "of it is no longer in the trash."));
        QVERIFY(library.store().ListArticleKeys().isEmpty());
    }

    // Undo says why the article could not come back, and the offer ends.
    void undoRefused_data() {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder took the body's name") << "folder" << qt_error_string(EEXIST);
        // The whole message differs: no file is named.
        QTest::newRow("the body left the trash") << "emptied" << QString();
    }
    void undoRefused() {
        QFETCH(QString, refusal);
        QFETCH(QString, reason);
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        ArticleLibrary library(folder.path());
        QVERIFY(library.Delete(QStringLiteral("a.tsk"), QStringLiteral("Apple")).undoable);
        const QString body = folder.article(QStringLiteral("a.tsk.des"));
        if (refusal == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(body));
        else
            QVERIFY(QFile::remove(TrashFolder() + QStringLiteral("/files/a.tsk.des")));

        const ArticleLibrary::Restored restored = library.Undo();
        QCOMPARE(restored.error,
                 reason.isEmpty()
                     ? QStringLiteral("\u201CApple\u201D cannot be restored: part of it is no "
                                      "longer in the trash.")
                     : QStringLiteral("Cannot create file \"%1\". %2").arg(body, reason));
        QVERIFY(restored.key.isEmpty());
        QVERIFY(!library.CanUndo());
        // Nothing lists half an article, and nothing came back to lie about unseen.
        QVERIFY(!QFileInfo::exists(folder.article(QStringLiteral("a.tsk"))));
        QVERIFY(!QFileInfo::exists(folder.article(QStringLiteral("a.tsk.des2"))));
        // What is left stays in the trash, with its entry.
        QVERIFY(QFileInfo::exists(TrashFolder() + QStringLiteral("/files/a.tsk.des2")));
        QVERIFY(QFileInfo::exists(TrashFolder() + QStringLiteral("/info/a.tsk.des2.trashinfo")));
    }

    // A draft remembers the files its editor loaded: after a restore, OK still sees a change
    // made outside since then, even one that kept the size and set the time back.
    void restoredDraftSeesChangesMadeOutside_data() {
        QTest::addColumn<bool>("sameSizeTimeSetBack");
        QTest::newRow("body rewritten") << false;
        QTest::newRow("same size, time set back") << true;
    }
    void restoredDraftSeesChangesMadeOutside() {
        QFETCH(bool, sameSizeTimeSetBack);
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        const ArticleLibrary library(folder.path());
        {
            ArticleEdit edit(library.store());
            edit.KeepDraftsIn(&library.drafts());
            ArticleRecord fields = edit.Load(QStringLiteral("a.tsk"));
            fields.body = QStringLiteral("Typed before the crash");
            QCOMPARE(edit.KeepDraft(fields).error, std::nullopt);
        }
        const QString body = folder.article(QStringLiteral("a.tsk.des"));
        const QByteArray native = QFile::encodeName(body);
        struct stat before;
        QCOMPARE(::stat(native.constData(), &before), 0);
        QThread::msleep(20); // a later change time than the load's
        if (sameSizeTimeSetBack) {
            QFile file(body);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write("Bxdy of Apple"), qint64(13)); // in place, as dd does
            file.close();
            // Back to the nanosecond, as touch -d does.
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);
            struct stat after;
            QCOMPARE(::stat(native.constData(), &after), 0);
            QCOMPARE(after.st_size, before.st_size);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        } else {
            folder.put(QStringLiteral("a.tsk.des"), "Written by another program");
        }
        const QByteArray outside = folder.get(QStringLiteral("a.tsk.des"));

        ArticleEdit edit(library.store());
        edit.KeepDraftsIn(&library.drafts());
        const std::vector<Draft> offered = library.DraftsToOffer();
        QCOMPARE(offered.size(), size_t(1));
        QVERIFY(edit.RestoreDraft(offered.front()).has_value());
        QCOMPARE(int(edit.Save(offered.front().record).result),
                 int(ArticleEdit::SaveResult::ChangedOutside));
        QCOMPARE(folder.get(QStringLiteral("a.tsk.des")), outside);
    }

    // A draft comes back only as an editor could have made it: a key that would lead out of
    // the Articles folder makes it a new article, and one-line fields lose their line breaks.
    void hostileDraftIsTamed_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("restoredKey");
        QTest::newRow("up and out") << "../../target/victim.txt"
                                    << "";
        QTest::newRow("absolute") << "/tmp/victim.tsk"
                                  << "";
        QTest::newRow("not a task file") << "a.des"
                                         << "";
        QTest::newRow("the folder itself") << ".."
                                           << "";
        QTest::newRow("made by the program") << "20261216093000123.tsk"
                                             << "20261216093000123.tsk";
        QTest::newRow("listed by the folder") << "a.tsk"
                                              << "a.tsk";
    }
    void hostileDraftIsTamed() {
        QFETCH(QString, key);
        QFETCH(QString, restoredKey);
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        const ArticleLibrary library(folder.path());
        ArticleRecord kept = Fields(QStringLiteral("Two\nlines\r\nand\u2028more"),
                                    QStringLiteral("Body\nkeeps\nits lines"));
        kept.key = key;
        kept.keywords = QStringLiteral("seo\rtips");
        library.drafts().Write(kept);
        const std::vector<Draft> offered = library.DraftsToOffer();
        QCOMPARE(offered.size(), size_t(1));
        const ArticleRecord &restored = offered.front().record;
        QCOMPARE(restored.key, restoredKey);
        QCOMPARE(restored.title, QStringLiteral("Two lines  and more"));
        QCOMPARE(restored.keywords, QStringLiteral("seo tips"));
        QCOMPARE(restored.body, kept.body);

        ArticleEdit edit(library.store());
        edit.RestoreDraft(offered.front());
        QCOMPARE(int(edit.Save(restored).result), int(ArticleEdit::SaveResult::Saved));
        QVERIFY(QFileInfo(folder.article(edit.key())).isFile());
        QVERIFY(!QFileInfo::exists(folder.path() + QStringLiteral("../target")));
    }

    // Unsaved text is for the writer alone whatever the mask: the drafts folder 0700, a draft
    // 0600; a link planted in a draft's place is replaced, its target neither written nor
    // its mode taken.
    void draftsAreTheWritersAlone() {
        Folder folder;
        const ArticleLibrary library(folder.path());
        const mode_t mask = ::umask(0);
        const auto restoreMask = qScopeGuard([&] { ::umask(mask); });
        QVERIFY(QDir().mkpath(DraftStore::DraftsFolder()));
        QVERIFY(
            QFile::setPermissions(DraftStore::DraftsFolder(), QFileDevice::Permissions(0x7777)));
        library.drafts().Write(Fields(QStringLiteral("Secret"), QStringLiteral("Unsaved")));
        const QStringList files = QDir(DraftStore::DraftsFolder()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString draft = DraftStore::DraftsFolder() + QLatin1Char('/') + files.front();
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(DraftStore::DraftsFolder()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
        QCOMPARE(::stat(QFile::encodeName(draft).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));

        const QString target = folder.article(QStringLiteral("planted"));
        folder.put(QStringLiteral("planted"), "theirs");
        QVERIFY(QFile::setPermissions(target, QFileDevice::Permissions(0x6666)));
        QVERIFY(QFile::remove(draft));
        QVERIFY(QFile::link(target, draft));
        library.drafts().Write(files.front(),
                               Fields(QStringLiteral("Secret"), QStringLiteral("Unsaved")));
        QCOMPARE(::lstat(QFile::encodeName(draft).constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        QCOMPARE(folder.get(QStringLiteral("planted")), QByteArray("theirs"));
    }

    // A draft comes back over the stored article when it is still there, and as an article
    // of its own when it is new or was deleted meanwhile; a save writes it and drops the draft.
    void restoredDraftIsSaved_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("stored");
        QTest::newRow("new article") << QString() << false;
        QTest::newRow("stored article") << "a.tsk" << true;
        QTest::newRow("article deleted meanwhile") << "gone.tsk" << false;
    }
    void restoredDraftIsSaved() {
        QFETCH(QString, key);
        QFETCH(bool, stored);
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        const ArticleLibrary library(folder.path());
        ArticleRecord kept =
            Fields(QStringLiteral("Kept title"), QStringLiteral("An hour of work"));
        kept.key = key;
        library.drafts().Write(kept);
        const std::vector<Draft> offered = library.DraftsToOffer();
        QCOMPARE(offered.size(), size_t(1));

        ArticleEdit edit(library.store());
        edit.KeepDraftsIn(&library.drafts());
        const std::optional<ArticleRecord> under = edit.RestoreDraft(offered.front());
        QCOMPARE(under.has_value(), stored);
        if (stored)
            QCOMPARE(under->title, QStringLiteral("Apple"));
        QCOMPARE(edit.key(), key);

        QCOMPARE(int(edit.Save(offered.front().record).result),
                 int(ArticleEdit::SaveResult::Saved));
        QVERIFY(!edit.key().isEmpty());
        if (!key.isEmpty())
            QCOMPARE(edit.key(), key);
        const ArticleRecord saved = library.store().ReadArticle(edit.key());
        QCOMPARE(saved.title, QStringLiteral("Kept title"));
        QCOMPARE(saved.body, QStringLiteral("An hour of work"));
        QVERIFY(library.DraftsToOffer().empty());
        QCOMPARE(library.store().ListArticleKeys().size(), stored ? 1 : 2);
    }

    // A discarded draft is offered no more.
    void discardedDraftIsGone() {
        Folder folder;
        const ArticleLibrary library(folder.path());
        library.drafts().Write(Fields(QStringLiteral("Kept"), QStringLiteral("Text")));
        QCOMPARE(library.DraftsToOffer().size(), size_t(1));
        library.DiscardDraft(library.DraftsToOffer().front());
        QVERIFY(library.DraftsToOffer().empty());
    }

    // Editors of new articles, in one program or two on the same folder, each keep a draft of
    // their own; a draft named as older versions named every new article's is still offered,
    // and the editor it is restored into keeps it under that name until it is saved.
    void newArticlesKeepTheirOwnDrafts() {
        Folder folder;
        const ArticleLibrary one(folder.path()), other(folder.path());
        ArticleEdit first(one.store()), second(one.store()), third(other.store());
        first.KeepDraftsIn(&one.drafts());
        second.KeepDraftsIn(&one.drafts());
        third.KeepDraftsIn(&other.drafts());
        for (ArticleEdit *edit : {&first, &second, &third})
            QCOMPARE(edit->KeepDraft(Fields(QStringLiteral("Mine"), QStringLiteral("A"))).error,
                     std::nullopt);
        QCOMPARE(first.KeepDraft(Fields(QStringLiteral("First"), QStringLiteral("B"))).error,
                 std::nullopt);
        QCOMPARE(third.KeepDraft(Fields(QStringLiteral("Third"), QStringLiteral("C"))).error,
                 std::nullopt);
        const auto titles = [&] {
            QStringList shown;
            for (const Draft &draft : one.DraftsToOffer())
                shown.append(draft.record.title);
            shown.sort();
            return shown;
        };
        QCOMPARE(titles(), (QStringList{"First", "Mine", "Third"}));
        second.DiscardDraft();
        QCOMPARE(titles(), (QStringList{"First", "Third"}));

        // A draft under the older name: the folder's part of a name, then "new".
        const QString folderPart = one.DraftsToOffer().front().name.section(QLatin1Char('-'), 0, 0);
        const QString drafts = DraftStore::DraftsFolder() + QLatin1Char('/');
        QVERIFY(QFile::rename(drafts + one.DraftsToOffer().front().name,
                              drafts + folderPart + QStringLiteral("-new.draft")));
        const std::vector<Draft> offered = one.DraftsToOffer();
        QCOMPARE(offered.size(), size_t(2));
        const auto old = std::find_if(offered.begin(), offered.end(), [&](const Draft &draft) {
            return draft.name == folderPart + QStringLiteral("-new.draft");
        });
        QVERIFY(old != offered.end());
        ArticleEdit restored(one.store());
        restored.KeepDraftsIn(&one.drafts());
        QVERIFY(!restored.RestoreDraft(*old).has_value());
        ArticleRecord fields = old->record;
        fields.body = QStringLiteral("Typed on");
        QCOMPARE(restored.KeepDraft(fields).error, std::nullopt);
        QCOMPARE(one.DraftsToOffer().size(), size_t(2));
        QCOMPARE(int(restored.Save(fields).result), int(ArticleEdit::SaveResult::Saved));
        QCOMPARE(one.DraftsToOffer().size(), size_t(1));
    }

    // A save does not silently replace an article another program wrote after it was loaded:
    // it answers so and writes nothing, until told to replace it.
    void saveAnswersChangedOutside() {
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        const ArticleLibrary library(folder.path());
        ArticleEdit edit(library.store());
        edit.KeepDraftsIn(&library.drafts());
        ArticleRecord fields = edit.Load(QStringLiteral("a.tsk"));
        fields.title = QStringLiteral("Apple mine");
        QCOMPARE(edit.KeepDraft(fields).error, std::nullopt);
        folder.put(QStringLiteral("a.tsk.des"), "Their newer body"); // a sync tool, say

        const ArticleEdit::Saved refused = edit.Save(fields);
        QCOMPARE(int(refused.result), int(ArticleEdit::SaveResult::ChangedOutside));
        QCOMPARE(folder.get(QStringLiteral("a.tsk.des")), QByteArray("Their newer body"));
        QCOMPARE(library.store().ReadArticle(QStringLiteral("a.tsk")).title,
                 QStringLiteral("Apple"));
        QCOMPARE(library.DraftsToOffer().size(), size_t(1));

        QCOMPARE(int(edit.Save(fields, true).result), int(ArticleEdit::SaveResult::Saved));
        QCOMPARE(library.store().ReadArticle(QStringLiteral("a.tsk")).title,
                 QStringLiteral("Apple mine"));
        QCOMPARE(folder.get(QStringLiteral("a.tsk.des")), QByteArray("Body of Apple"));
        QVERIFY(library.DraftsToOffer().empty());
    }

    // A failed save says why and keeps the key it made, so the retry rewrites the same
    // article; the draft of a new article follows it to that key.
    void failedSaveKeepsItsKey() {
        Folder folder;
        const ArticleLibrary library(folder.path());
        ArticleEdit edit(library.store());
        edit.KeepDraftsIn(&library.drafts());
        const ArticleRecord fields =
            Fields(QStringLiteral("Title"), QString(200, QLatin1Char('w')));
        QCOMPARE(edit.KeepDraft(fields).error, std::nullopt);
        ArticleEdit::Saved failed;
        {
            const FileSizeLimit full(100);
            failed = edit.Save(fields);
        }
        QCOMPARE(int(failed.result), int(ArticleEdit::SaveResult::Failed));
        QVERIFY2(failed.error.contains(edit.key()), qPrintable(failed.error));
        const QString key = edit.key();
        QVERIFY(!key.isEmpty());
        QVERIFY(library.store().ListArticleKeys().isEmpty());
        QVERIFY(library.DraftsToOffer().empty()); // the new article's draft went with the key

        QCOMPARE(int(edit.Save(fields).result), int(ArticleEdit::SaveResult::Saved));
        QCOMPARE(edit.key(), key);
        QCOMPARE(library.store().ListArticleKeys(), QStringList{key});
    }

    // Work handed off runs on another thread, one job at a time: a job queued while another
    // waits takes its place, only the newest job's answer comes back, a cancel drops what
    // waits and returns once the running job is done, and the end runs what still waits.
    void handedOffWorkRunsTheNewest() {
        std::mutex mutex;
        std::vector<int> ran;
        std::vector<std::thread::id> threads;
        QStringList answers;
        std::atomic<bool> started = false, release = false;
        const auto job = [&](int n, int sleepMs, bool wait = false) -> WriteBehind::Job {
            return [&, n, sleepMs, wait]() -> std::function<void()> {
                started = true;
                while (wait && !release)
                    QThread::msleep(1);
                QThread::msleep(sleepMs);
                const std::lock_guard lock(mutex);
                ran.push_back(n);
                threads.push_back(std::this_thread::get_id());
                return [&answers, n] { answers.append(QString::number(n)); };
            };
        };
        const auto ranSoFar = [&] {
            const std::lock_guard lock(mutex);
            return ran;
        };
        {
            WriteBehind writer;
            writer.Queue(job(1, 0, true));
            QTRY_VERIFY(started.load()); // and Queue did not wait for it
            writer.Queue(job(2, 0));
            writer.Queue(job(3, 0));
            release = true;
            writer.Finish();
            QCOMPARE(ranSoFar(), (std::vector<int>{1, 3}));
            QTRY_COMPARE(answers, QStringList{"3"});
            QTest::qWait(20);
            QCOMPARE(answers, QStringList{"3"});

            started = false;
            writer.Queue(job(4, 100));
            QTRY_VERIFY(started.load());
            writer.Queue(job(5, 0));
            writer.Cancel();
            QCOMPARE(ranSoFar().back(), 4); // the running one finished first
            writer.Finish();
            QCOMPARE(ranSoFar().back(), 4);
            started = false;
            writer.Queue(job(6, 100));
            QTRY_VERIFY(started.load());
            writer.Queue(job(7, 0));
        }
        QCOMPARE(ranSoFar(), (std::vector<int>{1, 3, 4, 6, 7}));
        QTest::qWait(20);
        QCOMPARE(answers, QStringList{"3"});
        for (const std::thread::id id : threads)
            QVERIFY(id != std::this_thread::get_id());
    }

    // A draft kept later is written on another thread, arrives whole and says so; a discard or
    // a save while it is being written leaves no draft behind.
    void draftsAreWrittenBehind_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("key");
        QTest::newRow("written") << "nothing"
                                 << "";
        QTest::newRow("discarded, new article") << "discard"
                                                << "";
        QTest::newRow("discarded, stored article") << "discard"
                                                   << "a.tsk";
        QTest::newRow("saved, new article") << "save"
                                            << "";
        QTest::newRow("saved, stored article") << "save"
                                               << "a.tsk";
    }
    void draftsAreWrittenBehind() {
        QFETCH(QString, then);
        QFETCH(QString, key);
        Folder folder;
        folder.putArticle(QStringLiteral("a.tsk"), QStringLiteral("Apple"));
        const ArticleLibrary library(folder.path());
        ArticleEdit edit(library.store());
        edit.KeepDraftsIn(&library.drafts());
        std::vector<ArticleEdit::DraftKept> reports;
        edit.OnDraftKept([&](const ArticleEdit::DraftKept &kept) { reports.push_back(kept); });
        ArticleRecord fields = Fields(QStringLiteral("Long"), QString());
        if (!key.isEmpty())
            fields = edit.Load(key);
        // Long enough that its writing is still going on when the call has returned.
        fields.body = QString(8 << 20, QLatin1Char('w'));
        edit.KeepDraftLater(fields);
        if (then == "nothing") {
            QVERIFY(library.DraftsToOffer().empty());
            QTRY_COMPARE(reports.size(), size_t(1));
            QCOMPARE(reports.front().error, std::nullopt);
            const std::vector<Draft> offered = library.DraftsToOffer();
            QCOMPARE(offered.size(), size_t(1));
            QCOMPARE(offered.front().record.title, fields.title);
            QCOMPARE(offered.front().record.body, fields.body);
            return;
        }
        if (then == "discard") {
            edit.DiscardDraft();
        } else {
            fields.body = QStringLiteral("Most of it cut again"); // a save quicker than the draft
            QCOMPARE(int(edit.Save(fields).result), int(ArticleEdit::SaveResult::Saved));
            QCOMPARE(library.store().ReadArticle(edit.key()).body, fields.body);
        }
        QVERIFY(library.DraftsToOffer().empty());
        QTest::qWait(300); // a write still going on would land by now
        QVERIFY(library.DraftsToOffer().empty());
        QVERIFY(reports.empty());
    }

    // A draft goes where it can: the drafts folder, else beside the articles, else the
    // session's runtime folder, one copy at a time, and comes back from there. When no place
    // takes it, the first failure says why.
    void draftFindsAPlace_data() {
        QTest::addColumn<int>("blocked"); // the places that cannot take it, from the first
        QTest::newRow("in the drafts folder") << 0;
        QTest::newRow("beside the articles") << 1;
        QTest::newRow("in the runtime folder") << 2;
        QTest::newRow("nowhere") << 3;
    }
    void draftFindsAPlace() {
        QFETCH(int, blocked);
        Folder folder;
        QTemporaryDir runtime;
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", oldRuntime); });
        const QStringList places{DraftStore::DraftsFolder(), folder.path() + "Drafts",
                                 runtime.path() + "/penwisp"};
        const ArticleLibrary library(folder.path());
        ArticleEdit edit(library.store());
        edit.KeepDraftsIn(&library.drafts());
        // Written first where it goes when nothing is blocked, then kept elsewhere.
        QCOMPARE(edit.KeepDraft(Fields("Older", "B")).error, std::nullopt);
        for (int i = 0; i < blocked; ++i) {
            QDir(places[i]).removeRecursively();
            QVERIFY(QDir().mkpath(QFileInfo(places[i]).path()));
            QFile blocker(places[i]);
            QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder goes
        }
        const auto unblock = qScopeGuard([&] {
            for (const QString &place : places)
                if (QFileInfo(place).isFile())
                    QFile::remove(place);
        });
        const ArticleEdit::DraftKept kept = edit.KeepDraft(Fields("Newer", "B"));
        const std::vector<Draft> offered = library.DraftsToOffer();
        if (blocked == 3) {
            QVERIFY(kept.error.has_value());
            QVERIFY2(kept.error->startsWith(QStringLiteral("Cannot create file \"") + places[0] +
                                            QLatin1Char('/')),
                     qPrintable(*kept.error));
            QVERIFY(offered.empty());
            return;
        }
        QCOMPARE(kept.error, std::nullopt);
        QCOMPARE(kept.elsewhere, blocked == 0   ? QString()
                                 : blocked == 1 ? places[1]
                                                : places[2] + QStringLiteral("/drafts"));
        QCOMPARE(offered.size(), size_t(1));
        QCOMPARE(offered.front().record.title, QStringLiteral("Newer"));
        library.DiscardDraft(offered.front());
        QVERIFY(library.DraftsToOffer().empty());
    }
};

QTEST_GUILESS_MAIN(TestLibrary)
#include "tst_library.moc"
