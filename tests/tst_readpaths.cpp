// The quick read paths of a large store give exactly what Qt's own classes give: the folder
// listing what QDirIterator lists, the quick file read what QFile reads, and profile names
// matched alike whether or not they are ASCII.
#include "ArticleStore.h"
#include "ProfileFile.h"
#include "QuickRead.h"
#include "TestSupport.h"

#include <QDirIterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes an empty file whose name is these bytes, valid UTF-8 or not.
void makeRawName(const QString &folder, const QByteArray &name) {
    const QByteArray path = QFile::encodeName(folder) + name;
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY2(fd >= 0, path.constData());
    ::close(fd);
}

QStringList qtListing(const QString &folder) {
    QStringList names;
    QDirIterator it(folder, {QStringLiteral("*.tsk")},
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class TestReadPaths : public QObject {
    Q_OBJECT

private slots:
    void listingMatchesQDirIterator() {
        ProgramFolder folder;
        const QString articles = folder.articles();
        QVERIFY(QDir().mkpath(articles));
        for (const QByteArray &name :
             QList<QByteArray>{"a.tsk", "B.TSK", "c.Tsk", ".tsk", "tsk", ".hidden.tsk", "a.tsk.des",
                               "a.tsk.des2", "a.tsk ", "a.tskx", "notes.txt", "line\nbreak.tsk",
                               "caf\xC3\xA9.tsk",       // UTF-8: listed
                               "caf\xE9.tsk",           // not UTF-8: Qt leaves it out
                               "kelvin.ts\xE2\x84\xAA", // KELVIN SIGN folds to k
                               "long.t\xC5\xBFk",       // LONG S folds to s
                               "accent.ts\xC3\xA9"})
            makeRawName(articles, name);
        QVERIFY(QDir().mkpath(articles + "sub.tsk"));
        QVERIFY(QFile::link(articles + "nowhere", articles + "broken.tsk"));
        QCOMPARE(::mkfifo(QFile::encodeName(articles + "pipe.tsk").constData(), 0644), 0);

        const QStringList listed = ArticleStore(folder.path()).ListArticleKeys();
        QCOMPARE(listed, qtListing(articles));
        // Spelled out, so a change in Qt's own listing shows here too.
        QCOMPARE(listed,
                 (QStringList{".hidden.tsk", ".tsk", "B.TSK", "a.tsk", "broken.tsk", "c.Tsk",
                              QString::fromUtf8("caf\xC3\xA9.tsk"),
                              QString::fromUtf8("kelvin.ts\xE2\x84\xAA"), "line\nbreak.tsk",
                              QString::fromUtf8("long.t\xC5\xBFk"), "pipe.tsk", "sub.tsk"}));
        // QTemporaryDir cannot remove a name Qt cannot decode.
        QCOMPARE(::unlink((QFile::encodeName(articles) + "caf\xE9.tsk").constData()), 0);
    }

    void listingOfMissingOrOddFolder_data() {
        QTest::addColumn<QByteArray>("articles"); // empty: no Articles entry at all
        QTest::newRow("no folder") << QByteArray();
        QTest::newRow("a file named Articles") << QByteArray("x.tsk");
    }
    void listingOfMissingOrOddFolder() {
        QFETCH(QByteArray, articles);
        ProgramFolder folder;
        if (!articles.isEmpty())
            folder.put("Articles", articles);
        QCOMPARE(ArticleStore(folder.path()).ListArticleKeys(), QStringList());
    }

    // Whatever the file, the quick read gives QFile's bytes or gives way to QFile.
    void quickReadMatchesQFile_data() {
        QTest::addColumn<QString>("name"); // relative to the program folder
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("quick"); // whether the quick path answers itself
        QTest::newRow("small file") << "a.tsk" << QByteArray("[Task]\r\nTitle=x\r\n") << true;
        QTest::newRow("empty file") << "e.tsk" << QByteArray() << true;
        QByteArray large;
        for (int i = 0; large.size() < 100000; ++i)
            large += "line " + QByteArray::number(i) + "\r\n";
        QTest::newRow("larger than one read") << "big.des" << large << true;
        QTest::newRow("NUL bytes kept") << "n.des" << QByteArray("a\0b", 3) << true;
        QTest::newRow("missing file") << "missing.tsk" << QByteArray() << false;
        QTest::newRow("folder") << "dir.tsk" << QByteArray() << false;
    }
    void quickReadMatchesQFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, quick);
        ProgramFolder folder;
        if (name == "dir.tsk")
            QVERIFY(QDir().mkpath(folder.file(name)));
        else if (name != "missing.tsk")
            folder.put(name, bytes);

        const std::optional<QByteArray> read = ReadFileQuickly(folder.file(name));
        QCOMPARE(read.has_value(), quick);
        QFile file(folder.file(name));
        QCOMPARE(file.open(QIODevice::ReadOnly), quick);
        if (quick)
            QCOMPARE(*read, file.readAll());
        // The profile file built on it sees the same: a folder or a missing file is absent.
        QCOMPARE(ProfileFile(folder.file(name)).exists(), quick);
    }

    void quickReadLeavesOtherPathsToQFile_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("resource") << QStringLiteral(":/penwisp.png");
        QTest::newRow("NUL in the name")
            << QStringLiteral("/tmp/a") + QChar(0) + QStringLiteral("b");
    }
    void quickReadLeavesOtherPathsToQFile() {
        QFETCH(QString, path);
        QVERIFY(!ReadFileQuickly(path));
    }

    // Lines of a profile file refer to the bytes read; a copy must keep them alive.
    void profileCopyOutlivesOriginal() {
        ProgramFolder folder;
        const QByteArray content = "[Task]\r\nTitle=Kept\r\nNiche=N\r\n";
        folder.put("t.tsk", content);
        std::optional<ProfileFile> copy;
        {
            ProfileFile original(folder.file("t.tsk"));
            copy.emplace(original);
        }
        QCOMPARE(copy->ReadString(u"Task", u"Title", QString()), QStringLiteral("Kept"));
        copy->SetString(u"Task", u"Niche", u"M");
        copy->Save();
        QCOMPARE(folder.get("t.tsk"), QByteArray("[Task]\r\nTitle=Kept\r\nNiche=M\r\n"));
    }

    // ASCII names are compared without decoding, others after it; both ignore case alike.
    void namesMatchWithoutCase_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // "-": the default
        QTest::newRow("ASCII") << QByteArray("[tAsK]\r\ntItLe=v\r\n") << "Task"
                               << "Title"
                               << "v";
        QTest::newRow("ASCII of another length") << QByteArray("[Task]\r\nTitles=v\r\n") << "Task"
                                                 << "Title"
                                                 << "-";
        QTest::newRow("UTF-8 name")
            << QByteArray("[\xC3\x84rger]\r\n\xC3\xBC=v\r\n") << QString::fromUtf8("\xC3\xA4RGER")
            << QString::fromUtf8("\xC3\x9C") << "v";
        QTest::newRow("Windows-1252 name")
            << QByteArray("[Caf\xC9]\r\nK=v\r\n") << QString::fromUtf8("caf\xC3\xA9") << "k"
            << "v";
        QTest::newRow("wanted name folds to ASCII") << QByteArray("[Task]\r\nK=v\r\n") << "task"
                                                    << QString::fromUtf8("\xE2\x84\xAA") << "v";
        QTest::newRow("stored name folds to ASCII")
            << QByteArray("[Task]\r\n\xE2\x84\xAA=v\r\n") << "Task"
            << "k"
            << "v";
        QTest::newRow("non-ASCII is no ASCII letter")
            << QByteArray("[Task]\r\n\xC3\xA9=v\r\n") << "Task"
            << "e"
            << "-";
    }
    void namesMatchWithoutCase() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        ProgramFolder folder;
        folder.put("p.ini", file);
        QCOMPARE(ProfileFile(folder.file("p.ini")).ReadString(section, key, QStringLiteral("-")),
                 value);
    }
};

QTEST_MAIN(TestReadPaths)
#include "tst_readpaths.moc"
