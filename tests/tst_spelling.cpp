// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlockData.h"
#include "DictionaryCache.h"
#include "EditorSpelling.h"
#include "EditorStatistics.h"
#include "MemoEdit.h"
#include "MemoText.h"
#include "ProfileFile.h"
#include "ScreenReader.h"
#include "SpellDictionary.h"
#include "SpellWords.h"
#include "StatisticsFigures.h"
#include "UFrmTask.h"
#include "WidgetFixture.h"
#include "WidgetSupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <QTreeWidget>

namespace {

// Two tiny dictionaries of a handful of words each, so no test depends on what is installed:
// en_TEST (the cat sat on mat hello world marketing article writer tips for and words) and
// de_TEST (hallo welt und). The desktop's data folders are pointed at them.
const QByteArray kFixtureDataDirs = PENWISP_TEST_DICTIONARIES;

// The writer's locale picks the first language: pinned, so the run does not depend on the
// machine's.
const bool kLocalePinned = [] {
    // This runs while the globals are initialised, before the main function builds the application
    // object, so Qt finds the pinned value when it first works out its system locale. LC_ALL
    // outranks LANG and the other LC_ variables, so a setting of the machine cannot win over it.
    qputenv("LC_ALL", "en_US.UTF-8");
    return true;
}();

// The whole variable is replaced for the process, and the value stays until the next call. init()
// sets the fixture again before each test, which undoes the empty folder of
// noDictionaryLeavesANote. Call this before building the editor that is to see the folders.
void useDataDirs(const QByteArray &dirs) {
    qputenv("XDG_DATA_DIRS", dirs);
}

// The article's file name. putArticle derives the names of the body and resource box files from
// it, and LoadArticle is given the same key, so the three files and the editor agree as long as
// all of them use this constant.
const QString kKey = QStringLiteral("20240611101500000.tsk");

// Writes the three files of one article, to be called before LoadArticle. The body turns up in
// Memo1 and the resource box in Memo2. The title is fixed, and tests lean on it: in the keyword
// table "tips" is in the title and "cat" is not.
void putArticle(const ProgramFolder &folder, const QByteArray &body,
                const QByteArray &resourceBox = "Bio", const QByteArray &keywords = "") {
    // The keywords go into the line as given, so rows can pass quotes, commas and semicolons and
    // have the program take them apart.
    folder.put("Articles/" + kKey,
               "[Task]\r\nTitle=Ten Marketing Tips\r\nKeyWords=" + keywords + "\r\n");
    folder.put("Articles/" + kKey + ".des", body);
    folder.put("Articles/" + kKey + ".des2", resourceBox);
}

EditorSpelling *spelling(const TFrmTask &editor) {
    return child<EditorSpelling>(editor, "Spelling");
}

EditorStatistics *statistics(const TFrmTask &editor) {
    return child<EditorStatistics>(editor, "Statistics");
}

QPlainTextEdit *memo(const TFrmTask &editor, const char *name) {
    return child<QPlainTextEdit>(editor, name);
}

// The underlines of a block, as the memo draws them.
QList<SpellRange> underlines(const QTextBlock &block) {
    // A block may carry no data, and then counts as having no underlines. Not yet checked and
    // checked without a finding therefore look the same here, which is why tests wait for
    // settled() before they trust an empty list.
    const BlockData *data = BlockData::find(block);
    return data ? data->misspelled() : QList<SpellRange>();
}

// The underlined words of a memo.
QStringList underlined(const QPlainTextEdit *memo) {
    // The words come in document order with repeats kept, so the size of the list is the number of
    // underlines: 3001 in checkingIsDeferredVisibleFirst.
    QStringList words;
    for (QTextBlock b = memo->document()->firstBlock(); b.isValid(); b = b.next()) {
        // A range counts from the start of its block, not of the document, so the word is cut out
        // of the block's own text.
        for (const SpellRange &r : underlines(b))
            words.append(b.text().mid(r.start, r.length));
    }
    return words;
}

// A point of the memo's viewport inside the n-th occurrence of a word.
QPoint pointOf(const QPlainTextEdit *memo, const QString &word, int n = 0) {
    // Offsets in the plain text serve as cursor positions below, because toPlainText() turns each
    // paragraph break into one newline and so keeps the count of characters.
    const QString text = memo->toPlainText();
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i)
        at = text.indexOf(word, at + 1);
    // A missing word is a mistake in the test itself, so the run is aborted. QVERIFY cannot stand
    // here: it leaves by a plain return, which does not compile in a function that returns a
    // point.
    if (at < 0)
        qFatal("no %s in the memo", qPrintable(word));
    QTextCursor cursor(memo->document());
    // The cursor goes behind the word's first letter rather than in front of it, so the point lies
    // inside the word and cannot be taken for the space before it.
    cursor.setPosition(int(at + 1));
    return memo->cursorRect(cursor).center();
}

// Separators are listed as "-", so a comparison can pin where a group of entries ends, as
// contextMenuSuggests does for the spelling entries at the top.
QStringList actionTexts(const QMenu *menu) {
    QStringList texts;
    for (const QAction *a : menu->actions())
        texts.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// The standard edit commands carry their shortcut after a tab.
qsizetype indexStarting(const QStringList &texts, const QString &start) {
    // Gives the index of the first match, or -1 when there is none; noDictionaryLeavesANote tests
    // for >= 0 to show that the entry is there.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].startsWith(start))
            return i;
    }
    return -1;
}

// Looks through the menu's own entries by their whole text, not into submenus: the languages are
// reached through the menu() of the "Spelling Language" action. A missing entry ends the run, so
// callers use the result without testing it for null.
QAction *action(const QMenu *menu, const QString &text) {
    for (QAction *a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    qFatal("no action %s", qPrintable(text));
}

// A word added to the writer's list stays in the dictionaries loaded for the whole run: the
// list goes, and the dictionaries are loaded again without it.
void forgetPersonalWords() {
    // Removing fails when there is no list, so the dictionaries are dropped from the cache just
    // after a test that really added a word, and the other tests keep the loaded ones.
    if (QFile::remove(PersonalWordListPath()))
        DictionaryCache::instance().forgetLoaded();
}

// Checking goes on in the event loop, so tests wait for this with QTRY_VERIFY, which keeps the
// loop running until it holds or the time is up. A plain QVERIFY would see the state before the
// pass has run.
bool settled(const TFrmTask &editor) {
    return spelling(editor)->isSettled();
}

QString panelText(const TFrmTask &editor, const char *name) {
    return child<QLabel>(editor, name)->text();
}

// A column without a header item is reported as an empty text, the same as one whose item is
// blank, so the list has one entry per column and the dereference cannot meet a null.
QStringList headerTexts(const QTableWidget *table) {
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts.append(table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text()
                                                    : QString());
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test, fed by the slot of the same name ending in _data where
// there is one, with init() and cleanup() around every row. The usual course of an editor test is
// to put files in a ProgramFolder, build a TFrmTask on it, load the article, wait until spelling
// or statistics have caught up, and then compare underlines, panel texts or menu entries. Each
// test builds its own folder and editor; the environment and the loaded dictionaries are shared by
// the run.
class TestSpelling : public QObject {
    Q_OBJECT

private slots:
    // The likeliest slip first: a swap of neighbouring letters, then case, then one letter
    // changed, added or dropped; the dictionary's order within each group.
    void suggestionsLikeliestFirst_data() {
        // Each row gives the misspelled word, the list handed to OrderSuggestions and the order
        // expected back; both lists hold the same words, since ordering neither adds nor drops
        // any.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("suggestions"); // as a dictionary gives them
        QTest::addColumn<QStringList>("ordered");
        // "The" comes last from the dictionary but is "Teh" with e and h swapped, so it moves to
        // the front. The other nine are one letter away, case aside ("Eh" drops the T, "Ted"
        // changes the h), and so keep their order among themselves.
        QTest::newRow("swap first")
            << "Teh"
            << QStringList{"Te", "Th", "Eh", "Tet", "Ted", "Meh", "Tex", "Neh", "Tea", "The"}
            << QStringList{"The", "Te", "Th", "Eh", "Tet", "Ted", "Meh", "Tex", "Neh", "Tea"};
        // One word of each group, given in the wrong order: "pairs" swaps r and i, "Paris" differs
        // in case alone, and "parish" adds a letter.
        QTest::newRow("swap before case") << "paris" << QStringList{"parish", "Paris", "pairs"}
                                          << QStringList{"pairs", "Paris", "parish"};
        // "Londo" drops a letter and stands first in the dictionary's list, yet "London", which
        // differs in case alone, must pass it. "lonely" fits no group and stays last.
        QTest::newRow("case before one letter")
            << "london" << QStringList{"Londo", "lonely", "London"}
            << QStringList{"London", "Londo", "lonely"};
        // "address" adds a d and "dress" drops the a; both belong to the same group, so "address"
        // stays ahead as it was given. "adders" and "redress" are more than one letter away and
        // follow.
        QTest::newRow("added and dropped letters keep their order")
            << "adress" << QStringList{"adders", "address", "dress", "redress"}
            << QStringList{"address", "dress", "adders", "redress"};
        // Swapping i and e gives "receive". "relieve" is one changed letter away, c to l, and so
        // stays before "reverie", which is further off.
        QTest::newRow("swap inside a word")
            << "recieve" << QStringList{"relieve", "reverie", "receive"}
            << QStringList{"receive", "relieve", "reverie"};
        QTest::newRow("nothing alike")
            << "zqx" << QStringList{"six", "zoo"} << QStringList{"six", "zoo"};
    }
    void suggestionsLikeliestFirst() {
        QFETCH(QString, word);
        QFETCH(QStringList, suggestions);
        QFETCH(QStringList, ordered);
        QCOMPARE(OrderSuggestions(word, suggestions), ordered);
    }

    void initTestCase() {
        // initTestCase() runs before the first init(), so the fixture folders have to be set here
        // as well, or the editor below would look in the machine's own.
        useDataDirs(kFixtureDataDirs);
        // Loads the fixture dictionary once, as the first editor of a run does.
        ProgramFolder folder;
        // Waiting here until the editor has settled takes the cost of the first load out of the
        // tests that follow, whose waits have a time limit.
        TFrmTask editor(folder.store(), folder.settings());
        QTRY_VERIFY(settled(editor));
    }
    // Repeated for each test because the variable outlives the test that changed it.
    void init() { useDataDirs(kFixtureDataDirs); }
    void cleanup() {
        // QCOMPARE and QVERIFY leave a test by returning from it, so whatever must be undone after
        // a failure has to be done here: this slot runs even when the test stopped halfway.
        cancelModalWatchers();
        forgetPersonalWords();
    }

    void wordsToCheck_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain") << "The cat sat." << QStringList{"The", "cat", "sat"};
        // Words wholly in capitals are taken as abbreviations and left out, and B2B goes as well,
        // but a lone capital such as "I" is a word and must still be checked.
        QTest::newRow("capitals skipped")
            << "SEO tips for B2B and I" << QStringList{"tips", "for", "and", "I"};
        // A capital inside a word is not enough to skip it: the rule for abbreviations asks for
        // capitals throughout.
        QTest::newRow("mixed case checked")
            << "iPhone McDonald" << QStringList{"iPhone", "McDonald"};
        // A single digit anywhere rules out the whole word: "mp3" does not leave "mp" behind to be
        // marked.
        QTest::newRow("digits skipped") << "mp3 2nd 10x 2024 word" << QStringList{"word"};
        // An address is skipped as a whole, with or without a scheme or www in front, and the
        // comma or brackets around it do not stop it from being recognised. The plain words
        // between the addresses must survive.
        QTest::newRow("web addresses skipped")
            << "see www.example.com, (https://x.org/a?b=c) and example.com/page or shop.co.uk now"
            << QStringList{"see", "and", "or", "now"};
        QTest::newRow("e-mail addresses skipped")
            << "mail me@example.com or <sales@shop.example> soon"
            << QStringList{"mail", "or", "soon"};
        // Both the straight and the curly apostrophe belong to a word when letters stand on either
        // side; the same sign at the edge is a quotation mark and stays outside the range.
        QTest::newRow("apostrophes inside words")
            << "don't writer\u2019s 'quoted'" << QStringList{"don't", "writer\u2019s", "quoted"};
        // The parts of a hyphenated word are checked one by one, so even the single letter "e" of
        // "e-mail" is handed to the dictionary.
        QTest::newRow("hyphens split")
            << "follow-up e-mail" << QStringList{"follow", "up", "e", "mail"};
        QTest::newRow("accented letters")
            << "caf\u00e9 na\u00efve" << QStringList{"caf\u00e9", "na\u00efve"};
        QTest::newRow("line separators and stand-ins")
            << "one\u2028two\ufdeethree" << QStringList{"one", "two", "three"};
        QTest::newRow("nothing to check") << " ... 42 SEO ! " << QStringList{};
    }
    void wordsToCheck() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QStringList found;
        // SpellWords gives offsets and lengths into the text it was handed, not copies of the
        // words. Cutting them out again checks both numbers at once, and the order as well.
        for (const SpellWord &w : SpellWords(text))
            found.append(text.mid(w.start, w.length));
        QCOMPARE(found, words);
    }

    void dictionariesFound() {
        QTemporaryDir first, second;
        // Opening a file for writing is enough to create it. The files stay empty, since the
        // search is expected to go by names and pairs without reading them.
        const auto put = [](const QTemporaryDir &dir, const char *name) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        put(first, "en_US.dic");
        put(first, "en_US.aff");
        put(first, "fr_FR.dic"); // no .aff beside it
        // The hyphenation files come as a complete pair, so nothing but their name can keep them
        // out of the result. The French file above is the other case: a fitting name without its
        // partner.
        put(first, "hyph_en_US.dic");
        put(first, "hyph_en_US.aff");
        // The same language in a second folder must not be listed twice, and must not displace the
        // pair found first.
        put(second, "en_US.dic");
        put(second, "en_US.aff");
        put(second, "de_DE.dic");
        put(second, "de_DE.aff");
        // Of the five languages or pairs put down, two are left, sorted by language: de_DE comes
        // first although it lies in the second folder. underlinesSurviveRandomEdits relies on this
        // order when it takes entry 1 as the English fixture.
        const QList<DictionaryFile> found = FindDictionaries({first.path(), second.path()});
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].language, "de_DE");
        QCOMPARE(found[0].dic, second.filePath("de_DE.dic"));
        QCOMPARE(found[1].language, "en_US");
        QCOMPARE(found[1].aff, first.filePath("en_US.aff")); // the first folder's
        QVERIFY(FindDictionaries({}).isEmpty());

        // The production lookup finds the fixture through XDG_DATA_DIRS.
        QVERIFY(
            DictionaryFolders().contains(QString::fromLocal8Bit(kFixtureDataDirs) + "/hunspell"));
    }

    void languageChosen_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("chosen");
        // Listed in sorted order with en_GB before en_US, which matters below: the first match
        // among the English ones is the British one unless a rule asks for another.
        const QStringList three = {"de_DE", "en_GB", "en_US"};
        // A stored choice that is installed beats the locale, even when the locale has a
        // dictionary of its own.
        QTest::newRow("stored") << three << "de_DE"
                                << "en_US"
                                << "de_DE";
        // French is not installed, so the stored choice is passed over and the locale decides as
        // if nothing had been stored.
        QTest::newRow("stored but gone") << three << "fr_FR"
                                         << "en_GB"
                                         << "en_GB";
        QTest::newRow("locale") << three << ""
                                << "de_DE"
                                << "de_DE";
        // There is no en_AU, so the country is dropped and the first installed dictionary of the
        // same language is taken: en_GB stands before en_US in the list.
        QTest::newRow("locale's language") << three << ""
                                           << "en_AU"
                                           << "en_GB";
        // The C locale names no language. en_US is then preferred although en_GB comes earlier in
        // the list, so this is a rule of its own and not the first English match.
        QTest::newRow("C locale") << three << ""
                                  << "C"
                                  << "en_US";
        // Without en_US the fallback for the C locale is still an English dictionary, not simply
        // the first one, which would be German.
        QTest::newRow("C locale, other English") << QStringList{"de_DE", "en_GB"} << ""
                                                 << "C"
                                                 << "en_GB";
        // Neither the locale nor its language is installed and it is not the C locale, so the
        // first of the list is taken rather than none.
        QTest::newRow("first otherwise") << QStringList{"de_DE", "fr_FR"} << ""
                                         << "it_IT"
                                         << "de_DE";
        // With nothing installed the result is an empty text, even though the stored choice and
        // the locale agree on a language.
        QTest::newRow("none installed") << QStringList{} << "en_US"
                                        << "en_US" << QString();
    }
    void languageChosen() {
        QFETCH(QStringList, installed);
        QFETCH(QString, stored);
        QFETCH(QString, locale);
        QFETCH(QString, chosen);
        QList<DictionaryFile> files;
        // The file names are made up and no such files exist: the choice works on the list alone.
        for (const QString &language : installed)
            files.append({language, language + ".aff", language + ".dic"});
        QCOMPARE(ChooseLanguage(files, stored, locale), chosen);
    }

    void spellingSettings() {
        ProgramFolder folder;
        // There is no [Spelling] section yet, so the two reads below show the defaults: checking
        // is on and no language has been chosen.
        folder.put("Config.cfg", "[WordWrap]\r\nTaskEddit=1\r\n[PopUp]\r\nInterval=30\r\n");
        const SettingsFile &settings = folder.settings();
        QCOMPARE(settings.ReadSpellingEnabled(), true);
        QCOMPARE(settings.ReadSpellingLanguage(), QString());
        settings.WriteSpellingEnabled(false);
        settings.WriteSpellingLanguage("de_DE");
        QCOMPARE(settings.ReadSpellingEnabled(), false);
        QCOMPARE(settings.ReadSpellingLanguage(), "de_DE");
        // Compared as raw text to pin three things: the new section goes to the end, the flag is
        // written as 0, and the sections that were there stay as they were, line ends included.
        QCOMPARE(folder.get("Config.cfg"), "[WordWrap]\r\nTaskEddit=1\r\n[PopUp]\r\nInterval=30\r\n"
                                           "[Spelling]\r\nEnabled=0\r\nLanguage=de_DE\r\n");
    }

    void misspelledWordsUnderlined() {
        ProgramFolder folder;
        // The second line holds just things that are skipped or correct, so no underline may come
        // from it. "writer's" is marked because the fixture lists "writer" without that form.
        // Words starting a sentence with a capital, such as "The", must pass on the strength of
        // the lower-case entry.
        putArticle(folder,
                   "The cat sat on teh mat.\r\nSEO tips for www.exmple.com, mp3 and "
                   "me@exmple.org\r\nTeh writer\u2019s wrds",
                   "Hello wrld");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        QTRY_VERIFY(settled(editor));
        QCOMPARE(underlined(memo(editor, "Memo1")),
                 (QStringList{"teh", "Teh", "writer\u2019s", "wrds"}));
        QCOMPARE(underlined(memo(editor, "Memo2")), QStringList{"wrld"});
        // The note belongs to the case without a dictionary, and opening an article must not raise
        // a dialog either.
        QVERIFY(!child<QLabel>(editor, "SpellingNote")->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Opening sets the body without checking it; the blocks in view are checked first when the
    // event loop next runs, the rest later.
    void checkingIsDeferredVisibleFirst() {
        ProgramFolder folder;
        QByteArray body;
        // Each line holds one misspelling, as the number at its end is skipped, and the closing
        // line holds one more: 3000 + 1 = 3001 underlines once the check is done.
        for (int line = 0; line < 3000; ++line)
            body += "the cat sat on teh mat " + QByteArray::number(line) + "\r\n";
        body += "the wrds";
        putArticle(folder, body);
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        auto *memo1 = memo(editor, "Memo1");
        // The event loop has not run since LoadArticle, so nothing may be marked yet. Testing the
        // spelling as not settled as well shows that the work is waiting, not that it found
        // nothing.
        QVERIFY(underlined(memo1).isEmpty());
        QVERIFY(!settled(editor));

        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Scrolls to the far end of the text, so that the block in view is the one that a pass
        // from the top would reach last.
        memo1->moveCursor(QTextCursor::End);
        memo1->ensureCursorVisible();
        // A single turn of the event loop must be enough for the blocks in view. Waiting until
        // settled instead would let the test pass without any such preference.
        QCoreApplication::processEvents();
        const QTextBlock last = memo1->document()->lastBlock();
        // The cursor rests at the end of "wrds" and the word is marked all the same: a word is
        // held back while it is being typed, not because the cursor stands beside it.
        QCOMPARE(underlines(last).size(), 1);
        QCOMPARE(last.text().mid(underlines(last)[0].start, 4), "wrds");

        // Letting the rest finish shows that checking the visible part first neither skipped a
        // block nor marked one twice.
        QTRY_VERIFY(settled(editor));
        QCOMPARE(underlined(memo1).size(), 3001);
    }

    // After any mix of typing, pastes, deletions, undo and redo, the underlines are those a
    // check of the whole text from scratch gives (the word at the cursor aside). A long body
    // has several of its lines to a block.
    void underlinesSurviveRandomEdits_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("grouped");
        // Some 300 lines stay one to a block, while 4500 are enough for the editor to group them.
        // In a grouped block the offsets of words run across several lines, which is a different
        // case for moving underlines along with an edit.
        QTest::newRow("a block per line") << 300 << false;
        QTest::newRow("lines grouped into blocks") << 4500 << true;
    }
    void underlinesSurviveRandomEdits() {
        QFETCH(int, lines);
        QFETCH(bool, grouped);
        ProgramFolder folder;
        QByteArray body;
        for (int i = 0; i < lines; ++i)
            body += i % 7 == 0 ? "teh cat wrld\r\n" : "the cat sat on the mat\r\n";
        putArticle(folder, body);
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *memo1 = memo(editor, "Memo1");
        // Makes sure the row tests what its name says. One block per line gives at least as many
        // blocks as lines, the break after the last line adding an empty one, so fewer blocks than
        // lines means they were grouped.
        QCOMPARE(memo1->blockCount() < lines, grouped);
        // The pieces are picked to split and join words and blocks: parts of words, a space,
        // breaks inside and at the ends, a line separator that stays within a block, and one paste
        // of 700 lines.
        const QStringList pieces = {
            "x",   " ",   "\n",        "teh",     "\n\nwrld cat\n",
            "mat", "SEO", "\u2028sat", "wrds\nq", QString("the teh\n").repeated(700)};
        const QStringList typed = {"x", " ", "teh", "wrld ", "ca"};
        // A dictionary of its own, loaded from the same files the editor uses, gives an
        // independent verdict. The search sorts by language, so entry 0 is de_TEST and entry 1 is
        // en_TEST.
        SpellDictionary reference(FindDictionaries({kFixtureDataDirs + "/hunspell"})[1]);
        // The fixed seed makes each run take the same steps, so a failure can be repeated. The
        // generator is also handed to randomMemoEdit, so an added or removed draw anywhere changes
        // all the steps after it.
        QRandomGenerator random(20240612);
        for (int step = 0; step < 300; ++step) {
            switch (random.bounded(3)) {
            case 0: {
                QTextCursor cursor = memo1->textCursor();
                // characterCount() includes the closing paragraph mark, and bounded() stays below
                // its argument, so the largest position drawn is the very end of the text, which
                // is still valid.
                cursor.setPosition(int(random.bounded(memo1->document()->characterCount())));
                memo1->setTextCursor(cursor);
                QTest::keyClicks(memo1, typed[random.bounded(int(typed.size()))]);
                break;
            }
            case 1:
                QCoreApplication::processEvents(); // lets a slice of the idle pass run
                break;
            default:
                randomMemoEdit(memo1, random, pieces, 60);
                break;
            }
        }
        QTRY_VERIFY(settled(editor));
        // Read once after everything has settled. The last step may have left a word half typed,
        // so a word touching the cursor is left out on both sides of the comparison.
        const int cursor = memo1->textCursor().position();
        for (QTextBlock b = memo1->document()->firstBlock(); b.isValid(); b = b.next()) {
            QStringList expected, shown;
            const QString text = b.text();
            for (const SpellWord &w : SpellWords(text)) {
                // Both ends count as touching: a word of 3 letters at document position 10 is left
                // out for cursor positions 10 to 13. Word offsets are relative to the block, hence
                // b.position() in the sum.
                const bool atCursor =
                    cursor >= b.position() + w.start && cursor <= b.position() + w.start + w.length;
                if (!atCursor && !reference.isCorrect(QStringView(text).mid(w.start, w.length)))
                    expected.append(QStringLiteral("%1+%2").arg(w.start).arg(w.length));
            }
            for (const SpellRange &r : underlines(b)) {
                // The same test on the ranges shown. If it differed from the one above, a word at
                // the cursor could be dropped from one list and kept in the other, and a correct
                // state would fail.
                const bool atCursor =
                    cursor >= b.position() + r.start && cursor <= b.position() + r.start + r.length;
                if (!atCursor)
                    shown.append(QStringLiteral("%1+%2").arg(r.start).arg(r.length));
            }
            // QVERIFY2 is used to name the block and show its text. The three texts are filled in
            // by one arg() call, so a percent sign in the block's text cannot be taken for a
            // further placeholder.
            QVERIFY2(shown == expected,
                     qPrintable(QStringLiteral("block %1 \"%2\": %3 instead of %4")
                                    .arg(b.blockNumber())
                                    .arg(text, shown.join(','), expected.join(','))));
        }
    }

    void typedWordWaitsForCursorToLeave() {
        ProgramFolder folder;
        // No article is loaded: the test starts from an empty editor and what is typed is the
        // whole text.
        TFrmTask editor(folder.store(), folder.settings());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTRY_VERIFY(settled(editor));
        auto *memo1 = memo(editor, "Memo1");
        // The cursor still touches "teh" after its last letter, so the word may yet grow and is
        // not marked. The space that follows ends it, and the mark must be there without a wait
        // for the event loop.
        QTest::keyClicks(memo1, "The teh");
        QVERIFY(underlined(memo1).isEmpty());
        QTest::keyClick(memo1, Qt::Key_Space);
        QCOMPARE(underlined(memo1), QStringList{"teh"});

        // Typing inside a marked word holds it; moving away marks it again.
        QTest::keyClicks(memo1, "cat wrld");
        QVERIFY(!underlined(memo1).contains("wrld"));
        // Home moves the cursor without changing the text. Leaving the word this way must release
        // it just as typing a space does.
        QTest::keyClick(memo1, Qt::Key_Home);
        QCOMPARE(underlined(memo1), (QStringList{"teh", "wrld"}));
        memo1->moveCursor(QTextCursor::End);
        // Three deletions from the end turn "wrld" into "w", and "orld" then makes it "world". The
        // old mark must go with the first change, and no new one may come.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(memo1, Qt::Key_Backspace);
        QTest::keyClicks(memo1, "orld");
        QCOMPARE(underlined(memo1), QStringList{"teh"});
        QTest::keyClick(memo1, Qt::Key_Return);
        QCOMPARE(underlined(memo1), QStringList{"teh"}); // "wrld" became "world"
    }

    // Typing or deleting in a paragraph keeps the underlines on either side of the edit on
    // their words, those after it moved along with the text.
    void typingInAParagraphKeepsTheUnderlinesAroundIt() {
        ProgramFolder folder;
        putArticle(folder, "Teh cat and the wrld sat");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTRY_VERIFY(settled(editor));
        auto *memo1 = memo(editor, "Memo1");
        QCOMPARE(underlined(memo1), (QStringList{"Teh", "wrld"}));
        QTextCursor cursor = memo1->textCursor();
        // The cursor lands at position 11, between "and" and the space after it, so "Teh" lies
        // before the edit and "wrld" after it, at 16. Typing " ths" moves "wrld" to 20, and its
        // range has to move by the same 4.
        cursor.setPosition(QStringLiteral("Teh cat and").size());
        memo1->setTextCursor(cursor);
        QTest::keyClicks(memo1, " ths");
        QCOMPARE(underlined(memo1), (QStringList{"Teh", "wrld"})); // "ths" is being typed
        QTest::keyClick(memo1, Qt::Key_Space); // leaves "ths", which is marked at once
        QCOMPARE(underlined(memo1), (QStringList{"Teh", "ths", "wrld"}));
        // The edit was checked on the spot: nothing may be left for a later pass.
        QVERIFY(settled(editor));
        // Five deletions take back the space, "ths" and the space after it, so the text is the
        // original again and the range of "wrld" has to move back by 5.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(memo1, Qt::Key_Backspace);
        QCOMPARE(memo1->toPlainText(), "Teh cat and the wrld sat");
        QCOMPARE(underlined(memo1), (QStringList{"Teh", "wrld"}));
        // The letter joins the word before the cursor instead of starting a new one, so the
        // correct "and" has to be judged again as "andd".
        QTest::keyClicks(memo1, "d");
        QTest::keyClick(memo1, Qt::Key_Space); // "andd"
        QCOMPARE(underlined(memo1), (QStringList{"Teh", "andd", "wrld"}));
    }

    // The memo draws a red wave under a misspelled word and nothing red under a correct one,
    // on the line the word wrapped to, and far along one long line scrolled sideways, where
    // only the part in sight is drawn.
    void underlinesAreDrawnUnderTheirWords_data() {
        QTest::addColumn<bool>("wrap");
        QTest::newRow("wrapped") << true;
        QTest::newRow("one long line, scrolled") << false;
    }
    void underlinesAreDrawnUnderTheirWords() {
        QFETCH(bool, wrap);
        ProgramFolder folder;
        // Forty times four characters are enough to wrap, and 1600 make the long line run far out
        // of the window. The unwrapped text goes on behind the word and ends in another
        // misspelling that is out of sight.
        const QByteArray cats = QByteArray("cat ").repeated(wrap ? 40 : 400);
        putArticle(folder, cats + "wrld and the cat" + (wrap ? "" : " " + cats + "qwz"));
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTRY_VERIFY(settled(editor));
        child<QCheckBox>(editor, "CheckBox2")->setChecked(wrap); // word wrap
        auto *memo1 = memo(editor, "Memo1");
        if (wrap) {
            // Layout follows the check box through the event loop, so the test waits until the
            // block really has more than one line; otherwise the wrapped case might not be tested.
            QTRY_VERIFY(memo1->document()->firstBlock().layout()->lineCount() > 1);
        } else {
            // Brings the word into view on the long line. The scroll bar being off zero proves
            // that the line was scrolled, so drawing has to allow for the offset.
            QTextCursor at(memo1->document());
            at.setPosition(int(memo1->toPlainText().indexOf("wrld")));
            memo1->setTextCursor(at);
            memo1->ensureCursorVisible();
            QVERIFY(memo1->horizontalScrollBar()->value() > 0);
        }
        // The viewport is grabbed, not the whole memo, because cursorRect() answers in the
        // viewport's coordinates and the two must match pixel for pixel.
        const QImage shot = memo1->viewport()->grab().toImage();
        // Counts the clearly red pixels between the left edges of the cursor before and behind the
        // word. The last occurrence is taken, so with wrapping "cat" is the one after "wrld". Both
        // ends have to be on the same line for the span to make sense.
        const auto redUnder = [&](const QString &word) {
            const qsizetype at = memo1->toPlainText().lastIndexOf(word);
            QTextCursor cursor(memo1->document());
            cursor.setPosition(int(at));
            const QRect start = memo1->cursorRect(cursor);
            cursor.setPosition(int(at + word.size()));
            const QRect end = memo1->cursorRect(cursor);
            int red = 0;
            // The wave may reach below the cursor's rectangle, so four more rows are looked at,
            // cut off where the picture ends.
            for (int y = start.top(); y <= start.bottom() + 4 && y < shot.height(); ++y) {
                for (int x = start.left() + 1; x < end.left(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    red += c.red() > 150 && c.green() < 110 && c.blue() < 110;
                }
            }
            return red;
        };
        // More than three pixels are asked for, so that a stray one is not taken for a wave. Under
        // the correct words not a single one is allowed.
        QVERIFY(redUnder("wrld") > 3);
        QCOMPARE(redUnder("and"), 0);
        QCOMPARE(redUnder("cat"), 0);
    }

    void contextMenuSuggests() {
        ProgramFolder folder;
        putArticle(folder, "Hello wrld and the cat");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTRY_VERIFY(settled(editor));
        auto *memo1 = memo(editor, "Memo1");

        // The caller owns the menu, so the pointer deletes it. It is not shown; its actions are
        // triggered directly, which avoids a menu waiting for input.
        std::unique_ptr<QMenu> menu(
            spelling(editor)->createContextMenu(memo1, pointOf(memo1, "wrld")));
        QStringList texts = actionTexts(menu.get());
        // The single suggestion comes first, then the two entries for the word, then a separator
        // that sets them off from the edit commands.
        QCOMPARE(texts.mid(0, 4), (QStringList{"world", "Add to Dictionary", "Ignore", "-"}));
        QVERIFY(texts.indexOf("Check Spelling") > indexStarting(texts, "Select All"));
        QVERIFY(action(menu.get(), "Check Spelling")->isChecked());
        // The languages are ordered by their code, de_TEST before en_TEST, although by their shown
        // names English would come first. The code itself travels in the action's data.
        QMenu *languages = action(menu.get(), "Spelling Language")->menu();
        QCOMPARE(actionTexts(languages), (QStringList{"German (de_TEST)", "English (en_TEST)"}));
        QCOMPARE(languages->actions()[1]->data().toString(), "en_TEST");
        QVERIFY(languages->actions()[1]->isChecked());

        // Taking a suggestion replaces just the word under the pointer, and the underline goes
        // with it: there is no wait before the list is compared.
        action(menu.get(), "world")->trigger();
        QCOMPARE(memo1->toPlainText(), "Hello world and the cat");
        QVERIFY(underlined(memo1).isEmpty());

        // A correct word offers no spelling entries, only the edit commands and the rest.
        menu.reset(spelling(editor)->createContextMenu(memo1, pointOf(memo1, "cat")));
        texts = actionTexts(menu.get());
        QVERIFY(!texts.contains("Add to Dictionary"));
        QVERIFY(texts.front() != "world");
        QVERIFY(texts.contains("Check Spelling"));
    }

    void addToDictionaryAndIgnore() {
        ProgramFolder folder;
        // Neither "Penwisp" nor "rocks" is in the fixture, so one can be added and the other
        // ignored within the same text.
        putArticle(folder, "Penwisp rocks the cat");
        {
            TFrmTask editor(folder.store(), folder.settings());
            editor.LoadArticle(kKey);
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            QTRY_VERIFY(settled(editor));
            auto *memo1 = memo(editor, "Memo1");
            QCOMPARE(underlined(memo1), (QStringList{"Penwisp", "rocks"}));

            // The braces around this part end the first editor before the next one opens, so that
            // a word still accepted afterwards cannot come from the first editor's own state.
            std::unique_ptr<QMenu> menu(
                spelling(editor)->createContextMenu(memo1, pointOf(memo1, "Penwisp")));
            action(menu.get(), "Add to Dictionary")->trigger();
            // The file is read directly, not through ReadPersonalWords, to pin its format of one
            // word to a line with a line end after the last.
            QFile list(PersonalWordListPath());
            QVERIFY(list.open(QIODevice::ReadOnly));
            QCOMPARE(list.readAll(), "Penwisp\n");
            QVERIFY(PersonalWordListPath().endsWith("/penwisp/personal-words.txt"));
            // Accepting a word changes the verdict on text already checked, so the memos are gone
            // through again and the test has to wait for that.
            QTRY_VERIFY(settled(editor));
            QCOMPARE(underlined(memo1), QStringList{"rocks"});

            menu.reset(spelling(editor)->createContextMenu(memo1, pointOf(memo1, "rocks")));
            action(menu.get(), "Ignore")->trigger();
            QTRY_VERIFY(settled(editor));
            QVERIFY(underlined(memo1).isEmpty());
            QCOMPARE(ReadPersonalWords(), QStringList{"Penwisp"}); // ignoring writes nothing
        }
        // The added word stays accepted; the ignored one only in the editor that ignored it.
        {
            TFrmTask again(folder.store(), folder.settings());
            again.LoadArticle(kKey);
            QTRY_VERIFY(settled(again));
            QCOMPARE(underlined(memo(again, "Memo1")), QStringList{"rocks"});
        }
        // What the cleanup does: later tests meet the word as unknown again.
        forgetPersonalWords();
        // With the list gone and the dictionaries loaded again, a new editor marks both words as
        // at the start. Without the reload the added word would live on in the shared dictionary.
        TFrmTask later(folder.store(), folder.settings());
        later.LoadArticle(kKey);
        QTRY_VERIFY(settled(later));
        QCOMPARE(underlined(memo(later, "Memo1")), (QStringList{"Penwisp", "rocks"}));
    }

    // Typing into a block that the check after an Ignore has not reached yet checks the whole
    // block again: the underlines kept around the edit would be the old checker's.
    void typingBeforeTheRecheckReachesTheBlock() {
        ProgramFolder folder;
        putArticle(folder, "Teh rocks the cat");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTRY_VERIFY(settled(editor));
        auto *memo1 = memo(editor, "Memo1");
        // Puts the typing at the end of the block, away from "rocks", so that a check of the
        // edited part alone would not touch that word.
        memo1->moveCursor(QTextCursor::End);
        std::unique_ptr<QMenu> menu(
            spelling(editor)->createContextMenu(memo1, pointOf(memo1, "rocks")));
        action(menu.get(), "Ignore")->trigger();
        QTest::keyClicks(memo1, " and"); // before the event loop runs the recheck
        // "rocks" must be gone already. The recheck has not run, so this can come just from
        // checking the whole block during the edit. The second comparison, after the recheck,
        // shows that it changes nothing more.
        QCOMPARE(underlined(memo1), QStringList{"Teh"});
        QTRY_VERIFY(settled(editor));
        QCOMPARE(underlined(memo1), QStringList{"Teh"});
    }

    void checkSpellingToggleIsStored() {
        ProgramFolder folder;
        // A section that has nothing to do with spelling is there first, to show that storing the
        // choice leaves it in place.
        folder.put("Config.cfg", "[WordWrap]\r\nTaskEddit=1\r\n");
        putArticle(folder, "the cat teh", "wrld");
        {
            TFrmTask editor(folder.store(), folder.settings());
            editor.LoadArticle(kKey);
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            QTRY_VERIFY(settled(editor));
            auto *memo2 = memo(editor, "Memo2");
            QCOMPARE(underlined(memo2), QStringList{"wrld"});
            std::unique_ptr<QMenu> menu(
                spelling(editor)->createContextMenu(memo2, pointOf(memo2, "wrld")));
            // Switched off from the resource box's menu, but both memos must lose their
            // underlines, and at once, without waiting for a pass.
            action(menu.get(), "Check Spelling")->trigger();
            QVERIFY(underlined(memo(editor, "Memo1")).isEmpty());
            QVERIFY(underlined(memo2).isEmpty());
            // Read through the plain profile file rather than the settings, so that the stored
            // text is seen. The default "?" cannot be mistaken for a stored value, so a missing
            // entry would fail.
            QCOMPARE(
                ProfileFile(folder.file("Config.cfg")).ReadString(u"Spelling", u"Enabled", "?"),
                "0");
            QVERIFY(folder.get("Config.cfg").startsWith("[WordWrap]\r\nTaskEddit=1\r\n"));
        }
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        QTRY_VERIFY(settled(editor));
        QVERIFY(underlined(memo(editor, "Memo1")).isEmpty());
        QVERIFY(!spelling(editor)->isEnabled());
        // The empty braces make the point (0, 0). With checking off there is no underlined word to
        // find, and the entry for turning it on again must be offered all the same.
        std::unique_ptr<QMenu> menu(spelling(editor)->createContextMenu(memo(editor, "Memo1"), {}));
        QVERIFY(!action(menu.get(), "Check Spelling")->isChecked());
        // Turning it on again has to check text that was loaded while checking was off, so the
        // underline must appear without an edit or a new load.
        action(menu.get(), "Check Spelling")->trigger();
        QTRY_VERIFY(settled(editor));
        QCOMPARE(underlined(memo(editor, "Memo1")), QStringList{"teh"});
        QCOMPARE(folder.settings().ReadSpellingEnabled(), true);
    }

    // A body of marks alone has words but no sentence, and so no score to show.
    void readabilityNeedsASentence() {
        ProgramFolder folder;
        putArticle(folder, "-- ?! **");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        // update() works out the figures at once, so the test need not wait for the pause that
        // otherwise comes before them.
        statistics(editor)->update();
        QCOMPARE(panelText(editor, "Readability"), QString());
    }

    void languageChoiceIsStored() {
        ProgramFolder folder;
        // The text mixes both fixture languages, so each dictionary finds something to mark, and
        // it has whole sentences, which the readability score needs.
        putArticle(folder, "Hallo Welt und the cat. The cat sat on the mat.");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        QTRY_VERIFY(settled(editor));
        QCOMPARE(spelling(editor)->language(), "en_TEST");
        QCOMPARE(underlined(memo(editor, "Memo1")), (QStringList{"Hallo", "Welt", "und"}));
        statistics(editor)->update();
        QVERIFY(panelText(editor, "Readability").startsWith("Flesch "));

        std::unique_ptr<QMenu> menu(spelling(editor)->createContextMenu(memo(editor, "Memo1"), {}));
        QMenu *languages = action(menu.get(), "Spelling Language")->menu();
        // Entry 0 is the German one, as the languages are ordered by code.
        languages->actions()[0]->trigger();
        QCOMPARE(spelling(editor)->language(), "de_TEST");
        QTRY_VERIFY(settled(editor));
        // In German the rest of the text is unknown as well, so comparing the first two underlines
        // is enough to show which dictionary is in use.
        QCOMPARE(underlined(memo(editor, "Memo1")).mid(0, 2), (QStringList{"the", "cat"}));
        QCOMPARE(folder.settings().ReadSpellingLanguage(), "de_TEST");
        // German has a Flesch of its own (Amstad's), so the panel keeps one.
        statistics(editor)->update();
        QVERIFY(panelText(editor, "Readability").startsWith("Flesch "));

        // No article is loaded: the stored language is picked up as soon as the editor is built.
        TFrmTask again(folder.store(), folder.settings());
        QCOMPARE(spelling(again)->language(), "de_TEST");
    }

    void noDictionaryLeavesANote() {
        // The folder exists but holds nothing. It has to be set before the editor is built, and
        // init() puts the fixture back for the next test.
        QTemporaryDir empty;
        useDataDirs(QFile::encodeName(empty.path()));
        ProgramFolder folder;
        putArticle(folder, "teh cat wrld", "Bio", "cat");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QLabel *note = child<QLabel>(editor, "SpellingNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), "No spelling dictionary found: install hunspell-en-us");
        QCOMPARE(HeardWith(&editor, "Spelling"),
                 QStringList{"No spelling dictionary found: install hunspell-en-us"});
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // With no dictionary there is nothing to wait for, so the spelling must count as settled
        // right away; otherwise whoever waits for it would wait in vain.
        QVERIFY(settled(editor));
        QVERIFY(underlined(memo(editor, "Memo1")).isEmpty());
        QCOMPARE(child<QLabel>(editor, "WordCount")->text(), "3 words");
        // The figures do not depend on a dictionary: one "cat" in three words is 33.3 %.
        QTRY_COMPARE(panelText(editor, "KeywordDensity"), "cat 33.3 %");
        // The context menu still has the edit commands; no language to pick.
        std::unique_ptr<QMenu> menu(spelling(editor)->createContextMenu(memo(editor, "Memo1"), {}));
        QVERIFY(indexStarting(actionTexts(menu.get()), "Select All") >= 0);
        // The entry stays in the menu but is disabled, so the menu keeps its shape.
        QVERIFY(!action(menu.get(), "Spelling Language")->isEnabled());

        // Turned off, the note goes too.
        spelling(editor)->setEnabled(false);
        QVERIFY(!note->isVisible());
    }

    void panels_data() {
        QTest::addColumn<QByteArray>("keywords");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("keywordPanel");
        QTest::addColumn<QColor>("colour"); // invalid: the palette's
        // 200 words: "seo tips" placed n times among filler words.
        const auto body = [](int seoTips, int linkBuilding) {
            QByteArray text;
            int words = 0;
            for (int i = 0; i < seoTips; ++i, words += 2)
                text += "SEO tips. ";
            for (int i = 0; i < linkBuilding; ++i, words += 2)
                text += "link building, ";
            // Fills up to 200 words whatever was placed before: two phrases of two words leave 196
            // fillers. The panel's density counts the words of the phrase, so 2 times "SEO tips"
            // in 200 words shows as 2 x 2 / 200 = 2.0 %.
            while (words++ < 200)
                text += "word ";
            return text;
        };
        QTest::newRow("no keywords") << QByteArray() << body(3, 0) << QString() << QColor();
        // Weighted as described below, 2.0 % of a two-word phrase comes to 2.0 / 2 x (0.7 + 2 / 3)
        // = 1.4, which is in range. A single phrase is shown by itself, spelled as in the
        // keywords.
        QTest::newRow("one phrase in range")
            << QByteArray("seo tips") << body(2, 0) << "seo tips 2.0 %" << QColor(0x2e, 0x7d, 0x32);
        // Two words weigh 0.7 + 2/3: 5 times in 200 words is 3.4, over.
        QTest::newRow("one phrase over") << QByteArray("\"SEO tips\"") << body(5, 0)
                                         << "SEO tips 5.0 %" << QColor(0xa8, 0x5d, 0x00);
        // Stuffing is judged on the density weighted by the phrase's length: 6.0 % of a
        // two-word phrase weighs 6.0 / 2 x (0.7 + 2 / 3) = 4.1.
        QTest::newRow("one phrase stuffed") << QByteArray("\"SEO tips\"") << body(6, 0)
                                            << "SEO tips 6.0 %" << QColor(0xc6, 0x28, 0x28);
        // A phrase that does not occur is still listed, with 0.0 %, and gets the same colour as
        // one that is over the range but not yet stuffed.
        QTest::newRow("one phrase too rare") << QByteArray("link building") << body(0, 0)
                                             << "link building 0.0 %" << QColor(0xa8, 0x5d, 0x00);
        // Commas and semicolons both part the phrases. The two pairs make 8 words, so "word" fills
        // 192 of 200, which is 96 %, and "absent" has none: two of four are in range. The worst
        // phrase decides the colour.
        QTest::newRow("several") << QByteArray("seo tips, link building; word, absent")
                                 << body(2, 2) << "Keywords: 2 of 4 in range"
                                 << QColor(0xc6, 0x28, 0x28); // "word" is stuffed
        QTest::newRow("short body not judged")
            << QByteArray("seo tips, absent") << QByteArray("SEO tips for you.")
            << "Keywords: 2 phrases" << QColor();
    }
    void panels() {
        QFETCH(QByteArray, keywords);
        QFETCH(QByteArray, body);
        QFETCH(QString, keywordPanel);
        QFETCH(QColor, colour);
        ProgramFolder folder;
        putArticle(folder, body, "Bio", keywords);
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        // Waits for the figures rather than for the spelling, since the panels are filled on a
        // schedule of their own.
        QTRY_VERIFY(!statistics(editor)->isPending());
        QLabel *panel = child<QLabel>(editor, "KeywordDensity");
        QCOMPARE(panel->text(), keywordPanel);
        // The colour is set through the style sheet, so an empty sheet means that the panel keeps
        // the palette's colour.
        QCOMPARE(panel->styleSheet(), colour.isValid() ? "color: " + colour.name() : QString());
        QVERIFY(!panelText(editor, "Readability").isEmpty());
    }

    // The status bar holds the count first, then the two panels, all reachable by name, and
    // the window keeps its designed size and layout.
    void panelsKeepTheLayout() {
        ProgramFolder folder;
        putArticle(folder, "The cat sat on the mat. Tips for the writer.", "Bio", "cat, tips");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.open();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTRY_VERIFY(!statistics(editor)->isPending());
        QCOMPARE(editor.size(), QSize(647, 470));
        // Equal minimum and maximum sizes mean that the window cannot be resized, so a panel that
        // needed more room could not get it by stretching the window.
        QCOMPARE(editor.minimumSize(), editor.maximumSize());
        // Where the editor without the panels puts its controls, offscreen.
        const std::pair<const char *, QRect> places[] = {{"Edit1", QRect(131, 8, 512, 22)},
                                                         {"Memo2", QRect(0, 136, 647, 77)},
                                                         {"Memo1", QRect(0, 235, 647, 159)},
                                                         {"StatusBar1", QRect(0, 394, 647, 19)},
                                                         {"BitBtn1", QRect(452, 23, 80, 25)}};
        for (const auto &[name, place] : places)
            QCOMPARE(child<QWidget>(editor, name)->geometry(), place);

        QStatusBar *bar = child<QStatusBar>(editor, "StatusBar1");
        QList<QLabel *> labels;
        // Just the visible labels lying directly in the bar are gathered: a hidden one takes no
        // room and would upset the count.
        for (QLabel *label : bar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->isVisible())
                labels.append(label);
        }
        // findChildren() returns the labels in the order of the object tree, which need not be the
        // order on the screen, so they are sorted by their position before being compared.
        std::sort(labels.begin(), labels.end(),
                  [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
        QCOMPARE(labels.size(), 3);
        QCOMPARE(labels[0]->objectName(), "WordCount");
        QCOMPARE(labels[0]->text(), "10 words");
        QCOMPARE(labels[1]->objectName(), "KeywordDensity");
        QCOMPARE(labels[1]->text(), "Keywords: 2 phrases");
        QCOMPARE(labels[2]->objectName(), "Readability");
        // 10 words, 2 sentences, no long words: LIX 10/2 = 5; syllables 9 + wri-ter 2 = 11:
        // Flesch 206.835 - 1.015*5 - 84.6*11/10 = 206.835 - 5.075 - 93.06 = 108.7
        // Under 50 characters the text is too short: one readability check to improve.
        QCOMPARE(labels[2]->text(), "Flesch 109 \u00b7 LIX 5 \u00b7 1 to improve");
        // The window's size is fixed, so a text too long for the bar would run out of it; each
        // label has to end within the bar.
        for (QLabel *label : labels)
            QVERIFY(label->geometry().right() <= bar->width());
        const std::pair<const char *, const char *> names[] = {
            {"KeywordDensity", "Keyword density"}, {"Readability", "Readability"}};
        for (const auto &[object, name] : names) {
            QAccessibleInterface *ai =
                QAccessible::queryAccessibleInterface(child<QWidget>(editor, object));
            QVERIFY(ai);
            QCOMPARE(ai->text(QAccessible::Name), name);
        }
    }

    void panelsFollowTyping() {
        ProgramFolder folder;
        putArticle(folder, "The cat sat.", "Bio", "cat");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTRY_COMPARE(panelText(editor, "KeywordDensity"), "cat 33.3 %");
        // The panels wait while typing goes on, and follow once it stops.
        StatisticsFigures *figures = statistics(editor)->figures();
        // With a quiet time of an hour the figures cannot be worked out during the test, however
        // slow the machine, so the old panel text below is certain to be due to the waiting.
        figures->setQuietTime(std::chrono::hours(1));
        auto *memo1 = memo(editor, "Memo1");
        memo1->moveCursor(QTextCursor::End);
        QTest::keyClick(memo1, Qt::Key_Return);
        QTest::keyClicks(memo1, "Cat");
        QVERIFY(statistics(editor)->isPending());
        // Gives a pass that was wrongly due a chance to run before the old text is compared.
        QCoreApplication::processEvents();
        QCOMPARE(panelText(editor, "KeywordDensity"), "cat 33.3 %");
        // Shortening the quiet time must also take effect for the update already waiting. The text
        // now has 4 words with "cat" twice, case aside, which gives 50.0 %.
        figures->setQuietTime(std::chrono::milliseconds(0));
        QTRY_COMPARE(panelText(editor, "KeywordDensity"), "cat 50.0 %");
        QVERIFY(!statistics(editor)->isPending());
        // New keywords: a phrase running across the new paragraph break.
        auto *keywords = child<QLineEdit>(editor, "Edit3");
        // Selecting everything first makes the typing replace the old keyword instead of adding to
        // it.
        keywords->selectAll();
        QTest::keyClicks(keywords, "sat cat");
        // The phrase occurs once and has two words, out of four in the text: 1 x 2 / 4 = 50.0 %.
        // The full stop and the paragraph break between its words do not part them.
        QTRY_COMPARE(panelText(editor, "KeywordDensity"), "sat cat 50.0 %");
        // Deletes the last letter of the second "Cat", which leaves "Ca", so the phrase no longer
        // occurs and its density drops to 0.0 %.
        QTest::keyClick(memo1, Qt::Key_Backspace);
        QTRY_COMPARE(panelText(editor, "KeywordDensity"), "sat cat 0.0 %");
        // With a second phrase the panel changes from the density to a summary, and as the text is
        // under 100 words it gives their number without a judgement.
        QTest::keyClicks(keywords, ", mat");
        QTRY_COMPARE(panelText(editor, "KeywordDensity"), "Keywords: 2 phrases");
    }

    // A screen reader hears each panel by its name with the figure it shows, and the figure
    // as it changes.
    void screenReaderHearsThePanels() {
        ProgramFolder folder;
        putArticle(folder, "The cat sat. The dog ran.", "Bio", "cat");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // One "cat" in six words is 16.7 %.
        QTRY_COMPARE(panelText(editor, "KeywordDensity"), "cat 16.7 %");
        QCOMPARE(HeardWith(&editor, "Keyword density"), QStringList{"cat 16.7 %"});
        // 6 words, 2 sentences: LIX 3; syllables 6: Flesch 206.835 - 1.015*3 - 84.6 = 119
        QCOMPARE(HeardWith(&editor, "Readability"),
                 QStringList{"Flesch 119 \u00b7 LIX 3 \u00b7 1 to improve"});

        auto *memo1 = memo(editor, "Memo1");
        memo1->moveCursor(QTextCursor::End);
        // Adds two words, one of them the keyword: 2 of 8 is 25.0 %. The text read out must be the
        // new one, not the one from the first reading.
        QTest::keyClicks(memo1, " A cat");
        statistics(editor)->update();
        QCOMPARE(HeardWith(&editor, "Keyword density"), QStringList{"cat 25.0 %"});
    }

    // Where the keyword window opens: beside the editor where the screen has room, else over
    // the corner of the editor farthest from the text cursor; always on the screen.
    void keywordWindowPlace_data() {
        QTest::addColumn<QRect>("editor");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("place");
        const QRect wide(0, 0, 1920, 1080);
        const QRect small(0, 0, 800, 600);
        const QSize window(480, 440);
        // The editor ends at 100 + 647 = 747, and a gap of 8 puts the window at 755, level with
        // the editor's top.
        QTest::newRow("right of the editor") << QRect(100, 100, 647, 470) << window << wide
                                             << QPoint(300, 400) << QRect(755, 100, 480, 440);
        // On the right it would end at 1200 + 647 + 8 + 480 = 2335, beyond 1920. On the left it
        // starts at 1200 - 8 - 480 = 712.
        QTest::newRow("left when the right has no room")
            << QRect(1200, 100, 647, 470) << window << wide << QPoint(1300, 400)
            << QRect(712, 100, 480, 440);
        // From the editor's top at 700 the window would end at 1140, so it is raised to 1080 - 440
        // = 640. The place beside the editor is kept.
        QTest::newRow("beside, raised to stay on the screen")
            << QRect(100, 700, 647, 470) << window << wide << QPoint(300, 900)
            << QRect(755, 640, 480, 440);
        // The room need not start at the origin. The window ends at 755 + 480 = 1235, within the
        // 1240 there are, so it just fits on the right.
        QTest::newRow("a room that starts past a panel")
            << QRect(100, 100, 647, 470) << window << QRect(0, 30, 1240, 1050) << QPoint(300, 400)
            << QRect(755, 100, 480, 440);
        // On an 800 wide screen neither side has 488 to spare, so the window lies over the editor:
        // its right edge on the editor's at 697, which gives 697 - 480 = 217, and its top on the
        // editor's top.
        QTest::newRow("no room beside, cursor bottom left: top right")
            << QRect(50, 40, 647, 470) << window << small << QPoint(100, 400)
            << QRect(217, 40, 480, 440);
        // The same editor with the cursor in the opposite corner: left edges meet at 50 and the
        // bottom edges at 510, which gives 510 - 440 = 70.
        QTest::newRow("no room beside, cursor top right: bottom left")
            << QRect(50, 40, 647, 470) << window << small << QPoint(600, 100)
            << QRect(50, 70, 480, 440);
        // The height of 700 is cut to the screen's 600, and the window then has to start at 0 to
        // fit. Its width and the choice of side are not affected.
        QTest::newRow("taller than the screen: cut to it")
            << QRect(50, 40, 647, 470) << QSize(480, 700) << small << QPoint(100, 400)
            << QRect(217, 0, 480, 600);
    }
    void keywordWindowPlace() {
        QFETCH(QRect, editor);
        QFETCH(QSize, window);
        QFETCH(QRect, room);
        QFETCH(QPoint, cursor);
        QFETCH(QRect, place);
        QCOMPARE(KeywordWindowPlace(editor, window, room, cursor), place);
    }

    // Ctrl+K closes the keyword window again, from the editor or from the window itself, and
    // Escape in it closes it alone; the keyboard goes back to the editor. Opened offscreen,
    // where the screen is narrower than the two side by side, it keeps clear of the cursor.
    void keywordWindowCloses_data() {
        QTest::addColumn<bool>("fromTheWindow");
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Ctrl+K in the editor") << false << (Qt::CTRL | Qt::Key_K);
        QTest::newRow("Ctrl+K in the window") << true << (Qt::CTRL | Qt::Key_K);
        QTest::newRow("Escape in the window") << true << QKeyCombination(Qt::Key_Escape);
    }
    void keywordWindowCloses() {
        QFETCH(bool, fromTheWindow);
        QFETCH(QKeyCombination, key);
        ProgramFolder folder;
        putArticle(folder, "Cat tips: the cat sat.\r\nThe CAT and the mat.", "Bio", "cat");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.open();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto *memo1 = memo(editor, "Memo1");
        memo1->setFocus();
        QTest::keyClick(memo1, Qt::Key_K, Qt::ControlModifier);
        QWidget *table = statistics(editor)->table();
        QVERIFY(table->isVisible());
        // The cursor's rectangle is in the viewport's coordinates and the window's frame in the
        // screen's, so the point is mapped before the two are compared. The frame is used, not the
        // contents, because the title bar would hide the cursor too.
        const QPoint cursor = memo1->viewport()->mapToGlobal(memo1->cursorRect().center());
        QVERIFY(!table->frameGeometry().contains(cursor));
        QVERIFY(editor.screen()->availableGeometry().contains(table->frameGeometry()));

        auto *phrases = child<QTableWidget>(*table, "KeywordTable");
        QWidget *target = memo1;
        // The key has to reach a widget in the keyword window while that window is active, as it
        // would for a user working in the table.
        if (fromTheWindow) {
            table->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(table));
            phrases->setFocus();
            target = phrases;
        }
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
        QVERIFY(!table->isVisible());
        QVERIFY(editor.isVisible());
        // Activation goes through the event loop, so it is waited for, whereas the closing of the
        // window is expected at once.
        QTRY_VERIFY(editor.isActiveWindow());
        // Closing must not cost any text: on Linux desktops Qt's text editors take Ctrl+K as
        // deleting to the end of the line, so an unchanged body shows that the key was caught
        // before the memo used it.
        QCOMPARE(memo1->toPlainText(), "Cat tips: the cat sat.\nThe CAT and the mat.");
    }

    // A larger font does not squeeze the phrases: the window grows for them within the screen,
    // and where the screen is too narrow they keep their width still.
    void phrasesKeepTheirWidth_data() {
        QTest::addColumn<int>("pointSize");
        // Zero leaves the window's font as it is, since setPointSize() accepts just sizes above
        // zero.
        QTest::newRow("the usual font") << 0;
        QTest::newRow("a larger font") << 16;
        QTest::newRow("wider than the screen") << 40;
    }
    void phrasesKeepTheirWidth() {
        QFETCH(int, pointSize);
        ProgramFolder folder;
        putArticle(folder, "Budget travel backpacks for a long trip.", "Bio",
                   "budget travel backpacks, trip");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // The window is there before it is shown, so the font can be set first and the opening
        // then has to allow for it.
        QWidget *table = statistics(editor)->table();
        if (pointSize > 0) {
            QFont font = table->font();
            font.setPointSize(pointSize);
            table->setFont(font);
        }
        statistics(editor)->showTable();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        auto *phrases = child<QTableWidget>(*table, "KeywordTable");
        QCOMPARE(phrases->item(0, 0)->text(), "budget travel backpacks");
        // QTableWidget inherits this function as protected from QTableView, while it is public in
        // QAbstractItemView, hence the cast to the base class.
        const int needed = static_cast<QAbstractItemView *>(phrases)->sizeHintForColumn(0);
        QTRY_VERIFY2(
            phrases->columnWidth(0) >= needed,
            qPrintable(QStringLiteral("%1 < %2").arg(phrases->columnWidth(0)).arg(needed)));
        // Growing for the phrases stops at the screen's edge, even in the row whose phrases need
        // more than the screen has.
        QVERIFY(editor.screen()->availableGeometry().contains(table->frameGeometry()));
        // Where everything fits, the phrases take what the other columns leave.
        if (pointSize == 0)
            QCOMPARE(phrases->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    }

    // Every text the panels, the table and the spelling menu show goes through translation.
    void textsGoThroughTranslation() {
        // Texts from the three named contexts come back between angle brackets, so a text shown
        // without them did not pass through translation. It has to be installed before the editor
        // is built, as many texts are set just once.
        MarkingTranslator marking("<", ">", {"EditorStatistics", "EditorSpelling", "DensityBand"});
        QVERIFY(QCoreApplication::installTranslator(&marking));
        // Takes the translator out again even when a comparison fails and returns early. It is
        // declared after the translator and so runs before the translator is destroyed; otherwise
        // all later tests would run with marked texts.
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
        ProgramFolder folder;
        // A single occurrence is never in range: "cat" twice.
        QByteArray body = "Teh cat sat. The cat ran. ";
        // Adds 100 words to the 6 above, which takes the text over the 100 below which phrases are
        // not judged, and brings two "cat" down to 2 / 106 = 1.9 %.
        for (int i = 0; i < 100; ++i)
            body += "word ";
        putArticle(folder, body, "Bio", "cat, mat");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        QTRY_VERIFY(settled(editor));
        statistics(editor)->update();

        QCOMPARE(panelText(editor, "KeywordDensity"), "<Keywords: 1 of 2 in range>");
        auto *panel = child<QLabel>(editor, "KeywordDensity");
        QCOMPARE(panel->accessibleName(), "<Keyword density>");
        QCOMPARE(panel->accessibleDescription(), "<Keywords: 1 of 2 in range>");
        // The doubled brackets are meant: the panel's name is translated by itself and then put
        // into a sentence that is translated too.
        QCOMPARE(panel->toolTip(), "<<Keyword density>: click or press Ctrl+K for details>");
        // The scores inside the count of checks to improve, each translated.
        const QString readability = panelText(editor, "Readability");
        QVERIFY2(readability.startsWith("<<Flesch ") && readability.endsWith(" to improve>"),
                 qPrintable(readability));
        statistics(editor)->showTable(); // its tables follow the figures while it is open
        QWidget *table = statistics(editor)->table();
        QCOMPARE(table->windowTitle(), "<Keywords and Readability>");
        // Read as a window of that name, not as a nameless part of one.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(table);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), "<Keywords and Readability>");
        auto *phrases = child<QTableWidget>(*table, "KeywordTable");
        QCOMPARE(headerTexts(phrases), (QStringList{"<Phrase>", "<Count>", "<Density>", "<Band>",
                                                    "<In title>", "<In first paragraph>"}));
        QCOMPARE(phrases->item(0, 2)->text(), "<1.9 %>"); // 2 of 106 words
        QCOMPARE(phrases->item(0, 3)->text(), "<good>");
        QCOMPARE(phrases->item(1, 3)->text(), "<low>");
        // The article's title is "Ten Marketing Tips", which has no "cat"; the first paragraph
        // does.
        QCOMPARE(phrases->item(0, 4)->text(), "<no>");
        QCOMPARE(phrases->item(0, 5)->text(), "<yes>");
        auto *figures = child<QTableWidget>(*table, "ReadabilityTable");
        QCOMPARE(headerTexts(figures), (QStringList{"<Readability>", ""}));
        QCOMPARE(figures->item(0, 0)->text(), "<Words>");
        auto *checklist = child<QTreeWidget>(*table, "Checklist");
        const QTreeWidgetItem *header = checklist->headerItem();
        QCOMPARE((QStringList{header->text(0), header->text(1), header->text(2)}),
                 (QStringList{"<Light>", "<Check>", "<What to do>"}));
        QCOMPARE(checklist->topLevelItem(0)->text(0), "<SEO>");
        QCOMPARE(checklist->topLevelItem(1)->text(0), "<Readability>");

        // Opened on a misspelled word, because the entries for adding and ignoring are offered
        // just there.
        std::unique_ptr<QMenu> menu(spelling(editor)->createContextMenu(
            memo(editor, "Memo1"), pointOf(memo(editor, "Memo1"), "Teh")));
        const QStringList texts = actionTexts(menu.get());
        for (const char *text :
             {"<Add to Dictionary>", "<Ignore>", "<Check Spelling>", "<Spelling Language>"})
            QVERIFY2(texts.contains(text), qPrintable(texts.join(u'|')));
    }

    // Figures are written the writer's way: a German locale has a decimal comma.
    void numbersFollowTheLocale() {
        // A QLocale made without arguments takes on the current default, so this copy has to be
        // made before the default is changed. The guard below puts it back even after a failure,
        // since the default is shared by the whole run.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        ProgramFolder folder;
        putArticle(folder, "The cat sat.", "Bio", "cat");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        statistics(editor)->update();
        QCOMPARE(panelText(editor, "KeywordDensity"), "cat 33,3 %");
        statistics(editor)->showTable();
        auto *figures = child<QTableWidget>(*statistics(editor)->table(), "ReadabilityTable");
        QStringList rows;
        // Name and value are joined into one text per row, so a single search checks both
        // together, and a failure can print the whole table.
        for (int r = 0; r < figures->rowCount(); ++r)
            rows.append(figures->item(r, 0)->text() + "=" + figures->item(r, 1)->text());
        QVERIFY2(rows.contains("Average sentence length=3,0 words"), qPrintable(rows.join(';')));
    }

    void tableShowsPhrasesAndHighlights() {
        ProgramFolder folder;
        // Ten words in two paragraphs: "cat" three times in three spellings, "mat" in the second
        // paragraph alone, and "tips" in the title as well as in the first. That makes the table's
        // last two columns differ from row to row.
        putArticle(folder, "Cat tips: the cat sat.\r\nThe CAT and the mat.", "Bio",
                   "cat; mat, tips");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(kKey);
        editor.open();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto *memo1 = memo(editor, "Memo1");
        memo1->setFocus();
        const QString before = memo1->toPlainText();
        QTest::keyClick(memo1, Qt::Key_K, Qt::ControlModifier);
        QWidget *table = statistics(editor)->table();
        QVERIFY(table->isVisible());
        QCOMPARE(memo1->toPlainText(), before); // Ctrl+K deleted nothing

        auto *phrases = child<QTableWidget>(*table, "KeywordTable");
        QCOMPARE(phrases->rowCount(), 3);
        const auto row = [&](int r) {
            QStringList cells;
            for (int c = 0; c < phrases->columnCount(); ++c)
                cells.append(phrases->item(r, c)->text());
            return cells;
        };
        // Three of ten words are 30.0 %. With so short a text the band column says why there is no
        // judgement, where a longer one would be called good or low. The rows keep the order of
        // the keywords.
        QCOMPARE(row(0), (QStringList{"cat", "3", "30.0 %", "under 100 words", "no", "yes"}));
        QCOMPARE(row(1), (QStringList{"mat", "1", "10.0 %", "under 100 words", "no", "no"}));
        QCOMPARE(row(2), (QStringList{"tips", "1", "10.0 %", "under 100 words", "yes", "yes"}));
        auto *figures = child<QTableWidget>(*table, "ReadabilityTable");
        QStringList names;
        for (int r = 0; r < figures->rowCount(); ++r)
            names.append(figures->item(r, 0)->text() + "=" + figures->item(r, 1)->text());
        // 10 words, 2 sentences; long words none: LIX 5.0.
        QVERIFY2(names.contains("Sentences=2"), qPrintable(names.join(';')));
        QVERIFY(names.contains("Average sentence length=5.0 words"));
        // 10 words at 238 a minute take 10 / 238 x 60 = 2.5 seconds, shown as 3.
        QVERIFY(names.contains("Reading time (238 words a minute)=3 s"));
        QVERIFY(names.contains("LIX=5.0"));

        auto *marked = child<MemoEdit>(editor, "Memo1");
        // Selecting a phrase marks all its occurrences, whatever their case, and moves the text
        // cursor to the first one, here the start of the text.
        phrases->selectRow(0);
        QCOMPARE(markedTexts(marked), (QStringList{"Cat", "cat", "CAT"}));
        QCOMPARE(memo1->textCursor().position(), 0);
        // The marks of the earlier phrase must be replaced, not added to. "mat" stands at position
        // 39: 22 characters of the first line, the break, and 16 more.
        phrases->selectRow(1);
        QCOMPARE(markedTexts(marked), QStringList{"mat"});
        QCOMPARE(memo1->textCursor().position(), before.indexOf("mat"));
        // The marks belong to the open window, so closing it has to clear them from the memo.
        table->close();
        QVERIFY(markedTexts(marked).isEmpty());

        // A click on a panel opens it again.
        QTest::mouseClick(child<QLabel>(editor, "Readability"), Qt::LeftButton);
        // The pointer fetched before the closing is used again: the window is hidden by close()
        // and shown anew, not built a second time.
        QVERIFY(table->isVisible());
    }
};

// Provides the main function, which creates the application object that widgets need and runs the
// slots. The .moc file has to be included at the end because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
