// SPDX-License-Identifier: GPL-3.0-or-later
#include "Checklist.h"
#include "CoreFixture.h"
#include "KeywordReport.h"
#include "LanguageData.h"
#include "PhraseMatcher.h"
#include "Readability.h"
#include "WordCounter.h"

#include <QRandomGenerator>

namespace {

// Sentence openings that never repeat within 26 sentences, and filler words that hold no
// transition, no passive and no keyphrase.
const char *const kOpenings[] = {
    "Alpha",  "Bravo", "Charlie", "Delta",  "Echo",     "Foxtrot", "Golf",   "Hotel",  "India",
    "Juliet", "Kilo",  "Lima",    "Mike",   "November", "Oscar",   "Papa",   "Quebec", "Romeo",
    "Sierra", "Tango", "Uniform", "Victor", "Whiskey",  "Xray",    "Yankee", "Zulu"};
// Shared by the sentence builders and advanced by each generated opening. Sentences drawn one
// after the other differ in their first word, the wrap from Zulu to Alpha included, so they form
// no run of equal openings. Tests that depend on exact text set it back to 0 first.
int g_opening = 0;

// A sentence of `words` words: an opening that differs from the last one, then cats.
QString Sentence(int words, const QString &opening = QString()) {
    // A given opening leaves the counter alone, so a row can mix deliberate repeats with generated
    // sentences without shifting the latter.
    QString s = opening.isEmpty() ? QString::fromLatin1(kOpenings[g_opening++ % 26]) : opening;
    // Starts at 1 because the opening is the first word: with the counter at 0, a call for 4 words
    // gives "Alpha cats cats cats." and a call for 1 gives "Alpha."
    for (int i = 1; i < words; ++i)
        s += QStringLiteral(" cats");
    return s + u'.';
}

// `count` sentences of `words` words each, on one line.
QString Sentences(int count, int words) {
    QStringList s;
    for (int i = 0; i < count; ++i)
        s.append(Sentence(words));
    return s.join(u' ');
}

// One line of exactly `words` words in sentences of at most 10.
QString Paragraph(int words) {
    QStringList s;
    // Takes ten words off per sentence and lets the last one be shorter: 151 words become fifteen
    // sentences of 10 and one of 1. No sentence comes near the limit of 20 words, so a long
    // paragraph does not also bring in long sentences.
    for (; words > 0; words -= 10)
        s.append(Sentence(std::min(words, 10)));
    return s.join(u' ');
}

// Cuts the sentences out of the raw text by the ranges in the facts, so the expected strings also
// check where each sentence starts and stops, not just how many there are.
QStringList SentencesOf(const QString &body, const QString &language) {
    const CheckContext ctx = MakeCheckContext(language, QString());
    QStringList found;
    const QStringList lines = body.split(u'\n');
    const QList<ParagraphFacts> facts = factsOfBody(body, ctx);
    // Relies on one entry in facts for each piece between newlines, in the same order, and on
    // ranges counted from the start of their own line. The split leaves a "\r" at the end of a
    // line, so the range itself has to stop before it.
    for (qsizetype l = 0; l < facts.size(); ++l) {
        for (const SentenceFacts &s : facts[l].sentences)
            found.append(lines[l].mid(s.range.start, s.range.length));
    }
    return found;
}

// Returns a reference into f, so f must outlive the use. A caller that passes the result of
// factsOf straight in has to read the field within the same expression, as languageFiles does.
const SentenceFacts &OnlySentence(const ParagraphFacts &f) {
    // Ends the whole run instead of failing one row: the QtTest macros leave their function with a
    // plain return, which a function returning a reference cannot do.
    if (f.sentences.size() != 1)
        qFatal("%d sentences instead of one", int(f.sentences.size()));
    return f.sentences.front();
}

// Flattens a result to text, one row per check under the word count, so two results compare in one
// step and a mismatch prints readably. A difference in a field that is not written here goes
// unnoticed.
QString Describe(const ChecklistResult &r) {
    QStringList rows;
    for (const CheckResult &c : r.checks)
        rows.append(QStringLiteral("%1 %2 [%3] [%4]")
                        .arg(CheckIdName(c.id), LightName(c.light), c.figure, c.advice));
    return QString::number(r.words) + u'\n' + rows.join(u'\n');
}

} // namespace

// Each slot ending in _data fills the table over which the slot of the same name runs, once per
// row. QFETCH looks a column up by variable name and type, so a renamed variable needs its
// addColumn changed too.
class TestChecklist : public QObject {
    Q_OBJECT

private slots:
    void sentences_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("sentences");
        using L = QStringList;
        // Text left over after the last mark is still a sentence: "Four" has no mark and counts.
        QTest::newRow("marks") << "en"
                               << "One. Two! Three? Four" << L{"One.", "Two!", "Three?", "Four"};
        // An abbreviation holds the sentence together before a small letter ("e.g. a") and before
        // a capital ("Dr. Lee") alike.
        QTest::newRow("abbreviations")
            << "en"
            << "Use a tool, e.g. a checker, etc. for it. Dr. Lee and Mrs. Roe agree vs. them."
            << L{"Use a tool, e.g. a checker, etc. for it.",
                 "Dr. Lee and Mrs. Roe agree vs. them."};
        // The counterpart of the row above. Without a list, the dot of "e.g." followed by a space
        // ends the sentence although a small letter comes next, so it is the language's list that
        // joins the two parts.
        QTest::newRow("a language without lists knows no abbreviations")
            << "xx"
            << "Use a tool, e.g. a checker." << L{"Use a tool, e.g.", "a checker."};
        // Single letters with dots are kept together even for a language without lists, so this
        // rule must not depend on the language files.
        QTest::newRow("initials") << "xx"
                                  << "J. R. Smith moved to the U.S. in May. He stayed."
                                  << L{"J. R. Smith moved to the U.S. in May.", "He stayed."};
        // A number with a dot belongs to its item when it opens the line. Further in, as in "Step
        // 3.", the same dot ends the sentence.
        QTest::newRow("a numbered item")
            << "xx"
            << "2. Choose the grip. Step 3. Done" << L{"2. Choose the grip.", "Step 3.", "Done"};
        QTest::newRow("decimals") << "en"
                                  << "It grew 3.5 percent. Then 0.25 more."
                                  << L{"It grew 3.5 percent.", "Then 0.25 more."};
        // Dots and the question mark inside an address do not split it, while a dot right after
        // the address still ends the sentence.
        QTest::newRow("addresses")
            << "en"
            << "Write to ann@example.com. Visit https://example.com/a?b=c.d today. Or www.x.org"
            << L{"Write to ann@example.com.", "Visit https://example.com/a?b=c.d today.",
                 "Or www.x.org"};
        // An ellipsis before a small letter does not end the sentence, unlike the single dot in
        // the row without abbreviations. At the end of the text it belongs to the last sentence.
        QTest::newRow("ellipses inside a line")
            << "en"
            << "Wait... then go. Hold\u2026 now. End..."
            << L{"Wait... then go.", "Hold\u2026 now.", "End..."};
        // The empty line adds no sentence, and neither a "\n" nor a "\r\n" may end up inside one.
        QTest::newRow("every line end")
            << "en"
            << "No mark here\nNor here\r\n\nLast one" << L{"No mark here", "Nor here", "Last one"};
        QTest::newRow("heading") << "en"
                                 << "## Why grip matters\nGrip helps. It does."
                                 << L{"## Why grip matters", "Grip helps.", "It does."};
        // A closing quote after the mark belongs to the sentence it closes, and "?!" ends one
        // sentence, not two.
        QTest::newRow("closing quotes and runs of marks")
            << "en"
            << "He said \"stop.\" Then left. Really?! Yes."
            << L{"He said \"stop.\"", "Then left.", "Really?!", "Yes."};
        QTest::newRow("marks alone make no sentence") << "en"
                                                      << "... ?! \n." << L{};
        // U+2028 ends a sentence without any mark, and the spaces on both sides of it belong to
        // neither sentence.
        QTest::newRow("a line separator ends a sentence")
            << "en"
            << "One line \u2028 another" << L{"One line", "another"};
        QTest::newRow("a line separator opening a word")
            << "en"
            << "It may fail. \u2028Replace them soon.\u2029Or not"
            << L{"It may fail.", "Replace them soon.", "Or not"};
        // A mark with no space after it is part of the word, so "Wow!great" stays whole and the
        // sentence runs on to the next dot.
        QTest::newRow("a mark inside a word")
            << "en"
            << "Wow!great shoes. Go" << L{"Wow!great shoes.", "Go"};
    }
    // For the "xx" rows LanguageData::For gives null, so both ways of counting must work without a
    // language and still agree on the number of sentences.
    void sentences() {
        QFETCH(QString, language);
        QFETCH(QString, body);
        QFETCH(QStringList, sentences);
        QCOMPARE(SentencesOf(body, language), sentences);
        // The readability figures read the same sentences.
        QCOMPARE(MeasureText(body, LanguageData::For(language)).sentences,
                 std::uint64_t(sentences.size()));
    }

    // The false rows matter as much as the true ones. "red" and "indeed" end like participles,
    // "interested" and "tired" describe a state, "have finished" has the wrong auxiliary, and a
    // comma or a new clause between auxiliary and participle breaks the link.
    void passive_data() {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("passive");
        const std::pair<const char *, bool> rows[] = {
            {"The report was written by the team.", true},
            {"The team wrote the report.", false},
            {"The house was being built.", true},
            {"The data has been collected.", true},
            {"The results were carefully checked.", true},
            {"The tool is not used often.", true},
            {"The files weren't deleted.", true},
            {"The shoes got soaked on the trail.", true},
            {"Mistakes are made.", true},
            {"She is interested in trails.", false},
            {"They got married in May.", false},
            {"The room was crowded.", false},
            {"He was tired after the race.", false},
            {"It was red.", false},
            {"It is indeed true.", false},
            {"They have finished the race.", false},
            {"We were, sadly, defeated.", false},
            {"The plan was good and we started.", false},
            {"The tested plan is good.", false},
        };
        // The sentence doubles as the row's name, so a failure shows its text. Two equal sentences
        // would give two rows one name.
        for (const auto &[sentence, passive] : rows)
            QTest::newRow(sentence) << QString::fromUtf8(sentence) << passive;
    }
    void passive() {
        QFETCH(QString, sentence);
        QFETCH(bool, passive);
        const ParagraphFacts f = factsOf(sentence, MakeCheckContext(u"en", u""));
        QCOMPARE(OnlySentence(f).passive, passive);
        // The flag on the sentence and the tally of its line are separate fields and have to
        // agree, so both are compared.
        QCOMPARE(f.passiveSentences, passive ? 1u : 0u);
    }

    // The rows come in pairs that differ in one respect. "So" and "First" count where a clause
    // starts, after a comma included, but not in "so good" or "The first tip". Whole words must
    // match, so "firsthand" and "Howevers" do not, and a phrase needs each of its words: "for
    // examples" is not "for example". Case makes no difference.
    void transitions_data() {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("transition");
        const std::pair<const char *, bool> rows[] = {
            {"However, the price rose.", true},
            {"The price rose, however.", true},
            {"So we tested it.", true},
            {"We tested it, so it works.", true},
            {"It was so good.", false},
            {"First, open the file.", true},
            {"The first tip is short.", false},
            {"The firsthand report helps.", false},
            {"For example, use a list.", true},
            {"Look for examples here.", false},
            {"On the other hand, it costs more.", true},
            {"On the other side it costs more.", false},
            {"In addition to that we have more.", true},
            {"Howevers are no words.", false},
            {"The FOR EXAMPLE part shouts.", true},
        };
        for (const auto &[sentence, transition] : rows)
            QTest::newRow(sentence) << QString::fromUtf8(sentence) << transition;
    }
    void transitions() {
        QFETCH(QString, sentence);
        QFETCH(bool, transition);
        const ParagraphFacts f = factsOf(sentence, MakeCheckContext(u"en", u""));
        QCOMPARE(OnlySentence(f).transition, transition);
    }

    // Each check at the edges of its lights. Bodies are built of sentences with distinct
    // openings and filler words, so only the check at hand changes.
    void checks_data() {
        // The bodies are built here, when the table is filled, not when a row runs. Each row names
        // one check and the light it expects; the other checks may show whatever light they like
        // for that body.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("light");
        // Makes the generated sentences independent of the tests that ran before.
        g_opening = 0;
        // 41 characters, inside the green band of 40 to 60 that the title rows below pin down.
        const QString title = QStringLiteral("A title of forty characters, give or take");
        // A null title stands for the default one. Rows that set only the language pass QString()
        // for the keywords and the title to reach the last argument; an empty title that is meant
        // as such must not be null.
        const auto row = [&](const char *name, const QString &body, const char *check,
                             const char *light, const QString &keywords = QString(),
                             const QString &t = QString(), const char *language = "en") {
            QTest::newRow(name) << body << (t.isNull() ? title : t) << keywords
                                << QString::fromLatin1(language) << QString::fromLatin1(check)
                                << QString::fromLatin1(light);
        };
        // Built once and shared, so the rows that use it judge the very same text and differ only
        // in title, keywords or language. At 40 words it is too short for the density check, which
        // starts at 100.
        const QString filler = Paragraph(40);

        row("49 characters", QString(49, u'a'), "text-presence", "red");
        // Under 50 characters there is nothing to judge: the other checks turn grey instead of
        // red, even one such as the title's that does not look at the body.
        row("49 characters leave the others grey", QString(49, u'a'), "text-length", "grey");
        row("49 characters leave the title unjudged", QString(49, u'a'), "title-length", "grey");
        row("50 characters", QString(50, u'a'), "text-presence", "green");

        row("20 words is no long sentence", Sentence(20), "sentence-length", "green");
        row("21 words is", Sentence(21), "sentence-length", "red");
        // 1 long sentence of 4 is 25 %, still green; 1 of 3 is 33 %, red. The two rows after
        // these, with 3 of 10 (30 %) and 3 of 11 (27 %), fall in the orange band between.
        row("a quarter long", Sentence(21) + u' ' + Sentences(3, 5), "sentence-length", "green");
        row("a third long", Sentence(21) + u' ' + Sentences(2, 5), "sentence-length", "red");
        row("three in ten long", Sentences(3, 21) + u' ' + Sentences(7, 5), "sentence-length",
            "orange");
        row("three in eleven long", Sentences(3, 21) + u' ' + Sentences(8, 5), "sentence-length",
            "orange");

        row("150 words", Paragraph(150), "paragraph-length", "green");
        // One word past 150 turns the light orange, and orange holds up to and including 200.
        row("151 words", Paragraph(151), "paragraph-length", "orange");
        row("200 words", Paragraph(200), "paragraph-length", "orange");
        row("201 words", Paragraph(201), "paragraph-length", "red");

        // Spreads the words over lines of at most 100, so 301 words become lines of 100, 100, 100
        // and 1. The total of a section must therefore be added up over its lines, and no single
        // line is a long paragraph.
        const auto lines = [](int words) {
            QStringList p;
            for (; words > 0; words -= 100)
                p.append(Paragraph(std::min(words, 100)));
            return p.join(u'\n');
        };
        row("300 words without subheadings", lines(300), "subheading-distribution", "green");
        // Without any subheading there is no orange step: one word past 300 is red at once. With a
        // subheading, 301 to 350 words in a section are orange and red starts at 351.
        row("301 words without subheadings", lines(301), "subheading-distribution", "red");
        row("a section of 300 words", lines(100) + "\n## Heading\n" + lines(300),
            "subheading-distribution", "green");
        row("a section of 301 words", lines(100) + "\n## Heading\n" + lines(301),
            "subheading-distribution", "orange");
        // Also shows that the heading's own word is not counted in its section: with it there
        // would be 351 words and the light would be red.
        row("a section of 350 words", "## Heading\n" + lines(350), "subheading-distribution",
            "orange");
        row("a section of 351 words", "## Heading\n" + lines(351), "subheading-distribution",
            "red");
        // The text before the first subheading is a section too and is held to the same limits.
        row("an opening of 351 words", lines(351) + "\n## Heading\n" + lines(100),
            "subheading-distribution", "red");
        // Six signs are the most a heading may have. With seven, the line is plain text, so the
        // body has no subheading and goes red where a section of this size under a heading would
        // be orange.
        row("####### is no heading", "####### Heading\n" + lines(301), "subheading-distribution",
            "red");

        // Openings are compared without regard to case, so "Then" and "then" make two in a row,
        // and "THEN" below makes the third.
        const QString same = Sentence(4, "Then") + u' ' + Sentence(4, "then");
        row("two in a row", same + u' ' + Sentences(2, 5), "consecutive-sentences", "green");
        row("three in a row", same + u' ' + Sentence(4, "THEN"), "consecutive-sentences", "red");
        // A line end does not break a run; an empty line does not either, while a subheading does.
        // The row with the heading has the same three sentences and is green.
        row("three in a row across lines", same + u'\n' + Sentence(4, "Then"),
            "consecutive-sentences", "red");
        row("three in a row over three lines",
            Sentence(4, "Then") + u'\n' + Sentence(4, "Then") + u'\n' + Sentence(4, "Then"),
            "consecutive-sentences", "red");
        row("a run across an empty line", Sentence(4, "Then") + "\n\n" + same,
            "consecutive-sentences", "red");
        row("a subheading ends a run", same + "\n## Heading\n" + Sentence(4, "Then"),
            "consecutive-sentences", "green");
        // The run lies between other openings, so it has to be found inside the line and not just
        // by joining the ends of neighbouring lines.
        row("a long run inside a line",
            Sentences(2, 5) + u' ' + same + u' ' + Sentence(6, "Then") + u' ' + Sentences(2, 5),
            "consecutive-sentences", "red");

        const QString passive = QStringLiteral("The cats were fed.");
        // 1 of 10 is 10 %, the last green; 1 of 9 is 11.1 %, orange. 3 of 20 is exactly 15 %,
        // still orange, and 2 of 13 is 15.4 %, red.
        row("one passive in ten", passive + u' ' + Sentences(9, 5), "passive-voice", "green");
        row("one passive in nine", passive + u' ' + Sentences(8, 5), "passive-voice", "orange");
        row("three passive in twenty",
            passive + u' ' + passive + u' ' + passive + u' ' + Sentences(17, 5), "passive-voice",
            "orange");
        row("two passive in thirteen", passive + u' ' + passive + u' ' + Sentences(11, 5),
            "passive-voice", "red");
        // The body of the green row above, in a language that gets no passive judgement: the light
        // has to be grey, since green would claim the text had been checked.
        row("no passive for another language", passive + u' ' + Sentences(9, 5), "passive-voice",
            "grey", QString(), QString(), "it");

        const QString linked = QStringLiteral("However, cats nap here and there all day long "
                                              "in the sun and then they wake up again today ok.");
        // Ten sentences of 20 words make exactly the 200 words from which transitions are judged,
        // so the rows below depend on this count. A failure here leaves the function before the
        // remaining rows are added.
        QCOMPARE(CountWords(linked), 20u);
        // Puts the linked sentences first and fills up with plain ones of the same length, so the
        // word total does not depend on how many are linked.
        const auto withLinks = [&](int links, int sentences) {
            QStringList s;
            for (int i = 0; i < sentences; ++i)
                s.append(i < links ? linked : Sentence(20));
            return s.join(u' ');
        };
        row("three linked in ten", withLinks(3, 10), "transition-words", "green");
        row("two linked in ten", withLinks(2, 10), "transition-words", "orange");
        row("one linked in ten", withLinks(1, 10), "transition-words", "red");
        // Nine sentences of 20 words and one of 19: a single word short of 200, so the light is
        // grey and not the red that no transition at all would earn.
        row("199 words", withLinks(0, 9) + u' ' + Sentence(19), "transition-words", "grey");
        row("transitions for another language", withLinks(3, 10), "transition-words", "grey",
            QString(), QString(), "it");

        // Short words against long ones: the two rows hold the direction of the scale, not the
        // exact scores at which the light changes.
        row("easy to read",
            QStringLiteral("The cat sat on the mat. It was a good sunny day for it."),
            "flesch-reading-ease", "green");
        row("hard to read",
            QStringLiteral("Organisational communication necessitates considerable "
                           "deliberation regarding terminology."),
            "flesch-reading-ease", "red");
        row("Flesch for another language",
            QStringLiteral("The cat sat on the mat. It was a "
                           "good sunny day for it."),
            "flesch-reading-ease", "grey", QString(), QString(), "it");

        row("no keyphrase", filler, "keyphrase-length", "red");
        // Function words do not count. "the", "for" and "the" drop out and leave best, shoes,
        // trail and runs. Up to four content words are green, five to eight orange, nine red.
        row("four content words", filler, "keyphrase-length", "green",
            "the best shoes for the trail runs");
        row("five content words", filler, "keyphrase-length", "orange",
            "best shoes for trail runs today");
        row("eight content words", filler, "keyphrase-length", "orange",
            "best shoes for trail runs today in wet cold hills");
        row("nine content words", filler, "keyphrase-length", "red",
            "best shoes for trail runs today in wet cold muddy hills");
        row("keyphrase length for another language", filler, "keyphrase-length", "grey",
            "best shoes", QString(), "it");

        // 100 words and a one-word phrase, judged count x 1.0333: one occurrence is too few
        // whatever it weighs, 2 is 2.07 (good), 3 is 3.1 (over), 4 is 4.13 (stuffing).
        const auto withPhrase = [&](int occurrences, int words) {
            // Each occurrence is a sentence of one word and is taken off the filler, so the body
            // keeps exactly the number of words asked for. The filler itself does not contain the
            // phrase.
            QString body;
            for (int i = 0; i < occurrences; ++i)
                body += QStringLiteral("Shoes. ");
            return body + Paragraph(words - occurrences);
        };
        row("one occurrence", withPhrase(1, 100), "keyphrase-density", "orange", "shoes");
        // The factor 1.0333 is 0.7 plus a third for each word of the phrase, here one;
        // figuresAndAdvice uses the same rule with two words, 0.7 + 2 / 3.
        row("two in 100 words", withPhrase(2, 100), "keyphrase-density", "green", "shoes");
        row("three in 100 words", withPhrase(3, 100), "keyphrase-density", "orange", "shoes");
        row("four in 100 words", withPhrase(4, 100), "keyphrase-density", "red", "shoes");
        // Two occurrences are green in 100 words; one word fewer and the density is not judged at
        // all.
        row("99 words", withPhrase(2, 99), "keyphrase-density", "grey", "shoes");

        // The first line is the introduction and has two sentences. "trail shoes" lies within the
        // first one, in whatever order. "rain shoes" needs both sentences, hence orange, and
        // "snow" is in neither, hence red.
        const QString intro = QStringLiteral("Trail shoes help. Rain is wet.\n") + filler;
        row("introduction in one sentence", intro, "keyphrase-in-introduction", "green",
            "trail shoes");
        row("introduction in any order", intro, "keyphrase-in-introduction", "green",
            "shoes trail");
        row("introduction spread", intro, "keyphrase-in-introduction", "orange", "rain shoes");
        row("introduction without it", intro, "keyphrase-in-introduction", "red", "snow shoes");
        // Dropping 18 characters removes "Trail shoes help. " and leaves "Rain is wet.", so the
        // phrase stands in the subheading alone, which must not count as the introduction.
        row("a subheading is no introduction", "## Trail shoes\n" + intro.mid(18),
            "keyphrase-in-introduction", "red", "trail shoes");

        row("title starts with it", filler, "keyphrase-in-title", "green", "trail shoes",
            "Trail shoes: what to buy");
        row("title holds it", filler, "keyphrase-in-title", "orange", "trail shoes",
            "What to buy: trail shoes");
        // The words may be apart and in another order for orange. Red needs one of them missing,
        // as "trail" is from the next row's title.
        row("title holds its words", filler, "keyphrase-in-title", "orange", "trail shoes",
            "Shoes for the trail");
        row("title without it", filler, "keyphrase-in-title", "red", "trail shoes",
            "Shoes for the road");

        // A single space, not an empty string: it is not null, so the default title does not step
        // in, and a title of blanks has to count as none.
        row("no title", filler, "title-length", "red", QString(), QStringLiteral(" "));
        row("39 characters", filler, "title-length", "orange", QString(), QString(39, u'x'));
        row("40 characters", filler, "title-length", "green", QString(), QString(40, u'x'));
        row("60 characters", filler, "title-length", "green", QString(), QString(60, u'x'));
        row("61 characters", filler, "title-length", "red", QString(), QString(61, u'x'));
        // 30 letters and 30 emoji are 60 characters but 90 UTF-16 units, since each emoji takes
        // two. Counting with QString::size() would turn this row red.
        row("characters, not UTF-16 units", filler, "title-length", "green", QString(),
            QString(30, u'x') + QString::fromUcs4(U"\U0001F600").repeated(30));

        // Two paragraphs make up each total, 99 + 150 here. Red ends below 250 words, orange runs
        // to 299 and green starts at 300.
        row("249 words", Paragraph(99) + u'\n' + Paragraph(150), "text-length", "red");
        row("250 words", Paragraph(100) + u'\n' + Paragraph(150), "text-length", "orange");
        row("299 words", Paragraph(149) + u'\n' + Paragraph(150), "text-length", "orange");
        row("300 words", Paragraph(150) + u'\n' + Paragraph(150), "text-length", "green");

        // Puts a filler paragraph under every heading; the first `with` headings hold the
        // keyphrase and the others do not.
        const auto headed = [&](int with, int without) {
            QString body;
            for (int i = 0; i < with + without; ++i)
                body += (i < with ? "## Trail shoes\n" : "## Other things\n") + filler + u'\n';
            return body;
        };
        row("no subheadings", filler, "keyphrase-in-subheadings", "grey", "trail shoes");
        // 1 of 4 is 25 %, too few; 30 % and 75 % are green; all four is orange again, so the check
        // has an upper limit as well as a lower one.
        row("one in four", headed(1, 3), "keyphrase-in-subheadings", "orange", "trail shoes");
        row("three in ten", headed(3, 7), "keyphrase-in-subheadings", "green", "trail shoes");
        row("three in four", headed(3, 1), "keyphrase-in-subheadings", "green", "trail shoes");
        row("four in four", headed(4, 0), "keyphrase-in-subheadings", "orange", "trail shoes");
    }
    void checks() {
        QFETCH(QString, body);
        QFETCH(QString, title);
        QFETCH(QString, keywords);
        QFETCH(QString, language);
        QFETCH(QString, check);
        QFETCH(QString, light);
        ChecklistInput in;
        in.title = title;
        in.keywords = keywords;
        // Works out every check from the plain text, although the row looks at a single one.
        const ChecklistResult r = runChecklist(body, language, in);
        QCOMPARE(r.checks.size(), kCheckCount);
        for (const CheckResult &c : r.checks) {
            // Looks the check up by its name, so a row does not depend on the order of the
            // results. A misspelt name in the table runs through the loop to the failure at the
            // end instead of passing silently.
            if (QLatin1String(CheckIdName(c.id)) != check)
                continue;
            QVERIFY2(!c.figure.isEmpty(), qPrintable(check));
            // A grey light has several causes; for another language the figure must name that one,
            // so the writer does not take it for a text that is too short.
            if (language != "en" && light == "grey" && check != "keyphrase-density")
                QCOMPARE(c.figure, "Not available for this language");
            QCOMPARE(QString::fromLatin1(LightName(c.light)), light);
            return;
        }
        QFAIL("no such check");
    }

    // The figures say what was counted, in words a writer reads.
    void figuresAndAdvice() {
        // Keeps the body the same whatever tests ran before.
        g_opening = 0;
        ChecklistInput in;
        in.title = QStringLiteral("Trail shoes");
        in.keywords = QStringLiteral("trail shoes");
        // 3 + 63 + 80 + 3 + 600 words; 1 + 3 + 16 + 1 + 60 sentences; the two-word phrase
        // twice, judged 2 x 100 / 749 x (0.7 + 2 / 3) = 0.36; good from 0.5 (3 times, 0.55) to
        // 3 (16 times, 2.92).
        const QString body = QStringLiteral("Trail shoes grip. ") + Sentences(3, 21) + u' ' +
                             Sentences(16, 5) + QStringLiteral("\nTrail shoes again.\n") +
                             Paragraph(600);
        const ChecklistResult r = runChecklist(body, u"en", in);
        QCOMPARE(r[CheckId::SentenceLength].figure, "3 of 81 sentences are longer than 20 words");
        // The figure shown and the value judged are on different scales. 0.5 % matches counting
        // both words of the phrase, 2 x 2 x 100 / 749 = 0.53, while the advice below rests on the
        // weighted 0.36.
        QCOMPARE(r[CheckId::KeyphraseDensity].figure, "Keyphrase density 0.5 %");
        // The range is given in whole occurrences: 2 would stay under the lower limit, and 17
        // would reach 3.1 and pass the upper one.
        QCOMPARE(r[CheckId::KeyphraseDensity].advice,
                 "Use the keyphrase more often: found 2 times; for 749 words, 3 to 16 is good.");
        QCOMPARE(r[CheckId::TitleLength].figure, "The title has 11 characters");
        QCOMPARE(r[CheckId::ParagraphLength].advice,
                 "Split the paragraphs of more than 150 words (the longest has 600).");
        QCOMPARE(r.words, 749u);
        // Subheadings, the long paragraph and the missing transitions.
        QCOMPARE(r.readabilityToImprove(), 3);
        QCOMPARE(r.worstReadability(), Light::Red);
    }

    // What a chosen row points at.
    void highlights() {
        // The first line offers a run of three equal openings whose last sentence is also passive,
        // and the last line a transition, so each check picks a different set of sentences from
        // the same text.
        const QString body = QStringLiteral("Cats nap. Cats eat. Cats were fed.\n"
                                            "## Head\n"
                                            "However, it rained.");
        ChecklistInput in;
        const CheckContext ctx = MakeCheckContext(u"en", u"");
        // Stores a pointer, so ctx has to live as long as the input is used.
        in.context = &ctx;
        const QList<ParagraphFacts> facts = factsOfBody(body, ctx);
        // Pointers into facts, in line order; the list must not change while they are in use.
        std::vector<const ParagraphFacts *> lines;
        for (const ParagraphFacts &f : facts)
            lines.push_back(&f);
        using H = QList<Highlight>;
        // A highlight is a line index, then start and length within that line. "Cats eat." starts
        // at 10, after the 9 characters of "Cats nap." and a space. The whole run is marked, its
        // first two sentences included, not just the third that completes it.
        QCOMPARE(highlightsOf(CheckId::ConsecutiveSentences, lines, in),
                 (H{{0, {0, 9}}, {0, {10, 9}}, {0, {20, 14}}}));
        QCOMPARE(highlightsOf(CheckId::PassiveVoice, lines, in), (H{{0, {20, 14}}}));
        // Marks the sentences that do have a transition, not the ones that lack it.
        QCOMPARE(highlightsOf(CheckId::TransitionWords, lines, in), (H{{2, {0, 19}}}));
        QVERIFY(highlightsOf(CheckId::SentenceLength, lines, in).isEmpty());
        // Checks about the keyphrase are shown by marking the phrase itself, so this tells a
        // caller which of the two ways to use.
        QVERIFY(PointsAtKeyphrase(CheckId::KeyphraseDensity));
        QVERIFY(!PointsAtKeyphrase(CheckId::PassiveVoice));
    }

    // The checklist from facts kept per line, after random edits to the lines, is the
    // checklist worked out from scratch; the lines' readability figures add up to the
    // body's.
    void keptFactsFollowEdits() {
        // Fragments that change how their surroundings are read: marks, abbreviations, a decimal,
        // half sentences, and "## ", which makes a heading just at a line's start. No piece may
        // hold "\n": it would split a line without splitting its facts, and the two lists would no
        // longer match.
        const QStringList pieces = {
            "Then ",      "then we ", "However, ", "so good ",       "trail shoes ", "were fed. ",
            "was built ", "e.g. ",    "Dr. ",      "3.5 ",           "cats ",        "## ",
            "Wait... ",   "ok! ",     "\u2028",    "is interested ", "for example ", "\r",
            "é ",         "a. ",      "Trail ",    "shoes. ",        "TRAIL SHOES ", "x@y.com. ",
            "word ",      "Then go. "};
        const quint32 seed = testSeed();
        QRandomGenerator random(seed);
        const auto piece = [&] {
            QString s;
            // Short lines too, so runs of openings go on over whole lines.
            const int n = random.bounded(1, random.bounded(2) ? 4 : 40);
            for (int i = 0; i < n; ++i)
                s += pieces[random.bounded(int(pieces.size()))];
            return s;
        };
        // About one line in five is empty.
        QStringList lines;
        for (int i = 0; i < 30; ++i)
            lines.append(random.bounded(5) ? piece() : QString());
        ChecklistInput in;
        in.title = QStringLiteral("Trail shoes for wet days");
        in.keywords = QStringLiteral("trail shoes, cats");
        // The kept facts are all worked out with this one context, and its keywords are those of
        // the input, so neither may change during the run.
        const CheckContext ctx = MakeCheckContext(u"en_US", in.keywords);
        in.context = &ctx;
        QList<ParagraphFacts> kept;
        for (const QString &line : lines)
            kept.append(factsOf(line, ctx));
        // Takes the first keyphrase alone. The keywords must yield at least one, as front() is
        // read at every step.
        const PhraseMatcher focus(SplitFirstKeyPhrases(in.keywords, 1).phrases);
        for (int step = 0; step < 400; ++step) {
            // May equal the number of lines, which lets a new line go after the last one; the
            // cases that need an existing line skip that value.
            const int at = random.bounded(int(lines.size()) + 1);
            switch (random.bounded(4)) {
            case 0: // a line typed into
                if (at < lines.size()) {
                    lines[at].insert(random.bounded(int(lines[at].size()) + 1), piece());
                    // Only the edited line is worked out again. That is the point under test: the
                    // facts of a line must not depend on its neighbours.
                    kept[at] = factsOf(lines[at], ctx);
                }
                break;
            case 1: // a new line
                // Now and then a line of one sentence that may go on with a run.
                lines.insert(at, random.bounded(3) ? piece() : QStringLiteral("Then go."));
                kept.insert(at, factsOf(lines[at], ctx));
                break;
            case 2: // a line removed
                // Leaves at least one line, so there is a place for the next edit.
                if (at < lines.size() && lines.size() > 1) {
                    lines.removeAt(at);
                    kept.removeAt(at);
                }
                break;
            default: // a line cut in two
                if (at < lines.size()) {
                    const int cut = random.bounded(int(lines[at].size()) + 1);
                    // The tail is copied to its own line before the truncation below would lose
                    // it. A cut at either end leaves an empty line, which is a case worth having.
                    lines.insert(at + 1, lines[at].mid(cut));
                    lines[at].truncate(cut);
                    kept[at] = factsOf(lines[at], ctx);
                    kept.insert(at + 1, factsOf(lines[at + 1], ctx));
                }
                break;
            }
            const QString body = lines.join(u'\n');
            // Gathered anew at each step, because inserting or removing may move the facts and
            // leave old pointers dangling.
            std::vector<const ParagraphFacts *> facts;
            TextFigures sum;
            for (const ParagraphFacts &f : kept) {
                facts.push_back(&f);
                sum += f.figures;
            }
            // The facts come line by line, so the count of the keyphrase over the whole text is
            // handed in separately, and has to be renewed after each edit.
            in.focusOccurrences = focus.count(body).front();
            // Hides the outer list of the same name: from here to the end of the step, kept is the
            // result, while facts still points into the list.
            const ChecklistResult kept = assess(facts, in);
            const QString got = Describe(kept);
            const QString expected = Describe(runChecklist(body, u"en_US", in));
            // The message carries the seed and the step, which is enough to repeat the same edits.
            // The body is cut to 600 characters to keep it readable.
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2:\n%3\ninstead of\n%4\nin \"%5\"")
                                     .arg(seed)
                                     .arg(step)
                                     .arg(got, expected, body.left(600))));
            // Both runs join runs of openings the same way; the highlights find them sentence
            // by sentence, so they tell whether the joining missed or made one.
            if (kept[CheckId::TextPresence].light == Light::Green) {
                // Under 50 characters the check is grey and cannot tell of a run, though the
                // highlights may still find one; hence the condition above.
                const bool run = kept[CheckId::ConsecutiveSentences].light == Light::Red;
                const bool marked =
                    !highlightsOf(CheckId::ConsecutiveSentences, facts, in).isEmpty();
                if (run != marked)
                    QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3 but %4 in \"%5\"")
                                         .arg(seed)
                                         .arg(step)
                                         .arg(kept[CheckId::ConsecutiveSentences].figure)
                                         .arg(marked ? "marked" : "none marked", body.left(600))));
            }
            // The per-line figures can be added up because no word and no sentence goes on over a
            // line end. A rule that joined lines would break these sums first.
            const TextFigures whole = MeasureText(body, ctx.language);
            QCOMPARE(sum.words, whole.words);
            QCOMPARE(sum.words, CountWords(body));
            QCOMPARE(sum.sentences, whole.sentences);
            QCOMPARE(sum.letters, whole.letters);
            QCOMPARE(sum.syllables, whole.syllables);
            QCOMPARE(sum.longWords, whole.longWords);
        }
    }

    // The lists are read from their files, comments and blanks left out; a language is
    // known by its code in any of the editor's spellings.
    void languageFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile f(dir.filePath("transition-words.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One line for each rule of the format: a comment, a blank, an entry with spaces around
        // it, one with a leading ^ and one of two words.
        f.write("# a comment\n\n  Ainsi  \n^donc\npar exemple\n");
        // Flushes the text to disk; the read below opens the file by its path.
        f.close();
        const LanguageData d = LanguageData::Read(dir.path(), "fr");
        // Each capability depends on its own file. With the transitions alone present, the other
        // three must report that they are missing, not empty lists that find nothing.
        QVERIFY(d.hasTransitions());
        QVERIFY(!d.hasPassive());
        QVERIFY(!d.hasFunctionWords());
        QVERIFY(!d.hasFlesch());
        std::u32string word;
        // Takes off the quotes and lowers the case. The lookups below expect a word in this form,
        // since the list holds "Ainsi" as "ainsi".
        NormalizeWord(u"«Ainsi»", word);
        QVERIFY(word == U"ainsi");
        // A negative id means the word is unknown, so this has to hold before the id is used to
        // fetch the entry.
        QVERIFY(d.idOf(word) >= 0);
        QVERIFY(!d.entry(d.idOf(word)).transitions.empty());
        QVERIFY(d.idOf(U"#") < 0);
        QVERIFY(d.idOf(U"a comment") < 0);
        NormalizeWord(u"donc", word);
        // The ^ is no part of the word: "donc" is found without it, and the sign survives as the
        // rule that the word counts just at the start of a clause.
        QVERIFY(d.transition(d.entry(d.idOf(word)).transitions.front()).clauseStart);

        // The passive rule's knobs, as a language that puts the participle last would set
        // them.
        const auto put = [&](const char *name, const QByteArray &text) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        // A participle must start with "ge" and end in "t" or "en", and may stand anywhere in the
        // auxiliary's clause. "gebaut" fits, four words after "wurde"; "kommen" lacks the prefix.
        // The commas around "wie man sagt" end the clause, and without an auxiliary "gebaut" alone
        // is not passive.
        put("rules.ini", "[passive]\npassive = auxiliary-participle\nparticiple-prefixes = ge\n"
                         "participle-suffixes = t en\nparticiple-anywhere-in-clause = yes\n");
        put("passive-auxiliaries.txt", "wird\nwurde\nwerden\n");
        const LanguageData last = LanguageData::Read(dir.path(), "de");
        QVERIFY(last.hasPassive());
        // Filled by hand because MakeCheckContext takes a language name, while these lists exist
        // just in the temporary folder. It points at `last`, which must stay alive while the rows
        // run.
        CheckContext ctx;
        ctx.language = &last;
        const std::pair<const char *, bool> rows[] = {
            {"Das Haus wurde im Sommer von ihm gebaut.", true},
            {"Die Hefte werden morgen geschrieben.", true},
            {"Er wird morgen kommen.", false},
            {"Das Haus wurde, wie man sagt, gebaut.", false},
            {"Sie gebaut das Haus.", false},
        };
        for (const auto &[sentence, passive] : rows)
            QVERIFY2(OnlySentence(factsOf(QString::fromUtf8(sentence), ctx)).passive == passive,
                     sentence);

        QCOMPARE(LanguageData::CodeOf(u"en_US"), "en");
        QCOMPARE(LanguageData::CodeOf(u"pt-BR"), "pt");
        // Compares pointers: both spellings must lead to the same loaded data, whatever the case
        // or the region.
        QVERIFY(LanguageData::For(u"en_GB") == LanguageData::For(u"EN"));
        QVERIFY(LanguageData::For(u"en")->hasPassive());
        // An unknown language and an empty name both give null, so callers have to be ready for
        // it.
        QVERIFY(!LanguageData::For(u"xx"));
        QVERIFY(!LanguageData::For(u""));
    }
};

// Runs with a QCoreApplication and so needs no display; a test here must not create widgets.
QTEST_GUILESS_MAIN(TestChecklist)
#include "tst_checklist.moc"
