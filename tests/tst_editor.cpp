// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleStore.h"
#include "EditorSpelling.h"
#include "MemoText.h"
#include "ProfileFile.h"
#include "TextFile.h"
#include "UFrmTask.h"
#include "WidgetFixture.h"
#include "WordCounter.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

namespace {

// Gives null when the status bar holds no QLabel named WordCount. The name must match the one the
// editor gives its label, since the tests below use the result straight away.
QLabel *wordCount(const TFrmTask &editor) {
    return child<QStatusBar>(editor, "StatusBar1")->findChild<QLabel *>("WordCount");
}

// Opens the .tsk file afresh on each call, so it tells what a save put on disk rather than what
// the editor holds. An absent key reads as "<missing>", which no test expects, so a value that was
// never written is not mistaken for an empty one.
QString taskValue(const ProgramFolder &folder, const QString &key, const char *name) {
    return ProfileFile(folder.articles() + key)
        .ReadString(u"Task", QString::fromLatin1(name), QStringLiteral("<missing>"));
}

// Lists through a store of its own, not the one handed to the editor, so an article counts when
// its files are in the folder.
QStringList keys(const ProgramFolder &folder) {
    return ArticleStore(folder.path()).ListArticleKeys();
}

// Has the form newArticleWritesThreeFiles demands of a new key: 17 digits and ".tsk".
const QString kKey = QStringLiteral("20200314092653589.tsk");

// What the panel must show for the body as it stands: the count of the whole text, taken as
// a save takes it (non-breaking spaces kept, every line break a "\n").
QString wholeBodyCount(const QPlainTextEdit *memo) {
    // The word is plural for each count, so one word reads "1 words". An empty text gives "0
    // words" here, while the panel stays blank for an empty body just loaded: compare the two
    // after an edit, not before the first.
    return QStringLiteral("%1 words").arg(CountWords(MemoText(memo)));
}

// One step of an edit script: "at N", "select N M", "type TEXT", "paste TEXT" (may hold line
// breaks), "backspace", "delete", "enter", "shift-enter", "select-all", "undo", "redo".
void runStep(QPlainTextEdit *memo, const QString &step) {
    // The name ends at the first blank and the rest is taken as it stands, blanks included: "type
    // six" gives the name "type" and the text " six", and "type" followed by two blanks types one
    // blank.
    const QString op = step.section(QLatin1Char(' '), 0, 0);
    const QString arg = step.section(QLatin1Char(' '), 1);
    // textCursor() hands out a copy. Moving it changes nothing in the memo until setTextCursor
    // puts it back, which "at" and "select" do.
    QTextCursor cursor = memo->textCursor();
    if (op == "at") {
        cursor.setPosition(arg.toInt());
        memo->setTextCursor(cursor);
    } else if (op == "select") {
        // The first position sets the anchor and the second moves the caret away from it, so
        // "select 4 13" covers the characters 4 to 12.
        cursor.setPosition(arg.section(' ', 0, 0).toInt());
        cursor.setPosition(arg.section(' ', 1, 1).toInt(), QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
    } else if (op == "type") {
        QTest::keyClicks(memo, arg);
    } else if (op == "paste") {
        // Goes straight into the document, in place of the selection if there is one, and leaves
        // the clipboard as it was.
        memo->insertPlainText(arg);
    } else if (op == "backspace") {
        QTest::keyClick(memo, Qt::Key_Backspace);
    } else if (op == "delete") {
        QTest::keyClick(memo, Qt::Key_Delete);
    } else if (op == "enter") {
        QTest::keyClick(memo, Qt::Key_Return);
    } else if (op == "shift-enter") {
        // In a QPlainTextEdit this puts a line separator inside the block, where plain Enter
        // starts a new block. The count has to take both as the end of a word.
        QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    } else if (op == "select-all") {
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    } else if (op == "undo") {
        memo->undo();
    } else if (op == "redo") {
        memo->redo();
    } else {
        // QFAIL returns from runStep alone. The failure is recorded, but the caller goes on with
        // its own check of the count.
        QFAIL(qPrintable("unknown step " + step));
    }
}

// `lines` lines of a few words, each ending with a line break.
QByteArray ShortLines(int lines) {
    // The last line ends with a break too, so a memo with a block per line shows one block more
    // than there are lines: 100 lines make 101 blocks.
    QByteArray body;
    for (int i = 0; i < lines; ++i)
        body += "line " + QByteArray::number(i) + " has words\r\n";
    return body;
}

// `lines` lines of paragraphs of some twenty words with an empty line after each, as most
// articles are written.
QByteArray BlankLineParagraphs(int lines) {
    // An even index gives a paragraph and an odd one the empty line after it, so 4,231 lines are
    // 2,116 paragraphs and 2,115 empty lines. A paragraph has 23 words: two at its head, three
    // times six, and three at its end.
    QByteArray body;
    for (int i = 0; i < lines; ++i)
        body += i % 2 ? QByteArray("\r\n")
                      : "Paragraph " + QByteArray::number(i) +
                            QByteArray(" tells the reader one more thing").repeated(3) +
                            " about search engines.\r\n";
    return body;
}

} // namespace

// Each private slot is a test of its own, and a slot whose name ends in _data fills the rows for
// the slot named before it. The tests make their ProgramFolder before the TFrmTask, so the editor
// is destroyed while its folder still stands. Most work through real key and mouse events, then
// compare what the controls show with what the folder holds.
class TestEditor : public QObject {
    Q_OBJECT

private:
    // Shown as the main window shows it: modal, so its message boxes nest as they will there.
    static bool show(TFrmTask &editor) {
        // open() returns at once, where exec() would keep the test waiting until the dialog
        // closed. Callers check the result, because focus and key presses are dependable in an
        // active window alone.
        editor.open();
        return QTest::qWaitForWindowActive(&editor);
    }

private slots:
    // Qt Test runs this after each test and each data row, failed ones included. A watcher still
    // waiting for a box that never came would otherwise act on a box of the next test.
    void cleanup() { cancelModalWatchers(); }
    void newArticleWritesThreeFiles() {
        ProgramFolder folder;
        TFrmTask editor(folder.store(), folder.settings());
        QVERIFY(show(editor));
        // The blanks at both ends are part of the title and must come back from the file. The
        // quotes checked further down are what keeps them there.
        QTest::keyClicks(child<QLineEdit>(editor, "Edit1"), "  Spaced title  ");
        QTest::mouseClick(child<QCheckBox>(editor, "CheckBox1"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(editor, "Edit2"), "Health");
        QTest::keyClicks(child<QLineEdit>(editor, "Edit3"), "diet, sleep");
        auto *memo2 = child<QPlainTextEdit>(editor, "Memo2");
        QTest::keyClicks(memo2, "About me");
        QTest::keyClick(memo2, Qt::Key_Return);
        QTest::keyClicks(memo2, "www.example.com");
        auto *memo1 = child<QPlainTextEdit>(editor, "Memo1");
        QTest::keyClicks(memo1, "One two, three.");
        QTest::keyClick(memo1, Qt::Key_Return);
        QTest::keyClicks(memo1, "Four (five)");
        // One, two, three, Four, five: the comma, the full stop, the line break and the brackets
        // only separate words.
        QCOMPARE(wordCount(editor)->text(), "5 words");

        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);

        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // The editor was given no key, so it has to name the article itself during the save, and
        // that article must be the only one in the folder.
        QCOMPARE(keys(folder), QStringList{editor.ArticleFileName()});
        const QString key = editor.ArticleFileName();
        QVERIFY2(QRegularExpression("^\\d{17}\\.tsk$").match(key).hasMatch(), qPrintable(key));
        // Blanks around a value would be dropped on reading: quotes keep them.
        QVERIFY(folder.get("Articles/" + key).contains("Title=\"  Spaced title  \"\r\n"));
        QCOMPARE(taskValue(folder, key, "Title"), "  Spaced title  ");
        QCOMPARE(taskValue(folder, key, "Completed"), "1");
        QCOMPARE(taskValue(folder, key, "Niche"), "Health");
        QCOMPARE(taskValue(folder, key, "KeyWords"), "diet, sleep");
        QCOMPARE(taskValue(folder, key, "WordCount"), "5");
        // The break typed with Enter is written as CR LF, and nothing is added after the last
        // line.
        QCOMPARE(folder.get("Articles/" + key + ".des"), "One two, three.\r\nFour (five)");
        QCOMPARE(folder.get("Articles/" + key + ".des2"), "About me\r\nwww.example.com");
        // The word wrap box was not touched here, yet its state is written when the editor closes.
        // wordWrapFlagIsKeptOnEveryClose checks the same for a cancelled editor.
        QCOMPARE(folder.get("Config.cfg").contains("TaskEddit=0"), true);
    }

    void blankTitleIsRefused_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
        // A tab, U+0001 and U+001F among the blanks do not make a title. The blank after \x01 also
        // ends that escape, which would otherwise take in any hex digit that followed.
        QTest::newRow("blanks and controls") << QStringLiteral(" \t\x01 \x1f");
    }
    void blankTitleIsRefused() {
        QFETCH(QString, title);
        ProgramFolder folder;
        TFrmTask editor(folder.store(), folder.settings());
        QVERIFY(show(editor));
        // Set directly, because a tab sent as a key press would move the focus to the next field
        // instead of entering the text.
        child<QLineEdit>(editor, "Edit1")->setText(title);
        QTest::keyClicks(child<QPlainTextEdit>(editor, "Memo1"), "Body kept");

        // The second round shows that a refusal leaves nothing behind: the same box comes again,
        // and there is still neither a file nor a key.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The watcher has to be in place before the click. The box runs its own event loop
            // inside the click handler, so mouseClick does not return until something has closed
            // the box.
            const auto box = watchMessageBox();
            QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);
            QVERIFY(box->seen);
            QCOMPARE(box->title, "Information");
            QCOMPARE(box->text, "Please, enter a task title!");
            QCOMPARE(box->icon, QMessageBox::Information);
            QCOMPARE(box->buttons.size(), 1);
            QVERIFY(editor.isVisible());
            QCOMPARE(editor.focusWidget(), child<QLineEdit>(editor, "Edit1"));
            // The title is checked before anything is written: not even the Articles folder is
            // made, and the article gets no name.
            QVERIFY(!QFileInfo::exists(folder.articles()));
            QVERIFY(editor.ArticleFileName().isEmpty());
        }
        QCOMPARE(child<QPlainTextEdit>(editor, "Memo1")->toPlainText(), "Body kept");

        // The message boxes took the activation from the editor, and the keys that follow need it
        // back.
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // Typed into what the field already holds: one visible character is enough to make a title
        // out of blanks.
        QTest::keyClicks(child<QLineEdit>(editor, "Edit1"), "T");
        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        QCOMPARE(keys(folder), QStringList{editor.ArticleFileName()});
        // The .tsk file with its .des and .des2, and no leftovers of the two refused attempts.
        QCOMPARE(QDir(folder.articles()).entryList(QDir::Files).size(), 3);
        QCOMPARE(folder.get("Articles/" + editor.ArticleFileName() + ".des"), "Body kept");
    }

    void editRewritesSameArticle() {
        ProgramFolder folder;
        // WordCount says 2 although the body has four words, and the body breaks its line with a
        // bare line feed. The test can so tell a count taken from the text from one read from the
        // file, and see the line breaks change on saving.
        folder.putArticle(kKey,
                          "[Task]\r\nTitle=Old title\r\nCompleted=1\r\nNiche=Pets\r\n"
                          "KeyWords=dogs\r\nWordCount=2\r\n",
                          "old body\nsecond line", "Bio");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        QCOMPARE(editor.ArticleFileName(), kKey);
        QCOMPARE(child<QLineEdit>(editor, "Edit1")->text(), "Old title");
        QVERIFY(child<QCheckBox>(editor, "CheckBox1")->isChecked());
        QCOMPARE(child<QLineEdit>(editor, "Edit2")->text(), "Pets");
        QCOMPARE(child<QLineEdit>(editor, "Edit3")->text(), "dogs");
        QCOMPARE(child<QPlainTextEdit>(editor, "Memo1")->toPlainText(), "old body\nsecond line");
        QCOMPARE(child<QPlainTextEdit>(editor, "Memo2")->toPlainText(), "Bio");
        // Counted from the loaded body, not taken from the WordCount=2 stored in the file.
        QCOMPARE(wordCount(editor)->text(), "4 words");

        QVERIFY(show(editor));
        auto *memo1 = child<QPlainTextEdit>(editor, "Memo1");
        memo1->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo1, " and more");
        // The article was loaded as completed, so this click clears the box and the save must
        // write Completed=0.
        QTest::mouseClick(child<QCheckBox>(editor, "CheckBox1"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);

        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.ArticleFileName(), kKey);
        QCOMPARE(keys(folder), QStringList{kKey});
        QCOMPARE(taskValue(folder, kKey, "Title"), "Old title");
        QCOMPARE(taskValue(folder, kKey, "Completed"), "0");
        // The four words of the body and the two typed after it.
        QCOMPARE(taskValue(folder, kKey, "WordCount"), "6");
        // The bare line feed comes back as CR LF, since the save writes the memo's text and not
        // the bytes it was loaded from.
        QCOMPARE(folder.get("Articles/" + kKey + ".des"), "old body\r\nsecond line and more");
        QCOMPARE(folder.get("Articles/" + kKey + ".des2"), "Bio");
    }

    void loadedBodyShowsCount_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QByteArray words;
        // The five separators take turns, so words are parted by a blank, by a comma or full stop
        // with a blank, by one line break and by an empty line. The last word, number 249, is
        // followed by the empty line, which must not add a word.
        const char *separators[] = {" ", ", ", "\r\n", ". ", "\r\n\r\n"};
        for (int i = 0; i < 250; ++i)
            words += "word" + QByteArray::number(i) + separators[i % 5];
        QTest::newRow("250 words") << words << "250 words";
        // A body with no characters shows no count at all, while one of separators alone shows "0
        // words".
        QTest::newRow("empty body") << QByteArray() << QString();
        QTest::newRow("separators only") << QByteArray(" .\r\n") << "0 words";
    }
    void loadedBodyShowsCount() {
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        ProgramFolder folder;
        folder.putArticle(kKey, "[Task]\r\nTitle=T\r\n", body, "Bio line");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        // Read before the editor is shown: loading the article sets the count by itself.
        QCOMPARE(wordCount(editor)->text(), shown);

        // Pictures are made on request only, when PENWISP_SCREENSHOT_DIR is set, and the row's
        // name becomes part of the file's name. The empty body is left out.
        if (!qEnvironmentVariableIsEmpty("PENWISP_SCREENSHOT_DIR") && !body.isEmpty()) {
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            saveScreenshot(editor, QStringLiteral("editor-%1.png").arg(QTest::currentDataTag()));
        }
    }

    void countFollowsTyping_data() {
        QTest::addColumn<bool>("wrap");
        QTest::newRow("wrap off") << false;
        QTest::newRow("wrap on") << true;
    }
    void countFollowsTyping() {
        QFETCH(bool, wrap);
        ProgramFolder folder;
        folder.put("Config.cfg", wrap ? "[WordWrap]\r\nTaskEddit=1\r\n" : "");
        TFrmTask editor(folder.store(), folder.settings());
        QVERIFY(show(editor));
        QCOMPARE(wordCount(editor)->text(), QString());
        // Switching the wrap lays the empty memo out again, which must not pass for an edit and
        // bring up "0 words". It also means each row types in the other mode: "wrap off" starts
        // unwrapped and types with wrapping on.
        QTest::mouseClick(child<QCheckBox>(editor, "CheckBox2"), Qt::LeftButton);
        QCOMPARE(wordCount(editor)->text(), QString());

        auto *memo1 = child<QPlainTextEdit>(editor, "Memo1");
        QTest::keyClicks(memo1, "ab cd");
        QCOMPARE(wordCount(editor)->text(), "2 words");
        QTest::keyClick(memo1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo1, Qt::Key_Delete);
        QCOMPARE(memo1->toPlainText(), QString());
        // An emptied body shows "0 words", unlike the untouched one above, which shows nothing.
        QCOMPARE(wordCount(editor)->text(), "0 words");
    }

    void nonBreakingSpaceJoinsWords() {
        ProgramFolder folder;
        TFrmTask editor(folder.store(), folder.settings());
        QVERIFY(show(editor));
        QTest::keyClicks(child<QLineEdit>(editor, "Edit1"), "Prices");
        // The non-breaking space joins "10" and "EUR" into one word, so the count is 3: "costs",
        // the joined pair and "now". An ordinary blank in its place would make it 4.
        const QString body = QStringLiteral("costs 10\u00a0EUR\nnow");
        QTest::keyClicks(child<QPlainTextEdit>(editor, "Memo1"), "costs 10\u00a0EUR");
        QTest::keyClick(child<QPlainTextEdit>(editor, "Memo1"), Qt::Key_Return);
        QTest::keyClicks(child<QPlainTextEdit>(editor, "Memo1"), "now");
        QCOMPARE(wordCount(editor)->text(), "3 words");
        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);

        const QString key = editor.ArticleFileName();
        QCOMPARE(taskValue(folder, key, "WordCount"), "3");
        // QPlainTextEdit's toPlainText() turns a non-breaking space into an ordinary one.
        // Comparing the stored body shows that the save keeps the character itself.
        QCOMPARE(ArticleStore(folder.path()).ReadArticle(key).body, body);
    }

    // The panel follows each edit of a loaded body: after every step it shows exactly the
    // count of the whole body.
    void countFollowsEveryEdit_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown"); // after the last step

        // Positions in the steps count a line break as one character, though the file has two.
        // "one two" fills 0 to 6, "three four" starts at 8, the empty line is at 19, "five" starts
        // at 20 and the text ends at 24.
        const QByteArray lines = "one two\r\nthree four\r\n\r\nfive";
        QTest::newRow("letter inside a word")
            << QByteArray("alpha beta") << QStringList{"at 2", "type x"} << "2 words";
        // The step ends in two blanks: the first parts the name from the text, the second is
        // typed.
        QTest::newRow("blank inside a word")
            << QByteArray("alpha beta") << QStringList{"at 2", "type  "} << "3 words";
        QTest::newRow("punctuation inside a word")
            << QByteArray("alpha beta") << QStringList{"at 2", "type ,"} << "3 words";
        QTest::newRow("word typed into separators")
            << QByteArray("alpha , beta") << QStringList{"at 6", "type x"} << "3 words";
        // Position 6 is just before "beta", so backspace takes the blank and leaves "alphabeta".
        QTest::newRow("backspace joins two words")
            << QByteArray("alpha beta") << QStringList{"at 6", "backspace"} << "1 words";
        QTest::newRow("deleting a line break joins two lines")
            << QByteArray("one\r\ntwo") << QStringList{"at 3", "delete"} << "1 words";
        // Position 8 is the start of the second line. Joined, the words are "one", "twothree",
        // "four" and "five".
        QTest::newRow("backspace at a line start joins two lines")
            << lines << QStringList{"at 8", "backspace"} << "4 words";
        QTest::newRow("enter splits a word")
            << QByteArray("alphabeta") << QStringList{"at 5", "enter"} << "2 words";
        QTest::newRow("line separator splits a word")
            << QByteArray("alphabeta") << QStringList{"at 5", "shift-enter"} << "2 words";
        // Delete removes the ordinary blank at 5 and the non-breaking one takes its place, so the
        // count goes from 2 to 1 and stays there.
        QTest::newRow("non-breaking space joins")
            << QByteArray("alpha beta") << QStringList{"at 5", "delete", "type \u00a0"}
            << "1 words";
        // The paste lands inside "start" and gives "sta b", "c", an empty line and "d eart end":
        // the halves of the split word join the first and last words pasted.
        QTest::newRow("multi-line paste inside a word")
            << QByteArray("start end") << QStringList{"at 2", "paste a b\nc\n\nd e"} << "6 words";
        // Removes "two", the break and "three", so the paste has to be counted together with what
        // is left of two lines: "one x", "y four", an empty line and "five".
        QTest::newRow("paste over a selection across lines")
            << lines << QStringList{"select 4 13", "paste x\ny"} << "5 words";
        QTest::newRow("deleting a selection across lines")
            << lines << QStringList{"select 4 19", "delete"} << "2 words";
        // The paste brings the count to 7, and each undo must bring back 5. The count has to
        // follow changes that come from the undo history as well as from keys.
        QTest::newRow("undo and redo of a paste")
            << lines << QStringList{"at 3", "paste \nsix seven\n", "undo", "redo", "undo"}
            << "5 words";
        // The selection ends one character into "five", so the deletion leaves "ive": one word,
        // made from the rest of another.
        QTest::newRow("undo and redo of a deletion")
            << lines << QStringList{"select 0 21", "delete", "undo", "redo"} << "1 words";
        QTest::newRow("select all and type")
            << lines << QStringList{"select-all", "type a b c"} << "3 words";
        QTest::newRow("typing at the very end")
            << lines << QStringList{"at 24", "type  six", "enter", "type seven"} << "7 words";
        // The first backspace removes the "x". The second has nothing before it, and the count
        // must stay right when a key changes nothing.
        QTest::newRow("backspace at the very start changes nothing")
            << lines << QStringList{"at 0", "type x", "backspace", "backspace"} << "5 words";
        QTest::newRow("empty body typed into")
            << QByteArray() << QStringList{"type a", "enter", "enter", "type b"} << "2 words";
    }
    void countFollowsEveryEdit() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        ProgramFolder folder;
        folder.putArticle(kKey, "[Task]\r\nTitle=T\r\n", body, "Bio");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        QVERIFY(show(editor));
        auto *memo1 = child<QPlainTextEdit>(editor, "Memo1");
        // Checked after each step, so a count that goes wrong and is put right by a later step
        // still fails, and the message names the step.
        for (const QString &step : steps) {
            runStep(memo1, step);
            QVERIFY2(wordCount(editor)->text() == wholeBodyCount(memo1),
                     qPrintable(step + ": shows " + wordCount(editor)->text() + ", body has " +
                                wholeBodyCount(memo1)));
        }
        // The expected number is written out in the row. The loop compares two results of the same
        // counting rules, and this would catch a mistake in the rules themselves.
        QCOMPARE(wordCount(editor)->text(), shown);
    }

    // Hundreds of random edits of a long body, undo and redo among them: the panel never
    // strays from the count of the whole body.
    // A long body is shown with many lines to a block, which the count must follow too.
    void countSurvivesRandomEdits_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("wordsPerLine");
        QTest::addColumn<bool>("grouped");
        QTest::newRow("a block per line") << 200 << 7 << false;
        // One word to a line makes 4,200 lines, enough for the memo to put several of them into
        // one block.
        QTest::newRow("lines grouped into blocks") << 4200 << 1 << true;
    }
    void countSurvivesRandomEdits() {
        QFETCH(int, words);
        QFETCH(int, wordsPerLine);
        QFETCH(bool, grouped);
        QByteArray body;
        // A break follows each word whose index divides by wordsPerLine, the first one included.
        // The other words are parted by a blank or, when the index divides by 3, by a comma and a
        // blank.
        for (int i = 0; i < words; ++i)
            body += "word" + QByteArray::number(i) +
                    (i % wordsPerLine == 0 ? "\r\n"
                     : i % 3               ? " "
                                           : ", ");
        ProgramFolder folder;
        folder.putArticle(kKey, "[Task]\r\nTitle=T\r\n", body, "Bio");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        QVERIFY(show(editor));
        auto *memo1 = child<QPlainTextEdit>(editor, "Memo1");
        // Makes sure each row tests the layout it is named for. With 200 words, 7 to a line, there
        // are 30 blocks against a limit of 200 / 7 / 2 = 14, so not grouped. With 4,200 lines,
        // grouped means fewer than 2,100 blocks.
        QCOMPARE(memo1->blockCount() < words / wordsPerLine / 2, grouped);
        // Pieces that join words, split them, or begin or end with a break. The line separator
        // matters most, as it breaks a word without starting a new block.
        const QStringList pieces = {"x", " ",      "\n",        "ab cd", "\n\nnew line\n",
                                    ".", "\u00a0", "\u2028end", "q\nr",  "long words here "};
        // The seed is part of the failure message, so a failing run can be repeated with the same
        // edits.
        const quint32 seed = testSeed();
        QRandomGenerator random(seed);
        for (int step = 0; step < 400; ++step) {
            randomMemoEdit(memo1, random, pieces, 40);
            QVERIFY2(wordCount(editor)->text() == wholeBodyCount(memo1),
                     qPrintable(QStringLiteral("seed %1, step %2: shows %3, body has %4")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(wordCount(editor)->text(), wholeBodyCount(memo1))));
        }
        // Had the edits worn the body down to a single block, the later steps would have said
        // little about edits across blocks.
        QVERIFY(memo1->document()->blockCount() > 1);
    }

    // Thousands of lines load in a fraction of the time when many share a block; what the
    // writer sees, counts and saves is the same either way.
    void longBodyIsKeptExactly_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fewestBlocks");
        QTest::addColumn<int>("mostBlocks");
        // The exact number is asked for: a short text must not be grouped at all.
        QTest::newRow("a block per line") << ShortLines(100) << 101 << 101;
        // At most 5,000 blocks for 10,000 lines means two lines or more to a block on average. How
        // the lines are shared out is left open here.
        QTest::newRow("lines grouped into blocks") << ShortLines(10000) << 1 << 5000;
        // Past the grouping point a paragraph keeps a block of its own, with the empty line
        // after it, so a key typed into it lays out that paragraph alone.
        QTest::newRow("blank-line paragraphs, 4,231 lines")
            << BlankLineParagraphs(4231) << 2117 << 2117;
        // 40,000 lines are 20,000 paragraphs, each sharing a block with the empty line after it,
        // and the empty text after the last break has a block of its own. In the same way the
        // 4,231 lines above give 2,116 blocks and one.
        QTest::newRow("blank-line paragraphs, 40,000 lines")
            << BlankLineParagraphs(40000) << 20001 << 20001;
    }
    void longBodyIsKeptExactly() {
        QFETCH(QByteArray, body);
        QFETCH(int, fewestBlocks);
        QFETCH(int, mostBlocks);
        // Counted from the article's text before it goes near the memo, so words lost or joined by
        // the grouping show up as a difference.
        const int words = int(CountWords(QString::fromUtf8(body)));
        ProgramFolder folder;
        folder.putArticle(kKey, "[Task]\r\nTitle=T\r\n", body, "Bio");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        QCOMPARE(wordCount(editor)->text(), QStringLiteral("%1 words").arg(words));
        auto *memo1 = child<QPlainTextEdit>(editor, "Memo1");
        QVERIFY2(memo1->blockCount() >= fewestBlocks && memo1->blockCount() <= mostBlocks,
                 qPrintable(QStringLiteral("%1 blocks").arg(memo1->blockCount())));

        QVERIFY(show(editor));
        memo1->moveCursor(QTextCursor::End);
        // The body ends with a line break, so "tail" is a word of its own on the last line and
        // adds exactly one to the count.
        QTest::keyClicks(memo1, "tail");
        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // Compared byte for byte: lines that share a block must come out with a CR LF between
        // them, just as lines with blocks of their own do.
        QCOMPARE(folder.get("Articles/" + kKey + ".des"), body + "tail");
        QCOMPARE(taskValue(folder, kKey, "WordCount"), QString::number(words + 1));
    }

    // Past the grouping point a memo typed into keeps its blocks as short as a short line,
    // since every key lays its block out again; a huge text still makes few enough blocks to
    // open quickly, and a report as few as may be. Each gives back exactly its text.
    void longTextsAreGroupedForTheirUse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("blocks");       // a MemoBlocks
        QTest::addColumn<int>("longestGroup"); // of a block of several lines; 0: any
        QTest::addColumn<int>("mostBlocks");
        // The memo's text uses a single "\n" for a line break, so the CR LF of the helper is
        // replaced first. Otherwise the comparison with MemoText below could not be exact.
        const QString shortLines = QString::fromLatin1(ShortLines(40000))
                                       .replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // No group of lines may be longer than 64 characters, and still the blocks must be no more
        // than half the lines, 20,000.
        QTest::newRow("many short lines, typed into")
            << shortLines << int(MemoBlocks::Typed) << 64 << 40000 / 2;
        // At most 40000 / 32 = 1,250 blocks, about 32 lines to each. With 0 the length of a block
        // is not checked, since nobody types into this text.
        QTest::newRow("many short lines, read")
            << shortLines << int(MemoBlocks::Read) << 0 << 40000 / 32;
        // 15 MB in lines of a hundred characters.
        QTest::newRow("a stray file of 150,000 long lines")
            << QString(QString(99, QLatin1Char('x')) + QLatin1Char('\n')).repeated(150000)
            << int(MemoBlocks::Typed) << 0 << 65536;
    }
    void longTextsAreGroupedForTheirUse() {
        QFETCH(QString, text);
        QFETCH(int, blocks);
        QFETCH(int, longestGroup);
        QFETCH(int, mostBlocks);
        QPlainTextEdit memo;
        SetMemoText(&memo, text, MemoBlocks(blocks));
        // Checked for each row first: however the lines are grouped, the text read back must be
        // the text put in.
        QCOMPARE(MemoText(&memo), text);
        QVERIFY2(memo.blockCount() <= mostBlocks,
                 qPrintable(QStringLiteral("%1 blocks").arg(memo.blockCount())));
        // A longestGroup of 0 makes the condition false at once, so rows without a limit skip the
        // walk over the blocks.
        for (QTextBlock block = memo.document()->begin(); longestGroup && block.isValid();
             block = block.next()) {
            // Empty lines cost nothing to lay out and may join any block.
            const QString lines = MemoBlockText(block);
            if (lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() > 1 &&
                lines.size() > longestGroup)
                QFAIL(qPrintable(QStringLiteral("a block of %1 characters at %2")
                                     .arg(lines.size())
                                     .arg(block.position())));
        }
    }

    // A body's own line and paragraph separators show as line breaks within their paragraph,
    // count as they always did, and reach a copy, a screen reader, a paste and the file as
    // themselves.
    void ownSeparatorsShowAsLineBreaks_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("line separator") << QStringLiteral("one\u2028two");
        QTest::newRow("paragraph separator") << QStringLiteral("one\u2029two");
        QTest::newRow("both, one ending the line")
            << QStringLiteral("one\u2028two\u2029three\u2028");
    }
    void ownSeparatorsShowAsLineBreaks() {
        QFETCH(QString, line);
        const QString body = line + QStringLiteral("\nnext line");
        // The article is written with the program's own encoder, so the separators stand in the
        // file in the form the editor expects to read.
        const QByteArray bytes = TextFileBytes(body);
        ProgramFolder folder;
        folder.putArticle(kKey, "[Task]\r\nTitle=T\r\n", bytes, "Bio");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        auto *memo = child<QPlainTextEdit>(editor, "Memo1");
        QCOMPARE(wordCount(editor)->text(), QStringLiteral("%1 words").arg(CountWords(body)));
        QVERIFY(show(editor));

        // Without wrapping, the number of lines in a layout depends on the separators alone and
        // not on the width of the window.
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        const QTextBlock first = memo->document()->firstBlock();
        // One line more than there are separators. The row "both" has three separators, the last
        // at its end, and so four lines, the fourth of them empty. All are in the first block:
        // "next line" is in the second.
        QCOMPARE(first.layout()->lineCount(),
                 int(line.count(QChar::LineSeparator) + line.count(QChar::ParagraphSeparator) + 1));

        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(memo);
        QVERIFY(reader && reader->textInterface());
        // The range is given in characters of the original line, so the reader must get the same
        // characters at the same offsets, whatever the memo uses to show the breaks.
        QCOMPARE(reader->textInterface()->text(0, int(line.size())), line);

        memo->selectAll();
        memo->copy();
        // Qt marks the end of a block in selected text with U+2029, the same character the body
        // may hold itself. The copy must give "\n" for the first and leave the second alone.
        QCOMPARE(QGuiApplication::clipboard()->text(), body);

        // Pasted over the whole text, with a line break of the memo's own after it.
        QGuiApplication::clipboard()->setText(line);
        // The whole text is still selected from the copy, so the paste replaces it and does not
        // add to it.
        memo->paste();
        QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(memo, "end");
        // The break made with Shift+Enter comes out as "\n", while the separators that came with
        // the pasted line stay what they were. The memo has to tell its own breaks within a block
        // from those of the text.
        QCOMPARE(MemoText(memo), line + "\nend");
        QCOMPARE(MemoTextOf(CopyMemoText(memo->document())), line + "\nend"); // as a draft does
        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(folder.get("Articles/" + kKey + ".des"), TextFileBytes(line + "\nend"));
    }

    // Both memos' context menus copy the article as the fields hold it: HTML with the plain
    // text beside it, or Markdown.
    void copiesTheArticle() {
        ProgramFolder folder;
        folder.putArticle(kKey, "[Task]\r\nTitle=Tips\r\n",
                          "# Start\r\n- one\r\nSee https://example.com", "Bio");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        // Changed in the field and not saved: the copies below must say "Tips & more", although
        // the file still says "Tips". The "&" also shows how each format escapes it.
        child<QLineEdit>(editor, "Edit1")->setText(QStringLiteral("Tips & more"));
        auto *spelling = child<EditorSpelling>(editor, "Spelling");
        // Opens the menu of the given memo and triggers the action with the given object name. If
        // there is none, QFAIL returns from the lambda only, and the comparisons after the call
        // still run.
        const auto trigger = [&](const char *memo, const QString &name) {
            const std::unique_ptr<QMenu> menu(
                spelling->createContextMenu(child<QPlainTextEdit>(editor, memo), QPoint(1, 1)));
            for (QAction *action : menu->actions()) {
                if (action->objectName() == name)
                    return action->trigger();
            }
            QFAIL(qPrintable(QStringLiteral("no %1 in the menu of %2").arg(name, memo)));
        };
        // Asked for in the body's menu, and the Markdown below in the resource box's. Either menu
        // must copy title, body and resource box together.
        trigger("Memo1", QStringLiteral("CopyArticleAsHtml"));
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->html(),
                 QStringLiteral("<h1>Tips &amp; more</h1>\n<h1>Start</h1>\n<ul>\n<li>one</li>\n"
                                "</ul>\n<p>See <a href=\"https://example.com\">"
                                "https://example.com</a></p>\n<section>\n<p>Bio</p>\n"
                                "</section>\n"));
        // The plain text keeps the "&" and the body's own marks as written, with an empty line
        // between title, body and resource box.
        QCOMPARE(data->text(),
                 QStringLiteral("Tips & more\n\n# Start\n- one\nSee https://example.com\n\nBio\n"));
        trigger("Memo2", QStringLiteral("CopyArticleAsMarkdown"));
        // Fetched again, because the second copy replaces the clipboard's content and the earlier
        // pointer must not be used after that.
        data = QGuiApplication::clipboard()->mimeData();
        // The HTML of the first copy must be gone, or a program that prefers HTML would paste the
        // older copy.
        QVERIFY(!data->hasHtml());
        QCOMPARE(data->text(), QStringLiteral("# Tips \\& more\n\n# Start\n\n- one\n\n"
                                              "See https://example.com\n\n---\n\nBio\n"));
    }

    void wordWrapFlagIsKeptOnEveryClose() {
        ProgramFolder folder;
        {
            // The block ends this editor's life before the next one is made, so the second finds
            // the flag through the settings and not in a control left over.
            TFrmTask editor(folder.store(), folder.settings());
            auto *memo1 = child<QPlainTextEdit>(editor, "Memo1");
            auto *memo2 = child<QPlainTextEdit>(editor, "Memo2");
            QVERIFY(!child<QCheckBox>(editor, "CheckBox2")->isChecked());
            // Without wrapping a line may run past the edge, so the horizontal bar is there. With
            // wrapping it has no use and is hidden, while the vertical bar stays in both modes.
            for (auto *memo : {memo1, memo2}) {
                QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
                QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
                QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            }
            QVERIFY(show(editor));
            QTest::mouseClick(child<QCheckBox>(editor, "CheckBox2"), Qt::LeftButton);
            for (auto *memo : {memo1, memo2}) {
                QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
                QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
                QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            }
            // Cancel throws away the article but not the flag: no Articles folder is made, and the
            // settings file still gets TaskEddit=1.
            QTest::mouseClick(child<QPushButton>(editor, "BitBtn2"), Qt::LeftButton);
            QCOMPARE(editor.result(), int(QDialog::Rejected));
        }
        QVERIFY(!QFileInfo::exists(folder.articles()));
        QVERIFY(folder.get("Config.cfg").contains("TaskEddit=1"));

        {
            TFrmTask editor(folder.store(), folder.settings());
            QVERIFY(child<QCheckBox>(editor, "CheckBox2")->isChecked());
            for (const char *name : {"Memo1", "Memo2"})
                QCOMPARE(child<QPlainTextEdit>(editor, name)->lineWrapMode(),
                         QPlainTextEdit::WidgetWidth);
            QVERIFY(show(editor));
            QTest::mouseClick(child<QCheckBox>(editor, "CheckBox2"), Qt::LeftButton);
            // The third way out besides OK and Cancel. It counts as a rejection and must write the
            // flag as well.
            QVERIFY(editor.close()); // the title bar's close box
            QCOMPARE(editor.result(), int(QDialog::Rejected));
        }
        QVERIFY(folder.get("Config.cfg").contains("TaskEddit=0"));
        QVERIFY(!QFileInfo::exists(folder.articles()));
    }

    void unwritableSettingsStillClose() {
        ProgramFolder folder;
        // A folder in the file's place makes the write fail whoever runs the test, where file
        // permissions would not stop root.
        QVERIFY(QDir().mkpath(folder.file("Config.cfg")));
        TFrmTask editor(folder.store(), folder.settings());
        QVERIFY(show(editor));
        const auto box = watchMessageBox();
        // Nothing was typed, so Escape asks no question, and the first box to appear is the one
        // about the settings.
        QTest::keyClick(child<QLineEdit>(editor, "Edit1"), Qt::Key_Escape);
        QVERIFY(box->seen);
        QCOMPARE(box->objectName, "ErrorBox");
        QCOMPARE(box->text, "Unable to write to " + folder.file("Config.cfg") + ".");
        // The error is shown, but it does not keep the editor open.
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Rejected));
    }

    void failedSaveKeepsEditorOpen_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("blocker"); // relative to the program folder
        QTest::addColumn<bool>("blockerIsFolder");
        QTest::addColumn<QString>("message"); // start of the error text; <key> filled in
        // With a file where the folder should be, the first write of a new article already fails.
        // Its key is made during the save, so the expected text has "<key>" until the editor can
        // be asked for it.
        QTest::newRow("Articles is a file")
            << false << "Articles" << false << "Unable to write to %1Articles/<key>.";
        QTest::newRow("body file is a folder") << true << "Articles/" + kKey + ".des" << true
                                               << "Cannot create file \"%1Articles/<key>.des\". ";
    }
    void failedSaveKeepsEditorOpen() {
        QFETCH(bool, existing);
        QFETCH(QString, blocker);
        QFETCH(bool, blockerIsFolder);
        QFETCH(QString, message);
        ProgramFolder folder;
        TFrmTask editor(folder.store(), folder.settings());
        if (existing) {
            folder.putArticle(kKey, "[Task]\r\nTitle=Kept\r\n", "old", "bio");
            editor.LoadArticle(kKey);
            // Done after loading, because LoadArticle needs the body file. The folder of the same
            // name then takes its place.
            QVERIFY(QFile::remove(folder.file(blocker)));
        }
        if (blockerIsFolder)
            QVERIFY(QDir().mkpath(folder.file(blocker)));
        else
            folder.put(blocker, "not a folder");

        QVERIFY(show(editor));
        child<QLineEdit>(editor, "Edit1")->setText("Kept");
        auto *memo1 = child<QPlainTextEdit>(editor, "Memo1");
        memo1->selectAll();
        QTest::keyClicks(memo1, "typed words");
        // The folder put where the body was is a change made outside: the writer replaces it.
        std::shared_ptr<const SeenBox> box = existing ? nullptr : watchMessageBox();
        // With an existing article two boxes follow each other: the question about the outside
        // change, then the error. The watcher for the error is set from inside the first, just
        // before Yes is clicked. Set any earlier, it would have caught the question.
        if (existing) {
            whenModal([&box](QWidget *question) {
                box = watchMessageBox();
                static_cast<QMessageBox *>(question)->button(QMessageBox::Yes)->click();
            });
        }
        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);

        // The pointer is still null if the question never came, so it is tested before it is used.
        QVERIFY(box && box->seen);
        QCOMPARE(box->objectName, "ErrorBox");
        QCOMPARE(box->icon, QMessageBox::Critical);
        // The new article has its key although the save failed. The editor keeps it for the next
        // attempt, which is why the same key is expected at the end.
        const QString key = editor.ArticleFileName();
        QVERIFY(!key.isEmpty());
        if (existing)
            QCOMPARE(key, kKey);
        const QString expected = message.arg(folder.path()).replace("<key>", key);
        QVERIFY2(box->text.startsWith(expected), qPrintable(box->text));
        QVERIFY(editor.isVisible());
        QCOMPARE(memo1->toPlainText(), "typed words");
        QCOMPARE(child<QLineEdit>(editor, "Edit1")->text(), "Kept");

        // With the obstacle gone, the next click has to save without any box: no watcher is set
        // for one.
        if (blockerIsFolder)
            QVERIFY(QDir(folder.file(blocker)).removeRecursively());
        else
            QVERIFY(QFile::remove(folder.file(blocker)));
        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);

        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.ArticleFileName(), key);
        // The retry writes to the same key, so the failed attempt does not leave a second article
        // behind.
        QCOMPARE(keys(folder), QStringList{key});
        QCOMPARE(QDir(folder.articles()).entryList(QDir::Files).size(), 3);
        QCOMPARE(folder.get("Articles/" + key + ".des"), "typed words");
        QCOMPARE(taskValue(folder, key, "WordCount"), "2");
    }

    void missingTextFileIsNotLoaded_data() {
        QTest::addColumn<QString>("missing");
        QTest::newRow("body") << ".des";
        QTest::newRow("resource box") << ".des2";
    }
    void missingTextFileIsNotLoaded() {
        QFETCH(QString, missing);
        ProgramFolder folder;
        folder.putArticle(kKey, "[Task]\r\nTitle=T\r\n", "body", "bio");
        const QString path = folder.articles() + kKey + missing;
        QVERIFY(QFile::remove(path));
        TFrmTask editor(folder.store(), folder.settings());
        // A missing text file is an error that names the file, not an empty text. Loaded as empty,
        // the article could be saved back that way.
        const QString error = messageOf([&] { editor.LoadArticle(kKey); });
        QVERIFY2(error.startsWith("Cannot open file \"" + path + "\". "), qPrintable(error));
    }

    void enterAndEscape_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result"); // -1: the editor stays open
        QTest::addColumn<QString>("memo1Text");
        QTest::newRow("Escape in body")
            << "Memo1" << int(Qt::Key_Escape) << int(QDialog::Rejected) << "ab";
        QTest::newRow("Escape in resource box")
            << "Memo2" << int(Qt::Key_Escape) << int(QDialog::Rejected) << "ab";
        // In a memo Enter belongs to the text: it adds a line, and the default button is not
        // pressed.
        QTest::newRow("Enter in body") << "Memo1" << int(Qt::Key_Return) << -1 << "ab\n";
        QTest::newRow("Enter in title")
            << "Edit1" << int(Qt::Key_Return) << int(QDialog::Accepted) << "ab";
        // Key_Enter is the one on the keypad and Key_Return the main one, so the rows cover both.
        // On a check box it saves and does not switch the box.
        QTest::newRow("Enter on check box")
            << "CheckBox1" << int(Qt::Key_Enter) << int(QDialog::Accepted) << "ab";
        QTest::newRow("Escape in keywords")
            << "Edit3" << int(Qt::Key_Escape) << int(QDialog::Rejected) << "ab";
    }
    void enterAndEscape() {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(QString, memo1Text);
        ProgramFolder folder;
        TFrmTask editor(folder.store(), folder.settings());
        QVERIFY(show(editor));
        child<QLineEdit>(editor, "Edit1")->setText("Title");
        auto *memo1 = child<QPlainTextEdit>(editor, "Memo1");
        QTest::keyClicks(memo1, "ab");
        QWidget *widget = child<QWidget>(editor, qPrintable(target));
        widget->setFocus();
        // Escaping from typed text asks first; Yes throws it away.
        const auto question =
            result == QDialog::Rejected ? watchMessageBox(QMessageBox::Yes) : nullptr;
        QTest::keyClick(widget, Qt::Key(key));

        if (question)
            QCOMPARE(question->text, QStringLiteral("Discard the changes to this article?"));
        // -1 is no result a dialog gives here. It stands for "still open", in which case result()
        // is not looked at.
        QCOMPARE(editor.isVisible(), result == -1);
        if (result != -1)
            QCOMPARE(editor.result(), result);
        QCOMPARE(memo1->toPlainText(), memo1Text);
        // A rejected editor leaves no Articles folder, and neither does one that is still open.
        QCOMPARE(QFileInfo::exists(folder.articles()), result == QDialog::Accepted);
    }

    // Ctrl+S and Ctrl+Enter do what OK does, from any field: the same check of the title, the
    // same save.
    void saveFromTheKeyboard_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("Ctrl+S in the body") << "Memo1" << int(Qt::Key_S) << "Title";
        QTest::newRow("Ctrl+Enter in the body") << "Memo1" << int(Qt::Key_Return) << "Title";
        QTest::newRow("Ctrl+Enter (keypad) in the resource box")
            << "Memo2" << int(Qt::Key_Enter) << "Title";
        QTest::newRow("Ctrl+S in the keywords") << "Edit3" << int(Qt::Key_S) << "Title";
        // The shortcut must not get round the check of the title.
        QTest::newRow("Ctrl+S without a title") << "Memo1" << int(Qt::Key_S) << "";
    }
    void saveFromTheKeyboard() {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(QString, title);
        ProgramFolder folder;
        TFrmTask editor(folder.store(), folder.settings());
        QVERIFY(show(editor));
        child<QLineEdit>(editor, "Edit1")->setText(title);
        auto *memo1 = child<QPlainTextEdit>(editor, "Memo1");
        QTest::keyClicks(memo1, "ab");
        QWidget *widget = child<QWidget>(editor, qPrintable(target));
        widget->setFocus();
        // A watcher is set only where the box is expected. The other rows must save without one.
        const auto box = title.isEmpty() ? watchMessageBox() : nullptr;
        QTest::keyClick(widget, Qt::Key(key), Qt::ControlModifier);

        if (box) {
            QVERIFY(box->seen);
            QCOMPARE(box->text, QStringLiteral("Please, enter a task title!"));
            QVERIFY(editor.isVisible());
            QVERIFY(!QFileInfo::exists(folder.articles()));
            return;
        }
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // Read back through the store, so the shortcut has to have written a complete article and
        // not merely closed the editor.
        const ArticleRecord saved = folder.store().ReadArticle(editor.ArticleFileName());
        QCOMPARE(saved.title, title);
        QCOMPARE(saved.body, QStringLiteral("ab"));
    }

    // Alt with a letter that nothing takes types nothing into a memo: a writer reaching for a
    // button's mnemonic out of habit must not change the article.
    void altLettersTypeNothing_data() {
        QTest::addColumn<QString>("memo");
        QTest::newRow("body") << "Memo1";
        QTest::newRow("resource box") << "Memo2";
    }
    void altLettersTypeNothing() {
        QFETCH(QString, memo);
        ProgramFolder folder;
        TFrmTask editor(folder.store(), folder.settings());
        QVERIFY(show(editor));
        auto *target = child<QPlainTextEdit>(editor, qPrintable(memo));
        target->setFocus();
        QTest::keyClicks(target, "ab");
        // Four letters with Alt, then one with Alt and Shift, as the modifiers may come together.
        QTest::keyClicks(target, "save", Qt::AltModifier);
        QTest::keyClick(target, Qt::Key_O, Qt::AltModifier | Qt::ShiftModifier);
        // A plain letter afterwards shows that the memo still has the focus and takes keys. The
        // "abc" below then means that only the letters with Alt were dropped.
        QTest::keyClicks(target, "c");
        QCOMPARE(MemoText(target), QStringLiteral("abc"));
        QVERIFY(editor.isVisible());
    }

    void tabOrder() {
        ProgramFolder folder;
        TFrmTask editor(folder.store(), folder.settings());
        QVERIFY(show(editor));
        child<QLineEdit>(editor, "Edit1")->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Nine steps visit nine controls, and the tenth name is the first one again, so the list
        // also shows that the order closes into a ring.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // The memos are part of the order, so Tab leaves them and does not type a tab character.
        // The resource box comes before the body.
        QCOMPARE(visited, QStringList({"Edit1", "CheckBox1", "Edit2", "Edit3", "CheckBox2", "Memo2",
                                       "Memo1", "BitBtn1", "BitBtn2", "Edit1"}));
    }

    void windowAndAccessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("title") << "Edit1"
                               << "Title";
        QTest::newRow("completed") << "CheckBox1"
                                   << "Completed";
        QTest::newRow("niche") << "Edit2"
                               << "Niche";
        QTest::newRow("keywords") << "Edit3"
                                  << "Keyword/Phrases";
        QTest::newRow("word wrap") << "CheckBox2"
                                   << "WordWrap";
        QTest::newRow("resource box") << "Memo2"
                                      << "Author Resource Box";
        QTest::newRow("body") << "Memo1"
                              << "Article Body";
        QTest::newRow("ok") << "BitBtn1"
                            << "OK";
        QTest::newRow("cancel") << "BitBtn2"
                                << "Cancel";
    }
    void windowAndAccessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        ProgramFolder folder;
        TFrmTask editor(folder.store(), folder.settings());
        QVERIFY(show(editor));
        QCOMPARE(editor.windowTitle(), "Article Properties");
        QCOMPARE(editor.size(), QSize(647, 470));
        // Equal limits mean the window cannot be resized.
        QCOMPARE(editor.minimumSize(), editor.maximumSize());
        // The default button is what lets Enter in a one-line field or on a check box save the
        // article, as enterAndEscape expects.
        QVERIFY(child<QPushButton>(editor, "BitBtn1")->isDefault());
        QAccessibleInterface *ai =
            QAccessible::queryAccessibleInterface(child<QWidget>(editor, qPrintable(control)));
        QVERIFY(ai);
        // A line edit or memo has no caption of its own, so its name has to be given by the
        // editor. Without one a screen reader could read out the content but not say which field
        // it is.
        QCOMPARE(ai->text(QAccessible::Name), name);
    }

    void link3OpensItsAddress() {
        ProgramFolder folder;
        // Made before the click, since its list of addresses is what shows where the click led.
        const OpenedUrls opened;
        TFrmTask editor(folder.store(), folder.settings());
        QLabel *link = child<QLabel>(editor, "Link3");
        QCOMPARE(link->parentWidget(), child<QWidget>(editor, "Panel1"));
        QCOMPARE(link->pos(), QPoint(16, 28));
        // The text the label has until SetLink3Url's caller puts its own in.
        QCOMPARE(link->text(), "Link One, Font, Color, Position will be set by master app");
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

        // As the main window hands the link over before showing the editor.
        link->setText("Visit the example site for more");
        QFont font = link->font();
        font.setPointSize(14);
        link->setFont(font);
        link->move(120, 6);
        editor.SetLink3Url("https://example.com/penwisp");
        QVERIFY(show(editor));
        // Showing the editor must not put the label back to the place it was given when it was
        // built.
        QCOMPARE(link->pos(), QPoint(120, 6));
        // The label has to grow with its new text and larger font. At its old width the end of the
        // text would be cut off.
        QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->text()));

        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened.urls, QList<QUrl>{QUrl("https://example.com/penwisp")});
        // Following the link leaves the editor open, with whatever has been typed.
        QVERIFY(editor.isVisible());
    }
};

// Makes the application object the widgets need and runs the slots. The .moc has to be included
// after the class, because a class with Q_OBJECT declared in a .cpp gets its generated code that
// way.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
