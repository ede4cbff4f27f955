// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFacts.h"
#include "DocumentPhraseCount.h"
#include "DocumentWordCount.h"
#include "EditorStatistics.h"
#include "KeywordReport.h"
#include "MemoEdit.h"
#include "MemoText.h"
#include "Readability.h"
#include "StatisticsFigures.h"
#include "WidgetFixture.h"
#include "WordCounter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextDocument>

#include <cmath>
#include <limits>

namespace {

// Tests how key phrases are split from a keywords field, counted in a body and judged by density,
// and how words, sentences and syllables become readability scores. Fast or incremental results
// are checked against a slower plain one: the matcher and the counts kept per paragraph against a
// reference counter written out here, and the figures kept per paragraph against a measurement of
// the whole text. Random texts and edits drive those comparisons, while tables with hand-worked
// values fix the rules at their limits. Further tests follow the figures through the objects that
// update them after a pause, up to the keyword table that shows them.
QStringList phraseTexts(const QList<KeyPhrase> &phrases) {
    QStringList texts;
    for (const KeyPhrase &p : phrases)
        texts.append(p.text);
    return texts;
}

// Splits the field and counts in one go. The result has one number per distinct phrase in the
// order of first appearance, so a repeated phrase gets no number of its own. The copy into a QList
// is for the comparison with the tables.
QList<quint64> countsOf(const QString &keywords, const QString &body) {
    const PhraseMatcher matcher(SplitKeyPhrases(keywords));
    const std::vector<std::uint64_t> counts = matcher.count(body);
    return QList<quint64>(counts.begin(), counts.end());
}

// The rule written out plainly: the text's words by the word counter's separators, compared
// case-folded word by word; an occurrence starts no earlier than the previous one's end.
QList<quint64> referenceCounts(const QStringList &phrases, const QString &text) {
    // The end is the offset just past the word, so it can be compared directly with the start of a
    // later word.
    struct Word {
        qsizetype start, end;
        QString folded;
    };
    const auto words = [](const QString &s) {
        QList<Word> found;
        qsizetype start = -1;
        // Runs one step past the last character. That step counts as a separator and closes a word
        // that reaches the end of the text; it is tested before the character is read, so nothing
        // outside the text is accessed.
        for (qsizetype i = 0; i <= s.size(); ++i) {
            const bool sep = i == s.size() || IsWordSeparator(s[i].unicode());
            // A word closes at the first separator after it, and further separators in a row do
            // nothing because no word is open.
            if (sep && start >= 0) {
                found.append({start, i, s.mid(start, i - start).toCaseFolded()});
                start = -1;
            } else if (!sep && start < 0) {
                start = i;
            }
        }
        return found;
    };
    const QList<Word> body = words(text);
    QList<quint64> counts;
    for (const QString &phrase : phrases) {
        const QList<Word> wanted = words(phrase);
        quint64 count = 0;
        // Offset up to which the text is used by counted occurrences of this phrase. It starts
        // afresh for each phrase, so different phrases may overlap one another.
        qsizetype free = 0;
        // A phrase with more words than the body gets no turn and counts 0. A phrase must have at
        // least one word, because its end is taken from the last word matched.
        for (qsizetype i = 0; i + wanted.size() <= body.size(); ++i) {
            // For "buy buy" in "buy buy buy" the first match ends at 7. The next try starts at the
            // second word, offset 4, and is refused, so the count is 1.
            bool match = body[i].start >= free;
            for (qsizetype k = 0; match && k < wanted.size(); ++k)
                match = body[i + k].folded == wanted[k].folded;
            if (match) {
                ++count;
                free = body[i + wanted.size() - 1].end;
            }
        }
        counts.append(count);
    }
    return counts;
}

// Writes a list of counts as "2,0,1" for the failure messages.
QString joined(const QList<quint64> &counts) {
    QStringList numbers;
    for (const quint64 c : counts)
        numbers.append(QString::number(c));
    return numbers.join(u',');
}

// Puts the five figures into one string, so that a single comparison covers them all and a failure
// shows each value beside the expected one.
QString figuresText(const TextFigures &f) {
    return QStringLiteral("%1 words, %2 sentences, %3 letters, %4 long, %5 syllables")
        .arg(f.words)
        .arg(f.sentences)
        .arg(f.letters)
        .arg(f.longWords)
        .arg(f.syllables);
}

// The tolerance is absolute, so it also works for expected values at or near zero.
bool near(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

} // namespace

// As a test class its private slots are run one by one; those ending in _data supply the rows for
// the slot of the same name.
class TestKeywords : public QObject {
    Q_OBJECT

private slots:
    void splitPhrases_data() {
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("commas") << "seo tips, link building"
                                << QStringList{"seo tips", "link building"};
        QTest::newRow("semicolons and line breaks")
            << "a;b\nc\r\nd\u2028e" << QStringList{"a", "b", "c", "d", "e"};
        // Blanks and tabs at the ends are cut, while those between the words stay as typed.
        // Phrases that differ in inner blanks alone still count as repeats, as a row below shows.
        QTest::newRow("blanks around, inner kept")
            << "  seo   tips \t, x" << QStringList{"seo   tips", "x"};
        // Just the outer pair of quotes is taken off, and blanks inside it are trimmed afterwards.
        // The doubled quotes around "twice" therefore leave one pair in place.
        QTest::newRow("one pair of quotes") << "\"seo tips\", \" spaced \", \"\"twice\"\""
                                            << QStringList{"seo tips", "spaced", "\"twice\""};
        QTest::newRow("single quotes stay") << "'seo'" << QStringList{"'seo'"};
        QTest::newRow("a lone quote stays") << "\"seo" << QStringList{"\"seo"};
        // Nothing is left of a quoted phrase without content, so it is dropped like the gaps
        // between separators.
        QTest::newRow("empty phrases") << " , ;\n\"\" ,," << QStringList{};
        // These pieces aren't empty, but they consist of separators and hold no word that could be
        // counted.
        QTest::newRow("no words") << "..., (), ?" << QStringList{};
        // Repeats are recognised by their words, ignoring case and what stands between them;
        // "seo.tips" is thus the same phrase as "Seo Tips". The first spelling is the one kept.
        QTest::newRow("repeats in any case and spacing")
            << "SEO, seo; Seo Tips, seo  tips, seo.tips" << QStringList{"SEO", "Seo Tips"};
        // Comparing the letters alone would merge these four, so the word boundaries have to be
        // part of the comparison.
        QTest::newRow("the same letters in other words")
            << "seo tips, seotips, seo tip s, seot ips"
            << QStringList{"seo tips", "seotips", "seo tip s", "seot ips"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void splitPhrases() {
        QFETCH(QString, keywords);
        QFETCH(QStringList, phrases);
        QCOMPARE(phraseTexts(SplitKeyPhrases(keywords)), phrases);
    }

    // Repeats and phrases without a word take no place among the first; a field that holds
    // exactly as many as are counted has none left out.
    void firstPhrases_data() {
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QStringList>("phrases");
        QTest::addColumn<bool>("more");
        QTest::newRow("more") << "a, b, c" << QStringList{"a", "b"} << true;
        QTest::newRow("exactly the limit") << "a, b" << QStringList{"a", "b"} << false;
        // The two phrases are followed by repeats and a piece without a word. Nothing countable is
        // left out, so the flag stays false even though the field goes on.
        QTest::newRow("repeats after the limit")
            << "a, b, A, \"b\", ..." << QStringList{"a", "b"} << false;
        // The repeats and the question mark take up none of the two places; "b" still gets the
        // second, and "c" is what is left out.
        QTest::newRow("repeats before the limit")
            << "a, A, a, ?, b; c" << QStringList{"a", "b"} << true;
        QTest::newRow("fewer") << "a,,a" << QStringList{"a"} << false;
    }
    void firstPhrases() {
        QFETCH(QString, keywords);
        QFETCH(QStringList, phrases);
        QFETCH(bool, more);
        // The limit is 2 for all rows.
        const FirstKeyPhrases first = SplitFirstKeyPhrases(keywords, 2);
        QCOMPARE(phraseTexts(first.phrases), phrases);
        QCOMPARE(first.more, more);
    }

    void phraseWords() {
        // The comma inside "10,000" separates phrases like any other, so the number turns into the
        // two phrases "10" and "000".
        const QList<KeyPhrase> phrases = SplitKeyPhrases(u"E-Mail Marketing, 10,000; (Free) Guide");
        QCOMPARE(phrases.size(), 4);
        // Words are kept case-folded and as whole code points. The extra parentheses keep the
        // comma between the braces from being read as one between the macro's arguments.
        QCOMPARE(phrases[0].words, (std::vector<std::u32string>{U"e-mail", U"marketing"}));
        QCOMPARE(phrases[1].words, std::vector<std::u32string>{U"10"});
        QCOMPARE(phrases[2].words, std::vector<std::u32string>{U"000"});
        QCOMPARE(phrases[3].words, (std::vector<std::u32string>{U"free", U"guide"}));
    }

    void countPhrases_data() {
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QList<quint64>>("counts");
        using C = QList<quint64>;
        QTest::newRow("any case") << "SEO"
                                  << "seo Seo SEO sEo" << C{4};
        // Hyphen and apostrophe belong to the word, so "seo-tips" and "seo's" are other words and
        // the first "seo" alone counts.
        QTest::newRow("whole words only") << "seo"
                                          << "seo seos aseo seo-tips seo's" << C{1};
        // Four of the five count. Brackets, full stop, question mark and slashes separate words,
        // but a double quote is part of its word.
        QTest::newRow("separators around a word") << "seo"
                                                  << "(seo) seo. ?seo? \\seo/ \"seo\"" << C{4};
        // Counted are "SEO, tips", "seo:tips" and the pair across the blank lines. The hyphenated
        // form, "seo tipsy" and the lone "seo" at the end are not.
        QTest::newRow("any separators between words")
            << "seo tips"
            << "SEO, tips. seo:tips seo\n\n  tips seo-tips seo tipsy seo" << C{3};
        // Each phrase is counted on its own, so the words of "seo tips" count again for "seo" and
        // for "tips".
        QTest::newRow("overlapping phrases each count") << "seo, seo tips, tips"
                                                        << "seo tips and seo tips" << C{2, 2, 2};
        QTest::newRow("a phrase never overlaps itself") << "buy buy"
                                                        << "buy buy buy" << C{1};
        // The second occurrence may start right where the first one ended, so four words give two.
        QTest::newRow("repeated word") << "very very"
                                       << "very very very very" << C{2};
        QTest::newRow("quoted phrase") << "\"seo tips\""
                                       << "Seo tips" << C{1};
        QTest::newRow("repeated phrase counted once") << "tips, TIPS"
                                                      << "tips" << C{1};
        QTest::newRow("longer than the body") << "best seo tips ever"
                                              << "best seo tips" << C{0};
        QTest::newRow("empty body") << "seo"
                                    << "" << C{0};
        // Without phrases the result is an empty list, not a list with a zero.
        QTest::newRow("no phrases") << " , "
                                    << "seo" << C{};
        QTest::newRow("at both ends") << "end"
                                      << "end middle end" << C{2};
        // Case is ignored but accents are not: "cafe" is another word here, unlike in the article
        // search.
        QTest::newRow("accented letters") << "Café"
                                          << "CAFÉ café cafe" << C{2};
        // A non-breaking space does not separate words, so the first "10 EUR" of the body is one
        // word and does not match the phrase of two.
        QTest::newRow("non-breaking space joins words") << "10 EUR"
                                                        << "10\u00a0EUR 10 EUR" << C{1};
        // Case folding turns the Kelvin sign into an ordinary k. A filter that looked for just "k"
        // and "K" as first letters would miss the word.
        QTest::newRow("Kelvin sign folds to k") << "key"
                                                << "\u212Aey KEY" << C{2};
        // These letters take two 16-bit units each, so folding one unit at a time would not match
        // the capital with its small form. The last word lacks the "x" and doesn't count.
        QTest::newRow("letters beyond the first plane")
            << "\U00010400x"
            << "\U00010428X \U00010400x \U00010400" << C{2};
        QTest::newRow("one-letter phrase") << "a, b"
                                           << "a b ab a. b" << C{2, 2};
        // Thirty-three words make the scan cross a 32-unit block on every word.
        QTest::newRow("long text") << "ab cd" << QString("ab cd ").repeated(33) + "ab" << C{33};
    }
    void countPhrases() {
        QFETCH(QString, keywords);
        QFETCH(QString, body);
        QFETCH(QList<quint64>, counts);
        QCOMPARE(countsOf(keywords, body), counts);
    }

    // Texts of random length built from words and separators that stress the quick filter:
    // prefixes of phrases, the same first letters, units above 255, every alignment.
    void countsMatchRuleEverywhere() {
        // Pieces are put together without anything between them, so "seo" followed by "tips" makes
        // the one word "seotips", and separators occur only where a piece brings one.
        const QStringList pieces = {
            "seo", "SEO",      "tips", "Tips", "seotips", "se", "café",   "CAFÉ",   "é",  "x",
            "key", "\u212Aey", "s",    "t",    "\u4e00",  "ab", "abc",    "a",      " ",  ", ",
            ".",   "\n",       "  ",   "(",    "-",       "'",  "\u00a0", "\u2028", "\t", "?"};
        const QStringList phrases = {"seo tips", "seo", "tips seo", "café",       "x", "key",
                                     "s",        "ab",  "a b",      "\u4e00 seo", "t", "abc x"};
        // The fixed seed makes the same texts come up in each run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        const PhraseMatcher matcher(SplitKeyPhrases(phrases.join(u',')));
        // The reference counts the list as written here, the matcher what the split made of it.
        // Had a phrase been dropped or merged, the two results would no longer match position by
        // position.
        QCOMPARE(matcher.phrases().size(), phrases.size());
        for (int round = 0; round < 3000; ++round) {
            QString text;
            // A length of 0 to 159 units to reach; the last piece may run past it. Zero gives the
            // empty text a turn.
            const int length = int(random.bounded(160));
            while (text.size() < length)
                text += pieces[random.bounded(int(pieces.size()))];
            const std::vector<std::uint64_t> counts = matcher.count(text);
            const QList<quint64> got(counts.begin(), counts.end());
            const QList<quint64> expected = referenceCounts(phrases, text);
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\": %2 instead of %3")
                                     .arg(text)
                                     .arg(joined(got), joined(expected))));
        }
    }

    void findGivesPlaces() {
        // Phrases are addressed by their position in the split, so 1 below stands for "seo tips".
        // The last argument limits how many places are returned.
        const PhraseMatcher matcher(SplitKeyPhrases(u"tips, seo tips"));
        const QString body = QStringLiteral("x SEO,  tips y seo tips seo tips");
        const QList<PhraseMatcher::Occurrence> found = matcher.find(body, 1, 10);
        QCOMPARE(found.size(), 3);
        // An occurrence runs from the start of its first word to the end of its last, including
        // the comma and blanks in between as they stand in the body.
        QCOMPARE(body.mid(found[0].start, found[0].length), "SEO,  tips");
        QCOMPARE(body.mid(found[1].start, found[1].length), "seo tips");
        // The second occurrence covers 15 to 23, and the third starts after the blank at 24.
        QCOMPARE(found[2].start, 24);
        // The limit cuts the list off, and a limit of 0 gives an empty one.
        QCOMPARE(matcher.find(body, 1, 2).size(), 2);
        QVERIFY(matcher.find(body, 1, 0).isEmpty());
        QCOMPARE(matcher.count(u"Tips!")[0], 0u); // '!' belongs to the word
        QCOMPARE(matcher.count(u"Tips.")[0], 1u);
    }

    void densityBands_data() {
        QTest::addColumn<int>("occurrences");
        QTest::addColumn<int>("phraseWords");
        QTest::addColumn<int>("bodyWords");
        // The density column is the share of the body's words that belong to the phrase:
        // occurrences times phrase words, divided by body words, in per cent.
        QTest::addColumn<double>("density");
        QTest::addColumn<int>("band");
        // Under 100 words no band is given however high the density is, but the density itself is
        // still worked out.
        QTest::newRow("99 words not judged")
            << 10 << 1 << 99 << 100.0 * 10 / 99 << int(DensityBand::Unjudged);
        // An empty body must give a density of 0 without dividing by its word count.
        QTest::newRow("no body") << 0 << 1 << 0 << 0.0 << int(DensityBand::Unjudged);
        QTest::newRow("100 words, none") << 0 << 1 << 100 << 0.0 << int(DensityBand::Low);
        QTest::newRow("0.4 %") << 4 << 1 << 1000 << 0.4 << int(DensityBand::Low);
        // The band judges count / words x 100 x (0.7 + phrase words / 3), and a single
        // occurrence is low whatever it weighs.
        QTest::newRow("0.5 % once is low") << 1 << 1 << 200 << 0.5 << int(DensityBand::Low);
        QTest::newRow("just under 0.5 %") << 1 << 1 << 201 << 100.0 / 201 << int(DensityBand::Low);
        QTest::newRow("2.1 %") << 21 << 1 << 1000 << 2.1 << int(DensityBand::Good);
        QTest::newRow("3 % weighs 3.1, high") << 30 << 1 << 1000 << 3.0 << int(DensityBand::High);
        // A one-word phrase has the factor 0.7 + 1/3 = 31/30. 3 of 620 words weigh 300/620 x 31/30
        // = 0.5, and the lower limit itself is good. With one more word, in the next row, the
        // weight falls to 0.499.
        QTest::newRow("weighs 0.5, good") << 3 << 1 << 620 << 300.0 / 620 << int(DensityBand::Good);
        QTest::newRow("weighs under 0.5") << 3 << 1 << 621 << 300.0 / 621 << int(DensityBand::Low);
        // 900/310 x 31/30 is exactly 3, which is still good; 9 of 309 words weigh 3.01 and are
        // high.
        QTest::newRow("weighs 3, good") << 9 << 1 << 310 << 900.0 / 310 << int(DensityBand::Good);
        QTest::newRow("weighs over 3") << 9 << 1 << 309 << 900.0 / 309 << int(DensityBand::High);
        // 1200/310 x 31/30 is exactly 4, which is still high; 12 of 309 words weigh 4.01 and are
        // stuffing.
        QTest::newRow("weighs 4, high") << 12 << 1 << 310 << 1200.0 / 310 << int(DensityBand::High);
        QTest::newRow("weighs over 4")
            << 12 << 1 << 309 << 1200.0 / 309 << int(DensityBand::Stuffing);
        QTest::newRow("3.1 % is high") << 31 << 1 << 1000 << 3.1 << int(DensityBand::High);
        // The density counts both words, 20 x 2 of 1000, or 4 %. The weight counts occurrences: 2
        // x (0.7 + 2/3) = 2.73. A one-word phrase at the same density would be above the good
        // band.
        QTest::newRow("two-word phrase 4 % weighs 2.7")
            << 20 << 2 << 1000 << 4.0 << int(DensityBand::Good);
        QTest::newRow("4.1 % is stuffing") << 41 << 1 << 1000 << 4.1 << int(DensityBand::Stuffing);
        // 9 occurrences in 600 words are 1.5 %, times 0.7 + 3/3 = 1.7, which gives 2.55. The
        // density of 4.5 % alone would suggest a higher band.
        QTest::newRow("three-word phrase 4.5 % weighs 2.6")
            << 9 << 3 << 600 << 4.5 << int(DensityBand::Good);
    }
    void densityBands() {
        QFETCH(int, occurrences);
        QFETCH(int, phraseWords);
        QFETCH(int, bodyWords);
        QFETCH(double, density);
        QFETCH(int, band);
        QVERIFY(std::abs(KeywordDensity(occurrences, phraseWords, bodyWords) - density) < 1e-9);
        QCOMPARE(int(DensityBandOf(occurrences, phraseWords, bodyWords)), band);
    }

    // Occurrences running from one paragraph into the next, counted from paragraphs kept apart.
    void keptCountsAcrossParagraphs_data() {
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QList<quint64>>("counts");
        using C = QList<quint64>;
        QTest::newRow("across a break") << "seo tips"
                                        << "x seo\ntips x" << C{1};
        // The paragraphs in between have no words, so the search for the rest of the phrase has to
        // go on past them.
        QTest::newRow("across empty paragraphs") << "seo tips"
                                                 << "seo\n\n\n TIPS" << C{1};
        // The occurrence takes in the whole second paragraph and ends in the third. Looking at
        // pairs of neighbouring paragraphs would not find it.
        QTest::newRow("over a paragraph of its own") << "tips tips tips"
                                                     << "tips\nTIPS \ntips tips x" << C{1};
        // Five words give two pairs, over paragraphs one and two and over three and four. Where a
        // pair may start depends on the crossings before it, and the fifth word is left over.
        QTest::newRow("pairs along paragraphs") << "tips tips"
                                                << "tips\ntips\ntips\ntips\ntips" << C{2};
        // The pair inside the first paragraph uses up its last word, so that word cannot begin a
        // second pair with the next paragraph.
        QTest::newRow("an occurrence inside keeps one from starting in it")
            << "tips tips"
            << "x tips tips\ntips x" << C{1};
        // The pair across the break takes the first word of the second paragraph. A count of that
        // paragraph by itself would find a pair there which no longer holds.
        QTest::newRow("a crossing keeps one from starting in it") << "tips tips"
                                                                  << "tips\ntips tips" << C{1};
        // "seo tips" occurs once across the break and once within the paragraph, while "tips" is
        // found twice inside it; a crossing of one phrase must not change the count of the other.
        QTest::newRow("one phrase crosses, another stays") << "seo tips, tips"
                                                           << "seo\ntips seo tips" << C{2, 2};
    }
    void keptCountsAcrossParagraphs() {
        QFETCH(QString, keywords);
        QFETCH(QString, body);
        QFETCH(QList<quint64>, counts);
        QPlainTextEdit memo;
        SetMemoText(&memo, body);
        // The counter works on the editor's document, not on a copy of the text, and is given its
        // phrases afterwards.
        DocumentPhraseCount kept(memo.document());
        kept.setPhrases(SplitKeyPhrases(keywords));
        const std::vector<std::uint64_t> got = kept.counts();
        QCOMPARE(QList<quint64>(got.begin(), got.end()), counts);
    }

    // The counts the editor keeps per paragraph, after any mix of typing, pastes, deletions,
    // undo and redo, are the counts of the whole text; the pieces make phrases run across
    // paragraph breaks, repeat themselves ("tips tips") and end in paragraphs of their own.
    // The readability figures kept per paragraph are those of the whole text too.
    void keptCountsFollowEdits_data() {
        QTest::addColumn<int>("lines");
        QTest::newRow("a block per line") << 12;
        QTest::newRow("lines grouped into blocks") << 4200;
    }
    void keptCountsFollowEdits() {
        QFETCH(int, lines);
        // Some pieces carry a line break and some start or end in the middle of a word, so an edit
        // can split, join or complete words at paragraph ends.
        const QStringList pieces = {"tips",   " tips",  "tips\n",      "seo ",       "\n",
                                    "\n\n",   "a",      " b",          "c\n",        ". ",
                                    "B",      "search", "engine\n",    " x ",        "TIPS ",
                                    "\u2028", "é",      "tips tips\n", "tips tips x"};
        // Not constant, because the list is exchanged partway through. It has to stay free of
        // repeats, so that its order is that of the counts.
        QStringList keywords = {"tips tips",     "seo tips", "a b c",         "tips",
                                "search engine", "b",        "tips tips tips"};
        // The seed is part of the failure messages, which makes a failing sequence of edits
        // repeatable.
        const quint32 seed = testSeed();
        QRandomGenerator random(seed);
        QString start;
        // A break is added after every third piece, beginning with the first, besides those that
        // the pieces bring along.
        for (int i = 0; i < lines; ++i)
            start += pieces[random.bounded(int(pieces.size()))] + (i % 3 ? "" : "\n");
        QPlainTextEdit memo;
        SetMemoText(&memo, start);
        DocumentPhraseCount kept(memo.document());
        kept.setPhrases(SplitKeyPhrases(keywords.join(u',')));
        // Attached to the same document as the phrase counter, so both follow the same edits and
        // are compared at the same steps.
        DocumentFacts facts(memo.document());
        for (int step = 0; step < 1500; ++step) {
            randomMemoEdit(&memo, random, pieces, 12);
            // New phrases arrive in the middle of the edits. Counts already kept for the old ones
            // must not survive the change.
            if (step == 700) {
                keywords = QStringList{"b c", "tips seo tips", "engine", "x a"};
                kept.setPhrases(SplitKeyPhrases(keywords.join(u',')));
            }
            // Several edits may come between two looks, as between two pauses in typing.
            if (random.bounded(3) != 0)
                continue;
            // The whole text is read afresh from the editor and gives the expected values, which
            // therefore don't depend on anything kept between edits.
            const QString text = MemoText(&memo);
            const std::vector<std::uint64_t> counts = kept.counts();
            const QList<quint64> got(counts.begin(), counts.end());
            const QList<quint64> expected = referenceCounts(keywords, text);
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3 instead of %4 in \"%5\"")
                                     .arg(seed)
                                     .arg(step)
                                     .arg(joined(got), joined(expected))
                                     .arg(text.size() < 400 ? text : text.left(400) + "...")));
            QCOMPARE(kept.firstParagraph(), FirstParagraph(text).toString());
            // What was put together from the paragraphs is compared with one measurement of the
            // full text.
            const QString measured = figuresText(facts.text());
            const QString whole = figuresText(MeasureText(text));
            if (measured != whole)
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3 instead of %4")
                                     .arg(seed)
                                     .arg(step)
                                     .arg(measured, whole)));
        }
        // The pieces are meant to leave several paragraphs; with a single one at the end nothing
        // would cross a break.
        QVERIFY(memo.document()->blockCount() > 1);
    }

    void reportOfAnArticle() {
        // 120 words: the opening line, then filler; "seo tips" 3 times, "link building" once.
        QString body = QStringLiteral("\n  \nOur SEO tips start here.\n");
        body += QStringLiteral("word ").repeated(108);
        body += QStringLiteral("\nMore seo tips, seo tips, link building.");
        // The last line has seven words, so the total is 120. That is over the 100 words below
        // which no band is given.
        QCOMPARE(CountWords(body), 5u + 108 + 7);
        const PhraseMatcher matcher(SplitKeyPhrases(u"seo tips, link building, absent"));
        // The title is passed separately from the body, and the reports come back in the order of
        // the phrases.
        const QList<PhraseReport> report =
            ReportKeywords(matcher, u"Ten SEO Tips for 2024", body, CountWords(body));
        QCOMPARE(report.size(), 3);
        QCOMPARE(report[0].phrase, "seo tips");
        QCOMPARE(report[0].occurrences, 3u);
        // 3 occurrences of 2 words are 6 of 120 words.
        QVERIFY(near(report[0].density, 100.0 * 3 * 2 / 120)); // 5.0 %
        QCOMPARE(report[0].band, DensityBand::High);           // weighs 5.0 / 2 x 1.37 = 3.4
        QVERIFY(report[0].inTitle);
        QVERIFY(report[0].inFirstParagraph);
        QCOMPARE(report[1].occurrences, 1u);
        QCOMPARE(report[1].band, DensityBand::Low); // 2 of 120 words, 1.7 %, but once
        // The title lacks "link building", and its one occurrence is in the last line, so both
        // flags are off.
        QVERIFY(!report[1].inTitle);
        QVERIFY(!report[1].inFirstParagraph);
        // A phrase that does not occur still gets its report, with 0 and the low band.
        QCOMPARE(report[2].occurrences, 0u);
        QCOMPARE(report[2].band, DensityBand::Low);
        // The empty line and the line of blanks before it are passed over, since the first
        // paragraph is the first one with a word in it. A text without any word has none.
        QCOMPARE(FirstParagraph(body), u"Our SEO tips start here.");
        QCOMPARE(FirstParagraph(u" . \n"), QStringView());
    }

    // The editor's figures come from the document and the fields' texts alone, no widget
    // involved, and follow a change once the pause after it is over.
    void figuresFollowTheDocument() {
        QTextDocument document;
        // As in the memo: a document reports its changes only once it has a layout.
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
        const DocumentWordCount words(&document);
        // Takes the word count by pointer, so that object must outlive this one; being declared
        // after it, this one is destroyed first.
        StatisticsFigures figures(&document, &words);
        // Without a pause the figures are due as soon as the event loop runs, which keeps the test
        // quick. They still don't arrive within the call that changes something.
        figures.setQuietTime(std::chrono::milliseconds(0));
        const QSignalSpy changed(&figures, &StatisticsFigures::changed);
        QVERIFY(!figures.isPending());
        figures.setTitle("Cat Tips");
        figures.setKeywords("cat; tips, absent");
        figures.setLanguage("en_US");
        // Three settings in a row are answered by one signal, as the count of 1 below shows. The
        // figures are worked out once after the last of them.
        QVERIFY(figures.isPending());
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(figures.phrases().size(), 3);
        // The body is still empty, but the phrases of the keywords field are already listed with 0
        // occurrences.
        QCOMPARE(figures.phrases()[0].occurrences, 0u);

        document.setPlainText("Intro.\nThe cat sat. The CAT ran to the tips.");
        QVERIFY(figures.isPending());
        QTRY_COMPARE(changed.size(), 2);
        // "Intro" and the nine words of the second line.
        QCOMPARE(figures.words(), 10u);
        QCOMPARE(figures.text().sentences, 3u);
        QVERIFY(figures.isEnglish());
        const QList<PhraseReport> &phrases = figures.phrases();
        QCOMPARE(phrases[0].phrase, "cat");
        QCOMPARE(phrases[0].occurrences, 2u);
        // 2 of 10 words are 20 %. The figure is given even though the body is too short for a
        // band.
        QVERIFY(near(phrases[0].density, 20));
        QVERIFY(phrases[0].inTitle);
        QVERIFY(!phrases[0].inFirstParagraph); // "Intro." is the first paragraph
        QCOMPARE(phrases[1].occurrences, 1u);
        QVERIFY(phrases[1].inTitle);
        QCOMPARE(phrases[2].occurrences, 0u);
        QVERIFY(!phrases[2].inTitle);

        const QString text = MemoText(&document);
        // Looks the phrase up by its text rather than by its position, and finds it in any case.
        // "dog" is not among the keywords and yields nothing.
        const QList<PhraseMatcher::Occurrence> cats = figures.find("cat", text, 10);
        QCOMPARE(cats.size(), 2);
        QCOMPARE(text.mid(cats[1].start, cats[1].length), "CAT");
        QVERIFY(figures.find("dog", text, 10).isEmpty());

        // Setting what is already there changes nothing.
        figures.setTitle("Cat Tips");
        // The title is the same as before, so no new calculation may be due.
        QVERIFY(!figures.isPending());
        // The language alone changes here, and that is enough for new figures, since they say
        // whether the text is English.
        figures.setLanguage("de_DE");
        QVERIFY(figures.isPending());
        QTRY_COMPARE(changed.size(), 3);
        QVERIFY(!figures.isEnglish());
    }

    // A field of thousands of phrases, each repeated, is counted for its first hundred distinct
    // ones only, and the keyword table says so under its rows; at a hundred it says nothing.
    void keywordTableCountsTheFirstPhrases_data() {
        QTest::addColumn<int>("distinct");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("leftOut");
        // 5000 distinct phrases, each given twice, make a field of 10,000. The limit of 100
        // applies to the distinct ones.
        QTest::newRow("thousands") << 5000 << 100 << true;
        QTest::newRow("one more") << 101 << 100 << true;
        QTest::newRow("as many as counted") << 100 << 100 << false;
        QTest::newRow("a few") << 3 << 3 << false;
    }
    void keywordTableCountsTheFirstPhrases() {
        QFETCH(int, distinct);
        QFETCH(int, rows);
        QFETCH(bool, leftOut);
        // Parent of the widgets below, which it deletes along with itself; they are therefore
        // created with new and not deleted here.
        QWidget editor;
        auto *body = new MemoEdit(&editor);
        body->setPlainText(QStringLiteral("w1 w2 w2 w3"));
        auto *title = new QLineEdit(&editor);
        auto *keywords = new QLineEdit(&editor);
        // A line edit holds 32767 characters unless told otherwise. The field of 5000 pairs is
        // longer and would be cut off.
        keywords->setMaxLength(std::numeric_limits<int>::max());
        auto *statusBar = new QStatusBar(&editor);
        const DocumentWordCount words(body->document());
        auto *statistics = new EditorStatistics(body, title, keywords, &words, statusBar, &editor);
        QStringList phrases;
        // Each phrase is followed at once by its repeat in a capital letter. If repeats used up
        // places, row 100 would be reached at half the number.
        for (int i = 0; i < distinct; ++i)
            phrases << QStringLiteral("w%1").arg(i) << QStringLiteral("W%1").arg(i);
        keywords->setText(phrases.join(u','));
        statistics->update();
        statistics->showTable(); // the window's tables follow the figures while it is open

        const QList<PhraseReport> &reports = statistics->figures()->phrases();
        QCOMPARE(reports.size(), rows);
        // The phrases are numbered from 0, so the last of 100 rows is "w99".
        QCOMPARE(reports.back().phrase, QStringLiteral("w%1").arg(rows - 1));
        QCOMPARE(reports[2].occurrences, 2u); // "w2" and its repeat "W2" counted once
        QCOMPARE(statistics->figures()->morePhrases(), leftOut);
        const auto *table = child<QTableWidget>(*statistics->table(), "KeywordTable");
        QCOMPARE(table->rowCount(), rows);
        const auto *note = child<QLabel>(*statistics->table(), "PhrasesLeftOut");
        // Asks whether the note would be visible within the table window, so the answer does not
        // depend on what the screen shows.
        QCOMPARE(note->isVisibleTo(statistics->table()), leftOut);
        QCOMPARE(note->text(), "Only the first 100 phrases are counted.");
    }

    void sentences_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("sentences");
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("no full stop at the end") << "one two" << 2 << 1;
        QTest::newRow("two sentences") << "One. Two!" << 2 << 2;
        // The point separates words, so "3.5" counts as two and the text has five. It is not
        // followed by a blank, though, and ends no sentence.
        QTest::newRow("decimal point") << "It grew 3.5 percent." << 5 << 1;
        QTest::newRow("address") << "Visit www.example.com today." << 5 << 1;
        // "?!" leaves the word "!", which opens no sentence.
        // An ellipsis inside a line ends no sentence.
        QTest::newRow("runs of marks") << "Really?! Yes... Sure" << 4 << 2;
        // The quote after the full stop stands by itself and counts as a word, which makes six.
        // The full stop ends the sentence in spite of the quote between it and the blank.
        QTest::newRow("closing quote") << "He said \"stop.\" Then left" << 6 << 2;
        // A line break ends a sentence even without a full stop, so a heading does not run into
        // the text below it.
        QTest::newRow("heading line") << "Ten Tips\nThe first tip is short." << 7 << 2;
        QTest::newRow("blank lines end nothing") << "One.\n\n\nTwo" << 2 << 2;
        QTest::newRow("ellipsis") << "Wait\u2026 now" << 2 << 1;
        // The one word is "!", as the question mark before it separates. It has no letter or digit
        // to open a sentence, so there are no sentences at all.
        QTest::newRow("marks without words") << "... ?! \n." << 1 << 0;
    }
    void sentences() {
        QFETCH(QString, text);
        QFETCH(int, words);
        QFETCH(int, sentences);
        const TextFigures f = MeasureText(text);
        QCOMPARE(f.words, std::uint64_t(words));
        // The figures must count words as the word counter does, since the program uses both.
        QCOMPARE(f.words, CountWords(text));
        QCOMPARE(f.sentences, std::uint64_t(sentences));
    }

    void syllables_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("syllables");
        // The pairs cover endings whose "e" is silent or sounded: "makes" and "used" have one
        // syllable, "boxes" and "wanted" two. A number such as "2024" counts as one, and accents
        // and capitals make no difference.
        const std::pair<const char *, int> words[] = {
            {"the", 1},       {"cat", 1},   {"happy", 2},   {"you", 1},       {"table", 2},
            {"code", 1},      {"free", 1},  {"article", 3}, {"used", 1},      {"wanted", 2},
            {"makes", 1},     {"boxes", 2}, {"matches", 2}, {"marketing", 3}, {"ecommerce", 3},
            {"follow-up", 3}, {"don't", 1}, {"2024", 1},    {"Café", 2},      {"READERS", 2}};
        for (const auto &[word, count] : words)
            QTest::newRow(word) << QString::fromUtf8(word) << count;
    }
    void syllables() {
        QFETCH(QString, word);
        QFETCH(int, syllables);
        QCOMPARE(EnglishSyllables(word), syllables);
    }

    // Scores against arithmetic done by hand.
    void scoresByHand() {
        // "The cat sat on the mat. It was happy!"
        // words 9 (happy! is one word), sentences 2, letters 3+3+3+2+3+3+2+3+5 = 27,
        // long words 0, syllables 8 x 1 + happy 2 = 10.
        // LIX = 9/2 + 100*0/9 = 4.5
        // Coleman-Liau: L = 27/9*100 = 300, S = 2/9*100 = 22.2222;
        //   0.0588*300 - 0.296*22.2222 - 15.8 = 17.64 - 6.57778 - 15.8 = -4.73778
        // Flesch: 206.835 - 1.015*4.5 - 84.6*10/9 = 206.835 - 4.5675 - 94.0 = 108.2675
        TextFigures f = MeasureText(u"The cat sat on the mat. It was happy!");
        QCOMPARE(f.words, 9u);
        QCOMPARE(f.sentences, 2u);
        QCOMPARE(f.letters, 27u);
        QCOMPARE(f.longWords, 0u);
        QCOMPARE(f.syllables, 10u);
        QVERIFY(near(Lix(f), 4.5));
        // The expected value is rounded to six places, so the tolerance is wider here than for the
        // scores that come out even.
        QVERIFY(std::abs(ColemanLiau(f) - -4.737778) < 1e-5);
        QVERIFY(near(FleschReadingEase(f), 108.2675));
        QVERIFY(near(AverageSentenceLength(f), 4.5));

        // "Marketing articles attract visitors.\nReaders remember helpful examples"
        // words 8, sentences 2 (the line break ends the first, the text the second),
        // letters 9+8+7+8+7+8+7+8 = 62, long words (more than six letters): all 8.
        // syllables: mar-ket-ing 3, ar-ti-cles 3 (a,i,e: -es after l is silent), at-tract 2,
        //   vi-si-tors 3, rea-ders 2, re-mem-ber 3, help-ful 2, ex-am-ples 3 (-es after l) = 21
        // LIX = 8/2 + 100*8/8 = 104
        // Coleman-Liau: L = 775, S = 25; 0.0588*775 - 0.296*25 - 15.8 = 45.57 - 7.4 - 15.8 = 22.37
        // Flesch: 206.835 - 1.015*4 - 84.6*21/8 = 206.835 - 4.06 - 222.075 = -19.3
        f = MeasureText(u"Marketing articles attract visitors.\nReaders remember helpful examples");
        QCOMPARE(f.words, 8u);
        QCOMPARE(f.sentences, 2u);
        QCOMPARE(f.letters, 62u);
        QCOMPARE(f.longWords, 8u);
        QCOMPARE(f.syllables, 21u);
        // Every word is long, so the second part of the formula is at its highest, 100.
        QVERIFY(near(Lix(f), 104));
        QVERIFY(std::abs(ColemanLiau(f) - 22.37) < 1e-9);
        // The score is not held at 0: long words in quantity take it below.
        QVERIFY(std::abs(FleschReadingEase(f) - -19.3) < 1e-9);

        // No words, or words of marks alone ("?!"), which open no sentence: nothing to score.
        for (const QStringView text : {u" ... ", u"... ?! \n.", u"-- ** ?!"}) {
            // The second text has a word, "!", but no sentence, so checking for words alone would
            // not be enough before dividing by the number of sentences.
            const TextFigures none = MeasureText(text);
            QCOMPARE(none.sentences, 0u);
            QCOMPARE(Lix(none), 0.0);
            QCOMPARE(ColemanLiau(none), 0.0);
            QCOMPARE(FleschReadingEase(none), 0.0);
            QCOMPARE(AverageSentenceLength(none), 0.0);
        }
    }

    void readingTime_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("seconds");
        QTest::newRow("none") << 0 << 0;
        // The rate is 238 words a minute, so 119 words take 30 seconds.
        QTest::newRow("a minute") << 238 << 60;
        QTest::newRow("two minutes") << 476 << 120;
        QTest::newRow("half a minute") << 119 << 30;
        // The result is a whole number of seconds, here 252 for 252.1.
        QTest::newRow("rounded") << 1000 << 252; // 60000/238 = 252.1
    }
    void readingTime() {
        QFETCH(int, words);
        QFETCH(int, seconds);
        QCOMPARE(ReadingSeconds(words), std::uint64_t(seconds));
    }
};

// Supplies main with the application object that the widgets in these tests need. No separate main
// is written, as this program has no second role.
QTEST_MAIN(TestKeywords)
#include "tst_keywords.moc"
