// SPDX-License-Identifier: GPL-3.0-or-later
// A save is all or nothing, new keys never collide, and what the writer typed comes back
// exactly as typed, whatever the disk, a second program or the file's encoding does.

#include "WidgetFixture.h"

#include "ArticleStore.h"
#include "MemoText.h"
#include "UFrmTask.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTextDocument>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

const char kSaveMany[] = "--save-many";
const char kDeleteAs[] = "--delete-as";
const QString kKey = QStringLiteral("20240102030405006.tsk");
const QStringList kSuffixes{QString(), QStringLiteral(".des"), QStringLiteral(".des2")};

// A small real file system that fills up like a full disk, where the test may mount one;
// elsewhere nothing is mounted and the caller falls back to a file-size limit.
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder) : m_folder(QFile::encodeName(folder)) {
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

    // Fills the disk with a file of its own, then frees `room` bytes of it.
    bool leaveRoom(qsizetype room) {
        const int fd = ::open((m_folder + "/filler").constData(), O_CREAT | O_WRONLY, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(65536, 'f');
        off_t size = 0;
        for (ssize_t n; (n = ::write(fd, block.constData(), size_t(block.size()))) > 0;)
            size += n;
        const bool full = errno == ENOSPC;
        const bool freed = ::ftruncate(fd, std::max<off_t>(0, size - room)) == 0;
        ::close(fd);
        return full && freed;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

ArticleRecord Article(const QString &title, const QString &body, const QString &box) {
    ArticleRecord r;
    r.title = title;
    r.niche = QStringLiteral("Niche");
    r.keywords = QStringLiteral("one, two");
    r.body = body;
    r.resourceBox = box;
    r.wordCount = 3;
    return r;
}

// The helper process of the two-writer test: saves `count` new articles named after `who`,
// each one only when the test says go (a byte on stdin) after both writers have said they are
// ready (a byte on stdout), so the two writers save their i-th articles at the same instant.
[[noreturn]] void SaveMany(const QString &programFolder, const QString &who, int count) {
    const ArticleStore store(programFolder);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1-%2").arg(who).arg(i);
        ArticleRecord record =
            Article(name, name + QStringLiteral(" body"), name + QStringLiteral(" box"));
        char go = 0;
        if (::write(STDOUT_FILENO, "r", 1) != 1 || ::read(STDIN_FILENO, &go, 1) != 1)
            std::_Exit(3);
        try {
            store.SaveArticle(record);
        } catch (const PenwispError &e) {
            qWarning("%s", qPrintable(e.message()));
            std::_Exit(2);
        }
    }
    std::_Exit(0);
}

// The helper process of the trash test: deletes an article as a user whose home has no data
// folder and no XDG_DATA_HOME, from another current folder, outside the tests' own folders.
[[noreturn]] void DeleteAs(const QString &home, const QString &programFolder,
                           const QString &currentFolder) {
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("XDG_DATA_HOME");
    QStandardPaths::setTestModeEnabled(false);
    if (!QDir::setCurrent(currentFolder))
        std::_Exit(3);
    ArticleStore(programFolder).DeleteArticle(kKey);
    std::_Exit(0);
}

} // namespace

class TestSaves : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { cancelModalWatchers(); }

    // A save that fails at any of its three files leaves every old file byte for byte and no
    // part of a new article: nothing is named before all three are written.
    void failedSaveChangesNothing_data() {
        QTest::addColumn<QString>("bigField");
        QTest::addColumn<QString>("failingSuffix");
        QTest::addColumn<bool>("existing");
        for (const bool existing : {true, false}) {
            const char *what = existing ? "existing article" : "new article";
            QTest::addRow("task file, %s", what) << "title"
                                                 << "" << existing;
            QTest::addRow("body, %s", what) << "body"
                                            << ".des" << existing;
            QTest::addRow("resource box, %s", what) << "resourceBox"
                                                    << ".des2" << existing;
        }
    }
    void failedSaveChangesNothing() {
        QFETCH(QString, bigField);
        QFETCH(QString, failingSuffix);
        QFETCH(bool, existing);
        ProgramFolder folder;
        const QString disk = folder.file("disk");
        QVERIFY(QDir().mkpath(disk));
        SmallDisk small(disk);
        const QString programFolder = disk + "/";
        const ArticleStore store(programFolder);
        ArticleRecord record = Article("Old title", "Old body\nsecond line", "Old box");
        if (existing)
            store.SaveArticle(record);
        else
            QVERIFY(QDir().mkpath(store.ArticlesFolder()));
        const auto before = snapshot(store.ArticlesFolder());

        const QString big(256 * 1024, QLatin1Char('w'));
        ArticleRecord changed = Article("New title", "New body", "New box");
        changed.key = record.key;
        (bigField == "title"  ? changed.title
         : bigField == "body" ? changed.body
                              : changed.resourceBox) = big;
        QString message;
        if (small.mounted()) {
            QVERIFY(small.leaveRoom(64 * 1024));
            message = messageOf([&] { store.SaveArticle(changed); });
        } else {
            qInfo("no file system could be mounted here: a file-size limit stands in");
            const FileSizeLimit full(64 * 1024);
            QVERIFY(full.ok());
            message = messageOf([&] { store.SaveArticle(changed); });
        }

        const QString path = store.ArticlesFolder() + "/" + changed.key + failingSuffix;
        if (failingSuffix.isEmpty())
            QCOMPARE(message, "Unable to write to " + path);
        else
            QVERIFY2(message.startsWith("Cannot create file \"" + path + "\". ") &&
                         message.size() > path.size() + 22,
                     qPrintable(message));
        QCOMPARE(snapshot(store.ArticlesFolder()), before);
        QCOMPARE(store.ListArticleKeys(), existing ? QStringList{record.key} : QStringList{});
    }

    // A save that returned is on the disk: a copy of the disk taken the moment after, as a
    // power cut would leave it, holds the whole article, the names included.
    void savedArticleSurvivesAPowerCut() {
        ProgramFolder folder;
        const QString image = folder.file("disk.img"), mounted = folder.file("disk"),
                      copy = folder.file("copy.img");
        QVERIFY(QDir().mkpath(mounted));
        {
            QFile disk(image);
            QVERIFY(disk.open(QIODevice::WriteOnly) && disk.resize(16 << 20));
        }
        if (QProcess::execute("mkfs.ext4", {"-q", "-F", image}) != 0)
            SKIP_UNLESS_REQUIRED("no mkfs.ext4 here");
        if (QProcess::execute("mount", {"-o", "loop", image, mounted}) != 0)
            SKIP_UNLESS_REQUIRED("no loop device may be mounted here");
        const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {"-l", mounted}); });

        const ArticleStore store(mounted + "/");
        for (int i = 0; i < 5; ++i) {
            ArticleRecord record =
                Article(QStringLiteral("Saved %1").arg(i), QStringLiteral("Body %1").arg(i), "Box");
            store.SaveArticle(record);
        }
        QVERIFY(QFile::copy(image, copy)); // the disk as it is at this instant
        QProcess::execute("umount", {mounted});
        QCOMPARE(QProcess::execute("mount", {"-o", "loop", copy, mounted}), 0);
        const QStringList keys = store.ListArticleKeys();
        QCOMPARE(keys.size(), 5);
        for (int i = 0; i < 5; ++i) {
            const ArticleRecord read = store.ReadArticle(keys[i]);
            QCOMPARE(read.title, QStringLiteral("Saved %1").arg(i));
            QCOMPARE(read.body, QStringLiteral("Body %1").arg(i));
        }
    }

    // Two programs saving new articles at the same instant never share a key: every article
    // is whole, its title, body and resource box all its own. The writers save in step, each
    // save let go only once both are ready, so they overlap however they are scheduled.
    void twoWritersKeepEveryArticle() {
        ProgramFolder folder;
        QVERIFY(QDir().mkpath(folder.articles()));
        constexpr int kEach = 300;
        QProcess writers[2];
        for (int w = 0; w < 2; ++w) {
            writers[w].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writers[w].start(
                QCoreApplication::applicationFilePath(),
                {kSaveMany, folder.path(), QString(QLatin1Char('A' + w)), QString::number(kEach)});
            QVERIFY(writers[w].waitForStarted());
        }
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kEach; ++i) {
            for (QProcess &writer : writers) {
                char ready = 0;
                QVERIFY(writer.bytesAvailable() > 0 || writer.waitForReadyRead(30000));
                QVERIFY(writer.getChar(&ready) && ready == 'r');
            }
            for (QProcess &writer : writers)
                QCOMPARE(writer.write("g", 1), 1);
            for (QProcess &writer : writers)
                writer.waitForBytesWritten(30000);
        }
        for (QProcess &writer : writers) {
            QVERIFY(writer.waitForFinished(120000));
            QCOMPARE(writer.exitCode(), 0);
        }
        const qint64 ms = clock.elapsed();

        const ArticleStore store(folder.path());
        const QStringList keys = store.ListArticleKeys();
        QSet<QString> titles;
        for (const QString &key : keys) {
            const ArticleRecord read = store.ReadArticle(key);
            QCOMPARE(read.body, read.title + " body");
            QCOMPARE(read.resourceBox, read.title + " box");
            titles.insert(read.title);
        }
        qInfo("two writers saved %lld articles in step in %lld ms", qlonglong(keys.size()), ms);
        QCOMPARE(keys.size(), 2 * kEach);
        QCOMPARE(titles.size(), 2 * kEach);
        const QStringList stray = QDir(folder.articles()).entryList(QDir::Hidden | QDir::Files);
        QCOMPARE(stray.size(), 3 * 2 * kEach);
    }

    // Opening an article and pressing OK without an edit writes back the same text, whatever
    // the file held.
    void openAndOkKeepsTheText_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("written"); // the body file after OK
        QTest::addColumn<QString>("wordCount");
        QTest::newRow("UTF-16 little endian")
            << QByteArray("\xFF\xFEH\0i\0 \0t\0h\0e\0r\0\xE9\0\r\0\n\0", 22)
            << QByteArray("Hi th\x65r\xC3\xA9\r\n") << "2";
        QTest::newRow("UTF-16 big endian")
            << QByteArray("\xFE\xFF\0O\0n\0e\0\n\0t\0w\0o", 16) << QByteArray("One\r\ntwo") << "2";
        QTest::newRow("NUL inside") << QByteArray("before\0after\r\nmore", 18)
                                    << QByteArray("before\xEF\xBF\xBD"
                                                  "after\r\nmore")
                                    << "2";
        QTest::newRow("line and paragraph separators")
            << QByteArray("one\xE2\x80\xA8two\xE2\x80\xA9three\r\nfour")
            << QByteArray("one\xE2\x80\xA8two\xE2\x80\xA9three\r\nfour") << "2";
    }
    void openAndOkKeepsTheText() {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        QFETCH(QString, wordCount);
        ProgramFolder folder;
        folder.put("Articles/" + kKey, "[Task]\r\nTitle=T\r\n");
        folder.put("Articles/" + kKey + ".des", stored);
        folder.put("Articles/" + kKey + ".des2", stored);
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(child<QLabel>(editor, "WordCount")->text(), wordCount + " words");
        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        QCOMPARE(folder.get("Articles/" + kKey + ".des"), written);
        QCOMPARE(folder.get("Articles/" + kKey + ".des2"), written);
        QCOMPARE(ArticleStore(folder.path()).ReadListFields(kKey).wordCount, wordCount);
    }

    // Fields far longer than a line edit holds by default come back whole after open and OK.
    void longFieldsSurviveOpenAndOk() {
        ProgramFolder folder;
        const QByteArray title(40000, 't'), keywords = QByteArray("seo, ").repeated(20000);
        folder.putArticle(kKey, "[Task]\r\nTitle=" + title + "\r\nKeyWords=" + keywords + "\r\n",
                          "body", "box");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        const ArticleRecord saved = folder.store().ReadArticle(kKey);
        QCOMPARE(saved.title.size(), title.size());
        QCOMPARE(saved.keywords, QString::fromLatin1(keywords.trimmed())); // read trimmed
    }

    // A long body is shown with many lines to a block; only those joins turn back into line
    // breaks, never the text's own separators.
    void ownSeparatorsSurviveLineGrouping() {
        QString body;
        for (int i = 0; i < 5000; ++i)
            body += QStringLiteral("line %1\u2028kept\u2029kept\n").arg(i);
        QPlainTextEdit memo;
        SetMemoText(&memo, body);
        QVERIFY(memo.document()->blockCount() < 5000); // grouped
        QCOMPARE(MemoText(&memo), body);
        QCOMPARE(MemoTextOf(CopyMemoText(memo.document())), body); // as a draft takes it
    }

    // Copies a memo's pauses take one after another each keep their own text, the one before
    // still unfinished or not: texts of one length, so that a copy handed a stale one shows.
    void copiesInTurnKeepTheirOwnText() {
        QPlainTextEdit memo;
        MemoTextCopies copies;
        const QStringList texts{QStringLiteral("one\u2028two\nthree"),
                                QStringLiteral("one\u2028too\nthree"),
                                QStringLiteral("won\u2029two\nthree")};
        std::vector<MemoTextCopy> held; // as a writer still busy with them holds them
        for (const QString &text : texts) {
            SetMemoText(&memo, text);
            held.push_back(copies.Take(memo.document()));
        }
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(MemoTextOf(held[size_t(i)]), texts[i]);
        held.clear(); // all finished: the next copy may take their memory
        SetMemoText(&memo, texts[0]);
        const MemoTextCopy again = copies.Take(memo.document());
        QCOMPARE(MemoTextOf(again), texts[0]);
        SetMemoText(&memo, texts[1]);
        QCOMPARE(MemoTextOf(copies.Take(memo.document())), texts[1]);
        QCOMPARE(MemoTextOf(again), texts[0]); // finished after the next was taken
    }

    // Deleted articles go to the user's real trash, even on an account with no data folder and
    // from any current folder; never into "files" and "info" under the current folder.
    void deleteFindsTheRealTrash_data() {
        QTest::addColumn<bool>("fromRoot");
        QTest::newRow("from a scratch folder") << false;
        QTest::newRow("from /") << true;
    }
    void deleteFindsTheRealTrash() {
        QFETCH(bool, fromRoot);
        ProgramFolder folder;
        for (const QString &suffix : kSuffixes)
            folder.put("Articles/" + kKey + suffix, "x");
        const QString home = folder.file("home"), elsewhere = folder.file("elsewhere");
        QVERIFY(QDir().mkpath(home) && QDir().mkpath(elsewhere));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {kDeleteAs, home, folder.path(), fromRoot ? QStringLiteral("/") : elsewhere});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);

        const QString trash = home + "/.local/share/Trash";
        for (const QString &suffix : kSuffixes) {
            QVERIFY(!QFileInfo::exists(folder.articles() + kKey + suffix));
            QVERIFY2(QFileInfo(trash + "/files/" + kKey + suffix).isFile(), qPrintable(suffix));
            QVERIFY(QFileInfo(trash + "/info/" + kKey + suffix + ".trashinfo").isFile());
        }
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!QFileInfo::exists("/files/" + kKey));
    }
};

int main(int argc, char *argv[]) {
    if (argc == 5 && qstrcmp(argv[1], kSaveMany) == 0)
        SaveMany(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                 QByteArray(argv[4]).toInt());
    if (argc == 5 && qstrcmp(argv[1], kDeleteAs) == 0)
        DeleteAs(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                 QString::fromLocal8Bit(argv[4]));
    QApplication app(argc, argv);
    TestSaves test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_saves.moc"
