// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleFixture.h"
#include "WidgetFixture.h"

#include "ArticleListModel.h"
#include "ArticleSearch.h"
#include "ArticleStore.h"
#include "Branding.h"
#include "MessageBar.h"
#include "ReminderTimer.h"
#include "UFrmMain.h"
#include "UFrmTask.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCollator>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>

namespace {

// Opens TFrmMain windows over program folders built on disk and compares what their child objects
// show with what the folder then holds; one sort test drives the list model alone. Order matters:
// articles, Config.cfg and branding go into the folder before the window is constructed, because
// many checks read the state left by the constructor. A modal dialog blocks the command that opens
// it, so its watcher is set up before the trigger and answers from inside the dialog. Column reads
// the model's rows, SelectRow and SetTick act as the user would, and a fresh ArticleStore on the
// same folder tells what really reached the files.
QStringList Column(const TFrmMain &w, QString ListFields::*field) {
    QStringList values;
    // The rows come from the list model itself, so the values are in its current sort order and
    // ignore a search set on the filter model in front of it.
    for (const ListFields &row : listModel(w)->rows())
        values.append(row.*field);
    return values;
}

void SelectRow(TFrmMain &w, int row) {
    // Row numbers here count rows as the view shows them, since the index comes from the view's
    // own model. Deleting, editing and exporting act on this selection, so a row hidden by a
    // search cannot be reached this way.
    QTreeView *list = child<QTreeView>(w, "TodoList");
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 1),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
}

// Goes through setData with the check role, the path a click on the box takes, so the model's
// signals fire and the window can write the tick. The QVERIFY leaves only this helper on failure:
// the calling test is marked failed but runs on.
void SetTick(TFrmMain &w, int row, bool ticked) {
    QVERIFY(listModel(w)->setData(listModel(w)->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked,
                                  Qt::CheckStateRole));
}

// The program file of the window under test: an unbranded one unless the test brands it.
QString ProgramPath(const ProgramFolder &folder) {
    const QString path = folder.file(QStringLiteral("penwisp"));
    // An existing file is left alone, so a test that wants branding calls PutBrandedProgram first
    // and then passes this path to the window. The same check lets a test put a folder in the
    // program's place.
    if (!QFileInfo::exists(path))
        folder.put(QStringLiteral("penwisp"), "\x7f"
                                              "ELF without a block");
    return path;
}

// A program file carrying branding blocks, each an "Options" section.
void PutBrandedProgram(const ProgramFolder &folder, const QList<QByteArray> &blocks) {
    // Split for the same reason as in ProgramPath: the E of ELF must not join the hex escape.
    QByteArray program("\x7f"
                       "ELF program bytes");
    // Each block is the marker, the section line and then the keys, so two blocks give program
    // bytes, marker, [Options], first keys, marker, [Options], second keys. The callers end each
    // key line with \r\n themselves.
    for (const QByteArray &block : blocks)
        program += BlockMarker() + "[Options]\r\n" + block;
    folder.put(QStringLiteral("penwisp"), program);
}

// Link 3 as an editor receives it from the main window.
struct PassedLink {
    QString text;
    QFont font;
    QColor color;
    QPoint pos;
    QString url;
};
// Gets at link 3 by handing a throwaway editor to PassLink3 and reading its label, as the main
// window is not asked for it directly. The values are copied into the result because the editor
// and its label are gone when the function returns.
PassedLink PassedLink3(const TFrmMain &w, const ProgramFolder &folder) {
    TFrmTask editor(folder.store(), folder.settings());
    w.PassLink3(editor);
    const QLabel *link = child<QLabel>(editor, "Link3");
    return {link->text(), link->font(), link->palette().color(QPalette::WindowText), link->pos(),
            editor.Link3Url()};
}

// A command's action by name; "PopupMenu1/<name>" takes it from the list's context menu.
QAction *CommandAction(const TFrmMain &w, const QString &command) {
    // The last part after a slash: "PopupMenu1/NewTask1" gives "NewTask1", and "DeleteTask1", with
    // no slash, stays whole.
    const QString name = command.section(QLatin1Char('/'), -1);
    if (!command.startsWith(QLatin1String("PopupMenu1/")))
        return child<QAction>(w, name.toLatin1().constData());
    // Searching the menu's own actions, not the window's children, makes the lookup fail if the
    // command was never put in the context menu.
    for (QAction *action : child<QMenu>(w, "PopupMenu1")->actions())
        if (action->objectName() == name)
            return action;
    // Ends the whole run, so no null action is ever returned to a caller that would trigger it,
    // and no return statement has to follow.
    qFatal("the context menu has no %s", qPrintable(name));
}

} // namespace

// Qt Test runs the private slots as tests, except that initTestCase runs once at the start,
// cleanup runs after each test or data row, and a slot ending in _data supplies the rows for the
// one named without it. The class holds no members: each test builds its own folder, so the tests
// do not depend on their order.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Sorting follows the user's collation: pin it so the orders below hold anywhere.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Runs even when a test has failed and returned early. A watcher still waiting then would
    // answer a dialog of the next test through references to locals that no longer exist.
    void cleanup() { cancelModalWatchers(); }

    void listsArticlesInFolderOrderWithDefaults() {
        ProgramFolder folder;
        // The later key is written first, so the expected order cannot come from the order in
        // which the files were made.
        PutArticle(folder, QStringLiteral("20260101000000002.tsk"),
                   {.title = "Second", .completed = true, .niche = "Pets", .wordCount = "12"});
        PutArticle(folder, QStringLiteral("20260101000000001.tsk"), QStringLiteral("First"));
        QDir().mkpath(folder.articles() + QStringLiteral("folder.tsk"));
        folder.put(QStringLiteral("Articles/notes.txt"), "not an article");

        TFrmMain w(ProgramPath(folder));
        const auto &rows = listModel(w)->rows();
        // Digits sort before letters, which puts folder.tsk last; notes.txt is missing because it
        // does not end in .tsk.
        QCOMPARE(Column(w, &ListFields::key),
                 QStringList({"20260101000000001.tsk", "20260101000000002.tsk", "folder.tsk"}));
        QCOMPARE(rows[1].completed, true);
        QCOMPARE(rows[1].title, QStringLiteral("Second"));
        QCOMPARE(rows[1].niche, QStringLiteral("Pets"));
        QCOMPARE(rows[1].wordCount, QStringLiteral("12"));
        // A sub-folder named like a task file lists with every default.
        QCOMPARE(rows[2].completed, false);
        QCOMPARE(rows[2].title, QString());
        // The count is text in the row, so its default is the string "0" and not an empty one.
        QCOMPARE(rows[2].wordCount, QStringLiteral("0"));
        // Read through the view's model to show that the tick column carries a check state and, in
        // the next check, no text beside the box.
        QCOMPARE(
            child<QTreeView>(w, "TodoList")->model()->index(1, 0).data(Qt::CheckStateRole).toInt(),
            int(Qt::Checked));
        QCOMPARE(
            child<QTreeView>(w, "TodoList")->model()->index(1, 0).data(Qt::DisplayRole).toString(),
            QString());
    }

    // A store past the first part lists its first rows at once and the rest from the event
    // loop, in folder order with every field and none twice; a sort clicked before the rest
    // has come sorts every row, and nothing comes after it.
    void largeStoreListsInParts() {
        ProgramFolder folder;
        // Must stay well above the number of rows the window lists at once, or the check on the
        // first part below fails.
        constexpr int kCount = 7000;
        QStringList keys, counts;
        for (int i = 0; i < kCount; ++i) {
            // Padding to five digits makes name order equal number order: 7 gives "00007.tsk",
            // which sorts before "00010.tsk".
            keys.append(QStringLiteral("%1.tsk").arg(i, 5, 10, QLatin1Char('0')));
            // Counts fall as keys rise, from 7000 for the first file to 1 for the last, so sorting
            // by word count must give exactly the reverse of folder order.
            counts.append(QString::number(kCount - i));
            folder.put(QStringLiteral("Articles/") + keys.back(),
                       TaskFile({.title = QStringLiteral("T") + QString::number(i),
                                 .completed = i % 3 == 0,
                                 .niche = "Pets",
                                 .wordCount = counts.back()}));
        }
        {
            TFrmMain w(ProgramPath(folder));
            // Taken before any event loop has run, so it counts just the rows the constructor
            // listed.
            const size_t first = listModel(w)->rows().size();
            QVERIFY2(first > 0 && first < size_t(kCount), qPrintable(QString::number(first)));
            // QTRY_COMPARE keeps the event loop turning while it waits, and that is what lets the
            // remaining parts arrive.
            QTRY_COMPARE(listModel(w)->rows().size(), size_t(kCount));
            QCOMPARE(Column(w, &ListFields::key), keys);
            QCOMPARE(Column(w, &ListFields::wordCount), counts);
            // Index first is the first row that came from the event loop, where a row lost or
            // repeated between the parts would show.
            for (int i : {0, 1, int(first), kCount - 1}) {
                QCOMPARE(listModel(w)->rows()[size_t(i)].completed, i % 3 == 0);
                QCOMPARE(listModel(w)->rows()[size_t(i)].title,
                         QStringLiteral("T") + QString::number(i));
            }
        }
        TFrmMain w(ProgramPath(folder));
        // Guards the meaning of what follows: the header click must come while rows are still
        // missing.
        QVERIFY(listModel(w)->rows().size() < size_t(kCount));
        // The signal is emitted directly, so the window need not be shown. A first click on the
        // word count column sorts the smallest count first.
        emit child<QTreeView>(w, "TodoList")->header()->sectionClicked(3);
        std::reverse(counts.begin(), counts.end());
        QCOMPARE(Column(w, &ListFields::wordCount), counts);
        // The part the model had queued before the sort comes first; a call queued now runs
        // after it.
        bool queuedPartRan = false;
        QMetaObject::invokeMethod(
            listModel(w), [&] { queuedPartRan = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(queuedPartRan);
        // The same comparison as before the wait: a part added late would make the list longer
        // than the sorted counts.
        QCOMPARE(Column(w, &ListFields::wordCount), counts);
    }

    // A folder of more entries than are listed before the window shows is listed and read on
    // a thread: every row comes in folder order and the end is told once; a sort clicked
    // before the last row orders every row; a rebuild before it tells the end too (the index
    // waits for it to catch up); a window closed meanwhile stops the reading.
    void hugeFolderListsWhileTheWindowOpens() {
        ProgramFolder folder;
        // The count has to be large enough for the folder to be read on a thread; with fewer
        // entries readingRows would be false from the start and the checks below would fail.
        constexpr int kCount = 6000; // with their text files, 18,000 entries
        QStringList keys;
        for (int i = 0; i < kCount; ++i) {
            keys.append(QStringLiteral("%1.tsk").arg(i, 5, 10, QLatin1Char('0')));
            folder.put(QStringLiteral("Articles/") + keys.back(),
                       TaskFile({.title = QStringLiteral("T") + QString::number(i),
                                 .wordCount = QString::number(kCount - i)}));
            folder.put(QStringLiteral("Articles/") + keys.back() + QStringLiteral(".des"), "");
            folder.put(QStringLiteral("Articles/") + keys.back() + QStringLiteral(".des2"), "");
        }
        { TFrmMain closedAtOnce(ProgramPath(folder)); }
        {
            TFrmMain w(ProgramPath(folder));
            // The spy can be attached after construction without missing the signal, because the
            // rows and their end arrive through the event loop, which has not run yet.
            QSignalSpy ended(listModel(w), &ArticleListModel::lastRowListed);
            // The window did not wait for the listing: its rows come from the event loop.
            QVERIFY(listModel(w)->rows().empty());
            QVERIFY(listModel(w)->readingRows());
            QTRY_VERIFY(!listModel(w)->readingRows());
            // Exactly one: a second signal would make whoever waits for the end run twice.
            QCOMPARE(ended.size(), 1);
            QCOMPARE(Column(w, &ListFields::key), keys);
            QCOMPARE(listModel(w)->rows()[17].title, QStringLiteral("T17"));
        }
        {
            // A new window is needed because the one above has finished reading; the rebuild has
            // to happen while rows are still to come.
            TFrmMain w(ProgramPath(folder));
            QSignalSpy ended(listModel(w), &ArticleListModel::lastRowListed);
            QVERIFY(listModel(w)->readingRows());
            child<QAction>(w, "HideCompletedTasks1")->trigger(); // the list rebuilt whole
            // No event loop runs between the trigger and this line, so the rebuild itself must
            // have ended the reading and sent the signal before returning.
            QVERIFY(!listModel(w)->readingRows());
            QCOMPARE(ended.size(), 1);
            // No article here is completed, so hiding completed ones leaves the full 6000 rows and
            // shows that the rebuild lost none.
            QCOMPARE(listModel(w)->rowCount(), kCount);
        }
        TFrmMain w(ProgramPath(folder));
        QVERIFY(listModel(w)->readingRows());
        emit child<QTreeView>(w, "TodoList")->header()->sectionClicked(3); // smallest count first
        // The counts were kCount - i, so the last key has count 1 and comes first: the sorted keys
        // are the folder order reversed.
        std::reverse(keys.begin(), keys.end());
        QCOMPARE(Column(w, &ListFields::key), keys);
        // The sort had to have every row in hand, so by the time the click returns no reading is
        // left over.
        QVERIFY(!listModel(w)->readingRows());
    }

    void missingArticlesFolderListsNothing() {
        // Nothing is put in this folder, so the window finds no Articles folder at all.
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        QCOMPARE(listModel(w)->rowCount(), 0);
        // Opening the window must not create the folder as a side effect of listing it.
        QVERIFY(!QFileInfo::exists(folder.articles()));
    }

    void hideCompletedToggleFiltersAndRestores() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Done"), true);
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Open"), false);
        TFrmMain w(ProgramPath(folder));
        QAction *hide = child<QAction>(w, "HideCompletedTasks1");
        QVERIFY(hide->isCheckable());
        QVERIFY(!hide->isChecked());
        QVERIFY(hide->actionGroup() && hide->actionGroup()->isExclusive()); // radio-style mark

        hide->trigger();
        QVERIFY(hide->isChecked());
        QCOMPARE(Column(w, &ListFields::title), QStringList({"Open"}));
        // Qt does not uncheck the checked action of an exclusive group on a trigger, so the window
        // has to clear the mark itself. Relying on Qt's toggling would leave the list filtered for
        // good.
        hide->trigger();
        QVERIFY(!hide->isChecked());
        QCOMPARE(Column(w, &ListFields::title), QStringList({"Done", "Open"}));
        // The completed flag must come back with the row, not only its title.
        QCOMPARE(listModel(w)->rows()[0].completed, true);
    }

    void resizeKeepsTitleWidthAndHidesKey() {
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        w.show();
        // The columns are laid out for a window on screen, so the test waits until it is exposed
        // before it drags and resizes.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeView *list = child<QTreeView>(w, "TodoList");
        // Column 4 holds the key, which is meant to stay hidden. It is widened by hand so that the
        // resize has something to undo.
        list->header()->resizeSection(4, 80); // as if dragged open by its divider
        w.resize(700, 500);
        QTRY_COMPARE(list->columnWidth(4), 0);
        // The designed widths at least, wider only where a header needs it.
        QVERIFY(list->columnWidth(0) >= 75);
        QVERIFY(list->columnWidth(2) >= 120);
        QVERIFY(list->columnWidth(3) >= 75);
        // The title column takes what the other three leave. With the least widths and a viewport
        // of 690 that would be 690 - 75 - 120 - 75 = 420. If they did not add up, there would be a
        // gap or a scroll bar.
        QCOMPARE(list->columnWidth(1), list->viewport()->width() - list->columnWidth(0) -
                                           list->columnWidth(2) - list->columnWidth(3));
        QVERIFY(list->columnWidth(1) > 0);
    }

    // In every style and font, each header shows its whole text beside the sort arrow, and a
    // row has room around its letters and its tick box.
    void headersAndRowsFitTheirContents_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("pointSize");
        // The rows depend on the styles installed where the test runs, each tried at a small and a
        // large font size, with names such as "Fusion 16pt".
        for (const QString &style : QStyleFactory::keys())
            for (const int size : {9, 16})
                QTest::addRow("%s %dpt", qPrintable(style), size) << style << size;
    }
    void headersAndRowsFitTheirContents() {
        QFETCH(QString, style);
        QFETCH(int, pointSize);
        // The style is remembered by name, not by pointer, because setStyle deletes the style it
        // replaces.
        const QString before = QApplication::style()->name();
        // QVERIFY returns from the test at once when it fails, so the style is put back by a
        // guard; otherwise later tests would run in the wrong one.
        const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
        QApplication::setStyle(style);
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Quietly jumping pygmy"));
        TFrmMain w(ProgramPath(folder));
        QFont font = w.font();
        font.setPointSize(pointSize);
        w.setFont(font);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeView *list = child<QTreeView>(w, "TodoList");
        QHeaderView *header = list->header();
        QCoreApplication::processEvents(); // the columns follow the font once it is set
        // The tick column never sorts, so it never shows an arrow.
        for (const int column : {0, 2, 3}) {
            // The label's room as the style lays out a section sorted by it; the header
            // elides its text to that less four pixels.
            QStyleOptionHeader option;
            // initFrom copies the widget's state, font metrics and palette. The fields set after
            // it are those of one section, which the header normally fills in while painting.
            option.initFrom(header);
            option.state |= QStyle::State_Horizontal;
            option.rect = QRect(0, 0, header->sectionSize(column), header->height());
            option.section = column;
            // A sorted section gives up part of its room to the arrow, so the columns that sort
            // are measured with one: that is the tightest case for their text.
            option.sortIndicator =
                column == 0 ? QStyleOptionHeader::None : QStyleOptionHeader::SortDown;
            option.text = list->model()->headerData(column, Qt::Horizontal).toString();
            const QRect label =
                header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            // The width needed by the text is compared with the label's room less the four pixels.
            // A label 60 wide holds a text of 56 and cuts one of 57.
            QVERIFY2(header->fontMetrics().horizontalAdvance(option.text) <= label.width() - 4,
                     qPrintable(option.text));
        }
        const int row = list->visualRect(list->model()->index(0, 1)).height();
        // The tick box height comes from the style, so a style with large boxes demands taller
        // rows even at the small font size.
        const int tick = list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list);
        QVERIFY2(row >= list->fontMetrics().height() + 5, qPrintable(QString::number(row)));
        QVERIFY2(row >= tick + 5, qPrintable(QString::number(row)));
    }

    // Covers both ways to New, and Edit with and without a row. The case with no row expects no
    // editor, yet the ticks must still be stored.
    void ticksAreWrittenBackBeforeNewAndEdit_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("selectRow");
        QTest::addColumn<bool>("editorExpected");
        QTest::newRow("New from the menu bar") << "NewTask1" << false << true;
        QTest::newRow("New from the context menu") << "PopupMenu1/NewTask1" << false << true;
        QTest::newRow("Edit with no row selected") << "EditTask1" << false << false;
        QTest::newRow("Edit from the context menu") << "PopupMenu1/EditTask1" << true << true;
    }
    void ticksAreWrittenBackBeforeNewAndEdit() {
        QFETCH(QString, command);
        QFETCH(bool, selectRow);
        QFETCH(bool, editorExpected);
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Tick me"));
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Untick me"), true);
        TFrmMain w(ProgramPath(folder));
        // One article is ticked and the other unticked, so the checks cover both directions and
        // cannot pass on files left as they were.
        SetTick(w, 0, true);
        SetTick(w, 1, false);
        if (selectRow)
            SelectRow(w, 1);

        bool editorShown = false;
        bool ticksStoredFirst = false;
        // The lambda runs while the editor is open inside the trigger below. What it reads from
        // the files is therefore their state at the time the editor is shown, not after it closes.
        ModalWatch watch = whenModal([&](QWidget *dialog) {
            editorShown = qobject_cast<TFrmTask *>(dialog) != nullptr;
            // A new store reads the files afresh, so the answer does not depend on what the window
            // keeps in memory.
            const ArticleStore store(folder.path());
            ticksStoredFirst = store.ReadListFields(QStringLiteral("a.tsk")).completed &&
                               !store.ReadListFields(QStringLiteral("b.tsk")).completed;
            // Without this the editor would stay open and the trigger would never return.
            static_cast<QDialog *>(dialog)->reject();
        });
        CommandAction(w, command)->trigger();
        // The editor runs inside the command; no dialog may be left open after it.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(watch.fired(), editorExpected);
        // With no row selected nothing has fired and the watcher still waits, holding references
        // to this test's locals, so it is withdrawn before they go.
        watch.cancel();

        const ArticleStore store(folder.path());
        QVERIFY(store.ReadListFields(QStringLiteral("a.tsk")).completed);
        QVERIFY(!store.ReadListFields(QStringLiteral("b.tsk")).completed);
        QCOMPARE(editorShown, editorExpected);
        if (editorExpected)
            QVERIFY(ticksStoredFirst);
    }

    // The list's context menu offers New, Edit and Delete Article: the menu bar's own
    // commands, so a caption, a shortcut or a disabled state is the same in both.
    void contextMenuSharesTheMenuBarsCommands() {
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        const QList<QAction *> items = child<QMenu>(w, "PopupMenu1")->actions();
        // The comparison is by pointer: separate actions with the same captions would not pass.
        QCOMPARE(items,
                 (QList<QAction *>{child<QAction>(w, "NewTask1"), child<QAction>(w, "EditTask1"),
                                   child<QAction>(w, "DeleteTask1")}));
        QStringList captions;
        for (const QAction *item : items)
            captions << item->text();
        QCOMPARE(captions, QStringList({"&New Article", "&Edit Article", "&Delete Article"}));
    }

    // Export Shown Articles writes what the list shows, the search and Hide Completed applied,
    // in the type the dialog chose, and asks once about the files already there; Export
    // Article then starts where it went, the title as the name, its ending following the type.
    void exportsTheShownArticles() {
        ProgramFolder folder;
        // Chosen so that each filter removes one article: Hide Completed drops b, the search for
        // "garden" drops c. That leaves a and d, whose equal titles compete for one file name.
        PutArticle(folder, QStringLiteral("a.tsk"), {.title = "Garden tips"});
        PutArticle(folder, QStringLiteral("b.tsk"), {.title = "Garden tools", .completed = true});
        PutArticle(folder, QStringLiteral("c.tsk"), {.title = "Kitchen"});
        PutArticle(folder, QStringLiteral("d.tsk"), {.title = "Garden tips"});
        TFrmMain w(ProgramPath(folder));
        QVERIFY(
            child<QMenu>(w, "Articles1")->actions().contains(child<QAction>(w, "ExportArticle1")));
        QVERIFY(child<QMenu>(w, "Articles1")
                    ->actions()
                    .contains(child<QAction>(w, "ExportShownArticles1")));
        child<QAction>(w, "HideCompletedTasks1")->trigger();
        auto *list = child<QTreeView>(w, "TodoList");
        // The view shows the list through this filter model, so a query set here narrows what is
        // shown while the list model keeps its rows.
        static_cast<ArticleFilterModel *>(list->model())->setQuery(QStringLiteral("garden"));
        QTemporaryDir out;
        QFile old(out.filePath("Garden tips.md"));
        // Three known bytes, so the size check after the export can tell whether the file was left
        // alone.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();

        QStringList filters;
        std::shared_ptr<const SeenBox> question;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            // A modal that is not the file dialog is turned away, so the test fails on its later
            // checks instead of hanging inside the trigger.
            if (!dialog)
                return static_cast<QDialog *>(modal)->reject();
            filters = dialog->nameFilters();
            dialog->setDirectory(out.path());
            // Entry 1 of the filters is Markdown, so the files written must end in .md whatever
            // type the dialog offered at first.
            dialog->selectNameFilter(filters.value(1));
            // Set up before the dialog is accepted, because the question about existing files only
            // comes after that, while the export command is still running.
            question = watchMessageBox([](QMessageBox *box) {
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == u"Keep Both")
                        button->click();
            });
            // The cast to QDialog is needed because accept is protected in QFileDialog but public
            // in its base class.
            static_cast<QDialog *>(dialog)->accept();
        });
        child<QAction>(w, "ExportShownArticles1")->trigger();
        QCOMPARE(filters,
                 QStringList({"Web Page (*.html)", "Markdown (*.md)", "OpenDocument Text (*.odt)",
                              "Word Document (*.docx)", "Plain Text (*.txt)"}));
        QVERIFY(question && question->seen);
        // One file, though two articles want its name: the question counts files already in the
        // folder, not articles that clash.
        QCOMPARE(question->text,
                 "1 of the files to export already exist in “" + out.path() + "”. Replace them?");
        // Keep Both leaves the old file and numbers the new ones from 2: article a becomes "(2)"
        // and d finds that taken and becomes "(3)". Hidden files are listed too, so a leftover
        // working file would show.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Garden tips (2).md", "Garden tips (3).md", "Garden tips.md"}));
        // Still the three bytes written above, so the old file was not replaced.
        QCOMPARE(QFile(out.filePath("Garden tips.md")).size(), 3);
        QCOMPARE(child<QLabel>(w, "MessageText1")->text(),
                 "Exported 2 articles to “" + out.path() + "”.");

        // Export Article works on the current row. Row 0 as shown is the first "Garden tips",
        // since the search is still in force.
        list->setCurrentIndex(list->model()->index(0, ArticleListModel::TitleColumn));
        QString startFolder, startName, wordName;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return static_cast<QDialog *>(modal)->reject();
            startFolder = dialog->directory().absolutePath();
            auto *edit = child<QLineEdit>(*dialog, "fileNameEdit");
            startName = edit->text();
            dialog->selectNameFilter(dialog->nameFilters().value(3));
            // selectNameFilter changes the type without emitting filterSelected, which Qt sends
            // when a user picks one. The signal is emitted by hand so that the ending in the name
            // field follows.
            emit dialog->filterSelected(dialog->nameFilters().value(3));
            wordName = edit->text();
            static_cast<QDialog *>(dialog)->accept();
        });
        child<QAction>(w, "ExportArticle1")->trigger();
        QCOMPARE(startFolder, QDir(out.path()).absolutePath());
        // The name ends in .md because Markdown was the type of the last export.
        QCOMPARE(startName, QStringLiteral("Garden tips.md"));
        QCOMPARE(wordName, QStringLiteral("Garden tips.docx"));
        QFile word(out.filePath("Garden tips.docx"));
        QVERIFY(word.open(QIODevice::ReadOnly));
        // A Word document is a zip package, and those begin with the letters PK. This shows the
        // content, not just the ending, followed by the type chosen.
        QCOMPARE(word.read(2), QByteArray("PK"));

        // The name typed with another type's ending wins over the type still chosen (Word).
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return static_cast<QDialog *>(modal)->reject();
            // Once its folder is read the dialog selects the offered "Garden tips.docx", and a
            // selection wins over the typed name until typing clears it, as it does for a user.
            auto *files = child<QAbstractItemView>(*dialog, "listView");
            QTRY_VERIFY(!files->selectionModel()->selectedIndexes().isEmpty());
            files->clearSelection();
            // The ending is in capitals on purpose: the type must be recognised whatever its case,
            // and the file must keep the name as typed.
            child<QLineEdit>(*dialog, "fileNameEdit")->setText(QStringLiteral("Garden notes.TXT"));
            static_cast<QDialog *>(dialog)->accept();
        });
        child<QAction>(w, "ExportArticle1")->trigger();
        QFile text(out.filePath("Garden notes.TXT"));
        QVERIFY(text.open(QIODevice::ReadOnly));
        // Plain text is the title, the body and the box text with a blank line between them and
        // \r\n line ends throughout.
        QCOMPARE(text.readAll(),
                 QByteArray("Garden tips\r\n\r\nBody of Garden tips\r\n\r\nBox\r\n"));
    }

    // A message naming a long path (an export's, a deleted title's) is cut at the window's edge
    // and never widens the window past it.
    void aLongMessageKeepsTheWindowsWidth() {
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        w.resize(500, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The run of 300 letters has no space to break at, so wrapping cannot make it fit and the
        // label has to cut it.
        child<MessageBar>(w, "MessageBar1")
            ->showMessage("Exported 1 articles to “/tmp/" + QString(300, u'X') + ".html”.", false);
        // Gives the layout time to react; checking at once could pass before a wider minimum had
        // taken effect.
        QTest::qWait(50);
        QCOMPARE(w.width(), 500);
        // A minimum above 500 would push the window wider on the next layout even if it still had
        // its width now.
        QVERIFY(w.minimumSizeHint().width() <= 500);
        // The text still has the bar's width to be read in.
        QVERIFY(child<QLabel>(w, "MessageText1")->width() > 400);
    }

    void editLoadsTheSelectedArticle() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("One"));
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Two"));
        TFrmMain w(ProgramPath(folder));
        // The second row is selected so that an editor opened on the first article by default
        // would be caught.
        SelectRow(w, 1);
        QString loadedKey;
        whenModal([&](QWidget *dialog) {
            loadedKey = static_cast<TFrmTask *>(dialog)->ArticleFileName();
            static_cast<QDialog *>(dialog)->reject();
        });
        // A double-click anywhere in the list edits the selected row.
        QTest::mouseDClick(child<QTreeView>(w, "TodoList")->viewport(), Qt::LeftButton, {},
                           QPoint(5, 300));
        QCOMPARE(loadedKey, QStringLiteral("b.tsk"));
    }

    void editOfArticleWithoutTextFileShowsErrorAndNoEditor() {
        ProgramFolder folder;
        // Only the task file is written, without its .des text file, so the article is listed but
        // cannot be opened for editing.
        folder.put(QStringLiteral("Articles/a.tsk"), TaskFile(QStringLiteral("Bare"), false));
        TFrmMain w(ProgramPath(folder));
        SelectRow(w, 0);
        // Changed behind the list's back: a refresh would show it, so it must not happen.
        folder.put(QStringLiteral("Articles/b.tsk"), TaskFile(QStringLiteral("New"), false));

        const auto box = watchMessageBox();
        child<QAction>(w, "EditTask1")->trigger();
        // Only the start of the message is compared; what follows the path is not fixed by the
        // test.
        QVERIFY2(box->text.startsWith(QStringLiteral("Cannot open file \"") + folder.articles() +
                                      QStringLiteral("a.tsk.des\". ")),
                 qPrintable(box->text));
        // The box bears the application's name, which for the test is that of its own executable.
        QCOMPARE(box->title, QStringLiteral("tst_mainwindow"));
        // Still one row although b.tsk now exists, which shows that the failed edit did not
        // rebuild the list.
        QCOMPARE(listModel(w)->rowCount(), 1);
    }

    void deleteFromEverySource_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("menu bar") << "DeleteTask1";
        QTest::newRow("context menu") << "PopupMenu1/DeleteTask1";
        QTest::newRow("Delete key") << "key";
        QTest::newRow("Shift+Delete key") << "shift-key";
    }
    // No watcher is set up because deletion is expected to ask nothing; a question box would block
    // the command and stop the test here.
    void deleteFromEverySource() {
        QFETCH(QString, source);
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Keep"));
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Drop"));
        TFrmMain w(ProgramPath(folder));
        SelectRow(w, 1);
        // Matches "key" and "shift-key" and sends a key press to the list; the two action names
        // end otherwise and go through CommandAction.
        if (source.endsWith(QLatin1String("key")))
            QTest::keyClick(child<QTreeView>(w, "TodoList"), Qt::Key_Delete,
                            source.startsWith(QLatin1String("shift")) ? Qt::ShiftModifier
                                                                      : Qt::NoModifier);
        else
            CommandAction(w, source)->trigger();

        QCOMPARE(Column(w, &ListFields::key), QStringList({"a.tsk"}));
        // An article is three files: the task file itself and two more with .des and .des2 added
        // to its name. A file left behind would belong to no listed article.
        for (const char *suffix : {"", ".des", ".des2"})
            QVERIFY(!QFileInfo::exists(folder.articles() + "b.tsk" + suffix));
        QVERIFY(QFileInfo::exists(folder.articles() + "a.tsk.des"));
    }

    void deleteWithNoRowSelectedDoesNothing() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Keep"));
        TFrmMain w(ProgramPath(folder));
        // The menu command and the key are both tried, as each could reach the deletion by its own
        // way.
        child<QAction>(w, "DeleteTask1")->trigger();
        QTest::keyClick(child<QTreeView>(w, "TodoList"), Qt::Key_Delete);
        QCOMPARE(listModel(w)->rowCount(), 1);
        QVERIFY(QFileInfo::exists(folder.articles() + "a.tsk.des"));
    }

    // A tick is written the moment it is set, so nothing that rebuilds the list undoes it.
    void ticksSurviveEveryRebuild_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("delete another article") << "DeleteTask1";
        QTest::newRow("hide completed") << "HideCompletedTasks1";
    }
    void ticksSurviveEveryRebuild() {
        QFETCH(QString, command);
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Ticked"));
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Drop"));
        TFrmMain w(ProgramPath(folder));
        SetTick(w, 0, true);
        // Read from the file before any command runs, so the write must have come from the tick
        // itself and not from the rebuild below.
        QVERIFY(ArticleStore(folder.path()).ReadListFields(QStringLiteral("a.tsk")).completed);
        SelectRow(w, 1);
        child<QAction>(w, command.toLatin1().constData())->trigger();
        // Deleting leaves the ticked row first; hiding completed ones leaves only the other.
        QCOMPARE(Column(w, &ListFields::title),
                 command == "DeleteTask1" ? QStringList{"Ticked"} : QStringList{"Drop"});
        QCOMPARE(listModel(w)->rows()[0].completed, command == "DeleteTask1");
    }

    // Header clicks, each followed by the titles in the order the list then shows. Each
    // column alternates on its own and keeps its direction across a rebuild; titles follow
    // the user's collation, word counts sort as unsigned 32-bit numbers, and a count that is
    // no number stops the sort with one error and the order as it was.
    void sorting_data() {
        // Steps and titles run in parallel: titles[i] is the order expected after steps[i], so
        // both lists need the same length.
        QTest::addColumn<QList<QStringList>>("articles"); // title, niche, word count
        QTest::addColumn<QStringList>("steps");           // a column clicked, or "rebuild"
        QTest::addColumn<QList<QStringList>>("titles");   // after each step
        QTest::addColumn<QString>("error");               // the one error shown, if any

        // A first click sorts word counts upwards but titles and niches downwards, and later
        // clicks turn that column round. Counts 10, 2, 300 give Cherry, Apple, Banana; the first
        // title click gives Cherry, Banana, Apple. Columns 0 and 4 change nothing. The rebuild
        // returns to folder order, yet the next title click goes upwards, as the second click on
        // that column.
        QTest::newRow("each column alternates, a rebuild keeps the directions")
            << QList<QStringList>{{"Apple", "b", "10"},
                                  {"Cherry", "c", "2"},
                                  {"Banana", "a", "300"}}
            << QStringList{"3", "1", "3", "2", "0", "4", "rebuild", "1", "3"}
            << QList<QStringList>{{"Cherry", "Apple", "Banana"}, {"Cherry", "Banana", "Apple"},
                                  {"Banana", "Apple", "Cherry"}, {"Cherry", "Apple", "Banana"},
                                  {"Cherry", "Apple", "Banana"}, {"Cherry", "Apple", "Banana"},
                                  {"Apple", "Cherry", "Banana"}, {"Apple", "Banana", "Cherry"},
                                  {"Cherry", "Apple", "Banana"}}
            << QString();
        // Read as unsigned 32-bit numbers, "-1" is 4294967295 and "0x10" is 16, so upwards they
        // come as 5, 16, 4294967295. The accented title sorts by its letter between "apple" and
        // "Zebra", where plain character codes would put it last.
        QTest::newRow("collation and unsigned counts")
            << QList<QStringList>{{"Zebra", "", "-1"},
                                  {"\u00c9clair", "", "0x10"},
                                  {"apple", "", "5"}}
            << QStringList{"3", "1", "1"}
            << QList<QStringList>{{"apple", "\u00c9clair", "Zebra"},
                                  {"Zebra", "\u00c9clair", "apple"},
                                  {"apple", "\u00c9clair", "Zebra"}}
            << QString();
        // The good counts 12 and 3 would swap A and C if the sort went ahead, so the unchanged
        // order shows that it stopped before moving a row.
        QTest::newRow("a count that is no number")
            << QList<QStringList>{{"A", "", "12"}, {"B", "", "many"}, {"C", "", "3"}}
            << QStringList{"3"} << QList<QStringList>{{"A", "B", "C"}}
            << QStringLiteral("'many' is not a valid integer value.");
    }
    void sorting() {
        QFETCH(QList<QStringList>, articles);
        QFETCH(QStringList, steps);
        QFETCH(QList<QStringList>, titles);
        QFETCH(QString, error);
        ProgramFolder folder;
        // The keys are numbered from 1 in the order given, so folder order equals the order of the
        // data row.
        for (int i = 0; i < articles.size(); ++i)
            PutArticle(
                folder, QStringLiteral("%1.tsk").arg(i + 1),
                {.title = articles[i][0], .niche = articles[i][1], .wordCount = articles[i][2]});
        TFrmMain w(ProgramPath(folder));
        QHeaderView *header = child<QTreeView>(w, "TodoList")->header();

        QStringList errors;
        for (int i = 0; i < steps.size(); ++i) {
            const auto box = watchMessageBox();
            // Toggling Hide Completed rebuilds the list. No article here is completed, so the rows
            // stay the same in number and only their order can change.
            if (steps[i] == "rebuild")
                child<QAction>(w, "HideCompletedTasks1")->trigger();
            else
                emit header->sectionClicked(steps[i].toInt());
            // Most steps show no box, and a watcher left over from one of them would take the
            // error of a later step.
            cancelModalWatchers();
            if (box->seen)
                errors.append(box->text);
            QVERIFY2(Column(w, &ListFields::title) == titles[i],
                     qPrintable(QStringLiteral("step %1 (%2): %3")
                                    .arg(i)
                                    .arg(steps[i], Column(w, &ListFields::title).join(", "))));
        }
        QCOMPARE(errors, error.isEmpty() ? QStringList() : QStringList{error});
    }

    // Thousands of rows, more distinct texts than the sort deals into one bucket, many of them
    // equal or equal but for case and accents: each column in each direction gives the order a
    // stable sort by the collation (or the unsigned count) gives, equal rows in their order.
    void manyRowsSortAsAStableSort_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        for (const int column :
             {int(ArticleListModel::TitleColumn), int(ArticleListModel::NicheColumn),
              int(ArticleListModel::WordCountColumn)})
            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
                QTest::addRow("column %d, %s", column,
                              order == Qt::AscendingOrder ? "ascending" : "descending")
                    << column << order;
    }
    void manyRowsSortAsAStableSort() {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        // Pairs that differ only in case, accent or a trailing space, an empty text and numbers:
        // texts where a shortcut in comparing would part from the collation.
        const QStringList stems = {"apple", "Apple",         "\u00c4pple", "apple ", "b",  "B",
                                   "",      "\u00e9t\u00e9", "ete",        "Zebra",  "10", "9"};
        std::vector<ListFields> rows(9000);
        // A fixed seed gives the same rows on each run, so a failure can be repeated.
        quint32 state = 12345;
        const auto next = [&state](quint32 below) {
            state = state * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after few steps, so they are shifted out
            // before the remainder is taken. The result lies between 0 and below - 1.
            return (state >> 8) % below;
        };
        for (size_t i = 0; i < rows.size(); ++i) {
            ListFields &row = rows[i];
            // The key records the starting position, which is the one way to tell rows with equal
            // texts apart when the order is compared.
            row.key = QString::number(i);
            row.title = stems[int(next(stems.size()))] + QString::number(next(4000));
            row.niche = stems[int(next(stems.size()))];
            // Counts run from -5 to 44, so about 180 rows share each one. The negative ones, read
            // as unsigned, sort last: -5 counts as 4294967291.
            row.wordCount = QString::number(qint64(next(50)) - 5); // some negative: unsigned
        }
        // Copied before the rows are moved into the model below, so both sorts start from the same
        // order.
        std::vector<ListFields> expected = rows;
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseSensitive);
        const auto less = [&](const ListFields &a, const ListFields &b) {
            // The value is dereferenced without a check, which holds because each count generated
            // above is a whole number.
            if (column == ArticleListModel::WordCountColumn)
                return *WordCountValue(a.wordCount) < *WordCountValue(b.wordCount);
            const QString ListFields::*field =
                column == ArticleListModel::TitleColumn ? &ListFields::title : &ListFields::niche;
            return collator.compare(a.*field, b.*field) < 0;
        };
        // Descending swaps the arguments instead of reversing the result. Equal rows thus keep
        // their starting order in both directions, where a reversed list would turn them round.
        std::stable_sort(expected.begin(), expected.end(), [&](const auto &a, const auto &b) {
            return order == Qt::AscendingOrder ? less(a, b) : less(b, a);
        });
        ArticleListModel model;
        model.setRows(std::move(rows));
        model.sort(column, order);
        QStringList keys, expectedKeys;
        for (size_t i = 0; i < expected.size(); ++i) {
            keys.append(model.rows()[i].key);
            expectedKeys.append(expected[i].key);
        }
        QCOMPARE(keys, expectedKeys);
    }

    // The selection follows its article when the list is sorted by a click on the header:
    // Delete then removes the article the writer picked, not the one now in its place.
    void deleteAfterSortingRemovesTheSelectedArticle_data() {
        // The selected row is chosen for each column so that the first click moves it. By word
        // count, 30, 10, 20 becomes 10, 20, 30 and Banana goes from row 0 to row 2.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("selected"); // a row in folder order
        QTest::newRow("by title") << 1 << 0;
        QTest::newRow("by niche") << 2 << 1;
        QTest::newRow("by word count") << 3 << 0;
    }
    void deleteAfterSortingRemovesTheSelectedArticle() {
        QFETCH(int, column);
        QFETCH(int, selected);
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("1.tsk"),
                   {.title = "Banana", .niche = "c", .wordCount = "30"});
        PutArticle(folder, QStringLiteral("2.tsk"),
                   {.title = "Cherry", .niche = "a", .wordCount = "10"});
        PutArticle(folder, QStringLiteral("3.tsk"),
                   {.title = "Apple", .niche = "b", .wordCount = "20"});
        TFrmMain w(ProgramPath(folder));
        // The header is clicked with the mouse here, which needs sections that are laid out on
        // screen.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeView *list = child<QTreeView>(w, "TodoList");
        QStringList keys = Column(w, &ListFields::key);
        const QString picked = keys[selected];
        // Selected before the sort: the test is about what happens to a selection that already
        // exists.
        SelectRow(w, selected);

        QHeaderView *header = list->header();
        // The middle of the section, because a press near its edge would grab the divider and
        // resize the column.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
        QVERIFY2(Column(w, &ListFields::key).indexOf(picked) != selected,
                 "the sort must move the picked article for this check to mean anything");
        QTest::keyClick(list, Qt::Key_Delete);

        keys.removeOne(picked);
        QStringList listed = Column(w, &ListFields::key);
        // The list is in its new sort order while keys is in folder order, so the remaining keys
        // are sorted before comparing.
        listed.sort();
        QCOMPARE(listed, keys);
        for (const char *suffix : {"", ".des", ".des2"}) {
            QVERIFY(!QFileInfo::exists(folder.articles() + picked + suffix));
            for (const QString &key : std::as_const(keys))
                QVERIFY(QFileInfo::exists(folder.articles() + key + suffix));
        }
    }

    void rowTitledHighIsHighlighted() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("1.tsk"), QStringLiteral("High"));
        // Differs only in case: the highlight is for the exact title "High".
        PutArticle(folder, QStringLiteral("2.tsk"), QStringLiteral("high"));
        TFrmMain w(ProgramPath(folder));
        const QAbstractItemModel *model = child<QTreeView>(w, "TodoList")->model();
        // The colour must cover the whole visible row; columns 0 to 3 are tick, title, niche and
        // word count.
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(model->index(0, column).data(Qt::BackgroundRole).value<QColor>(),
                     QColor(246, 255, 102));
            QVERIFY(!model->index(1, column).data(Qt::BackgroundRole).isValid());
        }
    }

    // A cell is laid out from the first few thousand characters of a long field, never from
    // half a character; the editor still gets the whole title.
    void longFieldsShowTheirStart() {
        ProgramFolder folder;
        // The emoji takes two UTF-16 units, at positions 4095 and 4096. A plain cut after 4096
        // units would keep its first half, so the shown title must stop at 4095, while the niche,
        // with no such pair, is cut at 4096.
        const QString title =
            QString(4095, u'a') + QStringLiteral("\U0001F600") + QString(20000, u'b');
        const QString niche = QString(30000, u'n');
        PutArticle(folder, QStringLiteral("a.tsk"), {.title = title, .niche = niche});
        TFrmMain w(ProgramPath(folder));
        // The row keeps the full text; the shortening belongs to the display role alone, so
        // sorting and editing are not affected by it.
        QCOMPARE(listModel(w)->rows()[0].title, title);
        const QAbstractItemModel *model = child<QTreeView>(w, "TodoList")->model();
        const QString shownTitle = model->index(0, ArticleListModel::TitleColumn).data().toString();
        const QString shownNiche = model->index(0, ArticleListModel::NicheColumn).data().toString();
        QCOMPARE(shownTitle, QString(4095, u'a'));
        QCOMPARE(shownNiche, QString(4096, u'n'));

        SelectRow(w, 0);
        QString edited;
        whenModal([&](QWidget *dialog) {
            edited = child<QLineEdit>(*dialog, "Edit1")->text();
            static_cast<QDialog *>(dialog)->reject();
        });
        child<QAction>(w, "EditTask1")->trigger();
        QCOMPARE(edited, title);
    }

    void hoverSelectsRowAndShowsBodyAsPlainTip() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("1.tsk"),
                   {.title = "One", .body = "first line\r\n<b>not bold</b>"});
        PutArticle(folder, QStringLiteral("2.tsk"), {.title = "Two", .body = ""});
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeView *list = child<QTreeView>(w, "TodoList");
        const QRect first = list->visualRect(list->model()->index(0, 1));
        // Offscreen has no real pointer: deliver the move the window system would.
        QMouseEvent move(QEvent::MouseMove, first.center(),
                         list->viewport()->mapToGlobal(first.center()), Qt::NoButton, {}, {});
        QApplication::sendEvent(list->viewport(), &move);
        // A mouse move without a button is enough to select the row under it, with no click sent.
        QTRY_COMPARE(list->selectionModel()->selectedRows().value(0).row(), 0);

        QHelpEvent help(QEvent::ToolTip, first.center(),
                        list->viewport()->mapToGlobal(first.center()));
        QApplication::sendEvent(list->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        // The markup arrives escaped, so the tip shows the tags as typed instead of bold text. The
        // \r\n of the file has become \n.
        QVERIFY(
            QToolTip::text().contains(QStringLiteral("first line\n&lt;b&gt;not bold&lt;/b&gt;")));

        // An empty body shows nothing; the tip reads the file afresh each time.
        const QRect second = list->visualRect(list->model()->index(1, 1));
        QHelpEvent none(QEvent::ToolTip, second.center(),
                        list->viewport()->mapToGlobal(second.center()));
        QApplication::sendEvent(list->viewport(), &none);
        QTRY_VERIFY(!QToolTip::isVisible());
        // Written straight to the file with no rebuild, so the tip can only show it by reading the
        // file again.
        folder.put(QStringLiteral("Articles/2.tsk.des"), "fresh");
        QApplication::sendEvent(list->viewport(), &none);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(QStringLiteral("fresh")));
    }

    void loadScheduleSetsTheReminder_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<bool>("counting");
        QTest::newRow("15 minutes, on")
            << QByteArray("[PopUp]\r\nInterval=15\r\nEnable=1\r\n") << qint64(15 * 60000) << true;
        QTest::newRow("0 minutes, on")
            << QByteArray("[PopUp]\r\nInterval=0\r\nEnable=1\r\n") << qint64(0) << false;
        // With an empty config the test writes no file, so this row also covers a missing
        // Config.cfg: five minutes is set but the timer stays off.
        QTest::newRow("no keys") << QByteArray() << qint64(5 * 60000) << false;
        QTest::newRow("on without interval")
            << QByteArray("[PopUp]\r\nEnable=1\r\n") << qint64(5 * 60000) << true;
        // The interval may be written in hex: 0x3C is 60, so an hour.
        QTest::newRow("hex 0x3C") << QByteArray("[PopUp]\r\nInterval=0x3C\r\nEnable=1\r\n")
                                  << qint64(60 * 60000) << true;
        // 40000 minutes are 2,400,000,000 ms, more than a signed 32-bit number holds, so the
        // product is widened to qint64 before multiplying.
        QTest::newRow("40000 minutes") << QByteArray("[PopUp]\r\nInterval=40000\r\nEnable=1\r\n")
                                       << qint64(40000) * 60000 << true;
        // 71583 minutes are 4,294,980,000 ms, just past the largest unsigned 32-bit value of
        // 4,294,967,295; 71582 would still fit. The interval becomes 0 and the reminder is off
        // despite Enable=1.
        QTest::newRow("too long is off")
            << QByteArray("[PopUp]\r\nInterval=71583\r\nEnable=1\r\n") << qint64(0) << false;
        QTest::newRow("negative is off")
            << QByteArray("[PopUp]\r\nInterval=-5\r\nEnable=1\r\n") << qint64(0) << false;
    }
    void loadScheduleSetsTheReminder() {
        QFETCH(QByteArray, config);
        QFETCH(qint64, interval);
        QFETCH(bool, counting);
        ProgramFolder folder;
        if (!config.isEmpty())
            folder.put(QStringLiteral("Config.cfg"), config);
        TFrmMain w(ProgramPath(folder));
        QCOMPARE(child<ReminderTimer>(w, "Timer1")->interval(), interval);
        QCOMPARE(child<ReminderTimer>(w, "Timer1")->isCounting(), counting);
        // The time left has started to run down, so it is checked to lie within the last minute
        // before the full interval instead of equal to it.
        if (counting) {
            // Long intervals are counted in full, not cut to what one QTimer can hold.
            QVERIFY(child<ReminderTimer>(w, "Timer1")->remainingTime() > interval - 60000);
            QVERIFY(child<ReminderTimer>(w, "Timer1")->remainingTime() <= interval);
        }
    }

    void unchangedScheduleKeepsTheCountdown() {
        ProgramFolder folder;
        folder.put(QStringLiteral("Config.cfg"), "[PopUp]\r\nInterval=15\r\nEnable=1\r\n");
        TFrmMain w(ProgramPath(folder));
        auto *timer = child<ReminderTimer>(w, "Timer1");
        // Waits until at least 250 ms have been used up, so that a restarted countdown can be told
        // from one that kept going.
        QTRY_VERIFY(timer->remainingTime() <= 15 * 60000 - 250);
        w.LoadSchedule();
        // A restart would put the time left back near 900,000 ms, above the 899,750 allowed here.
        QVERIFY(timer->remainingTime() <= 15 * 60000 - 250);
        folder.put(QStringLiteral("Config.cfg"), "[PopUp]\r\nInterval=30\r\nEnable=1\r\n");
        w.LoadSchedule();
        // A changed interval does start afresh: close to the full 1,800,000 ms is left, not the
        // new interval less the time already spent.
        QVERIFY(timer->remainingTime() > 30 * 60000 - 250);
    }

    void reminderAndTrayDoubleClickRestoreTheWindow() {
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.hide();
        // A single click and a context click must leave the window hidden, so they are sent first;
        // after the double click the check would prove nothing.
        emit child<QSystemTrayIcon>(w, "TrayIcon")->activated(QSystemTrayIcon::Trigger);
        emit child<QSystemTrayIcon>(w, "TrayIcon")->activated(QSystemTrayIcon::Context);
        QVERIFY(!w.isVisible());
        emit child<QSystemTrayIcon>(w, "TrayIcon")->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(w.isVisible());
        // The reminder, counted out for real.
        w.setWindowState(Qt::WindowMinimized);
        w.hide();
        auto *timer = child<ReminderTimer>(w, "Timer1");
        timer->setInterval(20);
        timer->setEnabled(true);
        QTRY_VERIFY(w.isVisible());
        // Showing a minimized window is not enough, as it would stay in the task bar; the
        // minimized state must be gone too.
        QVERIFY(!(w.windowState() & Qt::WindowMinimized));
        QCOMPARE(child<QSystemTrayIcon>(w, "TrayIcon")->toolTip(), QStringLiteral("Penwisp"));
        QVERIFY(!child<QSystemTrayIcon>(w, "TrayIcon")->icon().pixmap(32).isNull());
        QVERIFY(!w.windowIcon().pixmap(32).isNull());
    }

    void quitQuestion_data() {
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void quitQuestion() {
        QFETCH(bool, answerYes);
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Tick"));
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        SetTick(w, 0, true);
        QSignalSpy closed(&w, &TFrmMain::closed);
        // The answer has to be arranged before close, which does not return until the question has
        // been dealt with.
        const auto box = watchMessageBox(answerYes ? QMessageBox::Yes : QMessageBox::No);
        w.close();
        QCOMPARE(box->title, QStringLiteral("Confirm"));
        QCOMPARE(box->text, QStringLiteral("Are you sure you want to quit?"));
        QCOMPARE(w.isVisible(), !answerYes);
        // The closed signal belongs to a real closing: No keeps the window, sends nothing and
        // leaves the tray icon in place.
        QCOMPARE(closed.count(), answerYes ? 1 : 0);
        QCOMPARE(child<QSystemTrayIcon>(w, "TrayIcon")->isVisible(), !answerYes);
        QCOMPARE(listModel(w)->rows()[0].completed, true);
        // The tick is stored whichever answer is given.
        QVERIFY(ArticleStore(folder.path()).ReadListFields(QStringLiteral("a.tsk")).completed);
    }

    void quitQuestionButtons() {
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Escape counts as No.
        const auto box =
            watchMessageBox([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
        w.close();
        QStringList buttons = box->buttons;
        // The order of the buttons depends on the platform's style, so the captions are sorted
        // before comparing.
        buttons.sort();
        QCOMPARE(buttons, QStringList({"&No", "&Yes"}));
        // Enter therefore quits, while Escape, pressed above, keeps the window open.
        QCOMPARE(box->defaultButton, QStringLiteral("&Yes"));
        QCOMPARE(box->icon, QMessageBox::Question);
        QCOMPARE(box->objectName, QStringLiteral("ConfirmBox"));
        QVERIFY(w.isVisible());
    }

    // The write-back at closing catches any tick still unwritten (here: set with the list's
    // signals held back). A tick that cannot be written does not stop the others; the first
    // failure is shown and the closing completes.
    void failedWriteBackAtCloseIsShownAndClosingCompletes() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Tick"));
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Tick too"));
        // Larger than the limit below, so only a's rewrite fails.
        folder.put("Articles/a.tsk", TaskFile(QStringLiteral("Tick"), false) + QByteArray(64, ';'));
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With the signals blocked the window does not hear of the ticks and cannot write them at
        // once, which leaves both for the write-back at closing.
        listModel(w)->blockSignals(true);
        SetTick(w, 0, true);
        SetTick(w, 1, true);
        listModel(w)->blockSignals(false);
        QSignalSpy closed(&w, &TFrmMain::closed);
        // Declared outside the lambda because the error box is looked at after the confirmation
        // has gone.
        std::shared_ptr<const SeenBox> error;
        watchMessageBox([&](QMessageBox *confirm) {
            // Set up before Yes is clicked: the click lets the closing go on, and the error box
            // opens before close returns.
            error = watchMessageBox(); // the error box comes next
            confirm->button(QMessageBox::Yes)->click();
        });
        {
            // The limit lasts for this block only. Writing a's longer task file exceeds 100 bytes
            // and fails, b's stays below and succeeds, and the checks after it run without a
            // limit.
            const FileSizeLimit full(100); // between b's task file and a's
            w.close();
        }
        QVERIFY(error);
        // The box names a, the article whose write failed.
        QCOMPARE(error->text, QStringLiteral("Unable to write to ") + folder.articles() +
                                  QStringLiteral("a.tsk."));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w.isVisible());
        QVERIFY(!ArticleStore(folder.path()).ReadListFields(QStringLiteral("a.tsk")).completed);
        // b comes after a in the list, so its stored tick shows that the write-back went on past
        // the failure.
        QVERIFY(ArticleStore(folder.path()).ReadListFields(QStringLiteral("b.tsk")).completed);
    }

    void brandingTakesTheLastBlock() {
        ProgramFolder folder;
        // Three blocks with different titles and texts. Just the last one sets positions and
        // addresses, so a mixture of blocks would show as well.
        PutBrandedProgram(folder,
                          {"Title=First\r\nLink1Text=one\r\n", "Title=Second\r\nLink1Text=two\r\n",
                           "Title=Third\r\nLink1Text=Visit us\r\nLink2Text=Blog\r\n"
                           "Link3Text=Help\r\nLink1Link=www.example.com\r\n"
                           "Link2Link=https://blog.example.com\r\nLink3Link=help\r\n"
                           "Link2Top=30\r\nLink2Left=200\r\nLink3Top=5\r\n"});
        TFrmMain w(ProgramPath(folder));
        QCOMPARE(w.windowTitle(), QStringLiteral("Third"));
        QCOMPARE(child<QLabel>(w, "Link1")->text(), QStringLiteral("Visit us"));
        QCOMPARE(child<QLabel>(w, "Link2")->text(), QStringLiteral("Blog"));
        // The last block gives no position for link 1, so it sits at its default, while link 2
        // takes left 200 and top 30 from the block.
        QCOMPARE(child<QLabel>(w, "Link1")->pos(), QPoint(16, 12));
        QCOMPARE(child<QLabel>(w, "Link2")->pos(), QPoint(200, 30));
        const PassedLink link3 = PassedLink3(w, folder);
        QCOMPARE(link3.text, QStringLiteral("Help"));
        // Only the top is given for link 3, so 5 is used for it and the left edge keeps its
        // default of 16.
        QCOMPARE(link3.pos, QPoint(16, 5));
        QCOMPARE(link3.url, QStringLiteral("help"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Must exist before the clicks, as it collects the addresses opened while it is alive.
        const OpenedUrls opened;
        QTest::mouseClick(child<QLabel>(w, "Link1"), Qt::LeftButton);
        QTest::mouseClick(child<QLabel>(w, "Link2"), Qt::LeftButton);
        QCOMPARE(opened.urls, QList<QUrl>({QUrl(QStringLiteral("http://www.example.com")),
                                           QUrl(QStringLiteral("https://blog.example.com"))}));
        QVERIFY(QFileInfo::exists(folder.file(QStringLiteral("i.ini"))));
    }

    void brandingFonts() {
        ProgramFolder folder;
        // Each link is given different keys, so one link's style leaking into another, or a
        // missing key not falling back to its default, would show.
        PutBrandedProgram(folder, {"Link1FontBold=1\r\nLink1FontUnderline=1\r\n"
                                   "Link2FontName=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\r\n"
                                   "Link2FontColor=255\r\nLink2FontSize=20\r\n"
                                   "Link2FontItalic=1\r\nLink2FontStrick=1\r\n"
                                   "Link3FontName=\r\nLink3FontColor=-16777211\r\n"
                                   "Link3FontSize=big\r\n"});
        TFrmMain w(ProgramPath(folder));
        const QFont one = child<QLabel>(w, "Link1")->font();
        QVERIFY(one.bold());
        QVERIFY(one.underline());
        QVERIFY(!one.italic());
        QVERIFY(!one.strikeOut());
        // No size is given for link 1, so 12 points is the default; its family falls back to the
        // window's and its colour to blue.
        QCOMPARE(one.pointSize(), 12);
        QCOMPARE(one.family(), w.font().family());
        QCOMPARE(child<QLabel>(w, "Link1")->palette().color(QPalette::WindowText),
                 QColor(0, 0, 255));

        const QFont two = child<QLabel>(w, "Link2")->font();
        // The name in the block has 36 characters and is cut to 31: the 26 letters and the digits
        // 0 to 4.
        QCOMPARE(two.family(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"));
        QCOMPARE(two.pointSize(), 20);
        QVERIFY(two.italic() && two.strikeOut() && !two.bold() && !two.underline());
        // The lowest byte of the colour number is red, so 255 means pure red and not blue.
        QCOMPARE(child<QLabel>(w, "Link2")->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));

        // An empty name keeps the label's font; a negative colour names a system colour.
        const PassedLink three = PassedLink3(w, folder);
        QCOMPARE(three.font.family(), QLabel().font().family());
        // The size given is "big", which is no number, so the default of 12 stays.
        QCOMPARE(three.font.pointSize(), 12);
        QCOMPARE(three.color, QLabel().palette().color(QPalette::Base));
    }

    void noBrandingBlockGivesDefaultsAndWritesNothing() {
        ProgramFolder folder;
        folder.put(QStringLiteral("penwisp"), "\x7f"
                                              "ELF without a block");
        TFrmMain w(ProgramPath(folder));
        // The title is empty, not the built-in caption: a program read without finding a block
        // clears the captions, unlike a program that could not be read.
        QCOMPARE(w.windowTitle(), QString());
        // A screen reader still names the window, by the application title its boxes bear.
        QCOMPARE(QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Name),
                 QStringLiteral("penwisp"));
        QCOMPARE(child<QLabel>(w, "Link1")->text(), QString());
        QCOMPARE(child<QLabel>(w, "Link2")->text(), QString());
        QCOMPARE(PassedLink3(w, folder).text, QString());
        QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("i.ini"))));
    }

    void brandingFailuresKeepBuiltInCaptions_data() {
        QTest::addColumn<bool>("programUnreadable");
        QTest::addColumn<QString>("message");
        // %1 stands for the program folder, filled in by the test, since the path differs on each
        // run.
        QTest::newRow("i.ini cannot be written") << false << "Cannot create file \"%1i.ini\". ";
        QTest::newRow("program cannot be read") << true << "Cannot open file \"%1penwisp\". ";
    }
    void brandingFailuresKeepBuiltInCaptions() {
        QFETCH(bool, programUnreadable);
        QFETCH(QString, message);
        ProgramFolder folder;
        if (programUnreadable) {
            // A folder in the program's place exists but cannot be opened as a file. ProgramPath
            // sees that something is there and does not write over it.
            QVERIFY(QDir().mkpath(folder.file(QStringLiteral("penwisp"))));
        } else {
            PutBrandedProgram(folder, {"Title=Branded\r\nLink1Text=x\r\n"});
            // The program and its block are readable here; a folder named i.ini blocks the file
            // that would be created from it.
            QVERIFY(QDir().mkpath(folder.file(QStringLiteral("i.ini"))));
        }
        // Set up before the window is built, because the error is shown from its constructor,
        // which would otherwise wait for an answer.
        const auto box = watchMessageBox();
        TFrmMain w(ProgramPath(folder));
        QVERIFY2(box->text.startsWith(message.arg(folder.path())),
                 qPrintable(box->text + "|" + message.arg(folder.path())));
        // The window still opens after the error, with the captions it was designed with: neither
        // the block's title nor an empty one.
        QCOMPARE(w.windowTitle(), QStringLiteral("Will be changed by master app"));
        QCOMPARE(child<QLabel>(w, "Link1")->text(),
                 QStringLiteral("Link One, Font, Color, Position will be set by master app"));
        const PassedLink link3 = PassedLink3(w, folder);
        // Link 3 has no built-in caption, so the editor gets an empty label at the origin.
        QCOMPARE(link3.text, QString());
        QCOMPARE(link3.pos, QPoint(0, 0));
    }

    void passLink3CopiesTheCarrier() {
        ProgramFolder folder;
        PutBrandedProgram(folder, {"Link3Text=Get help\r\nLink3Link=www.example.org\r\n"
                                   "Link3FontBold=1\r\nLink3FontSize=14\r\n"
                                   "Link3FontColor=32768\r\nLink3Top=20\r\nLink3Left=40\r\n"});
        TFrmMain w(ProgramPath(folder));
        const PassedLink link = PassedLink3(w, folder);
        QCOMPARE(link.text, QStringLiteral("Get help"));
        QVERIFY(link.font.bold());
        QCOMPARE(link.font.pointSize(), 14);
        // 32768 is 0x008000: the middle byte is green, so this is green at 128 with no red or
        // blue.
        QCOMPARE(link.color, QColor(0, 128, 0));
        // The block names the top first, 20, and then the left, 40; a point takes left before top.
        QCOMPARE(link.pos, QPoint(40, 20));
        QCOMPARE(link.url, QStringLiteral("www.example.org"));
    }

    void linksOpenTheirAddressesAsWritten() {
        ProgramFolder folder;
        PutBrandedProgram(folder, {"Link1Text=Visit\r\nLink1Link=www.example.com\r\n"
                                   "Link2Text=Nowhere\r\n"});
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const OpenedUrls opened;
        QTest::mouseClick(child<QLabel>(w, "Link1"), Qt::LeftButton);
        QTest::mouseClick(child<QLabel>(w, "Link2"), Qt::LeftButton); // no address: nothing opens
        // One address for two clicks: link 2 has a text but no address, so its click adds nothing.
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.example.com"))});
        QCOMPARE(child<QLabel>(w, "Link1")->cursor().shape(), Qt::PointingHandCursor);
    }
};

// Creates the QApplication that widgets need and runs the slots. The .moc file has to be included
// after it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
