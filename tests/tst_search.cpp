// SPDX-License-Identifier: GPL-3.0-or-later
// Finding an article: the search bar filters the list on titles, niches and keywords, and
// every command acts on the article the writer sees, whatever the search leaves out.

#include "ArticleFixture.h"
#include "WidgetFixture.h"

#include "ArticleIndex.h"
#include "ArticleSearch.h"
#include "ScreenReader.h"
#include "UFrmMain.h"
#include "UFrmTask.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>
#include <QToolTip>

namespace {

// Checks the search at three depths: the folding of text by itself, the filter model with or
// without an index, and the real main window driven by keys and clicks. A window test writes its
// articles into a program folder first, opens the window on it, types into the search, and then
// compares the titles shown, the count label or the files on disk. Matches on title, niche and
// keywords are there as soon as the search has run, while matches in bodies arrive once the index
// has caught up, so checks that depend on the index wait with QTRY macros. Rows are counted in two
// ways: the tree view's model holds what is shown, listModel() the whole list.
std::unique_ptr<TFrmMain> Window(const ProgramFolder &folder) {
    // The literal is split after \x7f because a hex escape takes in every hex digit that follows:
    // joined up, the E of ELF would become part of the number.
    folder.put(QStringLiteral("penwisp"), "\x7f"
                                          "ELF without a block");
    auto w = std::make_unique<TFrmMain>(folder.file(QStringLiteral("penwisp")));
    w->show();
    w->activateWindow();
    // This warns instead of failing: QVERIFY leaves with a bare return, which a function returning
    // a value cannot use. A test that needs the focus then fails at its own check.
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("the window was not made active");
    return w;
}

// The titles the list shows, in its order.
QStringList Shown(const TFrmMain &w) {
    // Reads the model the view has, after search, Hide Completed and sort, so row 0 here is the
    // top row on the screen and not the first article of the folder.
    const QAbstractItemModel *model = child<QTreeView>(w, "TodoList")->model();
    QStringList titles;
    for (int row = 0; row < model->rowCount(); ++row)
        titles.append(model->index(row, ArticleListModel::TitleColumn).data().toString());
    return titles;
}

// Key by key, the letters with accents too, which QTest::keyClicks cannot type.
void Type(QWidget *edit, const QString &text) {
    // The character travels as the event's text, with no real key code. The loop goes by UTF-16
    // units, so a character above U+FFFF would be sent as two events.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Types into the search as a writer would, then waits for the quiet that runs it.
void Search(TFrmMain &w, const QString &text) {
    // The key goes to the window, not to the edit, so the shortcut itself has to open the bar and
    // move the focus; the check below holds it to that.
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    auto *edit = child<QLineEdit>(w, "SearchEdit1");
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    // Typing nothing would send no event and leave the former query standing, so an empty text is
    // made by deleting the selection.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        Type(edit, text);
    // QTRY_VERIFY runs the event loop, which the timer needs in order to fire. An idle timer means
    // the query was applied, not that the index has answered: matches in bodies may still follow.
    QTRY_VERIFY(!child<QTimer>(w, "SearchTimer1")->isActive());
}

// The row is one of the view's own model, as Shown() numbers them. The cell becomes the current
// one and its row the sole selection, replacing what was selected before.
void SelectShownRow(TFrmMain &w, int row) {
    auto *list = child<QTreeView>(w, "TodoList");
    list->setFocus();
    list->selectionModel()->setCurrentIndex(
        list->model()->index(row, ArticleListModel::TitleColumn),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Reads the tick back from the article's file and not from the list, so it counts only once it has
// been written.
bool Stored(const ProgramFolder &folder, const QString &key) {
    return folder.store().ReadListFields(key).completed;
}

} // namespace

// Tests with a _data function run once for each row of it, and each run builds its own folder,
// models and window, so no row depends on what another left behind.
class TestSearch : public QObject {
    Q_OBJECT

private slots:
    // The counts are expected as "2,000" and "7,000"; under another default locale the thousands
    // could be marked differently. It is set here, before a window exists.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { cancelModalWatchers(); }

    void folding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("capitals") << "SEO Tips"
                                  << "seo tips";
        // These are the neighbours of A to Z and a to z. Lowering by setting bit 0x20 without a
        // range check would turn @ into ` and [ into {, and a range one too wide would show here
        // as well.
        QTest::newRow("ASCII beside the capitals") << "@AZ[`az{"
                                                   << "@az[`az{";
        QTest::newRow("accents") << "Café Été Ñandú Ångström"
                                 << "cafe ete nandu angstrom";
        // The accent is a character of its own here, so five units fold to four; the precomposed é
        // of the row above must end up as the same plain e.
        QTest::newRow("combining marks") << "Cafe\u0301"
                                         << "cafe";
        // This letter carries a circumflex and a dot below and comes apart in two steps, first
        // into a letter that still has one mark. Folding that stops after one step would not reach
        // the plain e.
        QTest::newRow("two marks") << "\u1EC7" /* ệ */ << "e";
        // Sharp s stays one letter and is not spelled out as ss, while the accented capital iota
        // loses both its case and its accent.
        QTest::newRow("sharp s and Greek") << "Straße ΣΟΦΊΑ"
                                           << "straße σοφια";
        // The strokes of Ø and Ł are part of the letter and have no Unicode decomposition, so
        // these are only lowered; ó and ź do come apart and lose their accents.
        QTest::newRow("letters without accents stay") << "Øl Łódź"
                                                      << "øl łodz";
        // Canonical decomposition splits Hangul syllables into their single letters too. The
        // comparison is unit by unit, so syllables left in pieces would fail even though they look
        // the same.
        QTest::newRow("Hangul keeps its syllables") << "한국어"
                                                    << "한국어";
    }
    void folding() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(SearchFolded(text), folded);
    }

    // Every word typed must occur in the title, niche or keywords, whatever its case or
    // accents; the count says how many of the listed articles are shown.
    void matching_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("titles");
        // Listed in the order of the keys 1.tsk to 4.tsk, which is the order the unsorted list
        // has; the comparison is on order as well as content.
        const QStringList all{"Café Marketing Secrets", "Ten SEO Tips", "Dog Training Basics",
                              "ÉTÉ Travel Guide"};
        QTest::newRow("case") << "seo" << QStringList{"Ten SEO Tips"};
        QTest::newRow("capitals typed") << "DOG" << QStringList{"Dog Training Basics"};
        QTest::newRow("accent in the article") << "cafe" << QStringList{"Café Marketing Secrets"};
        QTest::newRow("accent typed") << "Été" << QStringList{"ÉTÉ Travel Guide"};
        QTest::newRow("part of a word") << "train" << QStringList{"Dog Training Basics"};
        QTest::newRow("niche") << "pets" << QStringList{"Dog Training Basics"};
        QTest::newRow("keywords") << "leash" << QStringList{"Dog Training Basics"};
        QTest::newRow("title of one, niche of another")
            << "marketing" << QStringList{"Café Marketing Secrets", "Ten SEO Tips"};
        QTest::newRow("every word must occur")
            << "marketing secrets" << QStringList{"Café Marketing Secrets"};
        // "backlinks" is in the keywords and "tips" in the title of the same article. The two
        // blanks between them must not yield an empty word.
        QTest::newRow("words in any order and field")
            << "backlinks  tips" << QStringList{"Ten SEO Tips"};
        // One article has "dog" and another has "beaches", but none has both: the words must meet
        // in a single article.
        QTest::newRow("one word missing") << "dog beaches" << QStringList{};
        QTest::newRow("no match") << "zebra" << QStringList{};
        // The title ends in "Basics" and the niche is "Pets". Fields joined without something
        // between them would match across the seam.
        QTest::newRow("a word across two fields") << "basicspets" << QStringList{};
        QTest::newRow("empty") << "" << all;
        QTest::newRow("blanks only") << "   " << all;
    }
    void matching() {
        QFETCH(QString, query);
        QFETCH(QStringList, titles);
        ProgramFolder folder;
        PutArticle(
            folder, "1.tsk",
            {.title = "Café Marketing Secrets", .niche = "Food", .keywords = "espresso, latte"});
        PutArticle(folder, "2.tsk",
                   {.title = "Ten SEO Tips",
                    .niche = "Marketing",
                    .keywords = "search engine, backlinks"});
        PutArticle(folder, "3.tsk",
                   {.title = "Dog Training Basics", .niche = "Pets", .keywords = "puppy, leash"});
        PutArticle(folder, "4.tsk",
                   {.title = "ÉTÉ Travel Guide", .niche = "Travel", .keywords = "summer, beaches"});
        auto w = Window(folder);
        Search(*w, query);
        QCOMPARE(Shown(*w), titles);
        // A query of blanks leaves the label empty, while a query without matches still counts, as
        // "0 of 4".
        QCOMPARE(child<QLabel>(*w, "SearchCount1")->text(),
                 query.trimmed().isEmpty() ? QString()
                                           : QStringLiteral("%1 of 4").arg(titles.size()));
        // The search only filters what is shown. The full list must keep its rows, since the total
        // in the count and the commands on articles rest on it.
        QCOMPARE(listModel(*w)->rowCount(), 4);
    }

    // The body and the resource box count too, as whole words found by the index, with
    // phrases, prefixes, case and accents; the title, niche and keywords as before, part of a
    // word included; a term may be met in any part of the article.
    void bodyMatching_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("a word in the body only") << "espresso" << QStringList{"Morning Coffee"};
        QTest::newRow("capitals typed") << "ESPRESSO" << QStringList{"Morning Coffee"};
        // Read with the first row: "espresso" must not find Tea Time, whose body has only
        // "espressos", and "espressos" must not find Morning Coffee. The star in the next row is
        // what brings both.
        QTest::newRow("a whole word, not part of one") << "espressos" << QStringList{"Tea Time"};
        QTest::newRow("a prefix") << "espress*" << QStringList{"Morning Coffee", "Tea Time"};
        QTest::newRow("accent in the text") << "creme" << QStringList{"Café Guide"};
        QTest::newRow("accent typed, none in the text") << "tomatöes" << QStringList{"Garden"};
        QTest::newRow("the resource box") << "zoe" << QStringList{"Morning Coffee"};
        QTest::newRow("a phrase") << "\"creme in paris\"" << QStringList{"Café Guide"};
        QTest::newRow("a phrase's words in another order") << "\"paris in creme\"" << QStringList{};
        QTest::newRow("a phrase across punctuation")
            << "\"tea and biscuits\"" << QStringList{"Tea Time"};
        QTest::newRow("punctuation typed") << "e-mail" << QStringList{"Café Guide"};
        // Punctuation holds no word to look for, yet it is not a blank query: it finds nothing,
        // where blanks would show every article.
        QTest::newRow("punctuation alone") << "&" << QStringList{};
        QTest::newRow("one word in the title, one in the body")
            << "coffee grind" << QStringList{"Morning Coffee"};
        QTest::newRow("every word must occur") << "espresso tomatoes" << QStringList{};
        // This row and the next mark the difference between the fields: "gard" is found inside the
        // title Garden, but "tomat" is not found inside the body's "Tomatoes" without a star.
        QTest::newRow("part of a title's word") << "gard" << QStringList{"Garden"};
        QTest::newRow("part of a body's word") << "tomat" << QStringList{};
    }
    void bodyMatching() {
        QFETCH(QString, query);
        QFETCH(QStringList, titles);
        ProgramFolder folder;
        PutArticle(folder, "1.tsk",
                   {.title = "Morning Coffee",
                    .niche = "Food",
                    .keywords = "coffee",
                    .body = "How to pull an espresso shot at home.\r\nGrind fine.",
                    .resourceBox = "Written by Zoë, barista"});
        PutArticle(folder, "2.tsk",
                   {.title = "Café Guide", .body = "The best café crème in Paris; e-mail us."});
        PutArticle(folder, "3.tsk",
                   {.title = "Tea Time", .body = "Green tea, and biscuits: no espressos here"});
        PutArticle(folder, "4.tsk", {.title = "Garden", .body = "Tomatoes and beans"});
        ArticleListModel articles;
        articles.setRows(folder.store().ReadList());
        ArticleIndex index(folder.store(), folder.file("index.sqlite"));
        // The filter is handed the addresses of both the list and the index. Being declared last
        // it is destroyed first, so neither goes away while it still points to them.
        ArticleFilterModel shown(&articles);
        shown.setIndex(&index);
        // The query is set while the index has yet to catch up. After the wait, refresh() has the
        // filter ask again, so the rows compared below come from the filled index.
        shown.setQuery(query);
        index.StartCatchUp();
        index.WaitForCatchUp();
        shown.refresh();
        QStringList found;
        for (int row = 0; row < shown.rowCount(); ++row)
            found.append(shown.index(row, ArticleListModel::TitleColumn).data().toString());
        QCOMPARE(found, titles);
    }

    // Until the index has caught up the search keeps to titles, niches and keywords; then the
    // count says how many were found by their titles, and how many completed ones it hides,
    // and the tip of a row found by its text shows the lines around the match, marked.
    void foundInTheText() {
        ProgramFolder folder;
        PutArticle(folder, "1.tsk", {.title = "Espresso at home", .niche = "Coffee"});
        PutArticle(folder, "2.tsk",
                   {.title = "Morning routine",
                    .body = "Wake up.\r\nStretch.\r\nMake an espresso, then write.\r\nWalk."});
        PutArticle(folder, "3.tsk", {.title = "Tea", .body = "No espresso here"});
        PutArticle(folder, "4.tsk",
                   {.title = "Old espresso notes", .completed = true, .niche = "Coffee"});
        PutArticle(folder, "5.tsk", {.title = "Garden"});
        auto w = Window(folder);
        // Article 4 is completed, so it leaves the list before the search. That makes the count
        // below: five articles less one hidden are 4, three of them match, one of these by its
        // title, and the hidden match is named separately.
        child<QAction>(*w, "HideCompletedTasks1")->trigger();
        Search(*w, "espresso");
        QTRY_COMPARE(Shown(*w), QStringList({"Espresso at home", "Morning routine", "Tea"}));
        QTRY_COMPARE(child<QLabel>(*w, "SearchCount1")->text(),
                     QStringLiteral("3 of 4 (1 in titles) \u00B7 1 completed hidden"));

        auto *list = child<QTreeView>(*w, "TodoList");
        const QRect cell = list->visualRect(list->model()->index(1, 1));
        // The event is sent straight to the viewport, so no mouse has to hover. It needs the same
        // point twice, in the viewport's coordinates and in the screen's.
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        list->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        const QString tip = QToolTip::text();
        // The text is checked on both sides of the opening tag, so the tag's attributes may change
        // freely. The line breaks stored as CR LF are expected as plain newlines.
        QVERIFY2(tip.contains("Wake up.\nStretch.\nMake an <b"), qPrintable(tip));
        QVERIFY2(tip.contains(">espresso</b>, then write.\nWalk."), qPrintable(tip));
        // A tip left open would satisfy the next test that waits for one to be visible.
        QToolTip::hideText();
    }

    // An index that is no database is made again behind the window, which says nothing about
    // it; the search finds bodies once it has.
    void damagedIndexSaysNothing() {
        ProgramFolder folder;
        PutArticle(folder, "1.tsk", {.title = "Morning", .body = "An espresso first"});
        PutArticle(folder, "2.tsk", {.title = "Evening", .body = "Tea later"});
        // The file has to lie at the path the window will use for this folder, and be closed,
        // before the window is made; its folder may not exist yet.
        const QString index = IndexPathFor(folder.path());
        QVERIFY(QDir().mkpath(QFileInfo(index).path()));
        QFile file(index);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(50000, '\x5a'));
        file.close();
        auto w = Window(folder);
        Search(*w, "espresso");
        QTRY_COMPARE(Shown(*w), QStringList{"Morning"});
        // This runs after a body match was shown, so the index has been rebuilt by now and a
        // message about it would be up.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (const auto *box = qobject_cast<QMessageBox *>(top))
                QVERIFY2(!box->isVisible(), qPrintable(box->text()));
    }

    // The words a query is compared on: repeats and words another word holds narrow nothing,
    // and a long paste compares its first 32 words left, the rows shown being the same.
    void queryWords_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("titles");
        QStringList numbered;
        for (int i = 0; i < 40; ++i)
            numbered.append(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')));
        // The third spelling differs by an accent, so repeats have to be dropped after folding,
        // not before.
        QTest::newRow("repeats in any case")
            << "SEO seo SÉO" << QStringList{"seo"} << QStringList{"Ten SEO Tips"};
        QTest::newRow("ten thousand repeats") << QStringLiteral("seo ").repeated(10000)
                                              << QStringList{"seo"} << QStringList{"Ten SEO Tips"};
        // A title that holds "tips" also holds "tip", so comparing both would narrow nothing. The
        // longer word stays, and the words kept are in the order typed.
        QTest::newRow("a later word holds one")
            << "tip seo tips" << QStringList{"seo", "tips"} << QStringList{"Ten SEO Tips"};
        QTest::newRow("an earlier word holds one")
            << "training rain" << QStringList{"training"} << QStringList{"Dog Training Basics"};
        // The article's keywords stop at w31 while the query goes on to w39: comparing even a 33rd
        // word would lose the row.
        QTest::newRow("the first 32 words")
            << numbered.join(u' ') << numbered.first(32) << QStringList{"Numbered"};
        // The 200 words in front come down to w00 alone, since w0 is part of it. The limit counts
        // what is left after that, so w01 to w31 still fit; a limit applied to the words as typed
        // would keep only w00.
        QTest::newRow("the first 32 words left")
            << QStringLiteral("w0 w00 ").repeated(100) + numbered.join(u' ') << numbered.first(32)
            << QStringList{"Numbered"};
    }
    void queryWords() {
        QFETCH(QString, query);
        QFETCH(QStringList, words);
        QFETCH(QStringList, titles);
        ArticleListModel articles;
        QStringList numbered;
        for (int i = 0; i < 32; ++i)
            numbered.append(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')));
        const auto row = [](const QString &title, const QString &keywords = {}) {
            ListFields fields;
            fields.key = title + QStringLiteral(".tsk");
            fields.title = title;
            fields.keywords = keywords;
            return fields;
        };
        articles.setRows({row("Ten SEO Tips"), row("Dog Training Basics"),
                          row("Numbered", numbered.join(u','))});
        // No index is set here, so the rows found rest on title, niche and keywords alone.
        ArticleFilterModel shown(&articles);
        shown.setQuery(query);
        QCOMPARE(shown.words(), words);
        QStringList found;
        for (int row = 0; row < shown.rowCount(); ++row)
            found.append(shown.index(row, ArticleListModel::TitleColumn).data().toString());
        QCOMPARE(found, titles);
    }

    // The list waits for a pause in the typing, and counts with the thousands marked.
    void countOfTwoThousand() {
        ProgramFolder folder;
        // Multiples of 167 below 2000 run from 0 to 11 times 167, which is 1837, so 12 titles have
        // "Garden".
        for (int i = 0; i < 2000; ++i)
            PutArticle(folder, QStringLiteral("%1.tsk").arg(i, 5, 10, QLatin1Char('0')),
                       {.title = i % 167 == 0 ? QStringLiteral("Garden ideas %1").arg(i)
                                              : QStringLiteral("Article %1").arg(i),
                        .niche = "Home"});
        auto w = Window(folder);
        // Typed directly and not through Search(), which would wait out the very pause this test
        // wants to look into.
        QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(child<QLineEdit>(*w, "SearchEdit1"), "garden");
        QCOMPARE(Shown(*w).size(), 2000); // not yet: the typing has not paused
        QTRY_COMPARE(Shown(*w).size(), 12);
        QCOMPARE(child<QLabel>(*w, "SearchCount1")->text(), QStringLiteral("12 of 2,000"));
        // The count must also be found through the accessibility interface, not only as text in
        // the label.
        QVERIFY(IsHeard(w.get(), QStringLiteral("12 of 2,000"), QAccessible::StaticText));
    }

    // A search typed while a large folder is still being read covers the rows read after it,
    // and the count follows the whole folder.
    void searchCoversRowsReadLater() {
        ProgramFolder folder;
        constexpr int kCount = 7000;
        // The three matches are spread out at 999, 2500 and 4999, so that a search limited to the
        // rows read so far would be likely to miss some.
        for (int i = 0; i < kCount; ++i)
            folder.put(QStringLiteral("Articles/%1.tsk").arg(i, 5, 10, QLatin1Char('0')),
                       TaskFile({.title = i == 999 || i == 2500 || i == 4999
                                              ? QStringLiteral("Garden %1").arg(i)
                                              : QStringLiteral("Article %1").arg(i),
                                 .niche = "Home"}));
        auto w = Window(folder);
        QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
        Type(child<QLineEdit>(*w, "SearchEdit1"), "garden");
        QTest::keyClick(child<QLineEdit>(*w, "SearchEdit1"), Qt::Key_Return); // searches at once
        // Guards the test's own premise: had the whole folder been read by now, no rows would come
        // after the search and the checks below would prove nothing.
        QVERIFY(listModel(*w)->rowCount() < kCount);
        QVERIFY(!child<QLabel>(*w, "SearchCount1")->text().isEmpty());
        QTRY_COMPARE(listModel(*w)->rowCount(), kCount);
        QTRY_COMPARE(Shown(*w), QStringList({"Garden 999", "Garden 2500", "Garden 4999"}));
        QCOMPARE(child<QLabel>(*w, "SearchCount1")->text(), QStringLiteral("3 of 7,000"));
    }

    // Hide Completed and the sort go on working under a search, and the search outlives the
    // rebuild that Hide Completed makes.
    void hideCompletedAndSortStillApply() {
        ProgramFolder folder;
        PutArticle(folder, "1.tsk", {.title = "Garden pests", .completed = true, .niche = "Home"});
        PutArticle(folder, "2.tsk", {.title = "Winter garden", .niche = "Home"});
        PutArticle(folder, "3.tsk", {.title = "Budget travel", .niche = "Travel"});
        PutArticle(folder, "4.tsk", {.title = "Autumn garden", .niche = "Home"});
        auto w = Window(folder);
        Search(*w, "garden");
        QCOMPARE(Shown(*w), QStringList({"Garden pests", "Winter garden", "Autumn garden"}));
        // Of four articles one is completed and now hidden, so the total below is 3, with two
        // matches shown and the third counted as hidden.
        child<QAction>(*w, "HideCompletedTasks1")->trigger();
        QCOMPARE(Shown(*w), QStringList({"Winter garden", "Autumn garden"}));
        // The completed match the list hides is counted once the index has caught up.
        QTRY_COMPARE(child<QLabel>(*w, "SearchCount1")->text(),
                     QStringLiteral("2 of 3 \u00B7 1 completed hidden"));
        // Winter before Autumn is both the order of the files and the descending one, so the first
        // click changes nothing visible. The second click, which must turn the two round, shows
        // the sort at work under the search.
        emit child<QTreeView>(*w, "TodoList")->header()->sectionClicked(1);
        QCOMPARE(Shown(*w), QStringList({"Winter garden", "Autumn garden"}));
        emit child<QTreeView>(*w, "TodoList")->header()->sectionClicked(1);
        QCOMPARE(Shown(*w), QStringList({"Autumn garden", "Winter garden"}));
    }

    // With the search leaving out the rows before it, the first row shown is the third
    // article: each command must reach that one.
    void commandsActOnTheArticleShown_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("tick with Space") << "tick";
        QTest::newRow("edit with Ctrl+E") << "edit";
        QTest::newRow("delete with Delete, then undo") << "delete";
        QTest::newRow("tip") << "tip";
    }
    void commandsActOnTheArticleShown() {
        QFETCH(QString, command);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple pie");
        PutArticle(folder, "b.tsk", "Banana bread");
        PutArticle(folder, "c.tsk", "Cherry cake");
        // Taken before the window opens, so whatever the window itself writes into the folder
        // would show as a change too.
        const auto before = snapshot(folder.articles());
        auto w = Window(folder);
        Search(*w, "cherry");
        QCOMPARE(Shown(*w), QStringList{"Cherry cake"});
        SelectShownRow(*w, 0);
        auto *list = child<QTreeView>(*w, "TodoList");

        if (command == "tick") {
            QTest::keyClick(list, Qt::Key_Space);
            QVERIFY(Stored(folder, "c.tsk"));
            QVERIFY(!Stored(folder, "a.tsk"));
            // Just the task file may differ: a tick must leave the article's .des and .des2 files
            // and both other articles as they were.
            QCOMPARE(changedEntries(before, snapshot(folder.articles())), QStringList{"c.tsk"});
        } else if (command == "edit") {
            QString loaded;
            // Set up before the key press, because the name is compared right after it: the editor
            // has to open, be read and be rejected within that one call.
            whenModal([&](QWidget *editor) {
                loaded = static_cast<TFrmTask *>(editor)->ArticleFileName();
                static_cast<QDialog *>(editor)->reject();
            });
            QTest::keyClick(list, Qt::Key_E, Qt::ControlModifier);
            QCOMPARE(loaded, QStringLiteral("c.tsk"));
        } else if (command == "delete") {
            QTest::keyClick(list, Qt::Key_Delete);
            QCOMPARE(child<QLabel>(*w, "MessageText1")->text(),
                     QStringLiteral("Moved \u201CCherry cake\u201D to the trash."));
            // What a screen reader finds: the message, and Undo as a button to press.
            QVERIFY(IsHeard(w.get(), QStringLiteral("Moved \u201CCherry cake\u201D to the trash."),
                            QAccessible::StaticText));
            QVERIFY(IsHeard(w.get(), QStringLiteral("Undo"), QAccessible::Button));
            // All three files of the article must leave the folder together, and the neighbours
            // must keep all of theirs; the empty suffix stands for the task file.
            for (const char *suffix : {"", ".des", ".des2"}) {
                QVERIFY(!QFileInfo::exists(folder.articles() + "c.tsk" + suffix));
                QVERIFY(QFileInfo::exists(folder.articles() + "a.tsk" + suffix));
                QVERIFY(QFileInfo::exists(folder.articles() + "b.tsk" + suffix));
            }
            QCOMPARE(Shown(*w), QStringList{});
            // The deleted article is gone from the total as well, while the search stays in force:
            // none of the two left matches.
            QCOMPARE(child<QLabel>(*w, "SearchCount1")->text(), QStringLiteral("0 of 2"));
            QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
            // Undo must bring the folder back to the snapshot. The row then has to reappear under
            // the same search and be the current one again.
            QCOMPARE(snapshot(folder.articles()), before);
            QCOMPARE(Shown(*w), QStringList{"Cherry cake"});
            QCOMPARE(list->currentIndex().row(), 0);
        } else {
            const QRect cell = list->visualRect(list->model()->index(0, 1));
            QHelpEvent help(QEvent::ToolTip, cell.center(),
                            list->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(list->viewport(), &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QVERIFY2(QToolTip::text().contains("Body of Cherry cake"),
                     qPrintable(QToolTip::text()));
            QToolTip::hideText();
        }
    }

    // Rows the search leaves out keep their ticks: a rebuild under the search, and the
    // write-back before New, which also writes a hidden row's tick.
    void hiddenRowsKeepTheirTicks() {
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple pie");
        PutArticle(folder, "b.tsk", "Banana bread");
        PutArticle(folder, "c.tsk", "Cherry cake");
        auto w = Window(folder);
        SelectShownRow(*w, 0);
        QTest::keyClick(child<QTreeView>(*w, "TodoList"), Qt::Key_Space); // Apple, written
        // Banana's tick set with the model's signals held back: only the write-back takes it.
        listModel(*w)->blockSignals(true);
        // The row number is that of the full list, where Banana is 1 whatever the view shows.
        QVERIFY(
            listModel(*w)->setData(listModel(*w)->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        listModel(*w)->blockSignals(false);
        Search(*w, "cherry");
        QCOMPARE(Shown(*w), QStringList{"Cherry cake"});
        // The editor is rejected, so New adds no article; what is checked next is the write-back
        // that comes before it.
        whenModal([](QWidget *editor) { static_cast<QDialog *>(editor)->reject(); });
        QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(Stored(folder, "a.tsk"));
        QVERIFY(Stored(folder, "b.tsk"));
        QVERIFY(!Stored(folder, "c.tsk"));
        QCOMPARE(Shown(*w), QStringList{"Cherry cake"}); // the rebuild kept the search
        // Escape clears the search, so all three rows are shown again and rows 0 to 2 are a, b and
        // c in the checks below.
        QTest::keyClick(child<QLineEdit>(*w, "SearchEdit1"), Qt::Key_Escape);
        const QAbstractItemModel *shown = child<QTreeView>(*w, "TodoList")->model();
        QCOMPARE(shown->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(shown->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(shown->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }

    // Escape or the close button hides the bar and clears the search; the window is then
    // laid out exactly as one that never showed the bar.
    void closedBarLeavesTheDesignedLayout_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close button") << false;
    }
    void closedBarLeavesTheDesignedLayout() {
        QFETCH(bool, byEscape);
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple pie");
        PutArticle(folder, "b.tsk", "Banana bread");
        // This window never opens its bar and serves as the measure. It is made first so that the
        // second one ends up active and receives the keys.
        auto designed = Window(folder);
        auto w = Window(folder);
        QCOMPARE(w->size(), QSize(533, 479));
        auto *bar = child<QWidget>(*w, "SearchBar1");
        auto *edit = child<QLineEdit>(*w, "SearchEdit1");
        QVERIFY(!bar->isVisible());
        Search(*w, "banana");
        QVERIFY(bar->isVisible());
        QCOMPARE(edit->placeholderText(), QStringLiteral("Search articles"));
        QCOMPARE(edit->accessibleName(), QStringLiteral("Search articles"));
        QVERIFY(IsHeard(w.get(), QStringLiteral("Clear search"), QAccessible::Button));
        QCOMPARE(Shown(*w), QStringList{"Banana bread"});
        auto *list = child<QTreeView>(*w, "TodoList");
        // The open bar must really have moved or shrunk the list; otherwise finding the same
        // geometry after closing would prove nothing.
        QVERIFY(list->geometry() != child<QTreeView>(*designed, "TodoList")->geometry());

        if (byEscape)
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            QTest::mouseClick(child<QToolButton>(*w, "SearchClose1"), Qt::LeftButton);
        QVERIFY(!bar->isVisible());
        QCOMPARE(edit->text(), QString());
        QCOMPARE(Shown(*w), QStringList({"Apple pie", "Banana bread"}));
        QCOMPARE(child<QLabel>(*w, "SearchCount1")->text(), QString());
        QVERIFY(list->hasFocus());
        // The layout may be redone only when the event loop runs again, so the geometry is waited
        // for, and the sizes after it are compared once it has settled.
        QTRY_COMPARE(list->geometry(), child<QTreeView>(*designed, "TodoList")->geometry());
        QCOMPARE(w->size(), designed->size());
        QCOMPARE(list->columnWidth(1), child<QTreeView>(*designed, "TodoList")->columnWidth(1));
    }

    // Down or Enter in the search goes on to the list, at the first row shown.
    void downGoesOnToTheList() {
        ProgramFolder folder;
        PutArticle(folder, "a.tsk", "Apple pie");
        PutArticle(folder, "b.tsk", "Banana bread");
        auto w = Window(folder);
        QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
        auto *edit = child<QLineEdit>(*w, "SearchEdit1");
        QTest::keyClicks(edit, "banana");
        QTest::keyClick(edit, Qt::Key_Down); // at once, without waiting for the pause
        auto *list = child<QTreeView>(*w, "TodoList");
        // Down has to run the pending search before it moves on. Otherwise the list would still
        // show both articles, with Apple pie as the first row to land on.
        QVERIFY(list->hasFocus());
        QCOMPARE(Shown(*w), QStringList{"Banana bread"});
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Banana bread"));
    }
};

// The tests use real widgets, so this main creates a QApplication, unlike the guiless variant.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
