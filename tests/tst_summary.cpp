// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetFixture.h"

#include "MemoText.h"
#include "Summary.h"
#include "TextCodec.h"
#include "TextFile.h"
#include "UFrmSummary.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include <sys/stat.h>

#include <thread>

namespace {

using Files = QList<QPair<QString, QByteArray>>;

// Closes an article's block in the report. longReportFillsInParts also looks for it to tell that
// the first part stops between two articles and not inside one.
const QString kStars = QString(44, QLatin1Char('*'));

// The report's lines for one article, each ended by "\n", as a reader would expect them.
QString ArticleLines(const QString &title, const QString &status, const QString &niche,
                     const QString &keywords, const QString &wordCount,
                     const QStringList &resourceBox, const QStringList &body) {
    // The expected text is spelled out here by hand and not taken from the report builder, so a
    // changed heading or order shows up as a failed comparison. wordCount is a string because the
    // report repeats the stored text, such as "0x10".
    QStringList lines{"Article Title: " + title, "Article Status: " + status,
                      "Article Niche: " + niche, "Keywords/Phrases: " + keywords,
                      "WordCount: " + wordCount, "Author Resource Box:"};
    lines += resourceBox;
    lines += QStringLiteral("ArticleBody:");
    lines += body;
    // The empty string gives a blank line after the stars: join() puts one "\n" between them and
    // the return adds the last, so a block ends in the stars and "\n\n".
    lines += {kStars, QString()};
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The values other than title and completed are fixed, and the ArticleLines calls across the tests
// repeat them as "Health", "diet, sleep" and "42". A change here has to be made there too. "0" is
// reported as PENDING and "1" as COMPLETE.
QByteArray TaskFile(const QByteArray &title, const QByteArray &completed = "0") {
    return "[Task]\r\nTitle=" + title + "\r\nCompleted=" + completed +
           "\r\nNiche=Health\r\nKeyWords=diet, sleep\r\nWordCount=42\r\n";
}

// Files are written in list order, which lets a row create them in another order than the report
// should list them.
void PutAll(const ProgramFolder &folder, const Files &files) {
    for (const auto &[name, bytes] : files)
        folder.put(name, bytes);
}

// Answers the save dialog with a file name (or cancels it when name is empty), and records
// what the dialog looked like.
struct SaveDialogAnswer {
    QString title, suffix;
    QStringList filters;
    // Both defaults are the opposite of what saveWritesMemoText expects, so a dialog that was
    // never examined fails the test instead of passing on untouched values.
    bool saveMode = false, asksBeforeReplacing = true;
};

// Has to be called before the click that opens the dialog, because that click does not return
// until the dialog is closed. The answer is therefore left waiting with whenModal. The caller's
// SaveDialogAnswer is written through a bare pointer and must live until the dialog has been
// answered.
void answerSaveDialog(const QString &name, SaveDialogAnswer *seen = nullptr,
                      std::function<void()> beforeAccept = {}) {
    // Captured by copy, since this function has returned by the time the dialog appears and its
    // parameters are gone.
    whenModal([=](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        // Some other dialog is rejected, not ignored: left open, it would keep its modal loop
        // running and hang the test. The warning names the class that turned up.
        if (!dialog) {
            qWarning("expected a file dialog, got %s", w->metaObject()->className());
            static_cast<QDialog *>(w)->reject();
            return;
        }
        // Read before the dialog is accepted or rejected, while it still stands as the window set
        // it up.
        if (seen) {
            seen->title = dialog->windowTitle();
            seen->suffix = dialog->defaultSuffix();
            seen->filters = dialog->nameFilters();
            seen->saveMode = dialog->acceptMode() == QFileDialog::AcceptSave;
            seen->asksBeforeReplacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        }
        // "fileNameEdit" is the object name of the file name field in Qt's own widget dialog, so
        // this lookup depends on that dialog being used and not a native one.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // A cancelled dialog gets a name as well, so that cancelSaveClosesWithoutWriting can tell
        // a window that ignores the typed name from one that writes to it.
        edit->setText(name.isEmpty() ? QStringLiteral("not-chosen.txt") : name);
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // Runs at the last moment before the dialog closes. The failing-save tests start their
        // message box watcher here, so that it waits for the error box that follows and not for
        // this file dialog.
        if (beforeAccept)
            beforeAccept();
        // QFileDialog declares accept() protected, while QDialog has it public. The cast makes the
        // call possible, and as the method is virtual QFileDialog's own version still runs, with
        // its default suffix.
        static_cast<QDialog *>(dialog)->accept();
    });
}

// A store whose report runs past two million characters: 250 articles of some 10 KB of body
// each. A body late in the report holds a line and a paragraph separator of its own, which
// the memo keeps apart from its line breaks.
void PutLongStore(const ProgramFolder &folder) {
    // One line is 50 characters and CR LF, so a body is 200 * 52 = 10,400 bytes. In the report a
    // line end is a single "\n", which makes 200 * 51 = 10,200 characters a body and about 2.55
    // million for 250 articles.
    const QByteArray body =
        QByteArray("A line of a long body, typed with a hard line end.\r\n").repeated(200);
    for (int i = 0; i < 250; ++i) {
        // Padding to four digits makes the order by name the same as the order by number: without
        // it "10" would sort before "2".
        const QString task = QStringLiteral("Articles/%1.tsk").arg(i, 4, 10, QLatin1Char('0'));
        folder.put(task, TaskFile("Article " + QByteArray::number(i)));
        // Article 200 comes before article 240, which longReportFillsInParts makes unreadable in
        // one of its rows, so the separators are in the report in both rows.
        folder.put(task + ".des",
                   i == 200 ? "Own \u2028line and \u2029paragraph\r\n" + body : body);
    }
}

// The lines of an article whose body is the whole of a file: what the report would show with no
// limit on a file's size.
QString WholeArticle(const QString &title, const QString &bodyPath) {
    // The file goes through ReadTextFile and SplitLines whole, which makes this the yardstick for
    // a saved report. The other values are those of TaskFile, and the resource box is empty, so it
    // fits articles without a ".des2" file.
    return ArticleLines(title, "PENDING", "Health", "diet, sleep", "42", {},
                        SplitLines(ReadTextFile(bodyPath)));
}

// A body three times what the report shows of a file, in numbered lines.
QByteArray HugeBody() {
    // The numbers make the lines differ, so a piece lost, doubled or moved where the shown start
    // meets the rest of the file cannot go unnoticed. The loop adds whole lines, so the body ends
    // with a line end, at or just past three times the limit.
    QByteArray body;
    for (int i = 0; body.size() < 3 * kSummaryShownBytes; ++i)
        body += "Line " + QByteArray::number(i) + " of a body far longer than any article\r\n";
    return body;
}

} // namespace

// Tests the article report from its text to its window and its saved file. A test fills a
// ProgramFolder with task files, bodies (".des") and resource boxes (".des2"), then calls
// BuildSummaryText, SummaryPartsAhead or SaveSummaryText directly, or drives a TFrmSummary with
// keys and clicks. Short reports are compared with ArticleLines; for long ones, the report built
// in one go is the reference for what the window fills in by parts. Modal dialogs block the call
// that opens them, so their answers are set up beforehand.
class TestSummary : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row. A watcher still waiting after
    // a failed test would otherwise answer a dialog of the next one.
    void cleanup() { cancelModalWatchers(); }
    void report_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("expected");

        // The names differ in the day alone, so a sorts before b, whichever file is written first.
        const QString a = "Articles/20240101120000000.tsk";
        const QString b = "Articles/20240102120000000.tsk";

        // Seven headings, the stars and the blank line make the nine. An empty text file adds no
        // line, not even an empty one.
        QTest::newRow("empty text files: nine lines")
            << Files{{a, TaskFile("First")}, {a + ".des", ""}, {a + ".des2", ""}}
            << ArticleLines("First", "PENDING", "Health", "diet, sleep", "42", {}, {});
        // A missing ".des2" is no error: its heading stays, with nothing under it.
        QTest::newRow("no resource box file")
            << Files{{a, TaskFile("First")}, {a + ".des", "Body line\r\n"}}
            << ArticleLines("First", "PENDING", "Health", "diet, sleep", "42", {}, {"Body line"});
        // The blank first line and the blank line in the middle are kept, and "Two" counts as a
        // line although no line end follows it.
        QTest::newRow("resource box before body, blank lines kept")
            << Files{{a, TaskFile("First")},
                     {a + ".des", "\r\nOne\r\n\r\nTwo"},
                     {a + ".des2", "By me\r\n"}}
            << ArticleLines("First", "PENDING", "Health", "diet, sleep", "42", {"By me"},
                            {"", "One", "", "Two"});
        // A lone CR ends a line just as a lone LF does. A line end at the end of a file closes the
        // last line and opens no further one: "x\ry\r\rz\r" gives x, y, an empty line and z.
        QTest::newRow("LF-only and CR-only files")
            << Files{{a, TaskFile("First")},
                     {a + ".des", "x\ry\r\rz\r"},
                     {a + ".des2", "left\nright\n\n"}}
            << ArticleLines("First", "PENDING", "Health", "diet, sleep", "42",
                            {"left", "right", ""}, {"x", "y", "", "z"});
        // The lengths 22 and 7 are given because a QByteArray made from a bare literal stops at
        // the first NUL. The report goes on past a NUL and shows it as U+FFFD.
        QTest::newRow("NUL ends nothing")
            << Files{{a, TaskFile("First")},
                     {a + ".des", QByteArray("one\r\ntwo\0three\r\nfour\r\n", 22)},
                     {a + ".des2", QByteArray("\0hidden", 7)}}
            << ArticleLines("First", "PENDING", "Health", "diet, sleep", "42", {"\uFFFDhidden"},
                            {"one", "two\uFFFDthree", "four"});
        // The second article is written first, so the expected order cannot come from the order of
        // creation.
        QTest::newRow("completed and pending in folder order")
            << Files{{b, TaskFile("Second", "1")}, {a, TaskFile("First", "0")}}
            << ArticleLines("First", "PENDING", "Health", "diet, sleep", "42", {}, {}) +
                   ArticleLines("Second", "COMPLETE", "Health", "diet, sleep", "42", {}, {});
        // Missing keys give empty values, except that the word count falls back to "0" and the
        // status to PENDING.
        QTest::newRow("task file without keys")
            << Files{{a, "[Task]\r\n"}} << ArticleLines("", "PENDING", "", "", "0", {}, {});
        // Section and key names match in lower case too, and the blanks and quotes around a value
        // go. Completed is read as a number, so 0x1 counts as COMPLETE, while the word count is
        // repeated as text: "0x10", not 16.
        QTest::newRow("values as stored")
            << Files{{a, "[task]\r\ntitle=  \"Quoted\"  \r\ncompleted=0x1\r\nWordCount=0x10\r\n"}}
            << ArticleLines("Quoted", "COMPLETE", "", "", "0x10", {}, {});
        // 4,096 lines of 64 bytes: exactly the most the report shows of a file.
        const QByteArray line = QByteArray(62, 'w') + "\r\n";
        // 62 letters and CR LF make 64 bytes, so the last line end falls exactly on the limit. One
        // byte more in the file brings up the notice.
        const QByteArray full = line.repeated(kSummaryShownBytes / line.size());
        const QStringList fullLines(kSummaryShownBytes / line.size(), QString(62, u'w'));
        // Both text files are at the limit at once, which shows that the limit holds for a file
        // and not for an article's files together.
        QTest::newRow("text file at the limit shown whole")
            << Files{{a, TaskFile("First")}, {a + ".des", full}, {a + ".des2", full}}
            << ArticleLines("First", "PENDING", "Health", "diet, sleep", "42", fullLines,
                            fullLines);
        // In ".des" the limit falls right after a line end, so all 4,096 lines stay. In ".des2"
        // the "xx" moves everything by two bytes: 66 + 4,094 * 64 = 262,082 bytes are whole lines,
        // and the 62 left before the limit are a line without its end, which is dropped. That
        // leaves 4,095 lines.
        QTest::newRow("text files past the limit: their whole lines, then a notice")
            << Files{{a, TaskFile("First")},
                     {a + ".des", full + "last line\r\n"},
                     {a + ".des2", "xx" + full}}
            << ArticleLines(
                   "First", "PENDING", "Health", "diet, sleep", "42",
                   QStringList{"xx" + fullLines[0]} + fullLines.mid(1, 4094) +
                       QStringList{"[The rest of this file is not shown: 256.0 kB in all.]"},
                   fullLines +
                       QStringList{"[The rest of this file is not shown: 256.0 kB in all.]"});
        // A file without the ".tsk" ending is no article, and a store without articles gives an
        // empty text, not a heading.
        QTest::newRow("empty Articles folder") << Files{{"Articles/readme.txt", "x"}} << QString();
        QTest::newRow("no Articles folder") << Files{} << QString();
    }

    void report() {
        QFETCH(Files, files);
        QFETCH(QString, expected);
        ProgramFolder folder;
        PutAll(folder, files);

        // An empty or missing folder goes through the same check as the rest: no error may be set,
        // even where the text is empty.
        const SummaryReport report = BuildSummaryText(ArticleStore(folder.path()));
        QCOMPARE(report.text, expected);
        QVERIFY(!report.error);
    }

    // A text file that exists but cannot be read ends the report at its article. A FIFO is
    // never opened for reading: it would wait for a writer for good.
    void unreadableFileStopsReport_data() {
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<QString>("expectedTail");
        // A heading is written before its file is read, so the report stops right after the
        // heading of the file that failed, without the stars that close an article.
        QTest::newRow("resource box is a FIFO")
            << ".des2" << QStringLiteral("WordCount: 42\nAuthor Resource Box:\n");
        QTest::newRow("body is a FIFO")
            << ".des" << QStringLiteral("Author Resource Box:\nBox\nArticleBody:\n");
    }

    void unreadableFileStopsReport() {
        QFETCH(QString, unreadable);
        QFETCH(QString, expectedTail);
        ProgramFolder folder;
        // The article before the unreadable one must be whole, the one after it must be absent.
        const QString a = "Articles/a.tsk", b = "Articles/b.tsk", c = "Articles/c.tsk";
        PutAll(folder, {{a, TaskFile("First")},
                        {b, TaskFile("Second")},
                        {b + ".des", "Body\r\n"},
                        {b + ".des2", "Box\r\n"},
                        {c, TaskFile("Third")}});
        // mkfifo() fails on a path that exists, so the regular file has to go first.
        QVERIFY(QFile::remove(folder.path() + b + unreadable));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.path() + b + unreadable).constData(), 0644), 0);
        const QString first =
            ArticleLines("First", "PENDING", "Health", "diet, sleep", "42", {}, {});
        const QString expectedError =
            QStringLiteral("Cannot open file \"%1\". ").arg(folder.path() + b + unreadable);

        const SummaryReport report = BuildSummaryText(ArticleStore(folder.path()));
        QVERIFY(report.text.startsWith(first + "Article Title: Second\n"));
        QVERIFY2(report.text.endsWith(expectedTail), qPrintable(report.text));
        QVERIFY(!report.text.contains("Third"));
        QVERIFY(report.error);
        QVERIFY2(report.error->startsWith(expectedError), qPrintable(*report.error));
        QVERIFY(report.error->size() > expectedError.size()); // the system's reason follows

        // The window shows the error in the standard box, then opens with the lines so far.
        const auto box = watchMessageBox();
        // The error box comes up inside the constructor, before show(), so the watcher has to be
        // in place before the window is made.
        TFrmSummary window(folder.store());
        QCOMPARE(box->objectName, QStringLiteral("ErrorBox"));
        QVERIFY2(box->text.startsWith(expectedError), qPrintable(box->text));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(child<QPlainTextEdit>(window, "Memo1")->toPlainText(), report.text);
    }

    // A folder carrying a text file's name is no text file: the report goes on past it.
    void folderNamedLikeTextFileIsMissing() {
        ProgramFolder folder;
        const QString a = "Articles/a.tsk", b = "Articles/b.tsk";
        PutAll(folder, {{a, TaskFile("First")}, {a + ".des2", "Box\r\n"}, {b, TaskFile("Second")}});
        // The folder takes the very name the body of the first article would have.
        QVERIFY(QDir().mkpath(folder.path() + a + ".des"));
        const SummaryReport report = BuildSummaryText(ArticleStore(folder.path()));
        QVERIFY(!report.error);
        // The first article has its resource box and an empty body, closed by its stars as usual.
        // This is what sets a missing file apart from an unreadable one, which would end the
        // report.
        QCOMPARE(report.text,
                 ArticleLines("First", "PENDING", "Health", "diet, sleep", "42", {"Box"}, {}) +
                     ArticleLines("Second", "PENDING", "Health", "diet, sleep", "42", {}, {}));
    }

    void windowLook() {
        ProgramFolder folder;
        PutAll(folder, {{"Articles/a.tsk", TaskFile("First")},
                        {"Articles/a.tsk.des", "A body line that is long enough to be seen.\r\n"},
                        {"Articles/a.tsk.des2", "Written by someone.\r\n"}});
        // Taken before the window is made, because the constructor already reads the store.
        const auto before = snapshot(folder.path());
        TFrmSummary window(folder.store());
        window.show();
        window.activateWindow();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus check below needs an active window, not just a visible one.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Articles Summary"));
        QCOMPARE(window.size(), QSize(488, 382));
        QVERIFY(window.maximumSize().width() > 488); // resizable
        QCOMPARE(QApplication::focusWidget(), child<QPlainTextEdit>(window, "Memo1"));
        QVERIFY(!child<QPlainTextEdit>(window, "Memo1")->isReadOnly());
        QCOMPARE(child<QWidget>(window, "Panel1")->height(), 41);
        auto *save = child<QPushButton>(window, "BitBtn1");
        auto *close = child<QPushButton>(window, "BitBtn2");
        QCOMPARE(save->text(), QStringLiteral("Save"));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        QVERIFY(save->isDefault());
        QVERIFY(!save->icon().isNull());
        QVERIFY(!close->icon().isNull());
        // Both buttons keep to the panel's right edge, Close rightmost.
        QVERIFY(close->geometry().left() > save->geometry().right());
        // QRect::right() is the last column inside the rectangle. At a width of 488 it is 479,
        // which leaves the 8 columns 480 to 487 as the margin.
        QCOMPARE(close->geometry().right(), window.width() - 9);
        QVERIFY(!child<QCheckBox>(window, "CheckBox2")->isChecked());
        QCOMPARE(QAccessible::queryAccessibleInterface(child<QPlainTextEdit>(window, "Memo1"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Summary"));
        QCOMPARE(QAccessible::queryAccessibleInterface(child<QCheckBox>(window, "CheckBox2"))
                     ->text(QAccessible::Name),
                 QStringLiteral("WordWrap"));
        saveScreenshot(window, QStringLiteral("summary.png"));
        // Building the report writes nothing.
        QCOMPARE(changedEntries(before, snapshot(folder.path())), QStringList());
    }

    // The saved bytes are the memo's text as it then stands, edits and odd characters kept.
    void saveWritesMemoText() {
        ProgramFolder folder;
        // A non-breaking space and an accented letter: both must survive the round trip.
        PutAll(folder, {{"Articles/a.tsk", TaskFile("Caf\xc3\xa9")},
                        {"Articles/a.tsk.des", "50\xc2\xa0kg\r\n"}});
        // The target already exists, so the save has to replace it, and seen tells below that the
        // dialog is not the one to ask about that.
        folder.put("out/report.txt", "an older report that is longer than the new one...");
        TFrmSummary window(folder.store());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPlainTextEdit *memo = child<QPlainTextEdit>(window, "Memo1");
        // With the cursor at the start, the typed line goes above the first heading. It has to
        // appear in the saved file, which shows that the memo is saved and not the report as it
        // was built.
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClicks(memo, "Draft");
        QTest::keyClick(memo, Qt::Key_Return);

        SaveDialogAnswer seen;
        answerSaveDialog(folder.path() + "out/report", &seen); // the suffix is added
        QTest::mouseClick(child<QPushButton>(window, "BitBtn1"), Qt::LeftButton);

        QCOMPARE(seen.title, QStringLiteral("Select File Name"));
        QCOMPARE(seen.filters, QStringList{QStringLiteral("Text Files (*.txt)")});
        QCOMPARE(seen.suffix, QStringLiteral("txt"));
        QVERIFY(seen.saveMode);
        QVERIFY(!seen.asksBeforeReplacing);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // Line ends become CR LF and the text is UTF-8 without a byte order mark. The bytes c2 a0
        // are the non-breaking space: QPlainTextEdit::toPlainText() would turn it into a plain
        // space, so the save cannot rely on that call.
        const QByteArray expected = "Draft\r\n"
                                    "Article Title: Caf\xc3\xa9\r\n"
                                    "Article Status: PENDING\r\n"
                                    "Article Niche: Health\r\n"
                                    "Keywords/Phrases: diet, sleep\r\n"
                                    "WordCount: 42\r\n"
                                    "Author Resource Box:\r\n"
                                    "ArticleBody:\r\n"
                                    "50\xc2\xa0kg\r\n" +
                                    kStars.toLatin1() + "\r\n\r\n";
        QCOMPARE(folder.get("out/report.txt"), expected);
    }

    // A long report opens with its first articles, read-only, and takes the rest from the event
    // loop once the window has painted: then it is the whole report, editable, with nothing to
    // undo. A failure in a later part ends the report there and shows the error box, as in
    // the first part. A window closed before then stops building the rest.
    void longReportFillsInParts_data() {
        QTest::addColumn<bool>("failsLate");
        QTest::newRow("whole") << false;
        QTest::newRow("unreadable body late in the report") << true;
    }

    void longReportFillsInParts() {
        QFETCH(bool, failsLate);
        ProgramFolder folder;
        PutLongStore(folder);
        // Article 240 of 250 is far enough back to be missing from the part the window opens with,
        // so the failure happens during the later filling. The 240 bodies before it still come to
        // about 2.45 million characters, above the two million checked below.
        const QString late = folder.path() + "Articles/0240.tsk.des";
        if (failsLate) {
            QVERIFY(QFile::remove(late));
            QCOMPARE(::mkfifo(QFile::encodeName(late).constData(), 0644), 0);
        }
        // Built in one go, this is the reference for the window, in its text as well as in its
        // error.
        const SummaryReport report = BuildSummaryText(folder.store());
        QVERIFY(report.text.size() > 2 * 1000 * 1000);
        QCOMPARE(bool(report.error), failsLate);
        QVERIFY(report.text.contains(u"Own \u2028line and \u2029paragraph\n"));

        {
            // Closed while the rest is still being built: the building stops with it.
            TFrmSummary closedAtOnce(folder.store());
            // Still read-only means the rest has not come in, so the window is destroyed at the
            // end of this block with the building under way.
            QVERIFY(child<QPlainTextEdit>(closedAtOnce, "Memo1")->isReadOnly());
        }
        TFrmSummary window(folder.store());
        QPlainTextEdit *memo = child<QPlainTextEdit>(window, "Memo1");
        // Read before the event loop has run, so this is just what the constructor put in. The
        // checks below want it to be a true beginning of the report that ends with a finished
        // article.
        const QString first = MemoText(memo);
        QVERIFY(memo->isReadOnly());
        QVERIFY(!first.isEmpty() && first.size() < report.text.size());
        QVERIFY(report.text.startsWith(first));
        QVERIFY(first.endsWith(kStars + "\n\n"));

        QString boxText;
        // The box appears while QTRY_VERIFY_WITH_TIMEOUT runs the event loop, so its answer is set
        // up before show(). Accepting it lets the filling come to its end. boxText is captured by
        // reference and outlives the wait.
        if (failsLate)
            whenModal([&](QWidget *w) {
                if (auto *box = qobject_cast<QMessageBox *>(w))
                    boxText = box->text();
                static_cast<QDialog *>(w)->accept();
            });
        window.show();
        // The macro keeps running the event loop, which the filling needs to go on. The memo
        // becoming editable is the sign that the last part is in.
        QTRY_VERIFY_WITH_TIMEOUT(!memo->isReadOnly(), 20000);
        QCOMPARE(MemoText(memo), report.text);
        QVERIFY(memo->document()->isUndoRedoEnabled());
        // Undo has to work for the writer's edits but must not reach back into the filling, or
        // Ctrl+Z would take parts of the report away again.
        QVERIFY(!memo->document()->isUndoAvailable());
        // The scroll bar reaches the report's end, however the parts came.
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
        // cursorRect() is in viewport coordinates. With a scroll range too short for the text, the
        // end of the document would lie below the viewport even at the bar's maximum.
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        QVERIFY(memo->viewport()->rect().contains(memo->cursorRect(end)));
        if (failsLate)
            QVERIFY2(boxText.startsWith(*report.error), qPrintable(boxText));
    }

    // The parts built ahead, taken once the builder has had time to make all it keeps ready,
    // join into the whole report, each in its turn, and none follows the last.
    void partsAheadJoinIntoTheReport() {
        ProgramFolder folder;
        for (int i = 0; i < 700; ++i) // parts of a batch of articles each: six of them
            folder.put(QStringLiteral("Articles/%1.tsk").arg(i, 4, 10, QLatin1Char('0')),
                       TaskFile("Article " + QByteArray::number(i)));
        const SummaryReport report = BuildSummaryText(folder.store());
        // Each part is prepared on the builder's thread, before it is taken.
        const std::thread::id window = std::this_thread::get_id();
        // The callback notes whether it ran on another thread than this one. It holds the thread's
        // id by value, as it is called from the builder's thread.
        SummaryPartsAhead ahead(
            folder.store(), folder.store().ListArticleKeys(), 0, 1,
            [window](SummaryPart &part) { part.prepared = std::this_thread::get_id() != window; });
        // Lets the builder get ahead before the first Take(), so the loop starts with parts that
        // are ready and goes on to ones still to be made.
        QTest::qWait(200);
        QString joined;
        int parts = 0;
        // A null pointer marks the end of the report. Taking ownership in the condition frees a
        // part before the next one is taken.
        while (const std::unique_ptr<SummaryPart> part = ahead.Take()) {
            // has_value() comes first because any_cast throws on an empty std::any, as it would be
            // if the callback had not run for this part.
            QVERIFY(part->prepared.has_value() && std::any_cast<bool>(part->prepared));
            joined += part->text;
            ++parts;
        }
        // Makes sure the articles really came in several parts; a single big part would pass the
        // comparison below without testing how parts join.
        QVERIFY2(parts > 3, qPrintable(QString::number(parts)));
        QCOMPARE(joined, report.text);
        // Asking again after the end gives null again and does not wait for a part that will not
        // come.
        QVERIFY(!ahead.Take());
    }

    // Save while the rest of a long report is still to come saves the whole report.
    void saveWhileFillingSavesWholeReport() {
        ProgramFolder folder;
        PutLongStore(folder);
        const SummaryReport report = BuildSummaryText(folder.store());
        TFrmSummary window(folder.store());
        window.show();
        // Confirms that the report is still incomplete when Save is clicked. No wait stands
        // between show() and the click, since running the event loop would let the filling get
        // ahead.
        QVERIFY(child<QPlainTextEdit>(window, "Memo1")->isReadOnly());
        answerSaveDialog(folder.path() + "report.txt");
        QTest::mouseClick(child<QPushButton>(window, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(folder.get("report.txt"), TextFileBytes(report.text));
    }

    // A saved report holds the whole of every file the window shows only the start of, read
    // the way the start was: where the start ends within a line or between the CR and LF of a
    // line end, and in each encoding, the saved report is the report of the whole files.
    void savedReportHasWholeFiles_data() {
        QTest::addColumn<QByteArray>("body");
        // In bytes, while the rows below also count in letters and in UTF-16 units, hence limit /
        // 2 in some of them.
        const qsizetype limit = kSummaryShownBytes;
        QTest::newRow("lines past the limit") << HugeBody();
        // The CR is the last byte within the limit and the LF the first one past it. Taken as two
        // line ends, they would put an empty line into the saved report. The length 11 keeps the
        // NUL in the literal.
        QTest::newRow("CR LF split by the limit, a NUL past it")
            << QByteArray(limit - 1, 'a') + "\r\n" +
                   QByteArray("tail\0line\r\n", 11).repeated(1000);
        // The first line end comes after three times the limit, so there is no whole line in the
        // shown start, and the last line of the file has no line end.
        QTest::newRow("one line longer than the limit, no break at the end")
            << QByteArray(3 * limit, 'z') + "\r\nlast";
        // The letter takes three bytes and 262,144 = 3 * 87,381 + 1, so the limit falls after the
        // first byte of a letter. The rest has to be joined to that byte before decoding.
        QTest::newRow("a line cut within a UTF-8 letter")
            << QByteArray("\xe2\x82\xac").repeated(limit / 2) + "\r\n";
        // A lone e9 before a line end is not valid UTF-8, which settles the encoding in the first
        // line. The bytes c3 af past the limit must then stay two letters, although on their own
        // they would pass for one UTF-8 letter.
        QTest::newRow("Windows-1252 before the limit, UTF-8 past it: Windows-1252")
            << "caf\xe9\r\n" + HugeBody() + "na\xc3\xafve\r\n";
        // The emoji lies outside the 16-bit range and takes two UTF-16 units, which have to stay
        // together in the saved file.
        QString utf16 = QString::fromUtf8(HugeBody()) + QStringLiteral("\U0001F600 end\n");
        // The mark takes 2 bytes and the letters 2 * (131,072 - 2) = 262,140, so the CR fills the
        // last two bytes before the limit and the LF starts right after it.
        const QString crLfAtTheLimit =
            QString(limit / 2 - 2, u'a') + "\r\n" + QStringLiteral("tail line\r\n").repeated(1000);
        // utf16() gives units in the machine's byte order, so the ff fe mark put before them fits
        // a little-endian machine. The size is doubled because it counts units and not bytes.
        QTest::newRow("UTF-16, CR LF split by the limit")
            << QByteArray("\xff\xfe") +
                   QByteArray(reinterpret_cast<const char *>(crLfAtTheLimit.utf16()),
                              crLfAtTheLimit.size() * 2);
        QTest::newRow("UTF-16 with its mark")
            << QByteArray("\xff\xfe") +
                   QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
        // 23 bytes repeated 250,000 times make 5.75 million bytes. As 23 does not divide a power
        // of two, pieces of such a size end at changing places: within the three-byte letter,
        // between CR and LF, or after a lone CR.
        QTest::newRow("UTF-8 over several parts, CR and LF alone")
            << QByteArray("price \xe2\x82\xac 5\r\nnext\rlast\n").repeated(250000);
    }

    void savedReportHasWholeFiles() {
        QFETCH(QByteArray, body);
        ProgramFolder folder;
        PutAll(folder, {{"Articles/a.tsk", TaskFile("First")},
                        {"Articles/a.tsk.des", body},
                        {"report.txt", "an older report"}});
        const SummaryReport report = BuildSummaryText(folder.store());
        // One entry for the one file past the limit; the short files of the store leave none.
        QCOMPARE(report.cuts.size(), 1);
        const QByteArray whole =
            TextFileBytes(WholeArticle("First", folder.file("Articles/a.tsk.des")));

        // Gathers what is left to do at each progress call, so that the checks below can tell that
        // the work shrinks.
        QList<qint64> told;
        QVERIFY(SaveSummaryText(folder.file("report.txt"), report.text, report.cuts,
                                [&](qint64 done, qint64 total) {
                                    told.append(total - done);
                                    return true;
                                }));
        QCOMPARE(folder.get("report.txt"), whole);
        QVERIFY(!told.isEmpty() && told.front() > 0);
        // Read from back to front the amounts must not fall, which means that from call to call
        // the work left stays the same or gets smaller.
        QVERIFY(std::is_sorted(told.rbegin(), told.rend()));

        // Cancelled, the save leaves the file as it was.
        QVERIFY(!SaveSummaryText(folder.file("report.txt"), report.text, report.cuts,
                                 [](qint64, qint64) { return false; }));
        // The file still holds the result of the first save. The cancelled one got as far as
        // asking for progress, and left no half-written report behind.
        QCOMPARE(folder.get("report.txt"), whole);
    }

    // Only a notice the report made and the writer left as it was takes the rest of its file:
    // one changed or deleted stays as the writer left it, and the same words typed elsewhere,
    // or held by a body of its own, are the writer's text.
    void saveKeepsEditedNotices_data() {
        // restSaved tells whether the saved file holds the rest of the body in place of the
        // notice, or just what the memo showed.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("restSaved");
        QTest::newRow("left as made") << "" << true;
        QTest::newRow("typed into") << "type x at 1" << false;
        QTest::newRow("typed after") << "type ! at end" << false;
        QTest::newRow("deleted") << "delete" << false;
        // Undo brings the notice back as the report made it, so it must count as untouched again.
        QTest::newRow("deleted, then undone") << "delete, undo" << true;
        QTest::newRow("the same words typed elsewhere") << "type notice at start" << true;
    }

    void saveKeepsEditedNotices() {
        QFETCH(QString, edit);
        QFETCH(bool, restSaved);
        ProgramFolder folder;
        PutAll(folder, {{"Articles/a.tsk", TaskFile("First")}, {"Articles/a.tsk.des", HugeBody()}});
        // Built here just to learn the wording of the notice, which depends on the file's size.
        // The second article does not exist yet, and its body is then made of these very words.
        const QList<SummaryCut> cuts = BuildSummaryText(folder.store()).cuts;
        QCOMPARE(cuts.size(), 1);
        const QString notice = cuts[0].notice;
        PutAll(folder, {{"Articles/b.tsk", TaskFile("Second")},
                        {"Articles/b.tsk.des", notice.toUtf8() + "\r\n"}});

        TFrmSummary window(folder.store());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPlainTextEdit *memo = child<QPlainTextEdit>(window, "Memo1");
        QTextDocument *document = memo->document();
        // The inner search finds the first article's title and the outer one starts from there,
        // which gives the notice the report made, ahead of the same words in the second article's
        // body.
        QTextCursor at = document->find(notice, document->find("Article Title: First"));
        QVERIFY(!at.isNull());
        if (edit == "type x at 1") {
            // One past the start is just behind the opening bracket, so the letter lands inside
            // the notice.
            at.setPosition(at.selectionStart() + 1);
            memo->setTextCursor(at);
            QTest::keyClicks(memo, "x");
        } else if (edit == "type ! at end") {
            // The typed character stands behind the notice's last one. The words themselves are
            // unchanged, but the line is no longer the one the report made.
            at.setPosition(at.selectionEnd());
            memo->setTextCursor(at);
            QTest::keyClicks(memo, "!");
        } else if (edit.startsWith("delete")) {
            // find() returns the match selected with its anchor at the start. Going one past the
            // end takes in the line break too, so the line disappears and leaves no empty one
            // behind.
            at.setPosition(at.selectionEnd() + 1, QTextCursor::KeepAnchor);
            memo->setTextCursor(at);
            QTest::keyClick(memo, Qt::Key_Delete);
            QCOMPARE(MemoText(memo).count(notice), 1); // the body's own
            if (edit.endsWith("undo"))
                QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        } else if (edit == "type notice at start") {
            // The notice typed here comes before the real one, so a save that looked for the words
            // alone would put the rest of the file in the wrong place.
            memo->moveCursor(QTextCursor::Start);
            QTest::keyClicks(memo, notice);
            QTest::keyClick(memo, Qt::Key_Return);
        }
        // Taken before the save, as the expected content for the rows in which the notice was
        // changed or removed.
        const QString shown = MemoText(memo);

        answerSaveDialog(folder.file("report.txt"));
        QTest::mouseClick(child<QPushButton>(window, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        const QString prefix = edit == "type notice at start" ? notice + "\n" : QString();
        // The second article keeps its notice as plain body text in this expectation, since those
        // words came from its file.
        const QString whole =
            prefix + WholeArticle("First", folder.file("Articles/a.tsk.des")) +
            ArticleLines("Second", "PENDING", "Health", "diet, sleep", "42", {}, {notice});
        QCOMPARE(folder.get("report.txt"), TextFileBytes(restSaved ? whole : shown));
    }

    // A cut file that cannot be read at save time fails the save as any unreadable file does:
    // the error box, the window open with its text, the chosen file as it was.
    void saveFailsWhenCutFileIsGone_data() {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("removed") << false;
        // While a report is being built, a folder in a text file's place counts as a missing file
        // and is passed over. Here the rest of the file is needed, so it is an error.
        QTest::newRow("a folder in its place") << true;
    }

    void saveFailsWhenCutFileIsGone() {
        QFETCH(bool, folderInItsPlace);
        ProgramFolder folder;
        PutAll(folder, {{"Articles/a.tsk", TaskFile("First")},
                        {"Articles/a.tsk.des", HugeBody()},
                        {"report.txt", "an older report"}});
        TFrmSummary window(folder.store());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPlainTextEdit *memo = child<QPlainTextEdit>(window, "Memo1");
        // The edit gives the test something to lose: it must still be in the memo after the failed
        // save.
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClicks(memo, "Edited ");
        const QString edited = MemoText(memo);
        const QString body = folder.file("Articles/a.tsk.des");
        // Removed after the window has read the start of the body, so the failure can come up no
        // earlier than the save.
        QVERIFY(QFile::remove(body));
        if (folderInItsPlace)
            QVERIFY(QDir().mkpath(body));

        std::shared_ptr<const SeenBox> error;
        answerSaveDialog(folder.file("report.txt"), nullptr, [&] { error = watchMessageBox(); });
        QTest::mouseClick(child<QPushButton>(window, "BitBtn1"), Qt::LeftButton);

        // Null if the file dialog was not reached, as the watcher is made just before that dialog
        // is accepted. The check keeps the lines below from using a null pointer.
        QVERIFY(error);
        const QString expectedStart = QStringLiteral("Cannot open file \"%1\". ").arg(body);
        QVERIFY2(error->text.startsWith(expectedStart), qPrintable(error->text));
        QVERIFY(error->text.size() > expectedStart.size() + 1); // the system's reason
        QVERIFY(window.isVisible());
        QCOMPARE(MemoText(memo), edited);
        QCOMPARE(folder.get("report.txt"), QByteArray("an older report"));
    }

    void cancelSaveClosesWithoutWriting() {
        ProgramFolder folder;
        PutAll(folder, {{"Articles/a.tsk", TaskFile("First")}});
        const auto before = snapshot(folder.path());
        TFrmSummary window(folder.store());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        answerSaveDialog(QString());
        QTest::mouseClick(child<QPushButton>(window, "BitBtn1"), Qt::LeftButton);

        QVERIFY(!window.isVisible());
        // Cancelling the file dialog still closes the window as Accepted, unlike its Close button
        // or Escape, which give Rejected.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(changedEntries(before, snapshot(folder.path())), QStringList());
        QVERIFY(!QFileInfo::exists("not-chosen.txt"));
    }

    // A save that fails keeps the window and the edits, so the writer can try elsewhere.
    void failedSaveKeepsWindowOpen() {
        ProgramFolder folder;
        // "blocker" is a regular file used below as if it were a folder, so creating a file under
        // it fails whatever rights the user running the test has.
        PutAll(folder, {{"Articles/a.tsk", TaskFile("First")}, {"blocker", "a regular file"}});
        TFrmSummary window(folder.store());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPlainTextEdit *memo = child<QPlainTextEdit>(window, "Memo1");
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClicks(memo, "Edited ");
        const QString edited = memo->toPlainText();

        const QString badPath = folder.path() + "blocker/report.txt";
        std::shared_ptr<const SeenBox> error;
        answerSaveDialog(badPath, nullptr, [&] { error = watchMessageBox(); });
        QTest::mouseClick(child<QPushButton>(window, "BitBtn1"), Qt::LeftButton);

        const QString expectedStart = QStringLiteral("Cannot create file \"%1\". ").arg(badPath);
        QVERIFY(error);
        QVERIFY2(error->text.startsWith(expectedStart), qPrintable(error->text));
        QVERIFY(window.isVisible());
        QCOMPARE(memo->toPlainText(), edited);
        QVERIFY(QFileInfo(folder.path() + "blocker").isFile());

        // The second try goes through the same window, which shows that a failed save leaves it
        // able to save, with the edit still in the text.
        answerSaveDialog(folder.path() + "good.txt");
        QTest::mouseClick(child<QPushButton>(window, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(folder.get("good.txt").startsWith("Edited Article Title: First\r\n"));
    }

    // The report is the writer's to edit; Alt with a letter types nothing into it.
    void altLettersTypeNothing() {
        ProgramFolder folder;
        PutAll(folder, {{"Articles/a.tsk", TaskFile("First")}});
        TFrmSummary window(folder.store());
        window.show();
        auto *memo = child<QPlainTextEdit>(window, "Memo1");
        memo->setFocus();
        const QString before = MemoText(memo);
        // The letters include the S that the Save button starts with. Besides leaving the text
        // alone, they must not close the window, which is checked last.
        QTest::keyClicks(memo, "save", Qt::AltModifier);
        QCOMPARE(MemoText(memo), before);
        QVERIFY(window.isVisible());
    }

    void keys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // The result column counts for rows that close the window; where it stays open, the 0 is a
        // filler that keys() does not compare.
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("opensSaveDialog");
        QTest::addColumn<int>("linesAdded");

        QTest::newRow("Escape in the memo")
            << "Memo1" << int(Qt::Key_Escape) << false << int(QDialog::Rejected) << false << 0;
        QTest::newRow("Enter in the memo")
            << "Memo1" << int(Qt::Key_Return) << true << 0 << false << 1;
        QTest::newRow("Escape on the check box")
            << "CheckBox2" << int(Qt::Key_Escape) << false << int(QDialog::Rejected) << false << 0;
        // A check box does not use Enter itself, so the key goes to the default button, Save.
        // keys() rejects the file dialog, and the window then closes as Accepted.
        QTest::newRow("Enter on the check box")
            << "CheckBox2" << int(Qt::Key_Return) << false << int(QDialog::Accepted) << true << 0;
    }

    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, staysOpen);
        QFETCH(int, result);
        QFETCH(bool, opensSaveDialog);
        QFETCH(int, linesAdded);
        ProgramFolder folder;
        PutAll(folder, {{"Articles/a.tsk", TaskFile("First")}});
        TFrmSummary window(folder.store());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *target = child<QWidget>(window, focus.toLatin1().constData());
        target->setFocus();
        // Counted before the key press, because a new line in the memo is the one visible effect
        // of Enter there.
        const int blocks = child<QPlainTextEdit>(window, "Memo1")->blockCount();

        bool fileDialog = false;
        // Rejects whatever dialog appears, so that the key press returns, and notes if it was the
        // file dialog. It writes to a local variable, so it must not outlive this function.
        ModalWatch watch = whenModal([&](QWidget *w) {
            fileDialog = qobject_cast<QFileDialog *>(w) != nullptr;
            static_cast<QDialog *>(w)->reject();
        });
        QTest::keyClick(target, Qt::Key(key));
        // The save dialog runs inside the key press; no other dialog may be left open.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(watch.fired(), opensSaveDialog);
        // In rows without a dialog the watcher is still waiting. If a check above ends the test
        // early, cleanup() does this instead.
        watch.cancel();

        QCOMPARE(window.isVisible(), staysOpen);
        if (!staysOpen)
            QCOMPARE(window.result(), result);
        QCOMPARE(fileDialog, opensSaveDialog);
        QCOMPARE(child<QPlainTextEdit>(window, "Memo1")->blockCount(), blocks + linesAdded);
    }

    void closeButtonCancels() {
        // Left empty on purpose of the test: the window has to open and close without an article
        // in the store too.
        ProgramFolder folder;
        TFrmSummary window(folder.store());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(child<QPushButton>(window, "BitBtn2"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void wordWrapSwitches() {
        ProgramFolder folder;
        // 2,000 letters without a space are far wider than the window. That forces a horizontal
        // range without wrapping, and with wrapping the word has to be broken in its middle to
        // fit.
        PutAll(folder, {{"Articles/a.tsk", TaskFile("First")},
                        {"Articles/a.tsk.des", QByteArray(2000, 'w') + " end\r\n"}});
        TFrmSummary window(folder.store());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPlainTextEdit *memo = child<QPlainTextEdit>(window, "Memo1");
        auto *wrap = child<QCheckBox>(window, "CheckBox2");
        const QString text = memo->toPlainText();

        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(memo->horizontalScrollBar()->maximum() > 0);

        // Clicks near the left edge, on the box itself: a check box can be wider than its caption,
        // and a click at its centre might then miss the part that reacts.
        QTest::mouseClick(wrap, Qt::LeftButton, {}, QPoint(5, wrap->height() / 2));
        QVERIFY(wrap->isChecked());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The new layout may reach the scroll bar's range later than the click, so the check is
        // repeated while the event loop runs.
        QTRY_COMPARE(memo->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(memo->toPlainText(), text); // soft wrapping adds no line breaks

        QTest::mouseClick(wrap, Qt::LeftButton, {}, QPoint(5, wrap->height() / 2));
        QVERIFY(!wrap->isChecked());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QTRY_VERIFY(memo->horizontalScrollBar()->maximum() > 0);
    }
};

// Makes a main() that creates the application object and runs the slots. The moc file is included
// after it because a Q_OBJECT class declared in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(TestSummary)
#include "tst_summary.moc"
