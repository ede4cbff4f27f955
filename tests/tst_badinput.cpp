// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged, odd and huge files: the program lists, opens and summarises what it can, never
// crashes, stays responsive, and writes nothing to a file it only read.

#include "WidgetFixture.h"

#include "ArticleListModel.h"
#include "ArticleStore.h"
#include "Branding.h"
#include "Errors.h"
#include "MemoText.h"
#include "ProfileFile.h"
#include "Summary.h"
#include "UFrmMain.h"
#include "UFrmSummary.h"
#include "UFrmTask.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QToolTip>
#include <QTreeView>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Garbage(int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

QByteArray ManyLines(int count, const char *format) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += QByteArray(format).replace("%d", QByteArray::number(i)) + "\r\n";
    return out;
}

const QString kGarbage = QStringLiteral("20240101000000001.tsk");
const QString kNul = QStringLiteral("with NUL bytes.tsk");
const QString kBadUtf8 = QStringLiteral("'quoted' \"invalid UTF-8\".tsk");
const QString kManyLines =
    QString::fromUtf8("\xC3\x9Cn\xC3\xAF \xE6\x96\x87\xE7\xAB\xA0 many lines.tsk");
const QString kLongLine = QStringLiteral("  a 10 MB line  .tsk");
const QString kBigBody = QStringLiteral("big body.tsk");
const QByteArray kLatin1Name = "caf\xE9 in Latin-1.tsk"; // not UTF-8: no QString names it

constexpr qint64 kBigBodySize = 200 * 1024 * 1024;
const QByteArray kBigBodyLine = "The first line of a body of two hundred megabytes.\r\n";

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { cancelModalWatchers(); }
    void listsEveryArticle();
    void tipShowsTheStartOfAnyBody();
    void editorLoadsWhatItCanAndCancels();
    void summaryReportsWhatItCan();
    void nothingWasWritten();
    void oddFilesAreNeverWaitedOn_data();
    void oddFilesAreNeverWaitedOn();
    void oversizedTaskFileReadsItsStart();

private:
    ProgramFolder m_folder;
    QString m_program;
    FolderSnapshot m_before;
    QByteArray m_config;
    QByteArray m_block;
    qsizetype m_bigBodyLines = 0;
};

void TestBadInput::initTestCase() {
    const ProgramFolder &f = m_folder;
    const quint32 seed = testSeed();
    f.putArticle(kGarbage, Garbage(4096, seed), Garbage(4096, seed + 1), Garbage(4096, seed + 2));
    f.putArticle(kNul,
                 Bytes("[Task]\r\nTitle=Before\0after\r\nCompleted=1\0\r\nNiche=N\0\r\n"
                       "WordCount=4\0\r\n"),
                 Bytes("line one\r\nline\0 two\r\n"), Bytes("\0hidden"));
    f.putArticle(kBadUtf8,
                 "[Task]\r\nTitle=Caf\xE9 \xC3\x28\r\nNiche=\xFF\xFE\xFD\r\nCompleted=\xC0\xAF\r\n"
                 "WordCount=\xE9\r\n",
                 "\xC0\xAF\xED\xA0\x80 text\r\n\xF8\x88\x80\x80\x80", "\xE9t\xE9");
    f.putArticle(kManyLines, "[Task]\r\n" + ManyLines(100000, "Note%d=x") + "Title=Many lines\r\n",
                 ManyLines(100000, "Line %d of the body"), "r");
    f.putArticle(kLongLine,
                 "; " + QByteArray(10 * 1024 * 1024, 'x') +
                     "\r\n[Task]\r\nTitle=After a long line\r\n"
                     "KeyWords=" +
                     QByteArray(100000, 'k') + "\r\n",
                 "body", "box");
    f.put("Articles/" + kBigBody, "[Task]\r\nTitle=Big body\r\nWordCount=9\r\n");
    {
        QFile body(f.articles() + kBigBody + ".des");
        QVERIFY(body.open(QIODevice::WriteOnly));
        const QByteArray chunk = kBigBodyLine.repeated(1024 * 1024 / kBigBodyLine.size() + 1);
        for (qint64 written = 0; written < kBigBodySize; written += chunk.size()) {
            QCOMPARE(body.write(chunk), chunk.size());
            m_bigBodyLines += chunk.size() / kBigBodyLine.size();
        }
    }
    f.put("Articles/" + kBigBody + ".des2", "box");
    // A name no Qt string can hold: it must be skipped or shown, never crash anything.
    const QByteArray raw = QFile::encodeName(f.articles()) + kLatin1Name;
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "[Task]\r\nTitle=Latin-1 name\r\n", 28), 28);
    ::close(fd);

    m_config = Garbage(2048, seed + 3);
    QVERIFY(!m_config.toLower().contains("[wordwrap"));
    f.put("Config.cfg", m_config);
    m_block = Garbage(2048, seed + 4);
    f.put("penwisp", "\x7f"
                     "ELF program bytes" +
                         BlockMarker() + m_block);
    m_program = f.file("penwisp");
    m_before = snapshot(f.path(), true);
}

void TestBadInput::cleanupTestCase() {
    // Qt cannot name this file to remove it with the folder.
    ::unlink((QFile::encodeName(m_folder.articles()) + kLatin1Name).constData());
}

void TestBadInput::listsEveryArticle() {
    QElapsedTimer clock;
    clock.start();
    TFrmMain w(m_program);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    qInfo("listed in %lld ms", clock.elapsed());

    QStringList keys, titles;
    for (const ListFields &row : listModel(w)->rows()) {
        keys.append(row.key);
        titles.append(row.title);
    }
    for (const QString &key : {kGarbage, kNul, kBadUtf8, kManyLines, kLongLine, kBigBody})
        QVERIFY2(keys.contains(key), qPrintable(key));
    QCOMPARE(titles[keys.indexOf(kManyLines)], QStringLiteral("Many lines"));
    QCOMPARE(titles[keys.indexOf(kLongLine)], QStringLiteral("After a long line"));
    QCOMPARE(titles[keys.indexOf(kBadUtf8)], QString::fromUtf8("Caf\xC3\xA9 \xC3\x83("));
    // A garbage block gives the defaults.
    QCOMPARE(w.windowTitle(), QString());
    for (const char *link : {"Link1", "Link2"})
        QCOMPARE(child<QLabel>(w, link)->text(), QString());
}

void TestBadInput::tipShowsTheStartOfAnyBody() {
    TFrmMain w(m_program);
    w.resize(500, 2000); // every row in view
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTreeView *list = child<QTreeView>(w, "TodoList");
    const auto &rows = listModel(w)->rows();
    for (int row = 0; row < int(rows.size()); ++row) {
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        QVERIFY(cell.isValid());
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        list->viewport()->mapToGlobal(cell.center()));
        QElapsedTimer clock;
        clock.start();
        QApplication::sendEvent(list->viewport(), &help);
        qInfo("tip of %s: %lld ms", qPrintable(rows[row].key), clock.elapsed());
        if (rows[row].key == kBigBody) {
            QTRY_VERIFY(QToolTip::isVisible());
            QVERIFY(QToolTip::text().contains(QString::fromLatin1(kBigBodyLine.trimmed())));
            // Only the start, however large the body: a screenful, quickly laid out.
            QVERIFY(QToolTip::text().size() < 16 * 1024);
        }
    }
    QToolTip::hideText();
}

void TestBadInput::editorLoadsWhatItCanAndCancels() {
    // Not the body of 200 MB: the editor must hold all of it to save it back, which takes
    // seconds and over a gigabyte of memory (bench_perf huge measures it).
    for (const QString &key : {kGarbage, kNul, kBadUtf8, kManyLines, kLongLine}) {
        TFrmTask editor(m_folder.store(), m_folder.settings());
        QElapsedTimer clock;
        clock.start();
        const QString error = messageOf([&] { editor.LoadArticle(key); });
        QVERIFY2(error == QLatin1String("<no error>"), qPrintable(key + ": " + error));
        qInfo("editor loaded %s in %lld ms", qPrintable(key), clock.elapsed());
        editor.open();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.reject();
        QVERIFY(!editor.isVisible());
    }
    // The editor's one write on closing: its word-wrap flag, added after the garbage.
    const QByteArray config = m_folder.get("Config.cfg");
    QVERIFY(config.startsWith(m_config));
    QCOMPARE(config.mid(m_config.size()).replace("\r\n", "\n").trimmed(),
             QByteArray("[WordWrap]\nTaskEddit=0"));
}

// A body of 200 MB would freeze the summary window for seconds and take gigabytes: the
// report shows the start of a file past its limit, cut at a line end, and says so.
void TestBadInput::summaryReportsWhatItCan() {
    QElapsedTimer clock;
    clock.start();
    const SummaryReport report = BuildSummaryText(ArticleStore(m_folder.path()));
    qInfo("report built in %lld ms, %lld characters", clock.elapsed(), report.text.size());
    QVERIFY(!report.error);
    for (const char *line : {"Article Title: Many lines\n", "Article Title: After a long line\n",
                             "Article Title: Big body\n",
                             "ArticleBody:\nline one\nline\uFFFD two\n", "Line 0 of the body\n"})
        QVERIFY2(report.text.contains(QString::fromUtf8(line)), line);
    QVERIFY(!report.text.contains(QLatin1String("Line 99999 of the body")));
    const QString bigLine = QString::fromLatin1(kBigBodyLine.trimmed()) + u'\n';
    QCOMPARE(report.text.count(bigLine), kSummaryShownBytes / kBigBodyLine.size());
    QVERIFY(report.text.contains(
        bigLine + QLatin1String("[The rest of this file is not shown: 200.0 MB in all.]\n"
                                "********************************************\n")));
    QVERIFY(report.text.contains(QRegularExpression(
        QStringLiteral("\nLine \\d+ of the body\n\\[The rest of this file is not shown: "
                       "2\\.\\d MB in all\\.\\]\n\\*"))));
    // Two cut bodies and the 100,000-character keywords line: little to lay out.
    QVERIFY(report.text.size() < 3 * kSummaryShownBytes);

    clock.restart();
    TFrmSummary summary(m_folder.store());
    summary.open();
    QVERIFY(QTest::qWaitForWindowExposed(&summary));
    const auto *memo = summary.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    qInfo("summary window shown in %lld ms, %d blocks", clock.elapsed(),
          memo->document()->blockCount());
    QCOMPARE(MemoText(memo), report.text);
    summary.reject();
}

void TestBadInput::nothingWasWritten() {
    // The program's own writes: the editor's word-wrap flag (checked above) and the branding
    // block copied to i.ini at every start, made here too so the check stands on its own.
    { TFrmMain w(m_program); }
    QCOMPARE(m_folder.get("i.ini"), m_block);
    auto after = snapshot(m_folder.path(), true);
    auto before = m_before;
    for (const char *own : {"Config.cfg", "i.ini"}) {
        before.remove(own);
        after.remove(own);
    }
    QCOMPARE(changedEntries(before, after), QStringList());
}

// A FIFO, device or link to one named like an article's file: listed, read as unreadable,
// never opened in a way that could wait for good or read without end.
void TestBadInput::oddFilesAreNeverWaitedOn_data() {
    QTest::addColumn<QString>("suffix"); // which file of the article is odd
    QTest::addColumn<QString>("kind");
    for (const char *suffix : {"", ".des"}) {
        const char *file = *suffix ? "body" : "task file";
        for (const char *kind : {"fifo", "link to a fifo", "link to /dev/zero"})
            QTest::addRow("%s is a %s", file, kind) << suffix << kind;
    }
}

void TestBadInput::oddFilesAreNeverWaitedOn() {
    QFETCH(QString, suffix);
    QFETCH(QString, kind);
    ProgramFolder folder;
    const QString key = QStringLiteral("odd.tsk");
    folder.put("Articles/" + key, "[Task]\r\nTitle=Odd\r\nCompleted=1\r\n");
    folder.put("Articles/" + key + ".des", "body");
    folder.put("Articles/" + key + ".des2", "box");
    folder.put("Articles/plain.tsk", "[Task]\r\nTitle=Plain\r\n");
    const QString odd = folder.articles() + key + suffix;
    QVERIFY(QFile::remove(odd));
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(odd).constData(), 0644), 0);
    } else if (kind == "link to a fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(folder.file("pipe")).constData(), 0644), 0);
        QVERIFY(QFile::link(folder.file("pipe"), odd));
    } else {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), odd));
    }

    const ArticleStore &store = folder.store();
    QCOMPARE(store.ListArticleKeys(), QStringList({key, "plain.tsk"}));
    const ListFields fields = store.ReadListFields(key);
    QCOMPARE(fields.title, suffix.isEmpty() ? QString() : QStringLiteral("Odd"));
    QCOMPARE(store.ReadBodyForTip(key), suffix.isEmpty() ? QStringLiteral("body\r\n") : QString());

    // The window lists both; the summary goes up to the odd body and says why it stopped.
    folder.put("penwisp", "\x7f"
                          "ELF without a block");
    TFrmMain w(folder.file("penwisp"));
    QCOMPARE(listModel(w)->rowCount(), 2);
    const SummaryReport report = BuildSummaryText(store);
    QVERIFY(report.text.contains("Article Title: Plain\n") == suffix.isEmpty());
    if (suffix.isEmpty()) {
        QVERIFY(!report.error);
    } else {
        QVERIFY(report.error);
        QVERIFY2(report.error->startsWith("Cannot open file \"" + odd + "\". "),
                 qPrintable(*report.error));
        QVERIFY2(messageOf([&] { store.ReadArticle(key); }).startsWith("Cannot open file"),
                 "the editor cannot load it");
    }
    // A tick is not written into something that is no task file, and the writer is told.
    QCOMPARE(messageOf([&] { store.WriteCompleted(key, false); }),
             suffix.isEmpty() ? UnableToWriteMessage(odd) : QStringLiteral("<no error>"));
    QVERIFY(QFileInfo(odd).isSymLink() || !QFileInfo(odd).isFile());
}

// A task file past the reading limit is read up to it: its keys near the start still list,
// and it is never rewritten, which would drop its unread rest.
void TestBadInput::oversizedTaskFileReadsItsStart() {
    ProgramFolder folder;
    const QString key = QStringLiteral("huge.tsk");
    const QByteArray task = "[Task]\r\nTitle=Huge\r\nCompleted=0\r\n; " +
                            QByteArray(kProfileFileLimit, 'x') + "\r\nWordCount=7\r\n";
    folder.put("Articles/" + key, task);
    const ArticleStore &store = folder.store();
    const ListFields fields = store.ReadListFields(key);
    QCOMPARE(fields.title, QStringLiteral("Huge"));
    QCOMPARE(fields.wordCount, QStringLiteral("0")); // past the limit: not read
    QCOMPARE(messageOf([&] { store.WriteCompleted(key, true); }),
             "Unable to write to " + folder.articles() + key);
    QCOMPARE(folder.get("Articles/" + key), task);
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
