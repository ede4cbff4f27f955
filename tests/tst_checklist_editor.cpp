// SPDX-License-Identifier: GPL-3.0-or-later
// The checklist as the editor keeps and shows it: made from facts kept per block, it equals a
// run over the whole text after any edits; choosing a row marks what it is about; F8 and
// Shift+F8 go from mark to mark; the readability panel counts the checks to improve.
#include "ArticleFixture.h"
#include "ArticleIndex.h"
#include "Checklist.h"
#include "DocumentWordCount.h"
#include "EditorStatistics.h"
#include "MemoEdit.h"
#include "MemoText.h"
#include "StatisticsFigures.h"
#include "UFrmTask.h"
#include "WidgetFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBlock>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

// An editor's fields, status bar and statistics, without the rest of the editor.
struct Editor {
    QWidget window;
    MemoEdit *body = new MemoEdit(&window);
    QLineEdit *title = new QLineEdit(&window);
    QLineEdit *keywords = new QLineEdit(&window);
    QStatusBar *statusBar = new QStatusBar(&window);
    std::unique_ptr<DocumentWordCount> words;
    EditorStatistics *statistics = nullptr;

    explicit Editor(const QString &text, const QString &keyphrase = QString(),
                    const QString &language = QStringLiteral("en_US")) {
        SetMemoText(body, text);
        title->setText(QStringLiteral("Running shoes that grip on wet roads and trails"));
        keywords->setText(keyphrase);
        words = std::make_unique<DocumentWordCount>(body->document());
        statistics = new EditorStatistics(body, title, keywords, words.get(), statusBar, &window);
        statistics->setLanguage(language);
        statistics->update();
    }
    QTreeWidget *checklist() const { return child<QTreeWidget>(*statistics->table(), "Checklist"); }
    QTreeWidgetItem *row(CheckId id) const {
        for (QTreeWidgetItemIterator it(checklist()); *it; ++it) {
            if ((*it)->text(1) == CheckTitle(id))
                return *it;
        }
        qFatal("no checklist row for %s", CheckIdName(id));
    }
    void choose(CheckId id) const { checklist()->setCurrentItem(row(id)); }
    QString panel(const char *name) const { return child<QLabel>(window, name)->text(); }
};

// Each character of the text, whether the memo marks it.
QList<bool> markedCharacters(MemoEdit *memo) {
    QList<bool> marked(memo->document()->characterCount() - 1, false);
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        for (const SpellRange &r : memo->marksOf(block))
            std::fill_n(marked.begin() + block.position() + r.start, r.length, true);
    }
    return marked;
}

// The same as a run over the whole text gives it.
QList<bool> referenceMarks(const QString &text, CheckId id, const ChecklistInput &in) {
    const QList<ParagraphFacts> facts = factsOfBody(text, *in.context);
    std::vector<const ParagraphFacts *> lines;
    QList<qsizetype> starts;
    qsizetype start = 0;
    for (const ParagraphFacts &f : facts) {
        lines.push_back(&f);
        starts.append(start);
        start += f.length + 1;
    }
    QList<bool> marked(text.size(), false);
    for (const Highlight &h : highlightsOf(id, FactsSpan(lines), in))
        std::fill_n(marked.begin() + starts[h.line] + h.range.start, h.range.length, true);
    return marked;
}

// How many pixels of the image in the box have this colour.
int pixelsOf(const QImage &image, const QRect &box, QRgb colour) {
    int n = 0;
    for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y) {
        for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    }
    return n;
}

QStringList checkTexts(const ChecklistResult &result) {
    QStringList texts;
    for (const CheckResult &c : result.checks)
        texts.append(QStringLiteral("%1 %2: %3 | %4")
                         .arg(QLatin1String(CheckIdName(c.id)), QLatin1String(LightName(c.light)),
                              c.figure, c.advice));
    return texts;
}

// The Fusion style in a light or a dark palette for as long as it lives, then the style and
// palette before it.
class PaletteInUse {
public:
    explicit PaletteInUse(bool dark)
        : m_before(QApplication::palette()), m_style(QApplication::style()->name()) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette = QApplication::palette();
        if (dark) {
            for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
                palette.setColor(role, QColor(45, 45, 45));
            palette.setColor(QPalette::Base, QColor(30, 30, 30));
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(role, QColor(230, 230, 230));
        } else {
            palette.setColor(QPalette::Base, Qt::white);
        }
        QApplication::setPalette(palette);
    }
    ~PaletteInUse() {
        QApplication::setPalette(m_before);
        QApplication::setStyle(QStyleFactory::create(m_style));
    }
    PaletteInUse(const PaletteInUse &) = delete;
    PaletteInUse &operator=(const PaletteInUse &) = delete;

private:
    QPalette m_before;
    QString m_style;
};

// Cells painted by Qt's own delegate, at the sizes the view's delegate gives them.
class QtPainting : public QStyledItemDelegate {
public:
    explicit QtPainting(const QAbstractItemDelegate *sizes) : m_sizes(sizes) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        return m_sizes->sizeHint(option, index);
    }

private:
    const QAbstractItemDelegate *m_sizes;
};

// Everything the window and the panels show, cell by cell: texts, the lights' colours and the
// panels' colours.
QStringList shownTexts(const Editor &editor) {
    QStringList shown;
    for (QTreeWidgetItemIterator it(editor.checklist()); *it; ++it)
        shown.append((*it)->text(0) + u'|' + (*it)->text(2) + u'|' +
                     (*it)->foreground(0).color().name());
    for (const char *name : {"KeywordTable", "ReadabilityTable"}) {
        const auto *table = child<QTableWidget>(*editor.statistics->table(), name);
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *cell = table->item(row, column);
                shown.append(cell ? cell->text() + u'|' + cell->foreground().color().name()
                                  : QStringLiteral("(none)"));
            }
        }
    }
    for (const char *name : {"KeywordDensity", "Readability"}) {
        const auto *panel = child<QLabel>(editor.window, name);
        shown.append(panel->text() + u'|' + panel->styleSheet());
    }
    return shown;
}

const QString kArticle = QStringLiteral(
    "Running shoes need grip. The sole was made by hand in Portugal. However, most buyers "
    "never ask about it.\n"
    "The heel holds the foot. The lace keeps it tight. The tongue stops the rub.\n"
    "This long sentence keeps going with many small words so that it goes well past the "
    "twenty word mark that readers like to see.\n");

} // namespace

class TestChecklistEditor : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { cancelModalWatchers(); }

    // After any mix of typing, pastes, deletions, undo and redo, the checklist made from the
    // blocks' kept facts is the checklist of the whole text, and a chosen check marks what a
    // run over the whole text points at. The pieces make subheadings, passive and transition
    // sentences, runs of one opening and long paragraphs come and go.
    void incrementalEqualsReference_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("a block per line, seed 1") << 14 << 1u;
        QTest::newRow("a block per line, seed 2") << 30 << 2u;
        QTest::newRow("a block per line, seed 3") << 60 << 3u;
        // Memo line breaks in a block: a line's length changes and the next one moves.
        QTest::newRow("a block per line, seed 1306756574") << 30 << 1306756574u;
        QTest::newRow("lines grouped into blocks, seed 4") << 9000 << 4u;
        QTest::newRow("a block per line, a seed of this run's") << 30 << 0u;
    }
    void incrementalEqualsReference() {
        QFETCH(int, lines);
        QFETCH(quint32, seed);
        if (seed == 0)
            seed = testSeed(); // printed, to replay
        const QStringList pieces = {
            "## Running shoes\n",
            "# Grip\n",
            "The sole was made by hand. ",
            "However, it slips. ",
            "The heel holds. ",
            "The lace ties. ",
            "running shoes ",
            "\n",
            "\n\n",
            "word word word word word word word word word word word word word ",
            "In addition, ",
            "3.5 km. ",
            "e.g. this ",
            "was being built ",
            "got married. ",
            "Dr. Smith ran. ",
            "\u2028",
            "é",
            "? ",
            "so "};
        QRandomGenerator random(seed);
        QString start;
        for (int i = 0; i < lines; ++i)
            start += pieces[random.bounded(int(pieces.size()))] + (i % 3 ? "" : "\n");
        Editor editor(start, QStringLiteral("running shoes, grip"));
        editor.statistics->showTable();
        // Past some thousands of lines the memo holds many lines to a block.
        QCOMPARE(editor.body->blockCount() < start.count(u'\n'), lines > 1000);
        const CheckId marked[] = {CheckId::SentenceLength,         CheckId::PassiveVoice,
                                  CheckId::TransitionWords,        CheckId::ParagraphLength,
                                  CheckId::SubheadingDistribution, CheckId::ConsecutiveSentences};
        const int steps = lines > 1000 ? 150 : 600;
        for (int step = 0; step < steps; ++step) {
            randomMemoEdit(editor.body, random, pieces, 40);
            // Another phrase beside the focus, then another focus keyphrase, whose words every
            // line's facts are read again for.
            if (step == steps / 4)
                editor.keywords->setText(QStringLiteral("Running  Shoes, grip, the heel"));
            if (step == steps / 2)
                editor.keywords->setText(QStringLiteral("the sole, running shoes"));
            if (random.bounded(3) != 0)
                continue;
            editor.statistics->update();
            const QString text = MemoText(editor.body);
            ChecklistInput in;
            in.title = editor.title->text();
            in.keywords = editor.keywords->text();
            const QStringList got = checkTexts(editor.statistics->figures()->checklist());
            const QStringList expected =
                checkTexts(runChecklist(text, QStringLiteral("en_US"), in));
            if (got != expected) {
                for (qsizetype k = 0; k < got.size(); ++k) {
                    if (got[k] != expected[k])
                        QFAIL(qPrintable(QStringLiteral("step %1: %2 instead of %3 in \"%4\"")
                                             .arg(step)
                                             .arg(got[k], expected[k],
                                                  text.size() < 600 ? text : text.left(600))));
                }
            }
            const CheckId id = marked[random.bounded(int(std::size(marked)))];
            editor.choose(id);
            const ChecklistInput kept = editor.statistics->figures()->checklistInput();
            const QList<bool> marks = markedCharacters(editor.body);
            const QList<bool> wanted = referenceMarks(text, id, kept);
            if (marks != wanted) {
                const qsizetype at =
                    std::mismatch(marks.begin(), marks.end(), wanted.begin()).first - marks.begin();
                QFAIL(qPrintable(QStringLiteral("step %1: the marks of %2 differ at %3 (%4 there) "
                                                "in \"%5\"")
                                     .arg(step)
                                     .arg(QLatin1String(CheckIdName(id)))
                                     .arg(at)
                                     .arg(marks.value(at) ? "marked" : "not marked",
                                          text.mid(std::max<qsizetype>(0, at - 80), 160))));
            }
        }
    }

    // Choosing a row marks what it is about; a check with nothing to point at marks nothing.
    void choosingARowMarksItsText_data() {
        QTest::addColumn<int>("check");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("long sentences")
            << int(CheckId::SentenceLength)
            << QStringList{"This long sentence keeps going with many small words so that it goes "
                           "well past the twenty word mark that readers like to see."};
        QTest::newRow("passive voice")
            << int(CheckId::PassiveVoice) << QStringList{"The sole was made by hand in Portugal."};
        // "so that" is a transition too.
        QTest::newRow("transition words")
            << int(CheckId::TransitionWords)
            << QStringList{"However, most buyers never ask about it.",
                           "This long sentence keeps going with many small words so that it goes "
                           "well past the twenty word mark that readers like to see."};
        QTest::newRow("the same opening")
            << int(CheckId::ConsecutiveSentences)
            << QStringList{"The heel holds the foot.", "The lace keeps it tight.",
                           "The tongue stops the rub."};
        QTest::newRow("the keyphrase")
            << int(CheckId::KeyphraseDensity) << QStringList{"Running shoes"};
        QTest::newRow("no long paragraph") << int(CheckId::ParagraphLength) << QStringList{};
    }
    void choosingARowMarksItsText() {
        QFETCH(int, check);
        QFETCH(QStringList, marked);
        Editor editor(kArticle, QStringLiteral("running shoes"));
        editor.statistics->showTable();
        editor.choose(CheckId(check));
        QCOMPARE(markedTexts(editor.body), marked);
        // The cursor goes to the first mark.
        if (!marked.isEmpty())
            QCOMPARE(editor.body->textCursor().position(), kArticle.indexOf(marked.front()));
    }

    // F8 goes to the next mark and Shift+F8 to the previous one, each going on from the other
    // end of the text, from the editor and from the checklist alike.
    void f8GoesFromMarkToMark() {
        Editor editor(kArticle, QStringLiteral("running shoes"));
        editor.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        editor.body->setFocus();
        editor.statistics->showTable();
        editor.choose(CheckId::ConsecutiveSentences);
        const auto at = [&](const char *text) { return int(kArticle.indexOf(text)); };
        QCOMPARE(editor.body->textCursor().position(), at("The heel"));
        editor.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        QTest::keyClick(editor.body, Qt::Key_F8);
        QCOMPARE(editor.body->textCursor().position(), at("The lace"));
        QTest::keyClick(editor.body, Qt::Key_F8);
        QCOMPARE(editor.body->textCursor().position(), at("The tongue"));
        QTest::keyClick(editor.body, Qt::Key_F8);
        QCOMPARE(editor.body->textCursor().position(), at("The heel"));
        QTest::keyClick(editor.body, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(editor.body->textCursor().position(), at("The tongue"));
        QTest::keyClick(editor.body, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(editor.body->textCursor().position(), at("The lace"));
        // From the middle of a mark, back is its own start.
        QTextCursor inside = editor.body->textCursor();
        inside.setPosition(at("lace keeps"));
        editor.body->setTextCursor(inside);
        QTest::keyClick(editor.body, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(editor.body->textCursor().position(), at("The lace"));
        // From the checklist's own window too.
        QWidget *table = editor.statistics->table();
        table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table));
        editor.checklist()->setFocus();
        QTest::keyClick(editor.checklist(), Qt::Key_F8);
        QCOMPARE(editor.body->textCursor().position(), at("The tongue"));
        QTest::keyClick(editor.checklist(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(editor.body->textCursor().position(), at("The lace"));
        // No row chosen, no mark: F8 leaves the cursor where it is.
        editor.checklist()->clearSelection();
        QTest::keyClick(editor.body, Qt::Key_F8);
        QCOMPARE(editor.body->textCursor().position(), at("The lace"));
    }

    // The marks follow the text as it is typed, before any pause, and go when the row is left
    // or the window closed.
    void marksFollowEditsAndGo() {
        Editor editor(kArticle, QStringLiteral("running shoes"));
        editor.statistics->showTable();
        editor.choose(CheckId::PassiveVoice);
        const QStringList passive{"The sole was made by hand in Portugal."};
        QCOMPARE(markedTexts(editor.body), passive);
        editor.statistics->figures()->setQuietTime(std::chrono::hours(1));
        QTextCursor cursor(editor.body->document());
        cursor.insertText(QStringLiteral("Yes. "));
        QCOMPARE(markedTexts(editor.body), passive);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("The cup was broken."));
        QCOMPARE(markedTexts(editor.body),
                 (QStringList{passive.front(), QStringLiteral("The cup was broken.")}));
        QVERIFY(editor.statistics->isPending()); // no look at the figures was needed

        editor.checklist()->clearSelection();
        QVERIFY(markedTexts(editor.body).isEmpty());
        editor.choose(CheckId::PassiveVoice);
        QCOMPARE(markedTexts(editor.body).size(), 2);
        editor.statistics->hideTable();
        QVERIFY(markedTexts(editor.body).isEmpty());
        // Opened again, the window has no row chosen, and nothing is marked.
        editor.statistics->showTable();
        QVERIFY(editor.checklist()->selectedItems().isEmpty());
        QVERIFY(markedTexts(editor.body).isEmpty());
    }

    // The readability panel keeps its scores and adds how many readability checks need work,
    // in the colour of the worst of them.
    void readabilityPanel_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ending"); // the panel's text after its scores
        QTest::addColumn<QColor>("colour");  // invalid: the palette's
        const QColor green(0x2e, 0x7d, 0x32), orange(0xa8, 0x5d, 0x00), red(0xc6, 0x28, 0x28);
        QTest::newRow("nothing") << ""
                                 << "en_US"
                                 << "" << QColor();
        QTest::newRow("too little text") << "The cat sat."
                                         << "en_US"
                                         << " \u00b7 1 to improve" << red;
        QTest::newRow("short and plain")
            << "My dog likes to run in the park. She sees a cat and stops. We walk home for lunch."
            << "en_US"
            << " \u00b7 all good" << green;
        // Two of five sentences passive, and three running on "The".
        QTest::newRow("passive and the same opening")
            << "The cake was eaten by the dog. The door was opened by the cat. The cat sat on "
               "the mat. A dog ran to the park. My dog likes to run in the park."
            << "en_US"
            << " \u00b7 2 to improve" << red;
        // One sentence in eight passive: 12.5 %, between 10 and 15, orange.
        QTest::newRow("one passive sentence in eight")
            << "The cake was eaten. My dog likes to run. She sees a cat. We walk home for lunch. "
               "A bird sings in a tree. Then it is quiet. Kids play in the yard. Our cat naps."
            << "en_US"
            << " \u00b7 1 to improve" << orange;
        // A sixth of the sentences passive: over 15 %, red.
        QTest::newRow("one passive sentence in six")
            << "The cake was eaten. My dog likes to run. She sees a cat. We walk home for lunch. "
               "A bird sings in a tree. Then it is quiet."
            << "en_US"
            << " \u00b7 1 to improve" << red;
        // Amstad's Flesch by hand: 15 words, 3 sentences and 19 syllables (äu, ie and au one
        // vowel each) give 180 - 5 - 58.5 x 19 / 15 = 100.9.
        QTest::newRow("German, its own Flesch")
            << "Der Hund läuft im Park. Die Katze sitzt auf der Matte. Wir gehen nach Hause."
            << "de_DE"
            << " \u00b7 all good" << green;
        // A language without word lists has no Flesch of its own: LIX alone.
        QTest::newRow("Italian, no lists")
            << "Il cane corre nel parco. Il gatto dorme sul tappeto. Noi andiamo a casa."
            << "it_IT"
            << " \u00b7 all good" << green;
    }
    void readabilityPanel() {
        QFETCH(QString, body);
        QFETCH(QString, language);
        QFETCH(QString, ending);
        QFETCH(QColor, colour);
        Editor editor(body, QString(), language);
        const QString panel = editor.panel("Readability");
        if (body.isEmpty()) {
            QCOMPARE(panel, QString());
        } else {
            const QString scores = language == "en_US"   ? "^Flesch -?\\d+ \u00b7 LIX \\d+"
                                   : language == "de_DE" ? "^Flesch 101 \u00b7 LIX \\d+"
                                                         : "^LIX \\d+";
            QVERIFY2(QRegularExpression(scores + QRegularExpression::escape(ending) + "$")
                         .match(panel)
                         .hasMatch(),
                     qPrintable(panel));
        }
        QCOMPARE(child<QLabel>(editor.window, "Readability")->styleSheet(),
                 colour.isValid() ? "color: " + colour.name() : QString());
    }

    // On an article of some 800 words, in the light and in a dark palette, the long sentences
    // chosen in the checklist are tinted in the body, the page around them left as it is, and
    // the lights take the colours made for the palette.
    void marksShowInEitherPalette_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("tint");  // the mark over the page's own colour
        QTest::addColumn<QColor>("green"); // a good light's word
        QTest::newRow("light") << false << QColor(0xff, 0xe0, 0x66) << QColor(0x2e, 0x7d, 0x32);
        // Screened onto a page of (30, 30, 30): 255 - (255 - 30) (255 - c) / 255.
        QTest::newRow("dark") << true << QColor(124, 105, 30) << QColor(0x81, 0xc7, 0x84);
    }
    void marksShowInEitherPalette() {
        QFETCH(bool, dark);
        QFETCH(QColor, tint);
        QFETCH(QColor, green);
        const PaletteInUse palette(dark);

        QFile article(QFINDTESTDATA("articles/trail-running-shoes.txt"));
        QVERIFY(article.open(QIODevice::ReadOnly));
        const QByteArray body = article.readAll().replace("\n", "\r\n");
        ProgramFolder folder;
        folder.putArticle("20240611101500000.tsk",
                          "[Task]\r\nTitle=Trail running shoes: how to choose grip, fit and "
                          "drop\r\nKeyWords=trail running shoes, grip\r\n",
                          body, "About the author");
        folder.put("Config.cfg", "[WordWrap]\r\nTaskEddit=1\r\n");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle("20240611101500000.tsk");
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *statistics = child<EditorStatistics>(editor, "Statistics");
        statistics->showTable();
        QWidget *table = statistics->table();
        auto *checklist = child<QTreeWidget>(*table, "Checklist");
        QTreeWidgetItem *longSentences = nullptr;
        for (QTreeWidgetItemIterator it(checklist); *it; ++it) {
            if ((*it)->text(1) == CheckTitle(CheckId::SentenceLength))
                longSentences = *it;
        }
        QVERIFY(longSentences);
        checklist->setCurrentItem(longSentences);
        auto *memo = child<MemoEdit>(editor, "Memo1");
        QCoreApplication::processEvents();

        // The first mark is in view, the cursor at its start.
        const QImage shot = memo->viewport()->grab().toImage();
        const QRect line = memo->cursorRect();
        const QRect markedLine(0, line.top(), memo->viewport()->width(), line.height());
        QVERIFY2(pixelsOf(shot, markedLine, tint.rgb()) > 100, "the long sentence is not tinted");
        // The subheading after the first paragraph holds no long sentence.
        QTextCursor heading(memo->document()->findBlockByNumber(2));
        QVERIFY(heading.block().text().startsWith("## "));
        const QRect headingLine = memo->cursorRect(heading);
        QCOMPARE(pixelsOf(shot, QRect(0, headingLine.top(), shot.width(), headingLine.height()),
                          tint.rgb()),
                 0);
        // Every light reads as a word, in a colour of this palette's.
        QTreeWidgetItem *textLength = nullptr;
        for (QTreeWidgetItemIterator it(checklist); *it; ++it) {
            if ((*it)->text(1) == CheckTitle(CheckId::TextLength))
                textLength = *it;
        }
        QCOMPARE(textLength->text(0), "Good"); // some 870 words
        QCOMPARE(textLength->foreground(0).color(), green);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        saveScreenshot(editor, QStringLiteral("checkeditor-editor-%1.png").arg(tag));
        saveScreenshot(*table, QStringLiteral("checkeditor-checklist-%1.png").arg(tag));
    }

    // A row is as tall as its wrapped text after the figures change, and the readability
    // figures' column as wide as its widest, as in a window opened on the changed text: the
    // measures the views keep never outlive their text.
    void cellsKeepTheSizeOfTheirText_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("otherRoom"); // whether a row's height changes
        const QString longer = kArticle.repeated(12);
        // Other advice on other rows, and other numbers in the same words.
        QTest::newRow("other texts") << kArticle << longer << true;
        QTest::newRow("other numbers") << longer << longer + kArticle.left(60) << false;
        QTest::newRow("fewer lines") << longer << kArticle.left(60) << true;
    }
    void cellsKeepTheSizeOfTheirText() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, otherRoom);
        const auto heights = [](const Editor &editor) {
            QList<int> heights;
            for (QTreeWidgetItemIterator it(editor.checklist()); *it; ++it)
                heights.append(editor.checklist()->visualItemRect(*it).height());
            return heights;
        };
        Editor edited(before, QStringLiteral("running shoes"));
        edited.statistics->table()->resize(360, 720);
        edited.statistics->showTable();
        const QList<int> first = heights(edited);
        SetMemoText(edited.body, after);
        edited.statistics->update();
        QCoreApplication::processEvents();
        Editor fresh(after, QStringLiteral("running shoes"));
        fresh.statistics->table()->resize(edited.statistics->table()->size());
        // The figures' column as Qt fits a column to its contents.
        child<QTableWidget>(*fresh.statistics->table(), "ReadabilityTable")
            ->horizontalHeader()
            ->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        fresh.statistics->showTable();
        QCoreApplication::processEvents();
        // At the same width, which the keyword table may have widened.
        QCOMPARE(fresh.checklist()->columnWidth(2), edited.checklist()->columnWidth(2));
        QCOMPARE(heights(edited), heights(fresh));
        const auto figuresWidth = [](const Editor &editor) {
            return child<QTableWidget>(*editor.statistics->table(), "ReadabilityTable")
                ->columnWidth(1);
        };
        QCOMPARE(figuresWidth(edited), figuresWidth(fresh));
        QCOMPARE(heights(fresh) != first, otherRoom);
    }

    // After many looks at an edited text, the window and the panels read exactly as a window
    // opened on the text: the rows, cells and panels that a look left alone, its figures
    // unchanged, show what they should.
    void windowReadsAsAFreshOne() {
        const QString keywords = QStringLiteral("running shoes, grip, the heel");
        Editor edited(kArticle.repeated(6), keywords);
        edited.statistics->showTable();
        QRandomGenerator random(11);
        const QStringList pieces = {QStringLiteral("a"),
                                    QStringLiteral(" "),
                                    QStringLiteral("grip "),
                                    QStringLiteral(". "),
                                    QStringLiteral("The heel. "),
                                    QStringLiteral("\n"),
                                    QStringLiteral("running shoes "),
                                    QStringLiteral("## Grip and fit\n")};
        for (int i = 0; i < 80; ++i) {
            randomMemoEdit(edited.body, random, pieces, 30);
            edited.statistics->update();
        }
        Editor fresh(MemoText(edited.body), keywords);
        fresh.statistics->showTable();
        QCOMPARE(shownTexts(edited), shownTexts(fresh));
    }

    // The cells' texts, painted from the lines the window's views keep, look exactly as Qt
    // paints them: the chosen row and the others, figures with their advice wrapped under
    // them, figures aligned right, in the light and a dark palette.
    void cellsPaintAsQtPaintsThem_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void cellsPaintAsQtPaintsThem() {
        QFETCH(bool, dark);
        const PaletteInUse palette(dark);
        Editor editor(kArticle.repeated(3), QStringLiteral("running shoes, grip"));
        editor.statistics->table()->resize(420, 900);
        editor.statistics->showTable();
        QVERIFY(QTest::qWaitForWindowExposed(editor.statistics->table()));
        editor.choose(CheckId::SentenceLength);
        QCoreApplication::processEvents();
        int advised = 0; // rows whose advice wraps under their figure
        for (QTreeWidgetItemIterator it(editor.checklist()); *it; ++it)
            advised += (*it)->text(2).contains(u'\n');
        QVERIFY(advised >= 3);
        // How many pixels of the box differ from Qt's painting of it.
        const auto differ = [](QAbstractItemView *view, const QRect &box) {
            const QImage kept = view->viewport()->grab(box).toImage();
            QAbstractItemDelegate *own = view->itemDelegate();
            QtPainting qt(own);
            view->setItemDelegate(&qt);
            const QImage painted = view->viewport()->grab(box).toImage();
            view->setItemDelegate(own);
            int n = 0;
            for (int y = 0; y < kept.height(); ++y) {
                for (int x = 0; x < kept.width(); ++x)
                    n += kept.pixel(x, y) != painted.pixel(x, y);
            }
            return n;
        };
        for (const char *name : {"Checklist", "KeywordTable", "ReadabilityTable"}) {
            auto *view = child<QAbstractItemView>(*editor.statistics->table(), name);
            const int n = differ(view, view->viewport()->rect());
            QVERIFY2(n == 0, qPrintable(QStringLiteral("%1: %2 pixels differ from Qt's")
                                            .arg(QLatin1String(name))
                                            .arg(n)));
        }
        // A figure changing again and again, with its advice: the lines kept for other texts
        // are let go on the way.
        QTreeWidget *checklist = editor.checklist();
        QTreeWidgetItem *row = editor.row(CheckId::TextLength);
        for (int i = 0; i < 400; ++i) {
            row->setText(
                2, QStringLiteral("%1 words\nWrite %2 more.\nOr %3.").arg(i).arg(i + 1).arg(i + 2));
            const int n = differ(checklist, checklist->visualItemRect(row));
            QVERIFY2(
                n == 0,
                qPrintable(
                    QStringLiteral("after %1 figures, %2 pixels differ from Qt's").arg(i).arg(n)));
        }
    }

    // Every row shows its light as a word and is read whole by a screen reader: the check, the
    // word, the figure and the advice.
    // Check names that run long, as German's do, leave the advice room for some words a line:
    // the window grows for it rather than wrapping the advice a word or two a line.
    void longCheckNamesLeaveTheAdviceItsRoom() {
        MarkingTranslator longer(QStringLiteral("Prüfung der "), QStringLiteral(" im Text"),
                                 {QStringLiteral("Checklist")});
        QVERIFY(QCoreApplication::installTranslator(&longer));
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&longer); });
        Editor editor(kArticle, QStringLiteral("running shoes"));
        editor.statistics->showTable();
        QTreeWidget *checklist = editor.checklist();
        QVERIFY(QTest::qWaitForWindowExposed(editor.statistics->table()));
        const int advice = checklist->header()->sectionSize(2);
        const int room = 30 * QFontMetrics(checklist->font()).averageCharWidth();
        QVERIFY2(advice >= room, qPrintable(QStringLiteral("%1 < %2").arg(advice).arg(room)));
    }

    void rowsGiveTheirLightAsAWord() {
        Editor editor(kArticle, QStringLiteral("running shoes"));
        editor.statistics->showTable();
        struct Row {
            CheckId id;
            const char *word;
        };
        // Under 300 words: text length red; the title (47 characters) starts with the phrase;
        // 4 of the 8 sentences open with "The", three in a row.
        const Row rows[] = {
            {CheckId::TextLength, "Problem"},   {CheckId::KeyphraseInTitle, "Good"},
            {CheckId::TitleLength, "Good"},     {CheckId::ConsecutiveSentences, "Problem"},
            {CheckId::ParagraphLength, "Good"}, {CheckId::TransitionWords, "Not checked"}};
        for (const Row &r : rows) {
            const QTreeWidgetItem *row = editor.row(r.id);
            QCOMPARE(row->text(0), r.word);
            const QString heard = row->data(0, Qt::AccessibleTextRole).toString();
            // The row shows its figure and advice on two lines; it is read as one sentence each.
            const QStringList shown = row->text(2).split(u'\n');
            QCOMPARE(shown.size(), 2);
            QCOMPARE(heard, CheckTitle(r.id) + ": " + r.word + ". " + shown[0] + ". " + shown[1]);
            // The word fits on one line beside its spot, the row's indent taken from the column.
            QTreeWidget *list = editor.checklist();
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.rect = list->visualItemRect(row);
            option.rect.setWidth(list->visualRect(list->indexFromItem(row, 0)).width());
            option.features =
                QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
            option.text = row->text(0);
            option.icon = row->icon(0);
            option.decorationSize =
                QSize(list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list),
                      list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list));
            const QRect text =
                list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
            QVERIFY2(text.width() >= list->fontMetrics().horizontalAdvance(r.word), r.word);
        }
        // The groups hold their checks, SEO first.
        QCOMPARE(editor.checklist()->topLevelItem(0)->text(0), "SEO");
        QCOMPARE(editor.checklist()->topLevelItem(0)->childCount(), 9);
        QCOMPARE(editor.checklist()->topLevelItem(1)->text(0), "Readability");
        QCOMPARE(editor.checklist()->topLevelItem(1)->childCount(), 8);
    }

    // The rows that compare the body with the library's other articles: red for a near-copy,
    // orange for a tenth and more, green below, naming the most similar, and choosing the row
    // marks the repeated passage; another article with the same focus keyphrase is named.
    void libraryRows_data() {
        QTest::addColumn<int>("repeated"); // words of the body the other article holds
        QTest::addColumn<QString>("similar");
        QTest::addColumn<QString>("figure");
        QTest::newRow("a near-copy") << 40 << "Problem"
                                     << "\u201COld guide\u201D 100 %";
        QTest::newRow("from 30 %") << 17 << "Problem"
                                   << "\u201COld guide\u201D 36 %";
        QTest::newRow("from 10 %") << 9 << "Improve"
                                   << "\u201COld guide\u201D 13 %";
        QTest::newRow("under 10 %") << 7 << "Good"
                                    << "Under 10 %";
    }
    void libraryRows() {
        QFETCH(int, repeated);
        QFETCH(QString, similar);
        QFETCH(QString, figure);
        QStringList words;
        for (int i = 0; i < 40; ++i)
            words.append(QStringLiteral("word%1").arg(i));
        const QString body = words.join(u' ');
        ProgramFolder folder;
        PutArticle(folder, "1.tsk",
                   {.title = "Old guide",
                    .keywords = "espresso at home, coffee",
                    .body = words.mid(0, repeated).join(u' ').toUtf8()});
        PutArticle(folder, "2.tsk", {.title = "Other", .body = "nothing alike"});
        ArticleIndex index(folder.store(), folder.file("index.sqlite"));
        index.StartCatchUp();
        index.WaitForCatchUp();
        Editor editor(body, "Espresso at home");
        editor.statistics->showTable();
        QCOMPARE(editor.row(CheckId::SimilarArticles)->text(0), "Not checked");
        editor.statistics->setLibrary(&index, QStringLiteral("2.tsk"));
        QTRY_COMPARE(editor.row(CheckId::SimilarArticles)->text(0), similar);
        QVERIFY2(editor.row(CheckId::SimilarArticles)->text(2).contains(figure),
                 qPrintable(editor.row(CheckId::SimilarArticles)->text(2)));
        QCOMPARE(editor.row(CheckId::KeyphraseUsedBefore)->text(0), "Improve");
        QVERIFY(
            editor.row(CheckId::KeyphraseUsedBefore)->text(2).contains("\u201COld guide\u201D"));
        editor.choose(CheckId::SimilarArticles);
        QCOMPARE(markedTexts(editor.body),
                 repeated >= 5 ? QStringList{words.mid(0, repeated).join(u' ')} : QStringList{});
    }
};

QTEST_MAIN(TestChecklistEditor)
#include "tst_checklist_editor.moc"
