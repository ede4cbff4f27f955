// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing a writer does is lost: ticks are kept the moment they are set, a delete can be
// taken back, unsaved text is guarded and kept as a draft through a crash or a session's end,
// and one program per folder keeps two from overwriting each other.

#include "ArticleFixture.h"
#include "WidgetFixture.h"

#include "Drafts.h"
#include "MemoText.h"
#include "SessionEnd.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "UFrmMain.h"
#include "UFrmTask.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSystemTrayIcon>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kHoldLock[] = "--hold-lock";

// A main window for the folder, with an unbranded program file beside it.
std::unique_ptr<TFrmMain> Window(const ProgramFolder &folder) {
    folder.put("penwisp", "\x7f"
                          "ELF without a block");
    auto w = std::make_unique<TFrmMain>(folder.file("penwisp"));
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("the window was not shown");
    return w;
}

bool Stored(const ProgramFolder &folder, const QString &key) {
    return folder.store().ReadListFields(key).completed;
}

void SelectRow(TFrmMain &w, int row, int column = ArticleListModel::TitleColumn) {
    auto *list = child<QTreeView>(w, "TodoList");
    list->selectionModel()->setCurrentIndex(list->model()->index(row, column),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
}

QString TrashInfo(const QString &name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/info/" +
           name + ".trashinfo";
}

// The child process of the stale-lock test: takes the folder's lock, says so, and waits to
// be killed, which leaves the lock file behind.
[[noreturn]] void HoldLock(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const SingleInstance instance(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::printf("%s\n", instance.isPrimary() ? "primary"
                        : instance.refusal() ? "refused"
                                             : "second");
    std::fflush(stdout);
    if (instance.isPrimary())
        app.exec();
    std::_Exit(0);
}

} // namespace

class TestNothingLost : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { cancelModalWatchers(); }

    // Space ticks the current row and the task file holds it at once; untouched articles stay
    // byte for byte.
    void tickIsWrittenAtOnce() {
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        PutArticle(folder, "b.tsk", "Banana");
        const QByteArray untouched = folder.get("Articles/b.tsk");
        auto w = Window(folder);
        auto *list = child<QTreeView>(*w, "TodoList");
        SelectRow(*w, 0);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(Stored(folder, "a.tsk"));
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(!Stored(folder, "a.tsk"));
        QCOMPARE(folder.get("Articles/b.tsk"), untouched);
    }

    // A tick that cannot be written is shown as an error and goes back to the stored state.
    void failedTickGoesBack_data() {
        QTest::addColumn<bool>("folderInstead"); // else the disk is full
        QTest::newRow("disk full") << false;
        QTest::newRow("task file replaced by a folder") << true;
    }
    void failedTickGoesBack() {
        QFETCH(bool, folderInstead);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        const QByteArray before = folder.get("Articles/a.tsk");
        auto w = Window(folder);
        SelectRow(*w, 0);
        const QString task = folder.articles() + "a.tsk";
        if (folderInstead)
            QVERIFY(QFile::remove(task) && QDir().mkdir(task));
        const auto error = watchMessageBox();
        {
            const FileSizeLimit full(folderInstead ? RLIM_INFINITY : 16);
            QTest::keyClick(child<QTreeView>(*w, "TodoList"), Qt::Key_Space);
        }
        QCOMPARE(error->objectName, QStringLiteral("ErrorBox"));
        QCOMPARE(error->text, "Unable to write to " + task + ".");
        QCOMPARE(listModel(*w)->rows()[0].completed, false);
        QCOMPARE(listModel(*w)->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        if (folderInstead)
            QVERIFY(QFileInfo(task).isDir());
        else
            QCOMPARE(folder.get("Articles/a.tsk"), before);
    }

    // The write-back before New writes only rows whose tick the program changed: a stale list
    // never undoes another program's tick, and an untouched file is not rewritten.
    void writeBackLeavesOtherProgramsTicks() {
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        PutArticle(folder, "b.tsk", "Banana");
        auto w = Window(folder);
        folder.put("Articles/b.tsk", TaskFile("Banana", true)); // another program ticks it
        const QByteArray a = folder.get("Articles/a.tsk");
        whenModal([](QWidget *editor) { static_cast<QDialog *>(editor)->reject(); });
        child<QAction>(*w, "NewTask1")->trigger();
        QVERIFY(Stored(folder, "b.tsk"));
        QCOMPARE(folder.get("Articles/a.tsk"), a);
        QCOMPARE(listModel(*w)->rows()[1].completed, true); // the rebuild shows it
    }

    // After a delete the window says which article went; Undo, by button or Ctrl+Z, brings
    // back all three files with their tick and clears their trash entries.
    void deleteCanBeTakenBack_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Undo button") << false;
        QTest::newRow("Ctrl+Z") << true;
    }
    void deleteCanBeTakenBack() {
        QFETCH(bool, byKey);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple", true);
        PutArticle(folder, "b.tsk", "Banana");
        const auto before = snapshot(folder.articles());
        auto w = Window(folder);
        auto *bar = child<QWidget>(*w, "MessageBar1");
        QVERIFY(!bar->isVisible());
        SelectRow(*w, 0);
        QTest::keyClick(child<QTreeView>(*w, "TodoList"), Qt::Key_Delete);
        QCOMPARE(listModel(*w)->rowCount(), 1);
        QVERIFY(bar->isVisible());
        QCOMPARE(child<QLabel>(*w, "MessageText1")->text(),
                 QStringLiteral("Moved \u201CApple\u201D to the trash."));
        QVERIFY(QFileInfo::exists(TrashInfo("a.tsk")));

        if (byKey)
            QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        else
            QTest::mouseClick(child<QPushButton>(*w, "UndoButton1"), Qt::LeftButton);
        QCOMPARE(snapshot(folder.articles()), before);
        QCOMPARE(Column(*w), QStringList({"Apple", "Banana"}));
        QCOMPARE(listModel(*w)->rows()[0].completed, true);
        QVERIFY(!bar->isVisible());
        for (const char *suffix : {"", ".des", ".des2"})
            QVERIFY(!QFileInfo::exists(TrashInfo(QStringLiteral("a.tsk") + suffix)));
    }

    // The offer lasts until the next command.
    void nextCommandEndsTheOffer() {
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        PutArticle(folder, "b.tsk", "Banana");
        auto w = Window(folder);
        SelectRow(*w, 0);
        child<QAction>(*w, "DeleteTask1")->trigger();
        QVERIFY(child<QAction>(*w, "Undo1")->isEnabled());
        child<QAction>(*w, "HideCompletedTasks1")->trigger();
        QVERIFY(!child<QWidget>(*w, "MessageBar1")->isVisible());
        QVERIFY(!child<QAction>(*w, "Undo1")->isEnabled());
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Column(*w), QStringList({"Banana"}));
    }

    // Where no trash takes the files the window asks first, No the default; Yes removes them
    // and says so, with no Undo, and No leaves them.
    void deleteWithoutTrashSaysSo_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void deleteWithoutTrashSaysSo() {
        QFETCH(bool, yes);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString trash = data + "/Trash";
        QVERIFY(QDir(trash).removeRecursively());
        {
            QFile blocker(trash);
            QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file, not a trash
        }
        const auto restoreTrash = qScopeGuard([&] { QFile::remove(trash); });
        auto w = Window(folder);
        SelectRow(*w, 0);
        const auto question = watchMessageBox(yes ? QMessageBox::Yes : QMessageBox::No);
        child<QAction>(*w, "DeleteTask1")->trigger();
        QCOMPARE(question->text, QStringLiteral("\u201CApple\u201D cannot be moved to the trash. "
                                                "Delete it permanently?"));
        QCOMPARE(question->defaultButton, QStringLiteral("&No"));
        QCOMPARE(QFileInfo::exists(folder.articles() + "a.tsk"), !yes);
        QCOMPARE(Column(*w), yes ? QStringList() : QStringList({"Apple"}));
        if (yes)
            QCOMPARE(child<QLabel>(*w, "MessageText1")->text(),
                     QStringLiteral("Deleted \u201CApple\u201D."));
        QCOMPARE(child<QWidget>(*w, "MessageBar1")->isVisible(), yes);
        QVERIFY(!child<QWidget>(*w, "UndoButton1")->isVisible());
        QVERIFY(!child<QAction>(*w, "Undo1")->isEnabled());
    }

    // Hovering moves the current row and keeps the column; Space ticks the current row and
    // typed letters find a title, whichever column is current.
    void keyboardFollowsTheHoveredRow() {
        ProgramFolder folder;
        PutArticle(folder, "1.tsk", "Apple");
        PutArticle(folder, "2.tsk", "Banana");
        PutArticle(folder, "3.tsk", "Cherry");
        auto w = Window(folder);
        auto *list = child<QTreeView>(*w, "TodoList");
        SelectRow(*w, 0, ArticleListModel::NicheColumn);
        const QRect second = list->visualRect(list->model()->index(1, 1));
        QMouseEvent move(QEvent::MouseMove, second.center(),
                         list->viewport()->mapToGlobal(second.center()), Qt::NoButton, {}, {});
        QApplication::sendEvent(list->viewport(), &move);
        QTRY_COMPARE(list->currentIndex().row(), 1);
        QCOMPARE(list->currentIndex().column(), int(ArticleListModel::NicheColumn));
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(Stored(folder, "2.tsk"));
        QTest::keyClicks(list, "ch");
        QCOMPARE(list->currentIndex().row(), 2);
        QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), 2);
    }

    // A space typed while a title is being found goes on with the title; once the typing
    // has paused, Space ticks again.
    void spaceInATypedTitleTicksNothing() {
        ProgramFolder folder;
        PutArticle(folder, "1.tsk", "Home");
        PutArticle(folder, "2.tsk", "Home office desks");
        PutArticle(folder, "3.tsk", "Zebra");
        auto w = Window(folder);
        auto *list = child<QTreeView>(*w, "TodoList");
        QTest::keyClicks(list, "home office");
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Home office desks"));
        for (const char *key : {"1.tsk", "2.tsk", "3.tsk"})
            QVERIFY2(!Stored(folder, key), key);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(Stored(folder, "2.tsk"));
    }

    // Ctrl+Z, or the bar's Undo where the ticked article left a list hiding completed ones,
    // sets the last tick back and writes it; a tick ends the offer of an earlier delete.
    void tickCanBeTakenBack_data() {
        QTest::addColumn<bool>("hideCompleted");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("deleteFirst");
        QTest::newRow("tick, shown") << false << false << false;
        QTest::newRow("untick, shown") << false << true << false;
        QTest::newRow("tick after a delete") << false << false << true;
        QTest::newRow("tick, hidden") << true << false << false;
    }
    void tickCanBeTakenBack() {
        QFETCH(bool, hideCompleted);
        QFETCH(bool, ticked);
        QFETCH(bool, deleteFirst);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple", ticked);
        PutArticle(folder, "b.tsk", "Banana");
        PutArticle(folder, "c.tsk", "Cherry");
        auto w = Window(folder);
        auto *list = child<QTreeView>(*w, "TodoList");
        auto *bar = child<QWidget>(*w, "MessageBar1");
        auto *undo = child<QAction>(*w, "Undo1");
        if (hideCompleted)
            child<QAction>(*w, "HideCompletedTasks1")->trigger();
        if (deleteFirst) {
            SelectRow(*w, 2);
            QTest::keyClick(list, Qt::Key_Delete);
            QVERIFY(bar->isVisible());
        }
        SelectRow(*w, 0);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(Stored(folder, "a.tsk"), !ticked);
        QVERIFY(undo->isEnabled());
        if (hideCompleted) {
            QTRY_COMPARE(Column(*w), QStringList({"Banana", "Cherry"}));
            QVERIFY(bar->isVisible());
            QCOMPARE(child<QLabel>(*w, "MessageText1")->text(),
                     QStringLiteral("Marked \u201CApple\u201D as completed."));
            QTest::mouseClick(child<QPushButton>(*w, "UndoButton1"), Qt::LeftButton);
        } else {
            QVERIFY(!bar->isVisible()); // the delete's line no longer says what Undo does
            QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(Stored(folder, "a.tsk"), ticked);
        QCOMPARE(listModel(*w)->rows()[0].title, QStringLiteral("Apple"));
        QCOMPARE(listModel(*w)->rows()[0].completed, ticked);
        QCOMPARE(list->selectionModel()->selectedRows(1).value(0).data().toString(),
                 QStringLiteral("Apple"));
        QVERIFY(!undo->isEnabled());
        QCOMPARE(Column(*w).size(), deleteFirst ? 2 : 3); // the delete stays done
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Stored(folder, "a.tsk"), ticked);
    }

    // However a row becomes current, it is the selected row, and Space, Edit and Delete act
    // on it alone.
    void currentRowIsTheSelectedRow_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start-up") << "start"
                                  << "Apple";
        QTest::newRow("Ctrl+Down") << "ctrl-down"
                                   << "Banana";
        QTest::newRow("Ctrl+Space") << "ctrl-space"
                                    << "Banana";
        QTest::newRow("Ctrl+click") << "ctrl-click"
                                    << "Banana";
        QTest::newRow("ticked row leaves the list") << "hidden"
                                                    << "Banana";
    }
    void currentRowIsTheSelectedRow() {
        QFETCH(QString, way);
        QFETCH(QString, expected);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        PutArticle(folder, "b.tsk", "Banana");
        PutArticle(folder, "c.tsk", "Cherry");
        auto w = Window(folder);
        auto *list = child<QTreeView>(*w, "TodoList");
        if (way == "ctrl-down") {
            SelectRow(*w, 0);
            QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
        } else if (way == "ctrl-space") {
            SelectRow(*w, 1);
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        } else if (way == "ctrl-click") {
            SelectRow(*w, 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualRect(list->model()->index(1, 1)).center());
        } else if (way == "hidden") {
            child<QAction>(*w, "HideCompletedTasks1")->trigger();
            SelectRow(*w, 0);
            QTest::keyClick(list, Qt::Key_Space);
            QTRY_COMPARE(listModel(*w)->rowCount(), 2);
        }
        QCOMPARE(list->currentIndex().siblingAtColumn(1).data().toString(), expected);
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list->selectionModel()->selectedRows()[0].row(), list->currentIndex().row());
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(child<QLabel>(*w, "MessageText1")->text(),
                 QStringLiteral("Moved \u201C%1\u201D to the trash.").arg(expected));
    }

    // After OK the saved article is the current and selected row, in sight, however far down
    // the rebuilt list puts it.
    void savedArticleIsCurrentAfterOk() {
        ProgramFolder folder;
        for (int i = 0; i < 80; ++i)
            PutArticle(folder, QStringLiteral("%1.tsk").arg(i, 2, 10, QLatin1Char('0')),
                       QStringLiteral("Article %1").arg(i));
        auto w = Window(folder);
        auto *list = child<QTreeView>(*w, "TodoList");
        SelectRow(*w, 0);
        QString savedKey;
        whenModal([&](QWidget *dialog) {
            QTest::keyClicks(child<QLineEdit>(*dialog, "Edit1"), " revised");
            QTest::mouseClick(child<QPushButton>(*dialog, "BitBtn1"), Qt::LeftButton);
            savedKey = static_cast<TFrmTask *>(dialog)->ArticleFileName();
        });
        list->setCurrentIndex(list->model()->index(70, 1));
        child<QAction>(*w, "EditTask1")->trigger();
        QCOMPARE(savedKey, QStringLiteral("70.tsk"));
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Article 70 revised"));
        QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), list->currentIndex().row());
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));

        // A new article too, wherever its key puts it.
        SelectRow(*w, 0);
        whenModal([&](QWidget *dialog) {
            QTest::keyClicks(child<QLineEdit>(*dialog, "Edit1"), "Brand new");
            QTest::mouseClick(child<QPushButton>(*dialog, "BitBtn1"), Qt::LeftButton);
            savedKey = static_cast<TFrmTask *>(dialog)->ArticleFileName();
        });
        child<QAction>(*w, "NewTask1")->trigger();
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Brand new"));
        QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), list->currentIndex().row());
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    }

    // After a dialog or a menu command the keyboard is in the list again.
    void focusReturnsToTheList() {
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        auto w = Window(folder);
        auto *list = child<QTreeView>(*w, "TodoList");
        QCOMPARE(w->focusWidget(), list); // from the start
        list->clearFocus();
        whenModal([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
        child<QAction>(*w, "Summary1")->trigger();
        QCOMPARE(w->focusWidget(), list);
    }

    // Closing an editor with changes asks before throwing them away; without changes it
    // closes at once.
    void discardQuestion_data() {
        QTest::addColumn<QString>("change"); // which field is changed, or "none"
        QTest::addColumn<QString>("close");  // cancel, escape or box
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("no change, Cancel") << "none"
                                           << "cancel" << false;
        QTest::newRow("title, Escape, No") << "title"
                                           << "escape" << false;
        QTest::newRow("completed, Cancel, Yes") << "completed"
                                                << "cancel" << true;
        QTest::newRow("body, close box, No") << "body"
                                             << "box" << false;
        QTest::newRow("resource box, Escape, Yes") << "box"
                                                   << "escape" << true;
    }
    void discardQuestion() {
        QFETCH(QString, change);
        QFETCH(QString, close);
        QFETCH(bool, answerYes);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        const auto before = snapshot(folder.articles());
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle("a.tsk");
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        if (change == "title")
            QTest::keyClicks(child<QLineEdit>(editor, "Edit1"), " pie");
        else if (change == "completed")
            child<QCheckBox>(editor, "CheckBox1")->click();
        else if (change == "body")
            child<QPlainTextEdit>(editor, "Memo1")->appendPlainText("An hour of work.");
        else if (change == "box")
            child<QPlainTextEdit>(editor, "Memo2")->appendPlainText("More about me.");
        child<QLineEdit>(editor, "Edit2")->setFocus(); // Escape reaches the dialog from here

        const auto question = watchMessageBox(answerYes ? QMessageBox::Yes : QMessageBox::No);
        if (close == "cancel")
            QTest::mouseClick(child<QPushButton>(editor, "BitBtn2"), Qt::LeftButton);
        else if (close == "escape")
            QTest::keyClick(&editor, Qt::Key_Escape);
        else
            editor.close();
        const bool asked = change != "none";
        QCOMPARE(question->text,
                 asked ? QStringLiteral("Discard the changes to this article?") : QString());
        if (asked)
            QCOMPARE(question->defaultButton, QStringLiteral("&No"));
        QCOMPARE(editor.isVisible(), asked && !answerYes);
        if (editor.isVisible())
            QCOMPARE(child<QLineEdit>(editor, "Edit1")->text(),
                     change == "title" ? "Apple pie" : "Apple");
        QCOMPARE(snapshot(folder.articles()), before);
    }

    // Typing is kept as a draft a moment after it stops, outside the Articles folder; OK
    // removes it, and so does a confirmed discard.
    void draftFollowsTheEditor_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("OK") << true;
        QTest::newRow("discarded") << false;
    }
    void draftFollowsTheEditor() {
        QFETCH(bool, save);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        const DraftStore drafts(folder.path());
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle("a.tsk");
        editor.KeepDrafts(drafts);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const auto articles = snapshot(folder.articles());
        auto *body = child<QPlainTextEdit>(editor, "Memo1");
        body->moveCursor(QTextCursor::End);
        QTest::keyClicks(body, " and more");
        QVERIFY(drafts.List().empty()); // never on the keystroke itself
        QTRY_COMPARE_WITH_TIMEOUT(int(drafts.List().size()), 1, 6000);
        const Draft draft = drafts.List().front();
        QCOMPARE(draft.record.key, QStringLiteral("a.tsk"));
        QCOMPARE(draft.record.body, QStringLiteral("Body of Apple and more"));
        QCOMPARE(snapshot(folder.articles()), articles);
        QVERIFY(QFileInfo(DraftStore::DraftsFolder()).isDir());

        if (save) {
            QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);
            QCOMPARE(folder.store().ReadArticle("a.tsk").body, draft.record.body);
        } else {
            watchMessageBox(QMessageBox::Yes);
            editor.reject();
        }
        QVERIFY(!editor.isVisible());
        QVERIFY(drafts.List().empty());
    }

    // At start, each draft of the folder is offered: Restore opens it (OK saves over its
    // article), Discard drops it. The question quotes the start of a long title; the editor
    // gets the whole.
    void draftsAreOfferedAtStart_data() {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("Restore") << true << "Apple pie"
                                 << "Apple pie";
        QTest::newRow("Discard") << false << "Apple pie"
                                 << "Apple pie";
        const QString start = "Apple pie " + QString(190, 'p');
        QTest::newRow("Restore, a long title")
            << true << start + QString(1 << 20, 'x') << start + QChar(0x2026);
    }
    void draftsAreOfferedAtStart() {
        QFETCH(bool, restore);
        QFETCH(QString, title);
        QFETCH(QString, quoted);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        const QByteArray stored = folder.get("Articles/a.tsk.des");
        ArticleRecord record = folder.store().ReadArticle("a.tsk");
        record.title = title;
        record.body = "Typed before the crash";
        DraftStore(folder.path()).Write(record);
        DraftStore(folder.path() + "other/").Write(record); // another folder's: not offered

        QString offer, editorTitle;
        whenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            offer = box->text();
            if (restore) {
                whenModal([&](QWidget *editor) {
                    editorTitle = child<QLineEdit>(*editor, "Edit1")->text();
                    QTest::mouseClick(child<QPushButton>(*editor, "BitBtn1"), Qt::LeftButton);
                });
            }
            for (QAbstractButton *b : box->buttons())
                if (b->text() == (restore ? "Restore" : "Discard"))
                    b->click();
        });
        auto w = Window(folder);
        QTRY_VERIFY(!offer.isEmpty());
        QVERIFY2(QRegularExpression("^An unsaved draft of \u201C" +
                                    QRegularExpression::escape(quoted) +
                                    "\u201D from \\d{1,2} \\w{3} \\d{4} \\d\\d:\\d\\d was "
                                    "found\\. Restore it\\?$")
                     .match(offer)
                     .hasMatch(),
                 qPrintable(offer.left(1000)));
        if (restore) {
            QTRY_COMPARE(editorTitle, title);
            QTRY_COMPARE(folder.store().ReadArticle("a.tsk").body,
                         QStringLiteral("Typed before the crash"));
            QCOMPARE(Column(*w), QStringList{title});
        } else {
            QCOMPARE(folder.get("Articles/a.tsk.des"), stored);
        }
        QTRY_VERIFY(DraftStore(folder.path()).List().empty());
        QCOMPARE(DraftStore(folder.path() + "other/").List().size(), size_t(1));
    }

    // OK does not silently replace an article another program wrote after it was opened.
    void changedOutsideIsNotOverwritten_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("keep theirs") << false;
        QTest::newRow("replace") << true;
    }
    void changedOutsideIsNotOverwritten() {
        QFETCH(bool, replace);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle("a.tsk");
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::keyClicks(child<QLineEdit>(editor, "Edit1"), " mine");
        folder.put("Articles/a.tsk.des", "Their newer body"); // a sync tool, say
        const auto question = watchMessageBox(replace ? QMessageBox::Yes : QMessageBox::No);
        QTest::mouseClick(child<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(question->text,
                 QStringLiteral("This article was changed outside Penwisp after you "
                                "opened it. Replace it with your version?"));
        QCOMPARE(editor.isVisible(), !replace);
        QCOMPARE(folder.store().ReadArticle("a.tsk").title,
                 replace ? QStringLiteral("Apple mine") : QStringLiteral("Apple"));
        QCOMPARE(folder.get("Articles/a.tsk.des"),
                 replace ? QByteArray("Body of Apple") : QByteArray("Their newer body"));
    }

    // With no place for drafts the editor says so once in its status bar, never in a box at
    // every pause, and a log-off's quit question asks before losing the changes, No first.
    void noPlaceForDraftsIsSaidOnce() {
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        const QStringList places{DraftStore::DraftsFolder(), folder.path() + "Drafts"};
        for (const QString &place : places) {
            QDir(place).removeRecursively();
            QVERIFY(QDir().mkpath(QFileInfo(place).path()));
            QFile blocker(place);
            QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder goes
        }
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
            for (const QString &place : places)
                QFile::remove(place);
        });
        auto w = Window(folder);
        std::shared_ptr<const SeenBox> question;
        bool quit = true;
        whenModal([&](QWidget *dialog) {
            auto *editor = static_cast<TFrmTask *>(dialog);
            auto *body = child<QPlainTextEdit>(*editor, "Memo1");
            const auto error = watchMessageBox();
            QTest::keyClicks(body, "An hour of work");
            auto *note = child<QLabel>(*editor, "DraftNote");
            QTRY_VERIFY_WITH_TIMEOUT(note->isVisible(), 6000);
            QCOMPARE(note->text(), QStringLiteral("Unsaved changes are not being kept as a draft"));
            QTest::keyClicks(body, " and more");
            QTest::qWait(2500); // a second pause in typing
            QVERIFY(!error->seen);
            cancelModalWatchers(); // the error box's watcher, unused
            question = watchMessageBox(QMessageBox::No);
            quit = w->PrepareSessionEnd(true);
            watchMessageBox(QMessageBox::Yes); // discard the changes
            editor->reject();
        });
        child<QAction>(*w, "NewTask1")->trigger();
        QVERIFY(question && question->seen);
        QVERIFY2(question->text.contains(QStringLiteral("cannot be kept as a draft")),
                 qPrintable(question->text));
        QCOMPARE(question->defaultButton, QStringLiteral("&No"));
        QVERIFY(!quit);
    }

    // A question about a draft closed without an answer keeps that draft, and a session that
    // ends while it is asked stops the offers and keeps every draft not answered.
    void unansweredDraftsStay_data() {
        QTest::addColumn<bool>("sessionEnds");
        QTest::newRow("closed without an answer") << false;
        QTest::newRow("the session ends") << true;
    }
    void unansweredDraftsStay() {
        QFETCH(bool, sessionEnds);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        PutArticle(folder, "b.tsk", "Banana");
        for (const char *key : {"a.tsk", "b.tsk"}) {
            ArticleRecord record = folder.store().ReadArticle(key);
            record.body = "Typed before the crash";
            DraftStore(folder.path()).Write(record);
        }
        int offers = 0;
        std::function<void(QWidget *)> answer = [&](QWidget *box) {
            ++offers;
            if (offers < 2)
                whenModal(answer); // a second offer is counted, never waited on
            if (sessionEnds)
                qobject_cast<TFrmMain *>(box->parentWidget())->EndSession();
            else
                static_cast<QDialog *>(box)->reject();
        };
        whenModal(answer);
        auto w = Window(folder);
        QTRY_COMPARE(offers, sessionEnds ? 1 : 2);
        QTest::qWait(50);
        QCOMPARE(offers, sessionEnds ? 1 : 2);
        QCOMPARE(DraftStore(folder.path()).List().size(), size_t(2));
    }

    // SIGTERM ends the program as a session end without questions: the open editor's text is
    // kept as a draft, and the window closes. A draft still being written from the last pause
    // in typing is finished first, and the newer text kept over it.
    void terminationKeepsTheDraft_data() {
        QTest::addColumn<bool>("writing");
        QTest::newRow("typing") << false;
        QTest::newRow("a draft being written") << true;
    }
    void terminationKeepsTheDraft() {
        QFETCH(bool, writing);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        const TerminationSignals termination;
        auto w = Window(folder);
        connect(&termination, &TerminationSignals::terminationRequested, w.get(),
                &TFrmMain::EndSession);
        QSignalSpy closed(w.get(), &TFrmMain::closed);
        // Long enough that its draft is still being written when the signal comes.
        QString body = QStringLiteral("An hour of work");
        for (int line = 0; writing && line < 40000; ++line)
            body += QStringLiteral("\nA line of the long article typed before the signal came");
        whenModal([&](QWidget *dialog) {
            auto *editor = static_cast<TFrmTask *>(dialog);
            QTest::keyClicks(child<QLineEdit>(*editor, "Edit1"), "Unsaved title");
            auto *memo = child<QPlainTextEdit>(*editor, "Memo1");
            QTest::keyClicks(memo, "An hour of work");
            if (writing) {
                SetMemoText(memo, body);
                editor->KeepDraftAfterPause();
                memo->moveCursor(QTextCursor::End);
                QTest::keyClicks(memo, " and more");
            }
            ::raise(SIGTERM);
        });
        child<QAction>(*w, "NewTask1")->trigger();
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!w->isVisible());
        QVERIFY(!child<QSystemTrayIcon>(*w, "TrayIcon")->isVisible());
        const std::vector<Draft> drafts = DraftStore(folder.path()).List();
        QCOMPARE(drafts.size(), size_t(1));
        QCOMPARE(drafts.front().record.title, QStringLiteral("Unsaved title"));
        QCOMPARE(drafts.front().record.body, writing ? body + " and more" : body);
        QCOMPARE(folder.store().ListArticleKeys(), QStringList{"a.tsk"});
    }

    // A log-off with an editor open keeps its text as a draft before anything else, then asks
    // the quit question saying so, when the session allows questions. Whatever the answer, the
    // window runs on until the session really ends: a log-off cancelled later leaves the tray
    // icon and the quit question as they were.
    void logOffKeepsTheDraft_data() {
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("asked, the writer quits") << true << true;
        QTest::newRow("asked, the writer stays") << true << false;
        QTest::newRow("no questions allowed") << false << false;
    }
    void logOffKeepsTheDraft() {
        QFETCH(bool, mayAsk);
        QFETCH(bool, answerYes);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        auto w = Window(folder);
        std::shared_ptr<const SeenBox> question;
        bool endsSession = !answerYes;
        std::vector<Draft> draftsMeanwhile;
        whenModal([&](QWidget *editor) {
            QTest::keyClicks(child<QLineEdit>(*editor, "Edit1"), "Unsaved title");
            QTest::keyClicks(child<QPlainTextEdit>(*editor, "Memo1"), "An hour of work");
            if (mayAsk)
                question = watchMessageBox(answerYes ? QMessageBox::Yes : QMessageBox::No);
            endsSession = w->PrepareSessionEnd(mayAsk);
            draftsMeanwhile = DraftStore(folder.path()).List();
            static_cast<QDialog *>(editor)->done(QDialog::Rejected);
        });
        child<QAction>(*w, "NewTask1")->trigger();
        // Kept while the editor was still open, before any answer.
        QCOMPARE(draftsMeanwhile.size(), size_t(1));
        QCOMPARE(draftsMeanwhile.front().record.body, QStringLiteral("An hour of work"));
        QCOMPARE(endsSession, answerYes || !mayAsk);
        if (mayAsk) {
            QVERIFY(question->seen);
            QVERIFY2(question->text.contains("kept as a draft") &&
                         question->text.endsWith("Are you sure you want to quit?"),
                     qPrintable(question->text));
        }
        QCOMPARE(folder.store().ListArticleKeys(), QStringList{"a.tsk"});

        QVERIFY(w->isVisible());
        QVERIFY(child<QSystemTrayIcon>(*w, "TrayIcon")->isVisible());
        const auto quit = watchMessageBox(QMessageBox::No);
        QVERIFY(!w->close());
        QVERIFY(quit->seen);
        QCOMPARE(quit->text, QStringLiteral("Are you sure you want to quit?"));
        QVERIFY(w->isVisible());
    }

    // After a log-off answered with a quit (or one that allowed no question), the
    // application's quit ends at once: the open article closed and kept, the ticks written
    // with nobody left to see a failure, the window closed without a question. After a
    // log-off the writer refused, the quit is left to the window's own question.
    void quitAfterAnsweredLogOff_data() {
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QStringList>("prepared");
        QTest::addColumn<QStringList>("atQuit");
        const QStringList ended{"close article", "ticks quietly", "close window"};
        QTest::newRow("asked, the writer quits")
            << true << true << QStringList{"keep", "ask editing", "ticks"} << ended;
        QTest::newRow("asked, the writer stays")
            << true << false << QStringList{"keep", "ask editing"} << QStringList();
        QTest::newRow("no questions allowed")
            << false << false << QStringList{"keep", "ticks quietly"} << ended;
    }
    void quitAfterAnsweredLogOff() {
        QFETCH(bool, mayAsk);
        QFETCH(bool, answerYes);
        QFETCH(QStringList, prepared);
        QFETCH(QStringList, atQuit);
        // Installed first, so it sees the quit last and keeps it from the test's application.
        QuitEater eater;
        QStringList steps;
        bool closing = false;
        SessionEnd session({.closing = [&] { return closing; },
                            .keepOpenArticle =
                                [&] {
                                    steps << "keep";
                                    return true;
                                },
                            .closeOpenArticle = [&] { steps << "close article"; },
                            .askQuit =
                                [&](bool editing) {
                                    steps << (editing ? "ask editing" : "ask");
                                    return answerYes;
                                },
                            .writeTicks = [&] { steps << "ticks"; },
                            .writeTicksQuietly = [&] { steps << "ticks quietly"; },
                            .closeWindow =
                                [&] {
                                    steps << "close window";
                                    closing = true;
                                }},
                           nullptr);
        QCOMPARE(session.prepare(mayAsk), answerYes || !mayAsk);
        QCOMPARE(steps, prepared);
        steps.clear();
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        QCOMPARE(eater.eaten, 1);
        QCOMPARE(steps, atQuit);
        // Closed once: a later quit finds nothing left to do.
        steps.clear();
        QCoreApplication::sendEvent(qApp, &quit);
        QVERIFY(steps.isEmpty());
    }

    // The window after a log-off the writer answered with a quit: the session's quit closes
    // it without asking again, and the program ends.
    void windowClosesAtTheQuitAfterALogOff() {
        // Installed before the window's, so it sees the quit after the window did.
        QuitEater eater;
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple");
        auto w = Window(folder);
        const auto question = watchMessageBox(QMessageBox::Yes);
        QVERIFY(w->PrepareSessionEnd(true));
        QVERIFY(question->seen);
        QSignalSpy closed(w.get(), &TFrmMain::closed);
        QVERIFY(w->isVisible());
        // A question now would be answered No, and the window would stay.
        ModalWatch asked = whenModal([](QWidget *box) { static_cast<QDialog *>(box)->reject(); });
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        QVERIFY(!asked.fired());
        asked.cancel();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w->isVisible());
        QVERIFY(!child<QSystemTrayIcon>(*w, "TrayIcon")->isVisible());
    }

    // One program per folder: a second start for the same folder asks the first to come
    // forward; another folder runs side by side.
    void oneProgramPerFolder() {
        ProgramFolder folder, other;
        const QString runtime = folder.file("runtime");
        SingleInstance first(folder.path(), runtime);
        QVERIFY(first.isPrimary());
        QSignalSpy activated(&first, &SingleInstance::activationRequested);
        // The second start waits for the first's answer, which needs the first's event loop:
        // it runs in a process of its own.
        QProcess second;
        second.start(QCoreApplication::applicationFilePath(), {kHoldLock, folder.path(), runtime});
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 10000);
        // It may have ended while the events were handled above.
        QVERIFY(second.state() == QProcess::NotRunning || second.waitForFinished(10000));
        QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("second"));
        const SingleInstance beside(other.path(), runtime);
        QVERIFY(beside.isPrimary());
    }

    // A lock left by a program that was killed is taken over.
    void staleLockIsRecovered() {
        ProgramFolder folder;
        const QString runtime = folder.file("runtime");
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {kHoldLock, folder.path(), runtime});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("primary"));
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFileInfo::exists(folder.file(".penwisp.lock")));
        const SingleInstance after(folder.path(), runtime);
        QVERIFY(after.isPrimary());
    }

    // Every start on a folder meets its lock, whatever its runtime folder: a second one that
    // cannot reach the first says so and does not run; a lock that cannot be made refuses the
    // folder rather than share it.
    void secondProgramIsRefused_data() {
        QTest::addColumn<QString>("secondSocketFolder");
        QTest::newRow("another runtime folder") << "other-runtime";
        QTest::newRow("no runtime folder") << "";
    }
    void secondProgramIsRefused() {
        QFETCH(QString, secondSocketFolder);
        ProgramFolder folder;
        const SingleInstance first(folder.path(), folder.file("runtime"));
        QVERIFY(first.isPrimary());
        QProcess second;
        second.start(QCoreApplication::applicationFilePath(),
                     {kHoldLock, folder.path(),
                      secondSocketFolder.isEmpty() ? QString() : folder.file(secondSocketFolder)});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("refused"));

        ProgramFolder locked;
        QVERIFY(QDir().mkpath(locked.file(".penwisp.lock"))); // a folder where the lock goes
        const SingleInstance refused(locked.path(), locked.file("runtime"));
        QVERIFY(!refused.isPrimary());
        QCOMPARE(*refused.refusal(), "Penwisp cannot open the folder " +
                                         QDir::toNativeSeparators(locked.path()) +
                                         ": its lock file cannot be made there.");
    }

    // The socket never goes in a folder another user can write: a shared temporary folder
    // with another user's runtime and program folders planted in it gives none of them.
    void socketFolderIsTheUsersOwn() {
        if (::geteuid() != 0)
            QSKIP("planting another user's folders takes root");
        QTemporaryDir shared;
        QVERIFY(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)));
        const QString user = qEnvironmentVariable("USER", QStringLiteral("root"));
        const QStringList planted{shared.path() + "/runtime-" + user,
                                  shared.path() + "/penwisp-" + QString::number(::getuid())};
        for (const QString &path : planted) {
            QVERIFY(QDir().mkpath(path));
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 4242, 4242), 0);
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0777), 0);
        }
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTemp = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
            qputenv("TMPDIR", oldTemp);
        });
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(shared.path()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QStandardPaths: .*runtime"));
        const QString folder = SingleInstance::DefaultSocketFolder();
        QVERIFY2(!folder.startsWith(shared.path()), qPrintable(folder));
    }

private:
    // Keeps the application's quit from the test's own application once filters installed
    // after it have seen it.
    struct QuitEater : QObject {
        QuitEater() { qApp->installEventFilter(this); }
        bool eventFilter(QObject *watched, QEvent *event) override {
            if (watched != qApp || event->type() != QEvent::Quit)
                return false;
            ++eaten;
            return true;
        }
        int eaten = 0;
    };

    static QStringList Column(TFrmMain &w) {
        QStringList titles;
        for (const ListFields &row : listModel(w)->rows())
            titles.append(row.title);
        return titles;
    }
};

int main(int argc, char *argv[]) {
    if (argc == 4 && qstrcmp(argv[1], kHoldLock) == 0)
        HoldLock(argc, argv);
    QApplication app(argc, argv);
    TestNothingLost test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nothinglost.moc"
