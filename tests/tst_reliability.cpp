// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the writer has saved is lost when a save is killed part-way or the disk is full.

#include "ArticleStore.h"
#include "Branding.h"
#include "CoreFixture.h"
#include "Errors.h"
#include "SettingsFile.h"
#include "TextFile.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <unistd.h>

namespace {

const QString kKey = QStringLiteral("20240102030405006.tsk");
const QStringList kSuffixes{QString(), QStringLiteral(".des"), QStringLiteral(".des2")};
const char kSaveForever[] = "--save-forever";

// Two versions of one article that differ in every file and in length, so a file holding
// part of one and part of the other, or a cut one, matches neither.
ArticleRecord Version(int which) {
    const QChar letter = QLatin1Char(which ? 'b' : 'a');
    const QString line = QString(63, letter) + QLatin1Char('\n');
    ArticleRecord r;
    r.key = kKey;
    r.title = which ? QStringLiteral("Version B") : QStringLiteral("Version A");
    r.completed = which;
    r.niche = QString(which ? 40 : 30, letter);
    r.keywords = QString(which ? 300 : 200, letter);
    r.wordCount = 16384 + which;
    r.body = line.repeated(16384 + which);           // about 1 MB
    r.resourceBox = line.repeated(4096 - 7 * which); // about 256 KB
    return r;
}

// The helper process: saves the article again and again, alternating the versions, and
// writes "b" before and "e" after each save, so the test can tell where the kill struck.
[[noreturn]] void SaveForever(const QString &programFolder, int first) {
    const ArticleStore store(programFolder);
    ArticleRecord versions[2] = {Version(0), Version(1)};
    for (int i = first;; ++i) {
        if (::write(STDOUT_FILENO, "b", 1) != 1)
            std::_Exit(3);
        store.SaveArticle(versions[i % 2]);
        if (::write(STDOUT_FILENO, "e", 1) != 1)
            std::_Exit(3);
    }
}

} // namespace

class TestReliability : public QObject {
    Q_OBJECT

private slots:
    void killedSavesLoseNothing();
    void fullDiskKeepsEveryFile_data();
    void fullDiskKeepsEveryFile();
};

void TestReliability::killedSavesLoseNothing() {
    // The bytes each version leaves in the three files, from the program's own writer.
    ProgramFolder reference;
    const ArticleStore referenceStore(reference.path());
    QMap<QString, QByteArray> expected[2];
    QElapsedTimer clock;
    clock.start();
    for (int which : {0, 1}) {
        ArticleRecord r = Version(which);
        referenceStore.SaveArticle(r);
        for (const QString &suffix : kSuffixes)
            expected[which][suffix] = reference.get("Articles/" + kKey + suffix);
    }
    const qint64 saveMs = std::max<qint64>(1, clock.elapsed() / 2);

    ProgramFolder folder;
    const ArticleStore store(folder.path());
    ArticleRecord versions[2] = {Version(0), Version(1)};
    store.SaveArticle(versions[0]);
    // Where the system lacks unnamed temporary files, a killed save leaves a named one
    // beside its target: such names must not list, nor stop the article from loading.
    folder.put("Articles/" + kKey + ".Ab12Cd", expected[1][""].left(100));
    folder.put("Articles/" + kKey + ".des.xY34zW", expected[1][".des"].left(100));

    const quint32 seed = testSeed();
    QRandomGenerator random(seed);
    constexpr int kKills = 200;
    int midSave = 0, completedSaves = 0, versionB = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess helper;
        helper.start(QCoreApplication::applicationFilePath(),
                     {kSaveForever, folder.path(), QString::number(kill % 2)});
        QVERIFY2(helper.waitForStarted(), qPrintable(helper.errorString()));
        // Strike at a random moment of the first save or the start of the next.
        QVERIFY(helper.waitForReadyRead(30000));
        QThread::usleep(random.bounded(quint32(saveMs * 1200)));
        helper.kill();
        QVERIFY(helper.waitForFinished(30000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        const QByteArray marks = helper.readAllStandardOutput();
        midSave += marks.endsWith('b');
        completedSaves += int(marks.count('e'));

        const QString context = QStringLiteral("kill %1 (seed %2)").arg(kill).arg(seed);
        for (const QString &suffix : kSuffixes) {
            const QByteArray bytes = folder.get("Articles/" + kKey + suffix);
            QVERIFY2(bytes == expected[0][suffix] || bytes == expected[1][suffix],
                     qPrintable(context + ": " + kKey + suffix + " holds neither version"));
        }
        versionB += folder.get("Articles/" + kKey + ".des") == expected[1][".des"];
        QCOMPARE(store.ListArticleKeys(), QStringList{kKey});
        const ListFields fields = store.ReadListFields(kKey);
        QVERIFY2(fields.title == "Version A" || fields.title == "Version B", qPrintable(context));
        const ArticleRecord loaded = store.ReadArticle(kKey);
        QVERIFY2(loaded.body == versions[0].body || loaded.body == versions[1].body,
                 qPrintable(context));
    }

    // Whatever temporary files the killed writers left do not end in ".tsk".
    QStringList strays =
        QDir(folder.articles()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &own :
         {kKey, kKey + ".des", kKey + ".des2", kKey + ".Ab12Cd", kKey + ".des.xY34zW"})
        QVERIFY(strays.removeOne(own));
    qInfo("%d kills, %d of them during a save, %d saves completed, body left as version B "
          "%d times, save time %lld ms, seed %u; temporary files left: %s",
          kKills, midSave, completedSaves, versionB, saveMs, seed,
          qPrintable(strays.join(QStringLiteral(", "))));
    for (const QString &name : std::as_const(strays))
        QVERIFY2(!name.endsWith(QLatin1String(".tsk"), Qt::CaseInsensitive), qPrintable(name));
    // The kills struck while files were being written, not only between saves.
    QVERIFY2(midSave >= kKills * 9 / 10, qPrintable(QString::number(midSave)));
    QVERIFY(versionB > 0 && versionB < kKills);
}

// A file-size limit stands in for a full disk: each write fails with its message, and every
// file there before keeps its bytes, with nothing added beside it.
void TestReliability::fullDiskKeepsEveryFile_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("message"); // "%1" is the program folder

    const QString unable = QStringLiteral("Unable to write to %1Config.cfg");
    QTest::newRow("word wrap") << "wordWrap" << unable;
    QTest::newRow("reminder interval") << "interval" << unable;
    QTest::newRow("reminder switch") << "enable" << unable;
    QTest::newRow("tick written back")
        << "completed" << QStringLiteral("Unable to write to %1Articles/") + kKey;
    QTest::newRow("branding block to i.ini")
        << "branding" << QStringLiteral("Cannot create file \"%1i.ini\". ");
    QTest::newRow("summary saved over an older one")
        << "summary" << QStringLiteral("Cannot create file \"%1report.txt\". ");
}

void TestReliability::fullDiskKeepsEveryFile() {
    QFETCH(QString, write);
    QFETCH(QString, message);
    ProgramFolder folder;
    // Every file is larger than the limit, so any rewrite of it must fail.
    const QByteArray padding = "; " + QByteArray(200, 'p') + "\r\n";
    folder.put("Config.cfg", padding + "[WordWrap]\r\nTaskEddit=0\r\n[PopUp]\r\nInterval=15\r\n"
                                       "Enable=0\r\n");
    folder.put("Articles/" + kKey, padding + "[Task]\r\nTitle=T\r\nCompleted=0\r\n");
    folder.put("Articles/" + kKey + ".des", QByteArray(300, 'b'));
    folder.put("i.ini", "[Options]\r\nTitle=Old\r\n" + padding);
    folder.put("report.txt", "An older report\r\n" + padding);
    folder.put("program", "ELF" + BlockMarker() + "[Options]\r\nTitle=New\r\n" + padding);
    const auto before = snapshot(folder.path());

    const SettingsFile settings(folder.path());
    const ArticleStore store(folder.path());
    QString error;
    {
        const FileSizeLimit full(64);
        error = messageOf([&] {
            if (write == "wordWrap")
                settings.WriteWordWrap(true);
            else if (write == "interval")
                settings.WriteInterval(60);
            else if (write == "enable")
                settings.WriteReminderEnabled(true);
            else if (write == "completed")
                store.WriteCompleted(kKey, true);
            else if (write == "branding")
                ExtractBrandingBlock(folder.file("program"), folder.file("i.ini"));
            else if (write == "summary") // as the summary window saves its text
                WriteTextFile(folder.file("report.txt"), QStringLiteral("New report\n") + padding);
            else
                QFAIL("unknown write");
        });
    }
    const QString head = message.arg(folder.path());
    QVERIFY2(error.startsWith(head), qPrintable(error));
    if (head.endsWith(QLatin1String(". "))) // the system's reason follows
        QVERIFY2(error.size() > head.size(), qPrintable(error));
    QCOMPARE(changedEntries(before, snapshot(folder.path())), QStringList());
}

int main(int argc, char *argv[]) {
    if (argc == 4 && qstrcmp(argv[1], kSaveForever) == 0)
        SaveForever(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    QCoreApplication app(argc, argv);
    TestReliability test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reliability.moc"
