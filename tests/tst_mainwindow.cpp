#include "TestSupport.h"

#include "ArticleListModel.h"
#include "ArticleStore.h"
#include "Branding.h"
#include "ReminderTimer.h"
#include "UFrmMain.h"
#include "UFrmTask.h"

#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>

namespace {

QByteArray TaskFile(const QString &title, bool completed, const QString &niche = {},
                    const QString &wordCount = QStringLiteral("0")) {
    return QStringLiteral("[Task]\r\nTitle=%1\r\nCompleted=%2\r\nNiche=%3\r\nKeyWords=\r\n"
                          "WordCount=%4\r\n")
        .arg(title, completed ? QStringLiteral("1") : QStringLiteral("0"), niche, wordCount)
        .toUtf8();
}

// An article with its two text files.
void PutArticle(const ProgramFolder &folder, const QString &key, const QString &title,
                bool completed = false, const QString &niche = {},
                const QString &wordCount = QStringLiteral("0"), const QByteArray &body = "b") {
    folder.put(QStringLiteral("Articles/") + key, TaskFile(title, completed, niche, wordCount));
    folder.put(QStringLiteral("Articles/") + key + QStringLiteral(".des"), body);
    folder.put(QStringLiteral("Articles/") + key + QStringLiteral(".des2"), "r");
}

QStringList Column(const TFrmMain &w, QString ListFields::*field) {
    QStringList values;
    for (const ListFields &row : listModel(w)->rows())
        values.append(row.*field);
    return values;
}

QTreeView *List(TFrmMain &w) {
    return w.findChild<QTreeView *>(QStringLiteral("TodoList"));
}
QAction *Action(TFrmMain &w, const char *name) {
    return w.findChild<QAction *>(QString::fromLatin1(name));
}

void SelectRow(TFrmMain &w, int row) {
    QTreeView *list = List(w);
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 1),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
}

void SetTick(TFrmMain &w, int row, bool ticked) {
    QVERIFY(listModel(w)->setData(listModel(w)->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked,
                                  Qt::CheckStateRole));
}

// The program file of the window under test: an unbranded one unless the test brands it.
QString ProgramPath(const ProgramFolder &folder) {
    const QString path = folder.file(QStringLiteral("penwisp"));
    if (!QFileInfo::exists(path))
        folder.put(QStringLiteral("penwisp"), "\x7f"
                                              "ELF without a block");
    return path;
}

// A program file carrying branding blocks, each an "Options" section.
void PutBrandedProgram(const ProgramFolder &folder, const QList<QByteArray> &blocks) {
    QByteArray program("\x7f"
                       "ELF program bytes");
    for (const QByteArray &block : blocks)
        program += BlockMarker() + "[Options]\r\n" + block;
    folder.put(QStringLiteral("penwisp"), program);
}

QLabel *Label(TFrmMain &w, const char *name) {
    return child<QLabel>(w, name);
}

// Link 3 as an editor receives it from the main window.
struct PassedLink {
    QString text;
    QFont font;
    QColor color;
    QPoint pos;
    QString url;
};
PassedLink PassedLink3(const TFrmMain &w, const ProgramFolder &folder) {
    TFrmTask editor(folder.store(), folder.settings());
    w.PassLink3(editor);
    const QLabel *link = child<QLabel>(editor, "Link3");
    return {link->text(), link->font(), link->palette().color(QPalette::WindowText), link->pos(),
            editor.Link3Url};
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Sorting follows the user's collation: pin it so the orders below hold anywhere.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup() { cancelModalWatchers(); }

    void listsArticlesInFolderOrderWithDefaults() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("20260101000000002.tsk"), QStringLiteral("Second"), true,
                   QStringLiteral("Pets"), QStringLiteral("12"));
        PutArticle(folder, QStringLiteral("20260101000000001.tsk"), QStringLiteral("First"));
        QDir().mkpath(folder.articles() + QStringLiteral("folder.tsk"));
        folder.put(QStringLiteral("Articles/notes.txt"), "not an article");

        TFrmMain w(ProgramPath(folder));
        const auto &rows = listModel(w)->rows();
        QCOMPARE(Column(w, &ListFields::key),
                 QStringList({"20260101000000001.tsk", "20260101000000002.tsk", "folder.tsk"}));
        QCOMPARE(rows[1].completed, true);
        QCOMPARE(rows[1].title, QStringLiteral("Second"));
        QCOMPARE(rows[1].niche, QStringLiteral("Pets"));
        QCOMPARE(rows[1].wordCount, QStringLiteral("12"));
        // A sub-folder named like a task file lists with every default.
        QCOMPARE(rows[2].completed, false);
        QCOMPARE(rows[2].title, QString());
        QCOMPARE(rows[2].wordCount, QStringLiteral("0"));
        QCOMPARE(List(w)->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(List(w)->model()->index(1, 0).data(Qt::DisplayRole).toString(), QString());
    }

    // A store past the first part lists its first rows at once and the rest from the event
    // loop, in folder order with every field and none twice; a sort clicked before the rest
    // has come sorts every row, and nothing comes after it.
    void largeStoreListsInParts() {
        ProgramFolder folder;
        constexpr int kCount = 7000;
        QStringList keys, counts;
        for (int i = 0; i < kCount; ++i) {
            keys.append(QStringLiteral("%1.tsk").arg(i, 5, 10, QLatin1Char('0')));
            counts.append(QString::number(kCount - i));
            folder.put(QStringLiteral("Articles/") + keys.back(),
                       TaskFile(QStringLiteral("T") + QString::number(i), i % 3 == 0,
                                QStringLiteral("Pets"), counts.back()));
        }
        {
            TFrmMain w(ProgramPath(folder));
            const size_t first = listModel(w)->rows().size();
            QVERIFY2(first > 0 && first < size_t(kCount), qPrintable(QString::number(first)));
            QTRY_COMPARE(listModel(w)->rows().size(), size_t(kCount));
            QCOMPARE(Column(w, &ListFields::key), keys);
            QCOMPARE(Column(w, &ListFields::wordCount), counts);
            for (int i : {0, 1, int(first), kCount - 1}) {
                QCOMPARE(listModel(w)->rows()[size_t(i)].completed, i % 3 == 0);
                QCOMPARE(listModel(w)->rows()[size_t(i)].title,
                         QStringLiteral("T") + QString::number(i));
            }
        }
        TFrmMain w(ProgramPath(folder));
        QVERIFY(listModel(w)->rows().size() < size_t(kCount));
        emit List(w)->header()->sectionClicked(3);
        std::reverse(counts.begin(), counts.end());
        QCOMPARE(Column(w, &ListFields::wordCount), counts);
        QTest::qWait(100);
        QCOMPARE(Column(w, &ListFields::wordCount), counts);
    }

    void missingArticlesFolderListsNothing() {
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        QCOMPARE(listModel(w)->rowCount(), 0);
        QVERIFY(!QFileInfo::exists(folder.articles()));
    }

    void hideCompletedToggleFiltersAndRestores() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Done"), true);
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Open"), false);
        TFrmMain w(ProgramPath(folder));
        QAction *hide = Action(w, "HideCompletedTasks1");
        QVERIFY(hide->isCheckable());
        QVERIFY(!hide->isChecked());
        QVERIFY(hide->actionGroup() && hide->actionGroup()->isExclusive()); // radio-style mark

        hide->trigger();
        QVERIFY(hide->isChecked());
        QCOMPARE(Column(w, &ListFields::title), QStringList({"Open"}));
        hide->trigger();
        QVERIFY(!hide->isChecked());
        QCOMPARE(Column(w, &ListFields::title), QStringList({"Done", "Open"}));
        QCOMPARE(listModel(w)->rows()[0].completed, true);
    }

    void resizeKeepsTitleWidthAndHidesKey() {
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeView *list = List(w);
        list->header()->resizeSection(4, 80); // as if dragged open by its divider
        w.resize(700, 500);
        QTRY_COMPARE(list->columnWidth(4), 0);
        QCOMPARE(list->columnWidth(1), list->viewport()->width() - 270);
        QCOMPARE(list->columnWidth(0), 75);
        QCOMPARE(list->columnWidth(2), 120);
        QCOMPARE(list->columnWidth(3), 75);
    }

    void ticksAreWrittenBackBeforeNewAndEdit_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("selectRow");
        QTest::addColumn<bool>("editorExpected");
        QTest::newRow("New from the menu bar") << "NewTask1" << false << true;
        QTest::newRow("New from the context menu") << "asks2" << false << true;
        QTest::newRow("Edit with no row selected") << "EditTask1" << false << false;
        QTest::newRow("Edit from the context menu") << "EditTask2" << true << true;
    }
    void ticksAreWrittenBackBeforeNewAndEdit() {
        QFETCH(QString, command);
        QFETCH(bool, selectRow);
        QFETCH(bool, editorExpected);
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Tick me"));
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Untick me"), true);
        TFrmMain w(ProgramPath(folder));
        SetTick(w, 0, true);
        SetTick(w, 1, false);
        if (selectRow)
            SelectRow(w, 1);

        bool editorShown = false;
        bool ticksStoredFirst = false;
        whenModal(
            [&](QWidget *dialog) {
                editorShown = qobject_cast<TFrmTask *>(dialog) != nullptr;
                const ArticleStore store(folder.path());
                ticksStoredFirst = store.ReadListFields(QStringLiteral("a.tsk")).completed &&
                                   !store.ReadListFields(QStringLiteral("b.tsk")).completed;
                static_cast<QDialog *>(dialog)->reject();
            },
            editorExpected ? 5000 : 300);
        Action(w, command.toLatin1().constData())->trigger();

        const ArticleStore store(folder.path());
        QVERIFY(store.ReadListFields(QStringLiteral("a.tsk")).completed);
        QVERIFY(!store.ReadListFields(QStringLiteral("b.tsk")).completed);
        QCOMPARE(editorShown, editorExpected);
        if (editorExpected)
            QVERIFY(ticksStoredFirst);
        else
            QTest::qWait(400); // let the unused watcher run out
    }

    void editLoadsTheSelectedArticle() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("One"));
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Two"));
        TFrmMain w(ProgramPath(folder));
        SelectRow(w, 1);
        QString loadedKey;
        whenModal([&](QWidget *dialog) {
            loadedKey = static_cast<TFrmTask *>(dialog)->ArticleFileName;
            static_cast<QDialog *>(dialog)->reject();
        });
        // A double-click anywhere in the list edits the selected row.
        QTest::mouseDClick(List(w)->viewport(), Qt::LeftButton, {}, QPoint(5, 300));
        QCOMPARE(loadedKey, QStringLiteral("b.tsk"));
    }

    void editOfArticleWithoutTextFileShowsErrorAndNoEditor() {
        ProgramFolder folder;
        folder.put(QStringLiteral("Articles/a.tsk"), TaskFile(QStringLiteral("Bare"), false));
        TFrmMain w(ProgramPath(folder));
        SelectRow(w, 0);
        // Changed behind the list's back: a refresh would show it, so it must not happen.
        folder.put(QStringLiteral("Articles/b.tsk"), TaskFile(QStringLiteral("New"), false));

        QString text, title;
        answerMessageBox(&text, &title);
        Action(w, "EditTask1")->trigger();
        QVERIFY2(text.startsWith(QStringLiteral("Cannot open file \"") + folder.articles() +
                                 QStringLiteral("a.tsk.des\". ")),
                 qPrintable(text));
        QCOMPARE(title, QStringLiteral("tst_mainwindow"));
        QCOMPARE(listModel(w)->rowCount(), 1);
    }

    void deleteFromEverySource_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("menu bar") << "DeleteTask1";
        QTest::newRow("context menu") << "DeleteTask2";
        QTest::newRow("Delete key") << "key";
        QTest::newRow("Shift+Delete key") << "shift-key";
    }
    void deleteFromEverySource() {
        QFETCH(QString, source);
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Keep"));
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Drop"));
        TFrmMain w(ProgramPath(folder));
        SelectRow(w, 1);
        if (source.endsWith(QLatin1String("key")))
            QTest::keyClick(List(w), Qt::Key_Delete,
                            source.startsWith(QLatin1String("shift")) ? Qt::ShiftModifier
                                                                      : Qt::NoModifier);
        else
            Action(w, source.toLatin1().constData())->trigger();

        QCOMPARE(Column(w, &ListFields::key), QStringList({"a.tsk"}));
        for (const char *suffix : {"", ".des", ".des2"})
            QVERIFY(!QFileInfo::exists(folder.articles() + "b.tsk" + suffix));
        QVERIFY(QFileInfo::exists(folder.articles() + "a.tsk.des"));
    }

    void deleteWithNoRowSelectedDoesNothing() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Keep"));
        TFrmMain w(ProgramPath(folder));
        Action(w, "DeleteTask1")->trigger();
        QTest::keyClick(List(w), Qt::Key_Delete);
        QCOMPARE(listModel(w)->rowCount(), 1);
        QVERIFY(QFileInfo::exists(folder.articles() + "a.tsk.des"));
    }

    void deleteRebuildsWithoutWritingTicksBack() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Ticked"));
        PutArticle(folder, QStringLiteral("b.tsk"), QStringLiteral("Drop"));
        TFrmMain w(ProgramPath(folder));
        SetTick(w, 0, true);
        SelectRow(w, 1);
        Action(w, "DeleteTask1")->trigger();
        QCOMPARE(listModel(w)->rows()[0].completed, false);
        QVERIFY(!ArticleStore(folder.path()).ReadListFields(QStringLiteral("a.tsk")).completed);
    }

    void sortingAlternatesPerColumnAndSurvivesRebuilds() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("1.tsk"), QStringLiteral("Apple"), false,
                   QStringLiteral("b"), QStringLiteral("10"));
        PutArticle(folder, QStringLiteral("2.tsk"), QStringLiteral("Cherry"), false,
                   QStringLiteral("c"), QStringLiteral("2"));
        PutArticle(folder, QStringLiteral("3.tsk"), QStringLiteral("Banana"), false,
                   QStringLiteral("a"), QStringLiteral("300"));
        TFrmMain w(ProgramPath(folder));
        QHeaderView *header = List(w)->header();
        const auto click = [&](int column) { emit header->sectionClicked(column); };

        click(3);
        QCOMPARE(Column(w, &ListFields::wordCount), QStringList({"2", "10", "300"}));
        click(1);
        QCOMPARE(Column(w, &ListFields::title), QStringList({"Cherry", "Banana", "Apple"}));
        click(3);
        QCOMPARE(Column(w, &ListFields::wordCount), QStringList({"300", "10", "2"}));
        click(2);
        QCOMPARE(Column(w, &ListFields::niche), QStringList({"c", "b", "a"}));
        click(0);
        click(4);
        QCOMPARE(Column(w, &ListFields::niche), QStringList({"c", "b", "a"}));

        // A rebuild shows the folder's order; each column goes on with its own alternation.
        Action(w, "HideCompletedTasks1")->trigger();
        QCOMPARE(Column(w, &ListFields::title), QStringList({"Apple", "Cherry", "Banana"}));
        click(1);
        QCOMPARE(Column(w, &ListFields::title), QStringList({"Apple", "Banana", "Cherry"}));
        click(3);
        QCOMPARE(Column(w, &ListFields::wordCount), QStringList({"2", "10", "300"}));
    }

    void sortingUsesCollationAndUnsignedCounts() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("1.tsk"), QStringLiteral("Zebra"), false, {},
                   QStringLiteral("-1"));
        PutArticle(folder, QStringLiteral("2.tsk"), QStringLiteral("\u00c9clair"), false, {},
                   QStringLiteral("0x10"));
        PutArticle(folder, QStringLiteral("3.tsk"), QStringLiteral("apple"), false, {},
                   QStringLiteral("5"));
        TFrmMain w(ProgramPath(folder));
        QHeaderView *header = List(w)->header();
        emit header->sectionClicked(1);
        emit header->sectionClicked(1);
        QCOMPARE(Column(w, &ListFields::title), QStringList({"apple", "\u00c9clair", "Zebra"}));
        // -1 is the largest count as an unsigned 32-bit number; hex counts convert too.
        emit header->sectionClicked(3);
        QCOMPARE(Column(w, &ListFields::wordCount), QStringList({"5", "0x10", "-1"}));
    }

    void invalidWordCountStopsTheSortWithOneError() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("1.tsk"), QStringLiteral("A"), false, {},
                   QStringLiteral("12"));
        PutArticle(folder, QStringLiteral("2.tsk"), QStringLiteral("B"), false, {},
                   QStringLiteral("many"));
        PutArticle(folder, QStringLiteral("3.tsk"), QStringLiteral("C"), false, {},
                   QStringLiteral("3"));
        TFrmMain w(ProgramPath(folder));
        QString text;
        answerMessageBox(&text);
        emit List(w)->header()->sectionClicked(3);
        QCOMPARE(text, QStringLiteral("'many' is not a valid integer value."));
        QCOMPARE(Column(w, &ListFields::title), QStringList({"A", "B", "C"}));
    }

    void rowTitledHighIsHighlighted() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("1.tsk"), QStringLiteral("High"));
        PutArticle(folder, QStringLiteral("2.tsk"), QStringLiteral("high"));
        TFrmMain w(ProgramPath(folder));
        const QAbstractItemModel *model = List(w)->model();
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(model->index(0, column).data(Qt::BackgroundRole).value<QColor>(),
                     QColor(246, 255, 102));
            QVERIFY(!model->index(1, column).data(Qt::BackgroundRole).isValid());
        }
    }

    void hoverSelectsRowAndShowsBodyAsPlainTip() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("1.tsk"), QStringLiteral("One"), false, {}, "0",
                   "first line\r\n<b>not bold</b>");
        PutArticle(folder, QStringLiteral("2.tsk"), QStringLiteral("Two"), false, {}, "0", "");
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeView *list = List(w);
        const QRect first = list->visualRect(list->model()->index(0, 1));
        // Offscreen has no real pointer: deliver the move the window system would.
        QMouseEvent move(QEvent::MouseMove, first.center(),
                         list->viewport()->mapToGlobal(first.center()), Qt::NoButton, {}, {});
        QApplication::sendEvent(list->viewport(), &move);
        QTRY_COMPARE(list->selectionModel()->selectedRows().value(0).row(), 0);

        QHelpEvent help(QEvent::ToolTip, first.center(),
                        list->viewport()->mapToGlobal(first.center()));
        QApplication::sendEvent(list->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(
            QToolTip::text().contains(QStringLiteral("first line\n&lt;b&gt;not bold&lt;/b&gt;")));

        // An empty body shows nothing; the tip reads the file afresh each time.
        const QRect second = list->visualRect(list->model()->index(1, 1));
        QHelpEvent none(QEvent::ToolTip, second.center(),
                        list->viewport()->mapToGlobal(second.center()));
        QApplication::sendEvent(list->viewport(), &none);
        QTRY_VERIFY(!QToolTip::isVisible());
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
        QTest::newRow("no keys") << QByteArray() << qint64(5 * 60000) << false;
        QTest::newRow("on without interval")
            << QByteArray("[PopUp]\r\nEnable=1\r\n") << qint64(5 * 60000) << true;
        QTest::newRow("hex 0x3C") << QByteArray("[PopUp]\r\nInterval=0x3C\r\nEnable=1\r\n")
                                  << qint64(60 * 60000) << true;
        QTest::newRow("40000 minutes") << QByteArray("[PopUp]\r\nInterval=40000\r\nEnable=1\r\n")
                                       << qint64(40000) * 60000 << true;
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
        QTest::qWait(300);
        w.LoadSchedule();
        QVERIFY(child<ReminderTimer>(w, "Timer1")->remainingTime() <= 15 * 60000 - 250);
        folder.put(QStringLiteral("Config.cfg"), "[PopUp]\r\nInterval=30\r\nEnable=1\r\n");
        w.LoadSchedule();
        QVERIFY(child<ReminderTimer>(w, "Timer1")->remainingTime() > 30 * 60000 - 250);
    }

    void reminderAndTrayDoubleClickRestoreTheWindow() {
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.hide();
        emit child<QSystemTrayIcon>(w, "TrayIcon")->activated(QSystemTrayIcon::Trigger);
        emit child<QSystemTrayIcon>(w, "TrayIcon")->activated(QSystemTrayIcon::Context);
        QVERIFY(!w.isVisible());
        emit child<QSystemTrayIcon>(w, "TrayIcon")->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(w.isVisible());
        w.setWindowState(Qt::WindowMinimized);
        w.hide();
        emit child<ReminderTimer>(w, "Timer1")->timeout();
        QVERIFY(w.isVisible());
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
        QString text, title;
        answerMessageBox(&text, &title, answerYes ? QMessageBox::Yes : QMessageBox::No);
        w.close();
        QCOMPARE(title, QStringLiteral("Confirm"));
        QCOMPARE(text, QStringLiteral("Are you sure you want to quit?"));
        QCOMPARE(w.isVisible(), !answerYes);
        QCOMPARE(closed.count(), answerYes ? 1 : 0);
        QCOMPARE(ArticleStore(folder.path()).ReadListFields(QStringLiteral("a.tsk")).completed,
                 answerYes);
        QCOMPARE(child<QSystemTrayIcon>(w, "TrayIcon")->isVisible(), !answerYes);
        QCOMPARE(listModel(w)->rows()[0].completed, true);
    }

    void quitQuestionButtons() {
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList buttons;
        QString defaultButton;
        whenModal([&](QWidget *dialog) {
            auto *box = static_cast<QMessageBox *>(dialog);
            for (QAbstractButton *b : box->buttons())
                buttons.append(b->text());
            defaultButton = box->defaultButton()->text();
            // Escape counts as No.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        w.close();
        buttons.sort();
        QCOMPARE(buttons, QStringList({"&No", "&Yes"}));
        QCOMPARE(defaultButton, QStringLiteral("&Yes"));
        QVERIFY(w.isVisible());
    }

    void failedWriteBackAtCloseIsShownAndClosingCompletes() {
        ProgramFolder folder;
        PutArticle(folder, QStringLiteral("a.tsk"), QStringLiteral("Tick"));
        TFrmMain w(ProgramPath(folder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        SetTick(w, 0, true);
        QSignalSpy closed(&w, &TFrmMain::closed);
        QString error;
        whenModal([&](QWidget *confirm) {
            answerMessageBox(&error); // the error box comes next
            static_cast<QMessageBox *>(confirm)->button(QMessageBox::Yes)->click();
        });
        {
            const FileSizeLimit full(16);
            w.close();
        }
        QCOMPARE(error, QStringLiteral("Unable to write to ") + folder.articles() +
                            QStringLiteral("a.tsk."));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w.isVisible());
        QVERIFY(!ArticleStore(folder.path()).ReadListFields(QStringLiteral("a.tsk")).completed);
    }

    void brandingTakesTheLastBlock() {
        ProgramFolder folder;
        PutBrandedProgram(folder,
                          {"Title=First\r\nLink1Text=one\r\n", "Title=Second\r\nLink1Text=two\r\n",
                           "Title=Third\r\nLink1Text=Visit us\r\nLink2Text=Blog\r\n"
                           "Link3Text=Help\r\nLink1Link=www.example.com\r\n"
                           "Link2Link=https://blog.example.com\r\nLink3Link=help\r\n"
                           "Link2Top=30\r\nLink2Left=200\r\nLink3Top=5\r\n"});
        TFrmMain w(ProgramPath(folder));
        QCOMPARE(w.windowTitle(), QStringLiteral("Third"));
        QCOMPARE(Label(w, "Link1")->text(), QStringLiteral("Visit us"));
        QCOMPARE(Label(w, "Link2")->text(), QStringLiteral("Blog"));
        QCOMPARE(Label(w, "Link1")->pos(), QPoint(16, 12));
        QCOMPARE(Label(w, "Link2")->pos(), QPoint(200, 30));
        const PassedLink link3 = PassedLink3(w, folder);
        QCOMPARE(link3.text, QStringLiteral("Help"));
        QCOMPARE(link3.pos, QPoint(16, 5));
        QCOMPARE(link3.url, QStringLiteral("help"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const OpenedUrls opened;
        QTest::mouseClick(Label(w, "Link1"), Qt::LeftButton);
        QTest::mouseClick(Label(w, "Link2"), Qt::LeftButton);
        QCOMPARE(opened.urls, QList<QUrl>({QUrl(QStringLiteral("http://www.example.com")),
                                           QUrl(QStringLiteral("https://blog.example.com"))}));
        QVERIFY(QFileInfo::exists(folder.file(QStringLiteral("i.ini"))));
    }

    void brandingFonts() {
        ProgramFolder folder;
        PutBrandedProgram(folder, {"Link1FontBold=1\r\nLink1FontUnderline=1\r\n"
                                   "Link2FontName=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\r\n"
                                   "Link2FontColor=255\r\nLink2FontSize=20\r\n"
                                   "Link2FontItalic=1\r\nLink2FontStrick=1\r\n"
                                   "Link3FontName=\r\nLink3FontColor=-16777211\r\n"
                                   "Link3FontSize=big\r\n"});
        TFrmMain w(ProgramPath(folder));
        const QFont one = Label(w, "Link1")->font();
        QVERIFY(one.bold());
        QVERIFY(one.underline());
        QVERIFY(!one.italic());
        QVERIFY(!one.strikeOut());
        QCOMPARE(one.pointSize(), 12);
        QCOMPARE(one.family(), w.font().family());
        QCOMPARE(Label(w, "Link1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        const QFont two = Label(w, "Link2")->font();
        QCOMPARE(two.family(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"));
        QCOMPARE(two.pointSize(), 20);
        QVERIFY(two.italic() && two.strikeOut() && !two.bold() && !two.underline());
        QCOMPARE(Label(w, "Link2")->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        // An empty name keeps the label's font; a negative colour names a system colour.
        const PassedLink three = PassedLink3(w, folder);
        QCOMPARE(three.font.family(), QLabel().font().family());
        QCOMPARE(three.font.pointSize(), 12);
        QCOMPARE(three.color, QLabel().palette().color(QPalette::Base));
    }

    void noBrandingBlockGivesDefaultsAndWritesNothing() {
        ProgramFolder folder;
        folder.put(QStringLiteral("penwisp"), "\x7f"
                                              "ELF without a block");
        TFrmMain w(ProgramPath(folder));
        QCOMPARE(w.windowTitle(), QString());
        QCOMPARE(Label(w, "Link1")->text(), QString());
        QCOMPARE(Label(w, "Link2")->text(), QString());
        QCOMPARE(PassedLink3(w, folder).text, QString());
        QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("i.ini"))));
    }

    void brandingFailuresKeepBuiltInCaptions_data() {
        QTest::addColumn<bool>("programUnreadable");
        QTest::addColumn<QString>("message");
        QTest::newRow("i.ini cannot be written") << false << "Cannot create file \"%1i.ini\". ";
        QTest::newRow("program cannot be read") << true << "Cannot open file \"%1penwisp\". ";
    }
    void brandingFailuresKeepBuiltInCaptions() {
        QFETCH(bool, programUnreadable);
        QFETCH(QString, message);
        ProgramFolder folder;
        if (programUnreadable) {
            QVERIFY(QDir().mkpath(folder.file(QStringLiteral("penwisp"))));
        } else {
            PutBrandedProgram(folder, {"Title=Branded\r\nLink1Text=x\r\n"});
            QVERIFY(QDir().mkpath(folder.file(QStringLiteral("i.ini"))));
        }
        QString text;
        answerMessageBox(&text);
        TFrmMain w(ProgramPath(folder));
        QVERIFY2(text.startsWith(message.arg(folder.path())),
                 qPrintable(text + "|" + message.arg(folder.path())));
        QCOMPARE(w.windowTitle(), QStringLiteral("Will be changed by master app"));
        QCOMPARE(Label(w, "Link1")->text(),
                 QStringLiteral("Link One, Font, Color, Position will be set by master app"));
        const PassedLink link3 = PassedLink3(w, folder);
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
        QCOMPARE(link.color, QColor(0, 128, 0));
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
        QTest::mouseClick(Label(w, "Link1"), Qt::LeftButton);
        QTest::mouseClick(Label(w, "Link2"), Qt::LeftButton); // no address: nothing opens
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.example.com"))});
        QCOMPARE(Label(w, "Link1")->cursor().shape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
