// SPDX-License-Identifier: GPL-3.0-or-later
// At home on the desktop: shortcuts and access letters, readable rows in a dark theme, a tip
// that fits the screen, the sort shown in the header, the summary saved where the writer
// keeps documents, and the data folder of a program that may not write beside itself.

#include "ArticleFixture.h"
#include "WidgetFixture.h"

#include "Branding.h"
#include "DataFolder.h"
#include "UFrmMain.h"
#include "UFrmTask.h"

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>
#include <QTreeView>

#include <functional>
#include <vector>

#include <sys/mount.h>

namespace {

QString ProgramPath(const ProgramFolder &folder) {
    folder.put(QStringLiteral("penwisp"), "\x7f"
                                          "ELF without a block");
    return folder.file(QStringLiteral("penwisp"));
}

std::unique_ptr<TFrmMain> Window(const ProgramFolder &folder) {
    auto w = std::make_unique<TFrmMain>(ProgramPath(folder));
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("the window was not made active");
    return w;
}

void SelectRow(TFrmMain &w, int row) {
    auto *list = child<QTreeView>(w, "TodoList");
    list->setFocus();
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 1),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
}

// The luminance of the darkest pixel of a part of an image.
int DarkestIn(const QImage &image, const QRect &rect) {
    int darkest = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// A read-only file system over a folder, where the test may mount one.
class ReadOnlyMount {
public:
    // fill, when given, puts files in the folder before it becomes read-only.
    explicit ReadOnlyMount(const QString &folder, const std::function<void()> &fill = {})
        : m_folder(QFile::encodeName(folder)) {
        if (!fill) {
            m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
            return;
        }
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=256k") == 0;
        if (!m_mounted)
            return;
        fill();
        if (::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k") !=
            0) {
            ::umount2(m_folder.constData(), MNT_DETACH);
            m_mounted = false;
        }
    }
    ~ReadOnlyMount() {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { cancelModalWatchers(); }

    // Each command's shortcut, shown in its menu and working from the list.
    void shortcuts_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("New Article") << "NewTask1" << QKeySequence(QStringLiteral("Ctrl+N"));
        QTest::newRow("Edit Article") << "EditTask1" << QKeySequence(QStringLiteral("Ctrl+E"));
        QTest::newRow("Delete Article") << "DeleteTask1" << QKeySequence(QStringLiteral("Del"));
        QTest::newRow("Find Article") << "FindArticle1" << QKeySequence(QStringLiteral("Ctrl+F"));
        QTest::newRow("Quit") << "Quit1" << QKeySequence(QStringLiteral("Ctrl+Q"));
    }
    void shortcuts() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple pie");
        PutArticle(folder, "b.tsk", "Banana bread");
        auto w = Window(folder);
        QAction *command = child<QAction>(*w, action.toLatin1().constData());
        QCOMPARE(command->shortcut(), keys);
        auto *articles = child<QMenu>(*w, "Articles1");
        QVERIFY(articles->actions().contains(command));
        SelectRow(*w, 1);

        QString dialog; // the class or title of the dialog the keys opened
        ModalWatch watch = whenModal([&](QWidget *shown) {
            dialog = qobject_cast<TFrmTask *>(shown)
                         ? QStringLiteral("editor of ") +
                               static_cast<TFrmTask *>(shown)->ArticleFileName()
                         : shown->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(shown))
                box->button(QMessageBox::No)->click();
            else
                static_cast<QDialog *>(shown)->reject();
        });
        QTest::keyClick(child<QTreeView>(*w, "TodoList"), Qt::Key(keys[0].key()),
                        keys[0].keyboardModifiers());
        watch.cancel();
        if (action == "NewTask1") {
            QCOMPARE(dialog, QStringLiteral("editor of "));
        } else if (action == "EditTask1") {
            QCOMPARE(dialog, QStringLiteral("editor of b.tsk"));
        } else if (action == "DeleteTask1") {
            QVERIFY(!QFileInfo::exists(folder.articles() + "b.tsk"));
            QVERIFY(QFileInfo::exists(folder.articles() + "a.tsk"));
        } else if (action == "FindArticle1") {
            QVERIFY(child<QWidget>(*w, "SearchBar1")->isVisible());
            QVERIFY(child<QLineEdit>(*w, "SearchEdit1")->hasFocus());
        } else {
            QCOMPARE(dialog, QStringLiteral("Confirm")); // the quit question, answered No
            QVERIFY(w->isVisible());
        }
    }

    // Every menu item and the Summary and Schedule commands have an access letter, none
    // taken twice in one menu.
    void accessLetters() {
        ProgramFolder folder;
        TFrmMain w(ProgramPath(folder));
        QList<QList<QAction *>> menus{
            child<QMenuBar>(w, "MainMenu1")->actions(), child<QMenu>(w, "Articles1")->actions(),
            child<QMenu>(w, "View1")->actions(), child<QMenu>(w, "PopupMenu1")->actions()};
        QStringList seen;
        for (const QList<QAction *> &menu : menus) {
            QSet<QChar> letters;
            for (const QAction *action : menu) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                const qsizetype amp = text.indexOf(QLatin1Char('&'));
                QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
                const QChar letter = text[amp + 1].toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.insert(letter);
                seen.append(text);
            }
        }
        QVERIFY(seen.contains("&Summary"));
        QVERIFY(seen.contains("S&chedule"));
    }

    // A row titled "High" keeps dark text on its yellow under a dark theme, where other
    // rows' text is light.
    void highRowReadableInADarkTheme() {
        QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QVERIFY(fusion);
        const QPalette lightPalette = QApplication::palette();
        QStyle *before = QApplication::style();
        const QString beforeName = before->name();
        QApplication::setStyle(fusion);
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 45));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(45, 45, 45));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        const auto restore = qScopeGuard([&] {
            QApplication::setPalette(lightPalette);
            QApplication::setStyle(QStyleFactory::create(beforeName));
        });

        ProgramFolder folder;
        PutArticle(folder, "1.tsk", "High");
        PutArticle(folder, "2.tsk", "Normal");
        auto w = Window(folder);
        auto *list = child<QTreeView>(*w, "TodoList");
        list->clearSelection();
        list->setCurrentIndex({});
        const QAbstractItemModel *model = list->model();
        QCOMPARE(model->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QVERIFY(!model->index(1, 1).data(Qt::ForegroundRole).isValid());

        const QImage shot = list->viewport()->grab().toImage();
        saveScreenshot(*w, QStringLiteral("dark-high.png"));
        // The title cells, less the grid lines at their edges.
        const QRect high = list->visualRect(model->index(0, 1)).adjusted(2, 2, -2, -2);
        const QRect normal = list->visualRect(model->index(1, 1)).adjusted(2, 2, -2, -2);
        QCOMPARE(QColor(shot.pixel(high.topLeft())), QColor(246, 255, 102));
        QVERIFY2(DarkestIn(shot, high) < 80, "the High row's text is not dark");
        QVERIFY2(qGray(shot.pixel(normal.topLeft())) < 60, "the theme is not dark");
    }

    // A tip is never taller than a third of the screen; a body that would make it taller
    // ends with an ellipsis.
    void tipFitsAThirdOfTheScreen_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("cut");
        QTest::newRow("a few lines") << QByteArray("One\r\nTwo\r\nThree") << false;
        QByteArray lines;
        for (int i = 1; i <= 100; ++i)
            lines += "Line " + QByteArray::number(i) + " of the body\r\n";
        QTest::newRow("a hundred lines") << lines << true;
        QTest::newRow("one paragraph that wraps") << QByteArray("word ").repeated(1500) << true;
    }
    void tipFitsAThirdOfTheScreen() {
        QFETCH(QByteArray, body);
        QFETCH(bool, cut);
        ProgramFolder folder;
        PutArticle(folder, "1.tsk", {.title = "Long", .body = body});
        auto w = Window(folder);
        auto *list = child<QTreeView>(*w, "TodoList");
        const QRect cell = list->visualRect(list->model()->index(0, 1));
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        list->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QWidget *tip = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible())
                tip = top;
        QVERIFY(tip);
        QVERIFY2(tip->height() <= w->screen()->geometry().height() / 3,
                 qPrintable(QString::number(tip->height())));
        const QString text = QToolTip::text();
        QCOMPARE(text.contains(QStringLiteral("\u2026</td>")), cut);
        QVERIFY(text.contains(QString::fromUtf8(body.left(3))));
        if (cut) // as much as fits: at least a few lines
            QVERIFY(tip->height() > w->screen()->geometry().height() / 6);
        QToolTip::hideText();
    }

    // The header shows the column and direction the rows are sorted by, and nothing once a
    // rebuild puts them back in the folder's order; a click on a column that does not sort
    // leaves it as it was. After a sort the selected row is in view.
    void headerShowsTheSort() {
        ProgramFolder folder;
        for (int i = 0; i < 300; ++i)
            PutArticle(folder, QStringLiteral("%1.tsk").arg(i, 3, 10, QLatin1Char('0')),
                       {.title = QStringLiteral("Article %1").arg(i, 3, 10, QLatin1Char('0')),
                        .wordCount = QString::number(1000 - i)});
        auto w = Window(folder);
        auto *list = child<QTreeView>(*w, "TodoList");
        QHeaderView *header = list->header();
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), -1);
        SelectRow(*w, 2);
        const auto click = [&](int column) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2));
        };
        click(1); // titles, Z to A first: the selected row goes near the end
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Article 002"));
        QCOMPARE(list->currentIndex().row(), 297);
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
        click(1); // A to Z
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(list->currentIndex().row(), 2);
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
        click(3); // word counts, smallest first: the largest was the first article's
        QCOMPARE(header->sortIndicatorSection(), 3);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(list->currentIndex().row(), 297);
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
        click(0); // the tick column does not sort
        QCOMPARE(header->sortIndicatorSection(), 3);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        child<QAction>(*w, "HideCompletedTasks1")->trigger(); // a rebuild
        QCOMPARE(header->sortIndicatorSection(), -1);
    }

    // The summary's Save dialog starts in Documents, then where the last summary was saved,
    // for as long as the program runs.
    void summarySavedFromDocumentsThenTheLastFolder() {
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple pie");
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        QTemporaryDir elsewhere;
        auto w = Window(folder);
        const auto save = [&](const QString &path) {
            QString started;
            whenModal([&](QWidget *summary) {
                whenModal([&](QWidget *dialog) {
                    auto *files = qobject_cast<QFileDialog *>(dialog);
                    if (!files)
                        return;
                    started = files->directory().absolutePath();
                    child<QLineEdit>(*files, "fileNameEdit")->setText(path);
                    static_cast<QDialog *>(files)->accept();
                });
                QTimer::singleShot(0, summary,
                                   [summary] { child<QPushButton>(*summary, "BitBtn1")->click(); });
            });
            child<QAction>(*w, "Summary1")->trigger();
            return started;
        };
        QCOMPARE(save(elsewhere.filePath("first.txt")), QDir(documents).absolutePath());
        QVERIFY(QFileInfo::exists(elsewhere.filePath("first.txt")));
        QCOMPARE(save(documents + "/second.txt"), QDir(elsewhere.path()).absolutePath());
        QVERIFY(QFileInfo::exists(documents + "/second.txt"));
        QCOMPARE(save(elsewhere.filePath("third.txt")), QDir(documents).absolutePath());
    }

    // The data stays beside a program in a folder it may write to, as always; a program in
    // a folder it may not write to, or installed system-wide, keeps it in the user's data
    // folder.
    void dataFolderRule_data() {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("systemLayout");
        QTest::addColumn<bool>("beside");
        QTest::newRow("writable folder") << true << false << true;
        QTest::newRow("folder it may not write to") << false << false << false;
        QTest::newRow("installed system-wide, writable as for root") << true << true << false;
    }
    void dataFolderRule() {
        QFETCH(bool, writable);
        QFETCH(bool, systemLayout);
        QFETCH(bool, beside);
        QTemporaryDir prefix;
        const QString bin = prefix.path() + "/bin";
        QVERIFY(QDir().mkpath(bin));
        if (systemLayout) {
            QVERIFY(QDir().mkpath(prefix.path() + "/share/metainfo"));
            QFile metainfo(prefix.path() + "/share/metainfo/" + kDesktopId + ".metainfo.xml");
            QVERIFY(metainfo.open(QIODevice::WriteOnly));
        }
        QStringList asked;
        const QString data = DataFolderFor(bin + "/penwisp", [&](const QString &folder) {
            asked.append(folder);
            return writable;
        });
        const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Penwisp/");
        QCOMPARE(data, beside ? bin + "/" : own);
        if (!systemLayout)
            QCOMPARE(asked, QStringList{bin});
        QVERIFY(QFileInfo(data).isDir());
    }

    // The real check: a folder on a read-only file system is no place for data, a temporary
    // folder is.
    void realWritabilityCheck() {
        QTemporaryDir writable;
        QVERIFY(FolderIsWritable(writable.path()));
        QCOMPARE(DataFolderFor(writable.filePath("penwisp")), writable.path() + "/");
        QTemporaryDir readOnly;
        const ReadOnlyMount mount(readOnly.path());
        if (!mount.mounted())
            SKIP_UNLESS_REQUIRED("this test may not mount a file system");
        QVERIFY(!FolderIsWritable(readOnly.path()));
        QCOMPARE(DataFolderFor(readOnly.filePath("penwisp")),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     QStringLiteral("/Penwisp/"));
    }

    // A program folder that already holds articles stays the data folder when it cannot be
    // written: its articles are listed, the window says it is read-only, and New, Delete, a
    // tick and the editor's OK refuse with that message, changing nothing.
    void readOnlyFolderWithArticlesOpensReadOnly() {
        QTemporaryDir program;
        const QString folder = program.path() + "/";
        const ReadOnlyMount mount(program.path(), [&] {
            QDir().mkpath(folder + "Articles");
            const std::pair<QString, QByteArray> files[] = {{"Articles/a.tsk", TaskFile("Apple")},
                                                            {"Articles/a.tsk.des", "Body"},
                                                            {"Articles/a.tsk.des2", "Box"},
                                                            {"penwisp", "\x7f"
                                                                        "ELF without a block"}};
            for (const auto &[name, bytes] : files) {
                QFile file(folder + name);
                if (file.open(QIODevice::WriteOnly))
                    file.write(bytes);
            }
        });
        if (!mount.mounted())
            SKIP_UNLESS_REQUIRED("this test may not mount a file system");
        QVERIFY(!FolderIsWritable(program.path()));
        QCOMPARE(DataFolderFor(folder + "penwisp"), folder);
        TFrmMain w(folder + "penwisp");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(listModel(w)->rowCount(), 1);
        const QString notice = QStringLiteral("This folder is read-only: changes cannot be saved");
        QVERIFY(child<QWidget>(w, "MessageBar1")->isVisible());
        QCOMPARE(child<QLabel>(w, "MessageText1")->text(), notice);
        auto *list = child<QTreeView>(w, "TodoList");
        list->setCurrentIndex(list->model()->index(0, 1));
        const auto commands = std::vector<std::function<void()>>{
            [&] { child<QAction>(w, "NewTask1")->trigger(); },
            [&] { child<QAction>(w, "DeleteTask1")->trigger(); },
            [&] { QTest::keyClick(list, Qt::Key_Space); },
            [&] {
                whenModal([&](QWidget *editor) {
                    const auto refused = watchMessageBox();
                    QTest::keyClicks(child<QLineEdit>(*editor, "Edit1"), " pie");
                    QTest::mouseClick(child<QPushButton>(*editor, "BitBtn1"), Qt::LeftButton);
                    QVERIFY(refused->seen);
                    QCOMPARE(refused->text, notice + ".");
                    QVERIFY(editor->isVisible());      // the writer's text is still there
                    watchMessageBox(QMessageBox::Yes); // discard it
                    static_cast<QDialog *>(editor)->reject();
                });
                child<QAction>(w, "EditTask1")->trigger();
            }};
        for (size_t i = 0; i < commands.size(); ++i) {
            const auto box = i < 3 ? watchMessageBox() : nullptr;
            commands[i]();
            if (box) {
                QVERIFY2(box->seen, qPrintable(QString::number(i)));
                QCOMPARE(box->text, notice + ".");
            }
            QCOMPARE(ArticleStore(folder).ReadArticle("a.tsk").title, QStringLiteral("Apple"));
            QVERIFY(!ArticleStore(folder).ReadListFields("a.tsk").completed);
            QCOMPARE(listModel(w)->rowCount(), 1);
            QCOMPARE(listModel(w)->rows()[0].completed, false);
        }
    }

    // A program in a folder it may not write to lists, saves and configures in the data
    // folder, and still takes its title from the branding block in its own file.
    void windowKeepsItsDataInTheDataFolder() {
        ProgramFolder program;
        program.put("penwisp", "\x7f"
                               "ELF program bytes" +
                                   BlockMarker() + "[Options]\r\nTitle=My Articles\r\n");
        ProgramFolder data;
        PutArticle(data, "a.tsk", "Apple pie");
        TFrmMain w(program.file("penwisp"), data.path());
        QCOMPARE(w.windowTitle(), QStringLiteral("My Articles"));
        QCOMPARE(listModel(w)->rows().size(), size_t(1));
        QVERIFY(QFileInfo::exists(data.file("i.ini")));
        const auto before = snapshot(program.path());
        w.LoadSchedule();
        child<QAction>(w, "HideCompletedTasks1")->trigger();
        QCOMPARE(snapshot(program.path()), before);
        QVERIFY(!QFileInfo::exists(program.file("i.ini")));
        QVERIFY(!QFileInfo::exists(program.articles()));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
