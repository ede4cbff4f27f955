// SPDX-License-Identifier: GPL-3.0-or-later
#include "Checklist.h"

#include "KeywordReport.h"
#include "LanguageData.h"
#include "PhraseMatcher.h"
#include "SentenceScan.h"
#include "WordCounter.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The thresholds of the checks.
constexpr std::uint64_t kTooLittleText = 50;      // characters
// A sentence counts as long only above this number, so one of exactly 20 words is not long.
// SumUp's counts and highlightsOf both rest on this constant, which keeps the marked sentences in
// step with the figure shown.
constexpr std::uint32_t kLongSentence = 20;       // words
// The longest paragraph alone sets the light: 150 words is still green, 151 to 200 is orange and
// 201 is red. The advice texts spell out 150 themselves, so they have to change together with this
// value.
constexpr std::uint64_t kLongParagraph = 150;     // words, orange above
constexpr std::uint64_t kVeryLongParagraph = 200; // red above
// The limits count the words of the paragraphs under a subheading, without the subheading's own
// words. 300 is green, 350 is still orange and 351 is red.
constexpr std::uint64_t kLongSection = 300;       // words, orange above
constexpr std::uint64_t kVeryLongSection = 350;   // red above
// A run of this length is already too long: two sentences opening alike are fine, three turn the
// row red.
constexpr std::uint32_t kSameOpeningRun = 3;      // sentences in a row
// Below this many words the transition row stays grey, because a share of so few sentences would
// say little.
constexpr std::uint64_t kWordsForTransitions = 200;
constexpr std::uint64_t kGoodTextLength = 300; // words
constexpr std::uint64_t kShortTextLength = 250;
// The title limits count code points after trimming, and both ends are good: 40 and 60 are green,
// 39 is orange, 61 is red.
constexpr std::uint64_t kShortTitle = 40; // characters
constexpr std::uint64_t kLongTitle = 60;

QString Number(std::uint64_t n) {
    return QLocale().toString(qulonglong(n));
}

// This rounds for display alone. The lights are judged on the unrounded value, so a Flesch score
// of 60.04 reads 60.0 and is still green, since it is above 60.
QString Decimal(double value) {
    return QLocale().toString(value, 'f', 1);
}

// Returns the level from 1 to 6 of a line such as "## Tea" (2), or 0 when the line is no heading.
// The signs must start the line and a blank or tab must follow them, so "#tea" and "####### tea"
// both give 0.
int HeadingLevel(QStringView line) {
    int level = 0;
    while (level < line.size() && line[level] == u'#')
        ++level;
    // The size test has to come before the next line reads line[level]: for a line of "##" alone,
    // level is 2 and there is no character at that index.
    if (level < 1 || level > 6 || level >= line.size())
        return 0;
    return line[level] == u' ' || line[level] == u'\t' ? level : 0;
}

// Counts a surrogate pair once by leaving out its second half, so an emoji stored in two UTF-16
// units adds 1. Combining marks still count on their own.
std::uint64_t CodePoints(QStringView s) {
    std::uint64_t n = 0;
    for (const QChar c : s)
        n += !c.isLowSurrogate();
    return n;
}

// What factsOf works out for each word before it looks at the sentences.
struct WordFacts {
    // Stays -1 for a word the language does not list, for a word that is empty once normalized,
    // and for all words when there is no language. It must be tested before it is passed to
    // LanguageData::entry.
    std::int32_t id = -1;
    // Bit b is set when the word equals keyphraseWords[b] of the context. Combining these masks
    // with OR over a sentence or a line tells which keyphrase words occur there.
    std::uint64_t keyphrase = 0;
    bool empty = true; // no letter or digit: a dash, a bullet
    bool auxiliary = false;
    bool marker = false; // "se"
};

// Whether the word's first letter is a capital.
bool StartsUpper(QStringView line, const ScannedWord &w) {
    // Leading signs such as an opening quotation mark are skipped, so the first real letter
    // decides. A word without letters, such as a number, gives false.
    for (qsizetype i = w.start; i < w.end; ++i) {
        if (line[i].isLetter())
            return line[i].isUpper();
    }
    return false;
}

// The passive rule's tests of a word, made only for the words it reaches: those after an
// auxiliary or a marker, which most sentences lack.
class PassiveTests {
public:
    // The object keeps references and a view of the line, so it must not outlive the line, the
    // scan or the word facts it was made from. factsOf makes a new one for each line that needs
    // it.
    PassiveTests(QStringView line, const ScannedLine &scanned, const std::vector<WordFacts> &words,
                 const LanguageData &language)
        : m_line(line), m_scanned(scanned), m_words(words), m_language(language) {}

    // In a language whose participles are written in lower case, a capitalized word is turned down
    // even if it is listed. The cheap-looking lookup comes first, so the line's letters are read
    // only for a word that passed it.
    bool participle(std::uint32_t k) {
        return m_language.isParticiple(folded(k), m_words[k].id) &&
               !(m_language.participleInLowerCase() && StartsUpper(m_line, m_scanned.words[k]));
    }
    bool between(std::uint32_t k) { return m_language.isBetweenWord(folded(k), m_words[k].id); }
    bool markedVerb(std::uint32_t k) {
        return m_language.isMarkedPassiveVerb(folded(k), m_words[k].id);
    }

private:
    // Normalizes the word again, because WordFacts keeps its id but not its text. The returned
    // reference points to one shared buffer and holds only until the next call, so two folded
    // words cannot be compared through it.
    const std::u32string &folded(std::uint32_t k) {
        const ScannedWord &w = m_scanned.words[k];
        NormalizeWord(m_line.mid(w.start, w.end - w.start), m_word);
        return m_word;
    }

    QStringView m_line;
    const ScannedLine &m_scanned;
    const std::vector<WordFacts> &m_words;
    const LanguageData &m_language;
    std::u32string m_word;
};

// Looks for two patterns in one sentence: a marker directly followed by a marked verb, or an
// auxiliary with a participle in the same clause. The first match settles it. clauseBefore on a
// word means that a clause border lies between it and the word before, and no search crosses one.
bool IsPassive(const ScannedLine &scanned, const std::vector<WordFacts> &words,
               const ScannedSentence &s, const LanguageData &language, PassiveTests &tests) {
    const std::uint32_t end = s.firstWord + s.words;
    const bool anywhere = language.participleAnywhereInClause();
    for (std::uint32_t k = s.firstWord; k < end; ++k) {
        // The bound k + 1 < end must be tested first, since the marker may be the sentence's last
        // word. Nothing may stand between marker and verb, not even a dash, which would be an
        // empty word.
        if (words[k].marker && k + 1 < end && !scanned.words[k + 1].clauseBefore &&
            !words[k + 1].empty && tests.markedVerb(k + 1))
            return true;
        if (!words[k].auxiliary)
            continue;
        // Where the participle may stand anywhere in the clause, it may come first too.
        for (std::uint32_t m = k; anywhere && m > s.firstWord && !scanned.words[m].clauseBefore;) {
            // Here m is lowered before the word is read. The loop has just checked that no clause
            // border lies before the old m, so the step to the word in front stays within the
            // clause. Empty words are stepped over in this direction.
            if (!words[--m].empty && tests.participle(m))
                return true;
        }
        // Forward, the search ends at the sentence's end, at a clause border or at an empty word,
        // whichever comes first.
        for (std::uint32_t m = k + 1; m < end && !scanned.words[m].clauseBefore && !words[m].empty;
             ++m) {
            if (tests.participle(m))
                return true;
            // Without the free word order, only further auxiliaries and the language's between
            // words may separate auxiliary and participle. In "was quickly written" the search
            // reaches "written" only if "quickly" is such a word. Any other word ends this search,
            // and the outer loop goes on to the next auxiliary.
            if (!anywhere && !words[m].auxiliary && !tests.between(m))
                break;
        }
    }
    return false;
}

// Tries, at each word of the sentence, the phrases listed in that word's language entry, and stops
// at the first that fits completely. opening is the index of the first word that is not empty, as
// factsOf found it.
bool HoldsTransition(const ScannedLine &scanned, const std::vector<WordFacts> &words,
                     const ScannedSentence &s, std::uint32_t opening,
                     const LanguageData &language) {
    const std::uint32_t end = s.firstWord + s.words;
    for (std::uint32_t k = s.firstWord; k < end; ++k) {
        // A word the language does not list has no entry to read, and so cannot begin a phrase.
        if (words[k].id < 0)
            continue;
        for (const std::uint32_t t : language.entry(words[k].id).transitions) {
            const LanguageData::Transition &phrase = language.transition(t);
            // Some phrases link sentences only at the head of a clause. They count at the
            // sentence's opening word or right after a clause border, and are passed over
            // elsewhere.
            if (phrase.clauseStart && k != opening && !scanned.words[k].clauseBefore)
                continue;
            const std::size_t n = phrase.words.size();
            // The phrase must end within this sentence: with end at 10, a phrase of three words
            // can begin at 7 but not at 8. This also keeps words[k + j] below within range.
            if (k + n > end)
                continue;
            bool same = true;
            // The comparison starts at the second word, because the phrase was reached through the
            // entry of its first. A clause border inside the phrase breaks the match even when all
            // the ids agree.
            for (std::size_t j = 1; j < n && same; ++j)
                same = words[k + j].id == phrase.words[j] && !scanned.words[k + j].clauseBefore;
            if (same)
                return true;
        }
    }
    return false;
}

// Stands in when a caller passes no context, so that SumUp and Judge need no null test for it. The
// static object lives as long as the program, which makes the returned reference safe to keep.
const CheckContext &NoContext() {
    static const CheckContext none;
    return none;
}

} // namespace

// The names are fixed identifiers and are not translated. They are indexed by the enum's value, so
// a new check needs its name at the same position here. With a name too few, the array's last
// entry would be a null pointer.
const char *CheckIdName(CheckId id) {
    static const char *const names[kCheckCount] = {"subheading-distribution",
                                                   "paragraph-length",
                                                   "sentence-length",
                                                   "consecutive-sentences",
                                                   "passive-voice",
                                                   "transition-words",
                                                   "flesch-reading-ease",
                                                   "text-presence",
                                                   "keyphrase-length",
                                                   "keyphrase-density",
                                                   "keyphrase-in-introduction",
                                                   "keyphrase-in-title",
                                                   "title-length",
                                                   "text-length",
                                                   "keyphrase-in-subheadings",
                                                   "similar-articles",
                                                   "keyphrase-used-before"};
    return names[int(id)];
}

// This rests on the order of the enum: the readability checks come first and TextPresence is the
// last of them. A new readability check must be placed before it, or it will be grouped with the
// SEO ones.
CheckGroup GroupOf(CheckId id) {
    return int(id) <= int(CheckId::TextPresence) ? CheckGroup::Readability : CheckGroup::Seo;
}

// Gives an untranslated identifier, while LightWord gives the word for display. A value that is
// none of the enum's also ends up as "grey".
const char *LightName(Light light) {
    switch (light) {
    case Light::Green:
        return "green";
    case Light::Orange:
        return "orange";
    case Light::Red:
        return "red";
    case Light::Grey:
        break;
    }
    return "grey";
}

// Each title stands as a literal in its own translate call, because Qt's lupdate collects the
// strings by reading the source. A title passed through a variable or table would not be found
// that way.
QString CheckTitle(CheckId id) {
    switch (id) {
    case CheckId::SubheadingDistribution:
        return QCoreApplication::translate("Checklist", "Subheading distribution");
    case CheckId::ParagraphLength:
        return QCoreApplication::translate("Checklist", "Paragraph length");
    case CheckId::SentenceLength:
        return QCoreApplication::translate("Checklist", "Sentence length");
    case CheckId::ConsecutiveSentences:
        return QCoreApplication::translate("Checklist", "Consecutive sentences");
    case CheckId::PassiveVoice:
        return QCoreApplication::translate("Checklist", "Passive voice");
    case CheckId::TransitionWords:
        return QCoreApplication::translate("Checklist", "Transition words");
    case CheckId::FleschReadingEase:
        return QCoreApplication::translate("Checklist", "Flesch Reading Ease");
    case CheckId::TextPresence:
        //: A checklist row: whether the text is long enough to be checked at all
        return QCoreApplication::translate("Checklist", "Enough text");
    case CheckId::KeyphraseLength:
        return QCoreApplication::translate("Checklist", "Keyphrase length");
    case CheckId::KeyphraseDensity:
        return QCoreApplication::translate("Checklist", "Keyphrase density");
    case CheckId::KeyphraseInIntroduction:
        return QCoreApplication::translate("Checklist", "Keyphrase in introduction");
    case CheckId::KeyphraseInTitle:
        return QCoreApplication::translate("Checklist", "Keyphrase in title");
    case CheckId::TitleLength:
        return QCoreApplication::translate("Checklist", "Title length");
    case CheckId::TextLength:
        return QCoreApplication::translate("Checklist", "Text length");
    case CheckId::KeyphraseInSubheadings:
        return QCoreApplication::translate("Checklist", "Keyphrase in subheadings");
    case CheckId::SimilarArticles:
        return QCoreApplication::translate("Checklist", "Similar articles");
    case CheckId::KeyphraseUsedBefore:
        return QCoreApplication::translate("Checklist", "Keyphrase used before");
    }
    // Reached only for a value outside the cases above. With no default label, a compiler can warn
    // when a new CheckId has no title.
    return QString();
}

QString LightWord(Light light) {
    switch (light) {
    case Light::Green:
        //: A checklist row's light as a word: nothing to change
        return QCoreApplication::translate("Checklist", "Good");
    case Light::Orange:
        //: A checklist row's light as a word: worth changing
        return QCoreApplication::translate("Checklist", "Improve");
    case Light::Red:
        //: A checklist row's light as a word: needs changing
        return QCoreApplication::translate("Checklist", "Problem");
    case Light::Grey:
        break;
    }
    //: A checklist row's light as a word: the check does not apply to this text
    return QCoreApplication::translate("Checklist", "Not checked");
}

// Gives the mask with one bit for each keyphrase word: three words give binary 111, which is 7.
// Without words it is 0, and a test such as (mask & all) == all would then hold for any text, so
// callers have to rule out 0 first.
std::uint64_t CheckContext::allKeyphraseWords() const {
    const std::size_t n = std::min<std::size_t>(keyphraseWords.size(), 64);
    // 64 words need their own case, since shifting a 64-bit value by 64 is undefined in C++.
    return n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
}

// Gives nothing when there is no language, when the language has no Flesch adaptation or when
// there are no sentences to average over. Judge tests the same three conditions before it
// dereferences the result, so a new condition here must be added there too.
std::optional<double> FleschOf(const CheckContext &ctx, const TextFigures &figures) {
    if (!ctx.language || !ctx.language->hasFlesch() || figures.sentences == 0)
        return std::nullopt;
    return AdaptedFlesch(ctx.language->fleschAdaptation(), figures.words, figures.sentences,
                         figures.syllables);
}

// Prepares what factsOf needs for each line: the language's data and the content words of the
// first keyphrase. If the language lists "the" and "of" as function words, "the taste of tea"
// leaves "taste" and "tea", and the full mask is 3.
CheckContext MakeCheckContext(QStringView language, QStringView keywords) {
    CheckContext ctx;
    ctx.language = LanguageData::For(language);
    const FirstKeyPhrases focus = SplitFirstKeyPhrases(keywords, 1);
    // Without a keyphrase the word list stays empty, and allKeyphraseWords gives 0, which the
    // checks read as no keyphrase.
    if (focus.phrases.isEmpty())
        return ctx;
    std::vector<std::u32string> all;
    std::u32string word;
    for (const std::u32string &w : focus.phrases.front().words) {
        // The words get the same normalization as the text's words in factsOf and the title's in
        // NormalizedWords. Those places compare with ==, so a different folding here would make
        // matches fail.
        NormalizeWord(QString::fromStdU32String(w), word);
        if (word.empty())
            continue;
        all.push_back(word);
        // Without language data each word gets -1 and is therefore kept as a content word.
        const std::int32_t id = ctx.language ? ctx.language->idOf(word) : -1;
        if (id < 0 || !(ctx.language->entry(id).flags & LanguageData::FunctionWord))
            ctx.keyphraseWords.push_back(word);
    }
    // A phrase of function words alone is looked for whole.
    if (ctx.keyphraseWords.empty())
        ctx.keyphraseWords = std::move(all);
    // The masks are 64 bits wide, one bit for each word, so words beyond the 64th cannot be
    // tracked and are dropped.
    if (ctx.keyphraseWords.size() > 64)
        ctx.keyphraseWords.resize(64);
    return ctx;
}

// Works out all the checks need from one line, using nothing from its neighbours; what spans
// lines, such as sections and runs of openings, is joined later by SumUp. The masks in the result
// refer to the order of ctx.keyphraseWords, so the facts are valid only together with that
// context.
ParagraphFacts factsOf(QStringView line, const CheckContext &ctx) {
    // factsOfBody splits at the line feed, so a line that ended in CR LF still carries its
    // carriage return. It is dropped before length and characters are taken, and so is not counted
    // or marked.
    if (!line.isEmpty() && line.back() == u'\r')
        line.chop(1);
    ParagraphFacts f;
    // Length is in UTF-16 units, because highlights address the line by them. The next value
    // counts code points, which is what the minimum of 50 characters is measured in.
    f.length = line.size();
    f.characters = CodePoints(line);
    // The buffers are kept between calls, so that a long text does not allocate anew for each
    // line. Being thread_local, they are not shared when several threads work out facts at once.
    thread_local ScannedLine scanned;
    ScanLine(line, ctx.language, scanned);
    AddFigures(f.figures, scanned);
    f.words = scanned.words.size();
    // A line without words ends here, before its heading signs are looked at. SumUp passes over
    // such a line, so it neither ends a section nor breaks a run of openings.
    if (f.words == 0)
        return f;
    f.heading = HeadingLevel(line);

    const LanguageData *language = ctx.language;
    const bool passiveRule = language && language->hasPassive();
    thread_local std::vector<WordFacts> words;
    // Resets the entries that the previous line left in the reused vector. Otherwise the keyphrase
    // bits, which are added with OR below, would carry over.
    words.assign(scanned.words.size(), WordFacts());
    thread_local std::u32string word;
    for (std::size_t k = 0; k < scanned.words.size(); ++k) {
        const ScannedWord &w = scanned.words[k];
        NormalizeWord(line.mid(w.start, w.end - w.start), word);
        WordFacts &facts = words[k];
        // A word that normalizes to nothing keeps the defaults: no id, no keyphrase bit and no
        // role in the passive rule.
        facts.empty = word.empty();
        if (facts.empty)
            continue;
        if (language) {
            facts.id = language->idOf(word);
            if (passiveRule) {
                facts.auxiliary =
                    facts.id >= 0 && language->entry(facts.id).flags & LanguageData::Auxiliary;
                facts.marker =
                    facts.id >= 0 && language->entry(facts.id).flags & LanguageData::PassiveMarker;
            }
        }
        // The loop does not stop at the first match. If the keyphrase holds a word twice, one
        // occurrence must set both bits, or the full mask would not be reached by a sentence that
        // names it once. The bound of 64 keeps the shift within the mask.
        for (std::size_t b = 0; b < ctx.keyphraseWords.size() && b < 64; ++b) {
            if (ctx.keyphraseWords[b] == word)
                facts.keyphrase |= std::uint64_t(1) << b;
        }
    }

    // Filled only if the language has a passive rule, since the tests need its data. Further down,
    // passiveRule is checked before the optional is dereferenced.
    std::optional<PassiveTests> tests;
    if (passiveRule)
        tests.emplace(line, scanned, words, *language);
    f.sentences.reserve(qsizetype(scanned.sentences.size()));
    const std::uint64_t all = ctx.allKeyphraseWords();
    const bool transitions = language && language->hasTransitions();
    for (const ScannedSentence &s : scanned.sentences) {
        // A sentence that does not count is left out completely: it is not in the list, and its
        // keyphrase words do not reach the line's mask. Its words are still part of f.words.
        if (!s.counts)
            continue;
        SentenceFacts sf;
        sf.range = {s.start, s.end - s.start};
        sf.words = s.words;
        // The opening is the first word with a letter or digit, so in "– Tea is hot" it is "tea"
        // and not the dash. The loop stops at the sentence's last word, which leaves a valid index
        // even when all its words are empty.
        std::uint32_t opening = s.firstWord;
        while (opening + 1 < s.firstWord + s.words && words[opening].empty)
            ++opening;
        const ScannedWord &first = scanned.words[opening];
        NormalizeWord(line.mid(first.start, first.end - first.start), word);
        sf.opening = QString::fromStdU32String(word);
        // The hash makes the comparison of openings quick. Equal hashes do not prove equal words,
        // so the text is compared as well wherever runs are joined.
        sf.openingHash = qHash(sf.opening);
        for (std::uint32_t k = s.firstWord; k < s.firstWord + s.words; ++k)
            sf.keyphrase |= words[k].keyphrase;
        // A heading's sentences are still listed, for the keyphrase, but are not judged for
        // passive voice or transitions. The && also ensures that language and tests are
        // dereferenced only when they exist.
        if (f.heading == 0) {
            sf.passive = passiveRule && IsPassive(scanned, words, s, *language, *tests);
            sf.transition = transitions && HoldsTransition(scanned, words, s, opening, *language);
        }
        // The line's mask gathers the words of all its counted sentences, while
        // keyphraseInOneSentence asks for the complete set within one. The introduction check is
        // orange when only the first is complete and green when the second holds.
        f.keyphrase |= sf.keyphrase;
        f.keyphraseInOneSentence = f.keyphraseInOneSentence || (all != 0 && sf.keyphrase == all);
        f.sentences.append(std::move(sf));
    }
    // Headings leave before the counting, so their long sentences and openings do not enter the
    // counts and runs.
    if (f.heading != 0)
        return f;

    // Each turn takes one run of sentences with the same opening. For the openings "the", "the",
    // "it" the first turn covers 0 and 1, the second covers 2: the first and longest run is "the"
    // with 2, the last is "it" with 1.
    for (qsizetype k = 0; k < f.sentences.size();) {
        const SentenceFacts &s = f.sentences[k];
        f.longSentences += s.words > kLongSentence;
        f.passiveSentences += s.passive;
        f.transitionSentences += s.transition;
        qsizetype m = k + 1;
        while (m < f.sentences.size() && f.sentences[m].openingHash == s.openingHash &&
               f.sentences[m].opening == s.opening)
            ++m;
        const ParagraphFacts::Run run{s.openingHash, s.opening, std::uint32_t(m - k),
                                      std::uint32_t(k)};
        // Counts the rest of the run. Its first sentence was counted above, so each sentence
        // enters the three counts once.
        for (qsizetype j = k + 1; j < m; ++j) {
            const SentenceFacts &t = f.sentences[j];
            f.longSentences += t.words > kLongSentence;
            f.passiveSentences += t.passive;
            f.transitionSentences += t.transition;
        }
        // The first and last runs are kept because they may go on into the neighbouring lines,
        // where RunJoiner joins them. A run in the middle is complete, so the longest is enough
        // for those.
        if (k == 0)
            f.firstRun = run;
        f.lastRun = run;
        // The strict comparison keeps the earliest of several runs of equal length.
        if (run.length > f.longestRun.length)
            f.longestRun = run;
        // m is at least k + 1, so the loop moves on even when a run holds a single sentence.
        k = m;
    }
    return f;
}

// Gives one entry for each line, blank ones included, so that an index in the list is also the
// line's number in the body. An empty body gives one entry, and "a" followed by a line feed gives
// two.
QList<ParagraphFacts> factsOfBody(QStringView body, const CheckContext &ctx) {
    QList<ParagraphFacts> facts;
    qsizetype start = 0;
    // The condition is <= so that the empty line after a final line feed gets its entry too. When
    // no line feed is left, end is the body's size and start then passes it, which ends the loop.
    while (start <= body.size()) {
        qsizetype end = body.indexOf(u'\n', start);
        if (end < 0)
            end = body.size();
        facts.append(factsOf(body.mid(start, end - start), ctx));
        start = end + 1;
    }
    return facts;
}

namespace {

// The body's sums, in one pass over the lines' facts.
struct Sums {
    // Includes the words of headings, whereas the paragraph and section counts below leave them
    // out.
    std::uint64_t words = 0;
    std::uint64_t characters = 0;
    TextFigures figures;
    std::uint64_t bodyParagraphs = 0;
    std::uint64_t longestParagraph = 0;
    std::uint64_t longParagraphs = 0;
    std::uint64_t sentences = 0;
    std::uint64_t longSentences = 0;
    std::uint64_t passive = 0;
    std::uint64_t transitions = 0;
    std::uint64_t headings = 0;
    std::uint64_t headingsWithKeyphrase = 0;
    // Counts the stretches between headings, and the text before the first heading as one of its
    // own if there is any.
    std::uint64_t sections = 0;
    std::uint64_t longSections = 0;
    std::uint64_t longestSection = 0;
    // Summarizes the first paragraph that is not a heading, wherever it stands. It stays empty for
    // a text of headings alone. It points to the paragraph's facts, so the lines must outlive
    // these sums.
    std::optional<ParagraphSummary> introduction;
    std::uint32_t longestRun = 0;
    QString longestRunOpening;
};

// A line's counts as its facts or its summary hold them: SumUp reads either.
const ParagraphFacts &FactsOf(const ParagraphFacts &p) {
    return p;
}
// The summary must still point to living facts, since it has no copy of the opening words itself.
const ParagraphFacts &FactsOf(const ParagraphSummary &p) {
    return *p.facts;
}
std::uint32_t SentencesOf(const ParagraphFacts &p) {
    return std::uint32_t(p.sentences.size());
}
std::uint32_t SentencesOf(const ParagraphSummary &p) {
    return p.sentences;
}
// Lines come either as pointers to facts or as summaries by value. These two overloads give SumUp
// a plain reference for both, so its loop is written once.
const ParagraphFacts &LineOf(const ParagraphFacts *p) {
    return *p;
}
const ParagraphSummary &LineOf(const ParagraphSummary &p) {
    return p;
}

// Joins runs of sentences with the same opening across lines; a subheading ends a run.
struct RunJoiner {
    // The run under way; its opening is kept in the facts, which outlive the joining.
    std::size_t hash = 0;
    // Null until the first line with sentences has been taken. It is read only when length is
    // above 0, and by then it has been set.
    const QString *opening = nullptr;
    std::uint32_t length = 0;

    template <typename Line, typename Done> void take(const Line &p, Done &&done) {
        // A line without sentences leaves the run under way as it is, so sentences before and
        // after it still count as following one another.
        if (SentencesOf(p) == 0)
            return;
        const ParagraphFacts &f = FactsOf(p);
        // The hash in the line or summary is compared first, and the words in the facts are read
        // only when the hashes agree. Testing length first keeps a null opening from being
        // dereferenced.
        if (length > 0 && p.firstRun.hash == hash && f.firstRun.opening == *opening) {
            // If one line opens its sentences with "it", "the", "the" and the next with "the",
            // "a", the run of 2 grows to 3 here. The second line has another sentence after it, so
            // the run is reported with 3 and "a" becomes the run under way.
            length += p.firstRun.length;
            if (p.firstRun.length == SentencesOf(p))
                return; // the whole line goes on with the run
            done(opening, length);
        } else {
            done(opening, length);
            done(&f.firstRun.opening, p.firstRun.length);
        }
        // The longest run may lie in the middle of the line, where neither branch above has seen
        // it. It may also be the first run and so be reported twice, which does no harm because
        // the receiver keeps only the maximum.
        done(&f.longestRun.opening, p.longestRun.length);
        // The line's last run stays open, as the next line may continue it. It is reported when it
        // ends, through take or stop.
        hash = p.lastRun.hash;
        opening = &f.lastRun.opening;
        length = p.lastRun.length;
    }
    // Reports the open run and forgets it, at a heading and after the last line. Without the final
    // call, a run that reaches the end of the text would be missed.
    template <typename Done> void stop(Done &&done) {
        done(opening, length);
        length = 0;
    }
};

// Over the lines' summaries or over their facts, read where they are.
template <typename Lines> Sums SumUp(const Lines &lines, const CheckContext &ctx) {
    Sums s;
    const std::uint64_t all = ctx.allKeyphraseWords();
    bool sectionOpen = false;
    std::uint64_t section = 0;
    // Ends the section under way and starts its word count anew. With 120 words, a heading and 320
    // words more, it is called at the heading and at the end: two sections, one of them long, the
    // longest 320.
    const auto closeSection = [&] {
        // Nothing is open when the text begins with a heading, so no empty section is counted in
        // front of it. A heading directly followed by another does count, as a section of 0 words.
        if (!sectionOpen)
            return;
        ++s.sections;
        s.longSections += section > kLongSection;
        s.longestSection = std::max(s.longestSection, section);
        section = 0;
    };
    RunJoiner runs;
    const QString *longestOpening = nullptr;
    // Keeps a pointer to the opening and copies the string once at the end. The strict comparison
    // also drops the run of length 0 that RunJoiner reports before its first line, whose opening
    // is null.
    const auto runDone = [&](const QString *opening, std::uint32_t length) {
        // A longer run's opening only: the others are never read.
        if (length > s.longestRun) {
            s.longestRun = length;
            longestOpening = opening;
        }
    };
    for (const auto &line : lines) {
        const auto *p = &LineOf(line);
        // These three sums come before the test for words, so the characters of a line without
        // words still count towards the minimum of 50.
        s.words += p->words;
        s.characters += p->characters;
        s.figures += p->figures;
        if (p->words == 0)
            continue;
        if (p->heading) {
            ++s.headings;
            // All content words of the keyphrase must occur in the heading, in any order. The test
            // for 0 keeps headings from counting as matches when there is no keyphrase.
            s.headingsWithKeyphrase += all != 0 && (p->keyphrase & all) == all;
            closeSection();
            sectionOpen = true;
            runs.stop(runDone);
            continue;
        }
        if (!s.introduction)
            s.introduction = summarize(FactsOf(*p));
        // Opens a section for the text before the first heading too, so a text without headings is
        // one section.
        sectionOpen = true;
        section += p->words;
        ++s.bodyParagraphs;
        s.longestParagraph = std::max(s.longestParagraph, p->words);
        s.longParagraphs += p->words > kLongParagraph;
        s.sentences += SentencesOf(*p);
        s.longSentences += p->longSentences;
        s.passive += p->passiveSentences;
        s.transitions += p->transitionSentences;
        runs.take(*p, runDone);
    }
    // The last section and the last run have no heading after them to end them, so both are closed
    // here.
    closeSection();
    runs.stop(runDone);
    if (longestOpening)
        s.longestRunOpening = *longestOpening;
    return s;
}

CheckResult Grey(CheckId id, QString figure, QString advice = QString()) {
    return CheckResult{id, Light::Grey, std::move(figure), std::move(advice)};
}

QString NotForLanguage() {
    return QCoreApplication::translate("Checklist", "Not available for this language");
}

// The light of a share that should stay low: up to `green` percent green, up to `orange`
// orange, red above; on the exact ratio.
Light LowShare(std::uint64_t part, std::uint64_t whole, std::uint64_t green, std::uint64_t orange) {
    // Multiplying instead of dividing avoids rounding at the edges. With limits of 25 and 30, 5 of
    // 20 sentences give 500 <= 500 and green, 6 give 600 <= 600 and orange, 7 give red. A whole of
    // 0 would come out green, so callers handle a text without sentences first.
    if (100 * part <= green * whole)
        return Light::Green;
    return 100 * part <= orange * whole ? Light::Orange : Light::Red;
}

// The normalized words of a text, for the title.
std::vector<std::u32string> NormalizedWords(QStringView text) {
    std::vector<std::u32string> words;
    std::u32string word;
    qsizetype start = -1;
    // The loop runs one step past the text and treats its end as a separator, which closes a last
    // word that nothing follows. The test for the end comes first, so text[i] is not read there.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool separator = i == text.size() || IsWordSeparator(text[i].unicode());
        if (separator && start >= 0) {
            NormalizeWord(text.mid(start, i - start), word);
            // A piece made of signs alone normalizes to nothing and is dropped. "Tea – hot"
            // therefore gives two words, and the dash does not stand in the way of a keyphrase
            // match.
            if (!word.empty())
                words.push_back(word);
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    return words;
}

struct Focus {
    bool given = false;
    std::size_t phraseWords = 0;       // the word counter's words, as the density table counts
    std::vector<std::u32string> words; // all of them, normalized
};

// Reads the first keyphrase for Judge. Unlike the context's keyphraseWords, these words include
// the function words and keep their order, because the title check looks for the phrase as it was
// written.
Focus FocusOf(const QString &keywords) {
    Focus focus;
    const FirstKeyPhrases first = SplitFirstKeyPhrases(keywords, 1);
    if (first.phrases.isEmpty())
        return focus;
    focus.given = true;
    focus.phraseWords = first.phrases.front().words.size();
    focus.words = NormalizedWords(first.phrases.front().text);
    return focus;
}

CheckResult KeyphraseDensityCheck(const Focus &focus, std::uint64_t occurrences,
                                  std::uint64_t words) {
    const CheckId id = CheckId::KeyphraseDensity;
    // Shorter texts are not judged at all. The advice names the limit of 100 words in its own
    // text, so it must be changed along with kWordsToJudgeDensity.
    if (words < kWordsToJudgeDensity)
        return Grey(
            id, QCoreApplication::translate("Checklist", "%n words", nullptr, int(words)),
            QCoreApplication::translate("Checklist", "The density is judged from 100 words on."));
    const DensityBand band = DensityBandOf(occurrences, focus.phraseWords, words);
    const double density = KeywordDensity(occurrences, focus.phraseWords, words);
    const KeywordCountRange good = GoodKeywordCounts(focus.phraseWords, words);
    //: %1 is the keyphrase's share of the words, in percent
    CheckResult r{
        id, Light::Green,
        QCoreApplication::translate("Checklist", "Keyphrase density %1 %").arg(Decimal(density)),
        QString()};
    // For a short text or a long phrase there may be no whole number of occurrences within the
    // good band. The lowest good count then exceeds the highest, and the message says so instead
    // of showing a range that makes no sense.
    const QString range =
        good.lowest <= good.highest
            //: The focus keyphrase occurs %n times; %2 to %3 occurrences are good for a text of %1
            //: words
            ? QCoreApplication::translate("Checklist",
                                          "found %n times; for %1 words, %2 to %3 is good", nullptr,
                                          int(occurrences))
                  .arg(Number(words), Number(good.lowest), Number(good.highest))
            : QCoreApplication::translate(
                  "Checklist",
                  "found %n times; this text is too short for the phrase to be judged well",
                  nullptr, int(occurrences));
    // Too few and slightly too many both give orange, and only stuffing gives red. The good band
    // keeps the green the result was made with.
    switch (band) {
    case DensityBand::Low:
        r.light = Light::Orange;
        r.advice = QCoreApplication::translate("Checklist", "Use the keyphrase more often: %1.")
                       .arg(range);
        break;
    case DensityBand::Good:
        r.advice = QCoreApplication::translate("Checklist", "Well used: %1.").arg(range);
        break;
    case DensityBand::High:
        r.light = Light::Orange;
        r.advice = QCoreApplication::translate("Checklist", "Use the keyphrase a little less: %1.")
                       .arg(range);
        break;
    case DensityBand::Stuffing:
        r.light = Light::Red;
        r.advice = QCoreApplication::translate(
                       "Checklist", "The keyphrase is used so often it reads as stuffing: %1.")
                       .arg(range);
        break;
    case DensityBand::Unjudged:
        r.light = Light::Grey;
        break;
    }
    return r;
}

} // namespace

int ChecklistResult::readabilityToImprove() const {
    int n = 0;
    for (const CheckResult &c : checks)
        n += GroupOf(c.id) == CheckGroup::Readability &&
             (c.light == Light::Orange || c.light == Light::Red);
    return n;
}

// Gives the most serious light among the readability rows, or grey when none of them was judged.
Light ChecklistResult::worstReadability() const {
    Light worst = Light::Grey;
    for (const CheckResult &c : checks) {
        if (GroupOf(c.id) != CheckGroup::Readability || c.light == Light::Grey)
            continue;
        // Grey serves as the start value, so it is tested on its own and the first judged row
        // replaces it. The comparison of numbers relies on Light listing green, orange and red in
        // rising order.
        if (worst == Light::Grey || int(c.light) > int(worst))
            worst = c.light;
    }
    return worst;
}

// Copies the numbers and the hashes of the runs, so that SumUp can mostly do without the larger
// facts. The texts of the openings stay behind the facts pointer, so f must outlive the summary
// and must not move.
ParagraphSummary summarize(const ParagraphFacts &f) {
    ParagraphSummary s;
    s.facts = &f;
    s.figures = f.figures;
    s.words = f.words;
    s.characters = f.characters;
    s.keyphrase = f.keyphrase;
    s.sentences = std::uint32_t(f.sentences.size());
    s.longSentences = f.longSentences;
    s.passiveSentences = f.passiveSentences;
    s.transitionSentences = f.transitionSentences;
    s.firstRun = {f.firstRun.hash, f.firstRun.length};
    s.lastRun = {f.lastRun.hash, f.lastRun.length};
    s.longestRun = {f.longestRun.hash, f.longestRun.length};
    s.heading = f.heading;
    s.keyphraseInOneSentence = f.keyphraseInOneSentence;
    return s;
}

namespace {

// Declared here because the two assess functions below call it before its definition.
ChecklistResult Judge(const Sums &s, const ChecklistInput &in);

} // namespace

// The context must be the one the facts were made with. The bits in their masks follow the order
// of its keyphraseWords, so with another context they would stand for other words.
ChecklistResult assess(FactsSpan lines, const ChecklistInput &in) {
    return Judge(SumUp(lines, in.context ? *in.context : NoContext()), in);
}

// Gives the same result as the overload above, from summaries instead of facts. The facts behind
// the summaries must still exist during the call.
ChecklistResult assess(std::span<const ParagraphSummary> lines, const ChecklistInput &in) {
    return Judge(SumUp(lines, in.context ? *in.context : NoContext()), in);
}

namespace {

// Every check's light, figure and advice from the body's sums.
ChecklistResult Judge(const Sums &s, const ChecklistInput &in) {
    // One row is added for each check, in the order of the enum, whichever branch is taken. The
    // keyphrase is known in two forms: ctx holds its content words for the masks, and focus, read
    // from in.keywords, holds the phrase as written. Both must come from the same keywords.
    const CheckContext &ctx = in.context ? *in.context : NoContext();
    const LanguageData *language = ctx.language;
    ChecklistResult result;
    result.words = s.words;
    result.checks.reserve(kCheckCount);
    const auto add = [&](CheckResult r) { result.checks.append(std::move(r)); };

    const Focus focus = FocusOf(in.keywords);
    // Counts the whole body, headings and spaces included; exactly 50 characters are enough. Most
    // rows test this themselves, and the block at the end catches the others.
    const bool enough = s.characters >= kTooLittleText;
    const QString tooLittle = QCoreApplication::translate("Checklist", "Not enough text to check");

    // Subheading distribution
    if (!enough) {
        add(Grey(CheckId::SubheadingDistribution, tooLittle));
    } else if (s.headings == 0) {
        // Without headings there is no orange: 300 words need no subheading and 301 are red. The
        // count is of the whole text.
        if (s.words > kLongSection)
            add({CheckId::SubheadingDistribution, Light::Red,
                 QCoreApplication::translate("Checklist", "No subheadings in %n words", nullptr,
                                             int(s.words)),
                 QCoreApplication::translate(
                     "Checklist",
                     "Break the text up with subheadings: a line starting with ## and a "
                     "blank.")});
        else
            add({CheckId::SubheadingDistribution, Light::Green,
                 QCoreApplication::translate("Checklist", "No subheadings needed"),
                 QCoreApplication::translate(
                     "Checklist", "The text is short enough to go without subheadings.")});
    } else {
        // The longest section decides, however many there are, while the figure shows how many
        // exceed 300 words. One section of 351 words among ten short ones is enough for red.
        const Light light = s.longestSection <= kLongSection       ? Light::Green
                            : s.longestSection <= kVeryLongSection ? Light::Orange
                                                                   : Light::Red;
        add({CheckId::SubheadingDistribution, light,
             //: %1 sections of the %n the subheadings make have more than 300 words
             QCoreApplication::translate("Checklist", "%1 of %n sections are longer than 300 words",
                                         nullptr, int(s.sections))
                 .arg(Number(s.longSections)),
             light == Light::Green
                 ? QCoreApplication::translate("Checklist", "The subheadings are well spread.")
                 : QCoreApplication::translate(
                       "Checklist",
                       "Add a subheading to each section of more than 300 words (the longest "
                       "has %n).",
                       nullptr, int(s.longestSection))});
    }

    // Paragraph length
    if (!enough || s.bodyParagraphs == 0) {
        // A text of headings alone can have enough characters and still no paragraph to judge.
        add(Grey(CheckId::ParagraphLength, tooLittle));
    } else {
        const Light light = s.longestParagraph <= kLongParagraph       ? Light::Green
                            : s.longestParagraph <= kVeryLongParagraph ? Light::Orange
                                                                       : Light::Red;
        add({CheckId::ParagraphLength, light,
             //: %1 of the text's %n paragraphs have more than 150 words
             QCoreApplication::translate("Checklist",
                                         "%1 of %n paragraphs are longer than 150 words", nullptr,
                                         int(s.bodyParagraphs))
                 .arg(Number(s.longParagraphs)),
             light == Light::Green
                 ? QCoreApplication::translate("Checklist", "The paragraphs are short enough.")
                 : QCoreApplication::translate(
                       "Checklist",
                       "Split the paragraphs of more than 150 words (the longest has %n).", nullptr,
                       int(s.longestParagraph))});
    }

    // Sentence length
    if (!enough || s.sentences == 0) {
        add(Grey(CheckId::SentenceLength, tooLittle));
    } else {
        // A quarter of the sentences may be long for green, and up to 30 percent for orange. This
        // is reached only with at least one sentence, as LowShare needs.
        const Light light = LowShare(s.longSentences, s.sentences, 25, 30);
        add({CheckId::SentenceLength, light,
             //: %1 of the text's %n sentences have more than 20 words
             QCoreApplication::translate("Checklist", "%1 of %n sentences are longer than 20 words",
                                         nullptr, int(s.sentences))
                 .arg(Number(s.longSentences)),
             light == Light::Green
                 ? QCoreApplication::translate("Checklist", "The sentences are short enough.")
                 : QCoreApplication::translate(
                       "Checklist",
                       "Shorten or split sentences: no more than a quarter should pass 20 "
                       "words.")});
    }

    // Consecutive sentences
    if (!enough || s.sentences == 0) {
        add(Grey(CheckId::ConsecutiveSentences, tooLittle));
    } else if (s.longestRun >= kSameOpeningRun) {
        // The word shown is the normalized opening, not the spelling in the text. Only the longest
        // run is named, though highlightsOf marks all that reach the limit.
        add({CheckId::ConsecutiveSentences, Light::Red,
             //: %n sentences one after the other open with the word %1
             QCoreApplication::translate("Checklist", "%n sentences in a row start with “%1”",
                                         nullptr, int(s.longestRun))
                 .arg(s.longestRunOpening),
             QCoreApplication::translate(
                 "Checklist",
                 "Vary how the sentences open: no three in a row should start with the same "
                 "word.")});
    } else {
        add({CheckId::ConsecutiveSentences, Light::Green,
             QCoreApplication::translate("Checklist", "No three sentences in a row start alike"),
             QCoreApplication::translate("Checklist", "The sentences open with enough variety.")});
    }

    // Passive voice
    if (!language || !language->hasPassive()) {
        // The language is tested before the amount of text, so a reader whose language has no
        // passive rule is not told to write more.
        add(Grey(CheckId::PassiveVoice, NotForLanguage()));
    } else if (!enough || s.sentences == 0) {
        add(Grey(CheckId::PassiveVoice, tooLittle));
    } else {
        // Stricter than the limits for long sentences: 2 of 20 is green, 3 of 20 is 15 percent and
        // orange, 4 of 20 is red.
        const Light light = LowShare(s.passive, s.sentences, 10, 15);
        add({CheckId::PassiveVoice, light,
             //: %1 of the text's %n sentences hold a passive construction
             QCoreApplication::translate("Checklist", "%1 of %n sentences are in the passive voice",
                                         nullptr, int(s.sentences))
                 .arg(Number(s.passive)),
             light == Light::Green
                 ? QCoreApplication::translate("Checklist", "Most sentences say who does what.")
                 : QCoreApplication::translate(
                       "Checklist", "Rewrite some passive sentences to say who does what: "
                                    "no more than one in ten.")});
    }

    // Transition words
    if (!language || !language->hasTransitions()) {
        add(Grey(CheckId::TransitionWords, NotForLanguage()));
    } else if (!enough || s.sentences == 0) {
        add(Grey(CheckId::TransitionWords, tooLittle));
    } else if (s.words < kWordsForTransitions) {
        add(Grey(CheckId::TransitionWords,
                 QCoreApplication::translate("Checklist", "%n words", nullptr, int(s.words)),
                 QCoreApplication::translate("Checklist",
                                             "Transition words are judged from 200 words on.")));
    } else {
        // More is better here, so the comparison runs the other way from LowShare, again in whole
        // numbers. Of 20 sentences, 6 with a transition give 60 >= 60 and green, 4 or 5 give
        // orange, and 3 give red.
        const Light light = 10 * s.transitions >= 3 * s.sentences   ? Light::Green
                            : 10 * s.transitions >= 2 * s.sentences ? Light::Orange
                                                                    : Light::Red;
        add({CheckId::TransitionWords, light,
             //: %1 of the text's %n sentences hold a linking word such as however
             QCoreApplication::translate("Checklist", "%1 of %n sentences hold a transition word",
                                         nullptr, int(s.sentences))
                 .arg(Number(s.transitions)),
             light == Light::Green
                 ? QCoreApplication::translate("Checklist", "The sentences are well linked.")
                 : QCoreApplication::translate(
                       "Checklist",
                       "Link more sentences with words such as “however”, “so” or “for "
                       "example”: at least three in ten.")});
    }

    // Flesch Reading Ease
    if (!language || !language->hasFlesch()) {
        add(Grey(CheckId::FleschReadingEase, NotForLanguage()));
    } else if (!enough || s.figures.sentences == 0) {
        add(Grey(CheckId::FleschReadingEase, tooLittle));
    } else {
        // The dereference is sound because the branches above have ruled out the cases in which
        // FleschOf gives nothing.
        const double score = *FleschOf(ctx, s.figures);
        // The limits fall on different sides: exactly 60 is still orange, and exactly 50 is too.
        const Light light = score > 60 ? Light::Green : score >= 50 ? Light::Orange : Light::Red;
        add({CheckId::FleschReadingEase, light,
             QCoreApplication::translate("Checklist", "Flesch Reading Ease %1").arg(Decimal(score)),
             light == Light::Green
                 ? QCoreApplication::translate("Checklist", "The text is easy enough to read.")
                 : QCoreApplication::translate(
                       "Checklist",
                       "Make the text easier to read: shorter sentences and shorter words.")});
    }

    // Text presence
    if (enough)
        add({CheckId::TextPresence, Light::Green,
             QCoreApplication::translate("Checklist", "%n characters", nullptr, int(s.characters)),
             QCoreApplication::translate("Checklist", "There is text to check.")});
    else
        add({CheckId::TextPresence, Light::Red,
             QCoreApplication::translate("Checklist", "%n characters", nullptr, int(s.characters)),
             QCoreApplication::translate(
                 "Checklist", "Write at least 50 characters: until then the other checks wait.")});

    // Keyphrase length
    const QString noFocus = QCoreApplication::translate("Checklist", "No focus keyphrase");
    // Function words do not count, except when the phrase has nothing else and the context keeps
    // it whole. A word given twice counts twice.
    const std::size_t content = ctx.keyphraseWords.size();
    if (!enough) {
        add(Grey(CheckId::KeyphraseLength, tooLittle));
    } else if (!focus.given) {
        add({CheckId::KeyphraseLength, Light::Red, noFocus,
             QCoreApplication::translate(
                 "Checklist",
                 "Put the phrase the article should be found for first in Keyword/Phrases.")});
    } else if (!language || !language->hasFunctionWords()) {
        // Without a list of function words the context keeps all the words, and judging their
        // number as content words would be unfair to the phrase.
        add(Grey(CheckId::KeyphraseLength, NotForLanguage()));
    } else {
        // Four content words are green, five to eight are orange, nine or more are red.
        const Light light = content <= 4 ? Light::Green : content <= 8 ? Light::Orange : Light::Red;
        add({CheckId::KeyphraseLength, light,
             //: Words of the focus keyphrase that carry meaning (not the, of, for …)
             QCoreApplication::translate("Checklist", "Content words in the keyphrase: %n", nullptr,
                                         int(content)),
             light == Light::Green
                 ? QCoreApplication::translate("Checklist",
                                               "A keyphrase of this length is easy to aim for.")
                 : QCoreApplication::translate(
                       "Checklist",
                       "Shorten the keyphrase to at most four words that carry meaning.")});
    }

    // Keyphrase density
    if (!enough)
        add(Grey(CheckId::KeyphraseDensity, tooLittle));
    else if (!focus.given)
        add(Grey(CheckId::KeyphraseDensity, noFocus));
    else
        add(KeyphraseDensityCheck(focus, in.focusOccurrences, s.words));

    // Keyphrase in introduction
    const std::uint64_t all = ctx.allKeyphraseWords();
    if (!enough || !s.introduction) {
        add(Grey(CheckId::KeyphraseInIntroduction, tooLittle));
    } else if (!focus.given || all == 0) {
        // all is 0 also when a phrase is given but none of its words has a letter or digit. The
        // mask test further down would then hold for any paragraph.
        add(Grey(CheckId::KeyphraseInIntroduction, noFocus));
    } else if (s.introduction->keyphraseInOneSentence) {
        // The content words may stand in any order and apart from each other, as long as one
        // sentence has them all.
        add({CheckId::KeyphraseInIntroduction, Light::Green,
             QCoreApplication::translate("Checklist", "The keyphrase is in the first paragraph"),
             QCoreApplication::translate("Checklist",
                                         "The opening says at once what the text is about.")});
    } else if ((s.introduction->keyphrase & all) == all) {
        add({CheckId::KeyphraseInIntroduction, Light::Orange,
             QCoreApplication::translate(
                 "Checklist", "The keyphrase's words are spread over the first paragraph"),
             QCoreApplication::translate(
                 "Checklist", "Bring the keyphrase's words together in one sentence of the first "
                              "paragraph.")});
    } else {
        add({CheckId::KeyphraseInIntroduction, Light::Red,
             QCoreApplication::translate("Checklist",
                                         "The keyphrase is not in the first paragraph"),
             QCoreApplication::translate(
                 "Checklist", "Use the keyphrase in the first paragraph, in one sentence.")});
    }

    // Keyphrase in title
    const std::vector<std::u32string> titleWords = NormalizedWords(in.title);
    // The test for empty words is needed: std::equal over an empty range is true, so the phrase
    // would be found at the start of any title.
    if (!focus.given || focus.words.empty()) {
        add(Grey(CheckId::KeyphraseInTitle, noFocus));
    } else {
        const std::size_t n = focus.words.size();
        qsizetype at = -1;
        // Looks for the phrase word by word, in its order and without gaps. For "green tea" in
        // "Best green tea" it stops with at = 1, which gives orange; at 0 it would be green.
        // Writing i + n <= size avoids the wrap-around that size - n would have for a title
        // shorter than the phrase.
        for (std::size_t i = 0; i + n <= titleWords.size() && at < 0; ++i) {
            if (std::equal(focus.words.begin(), focus.words.end(), titleWords.begin() + i))
                at = qsizetype(i);
        }
        // The fallback when the exact phrase is missing: each content word must occur somewhere in
        // the title, in any order and without regard to the function words.
        bool allWords = true;
        for (const std::u32string &w : ctx.keyphraseWords)
            allWords =
                allWords && std::find(titleWords.begin(), titleWords.end(), w) != titleWords.end();
        if (at == 0)
            add({CheckId::KeyphraseInTitle, Light::Green,
                 QCoreApplication::translate("Checklist", "The title starts with the keyphrase"),
                 QCoreApplication::translate("Checklist",
                                             "The title says first what the text is about.")});
        else if (at > 0)
            add({CheckId::KeyphraseInTitle, Light::Orange,
                 QCoreApplication::translate("Checklist", "The keyphrase is in the title"),
                 QCoreApplication::translate("Checklist",
                                             "Move the keyphrase to the start of the title.")});
        else if (allWords && !ctx.keyphraseWords.empty())
            add({CheckId::KeyphraseInTitle, Light::Orange,
                 QCoreApplication::translate("Checklist", "The keyphrase's words are in the title"),
                 QCoreApplication::translate(
                     "Checklist", "Use the keyphrase as it is, at the start of the title.")});
        else
            add({CheckId::KeyphraseInTitle, Light::Red,
                 QCoreApplication::translate("Checklist", "The keyphrase is not in the title"),
                 QCoreApplication::translate("Checklist",
                                             "Put the keyphrase at the start of the title.")});
    }

    // Title length
    const std::uint64_t titleLength = CodePoints(QStringView(in.title).trimmed());
    // The title is trimmed before counting, so one of blanks alone is treated as no title.
    if (titleLength == 0)
        add({CheckId::TitleLength, Light::Red, QCoreApplication::translate("Checklist", "No title"),
             QCoreApplication::translate("Checklist",
                                         "Give the article a title of 40 to 60 characters.")});
    else if (titleLength < kShortTitle)
        add({CheckId::TitleLength, Light::Orange,
             QCoreApplication::translate("Checklist", "The title has %n characters", nullptr,
                                         int(titleLength)),
             QCoreApplication::translate(
                 "Checklist",
                 "Lengthen the title to 40 to 60 characters to use the space a search result "
                 "gives it.")});
    else if (titleLength <= kLongTitle)
        add({CheckId::TitleLength, Light::Green,
             QCoreApplication::translate("Checklist", "The title has %n characters", nullptr,
                                         int(titleLength)),
             QCoreApplication::translate("Checklist", "The title fits a search result.")});
    else
        add({CheckId::TitleLength, Light::Red,
             QCoreApplication::translate("Checklist", "The title has %n characters", nullptr,
                                         int(titleLength)),
             QCoreApplication::translate(
                 "Checklist",
                 "Shorten the title to at most 60 characters, or a search result cuts it.")});

    // Text length
    if (!enough) {
        add(Grey(CheckId::TextLength, tooLittle));
    } else {
        // 300 words are green, 250 to 299 orange, and fewer red.
        const Light light = s.words >= kGoodTextLength    ? Light::Green
                            : s.words >= kShortTextLength ? Light::Orange
                                                          : Light::Red;
        add({CheckId::TextLength, light,
             QCoreApplication::translate("Checklist", "%n words", nullptr, int(s.words)),
             light == Light::Green
                 ? QCoreApplication::translate("Checklist", "The text is long enough.")
                 : QCoreApplication::translate("Checklist", "Write at least 300 words.")});
    }

    // Keyphrase in subheadings
    if (!enough) {
        add(Grey(CheckId::KeyphraseInSubheadings, tooLittle));
    } else if (!focus.given || all == 0) {
        add(Grey(CheckId::KeyphraseInSubheadings, noFocus));
    } else if (s.headings == 0) {
        add(Grey(CheckId::KeyphraseInSubheadings,
                 QCoreApplication::translate("Checklist", "No subheadings")));
    } else {
        const std::uint64_t h = s.headingsWithKeyphrase;
        // Both ends count as good: from three in ten to three in four. Of 4 subheadings, 1 gives
        // 10 < 12 and is too few, 2 and 3 are good, and 4 give 400 > 300 and are too many. The
        // advice tells the two sides apart.
        const bool good = 10 * h >= 3 * s.headings && 100 * h <= 75 * s.headings;
        add({CheckId::KeyphraseInSubheadings, good ? Light::Green : Light::Orange,
             //: %1 of the text's %n subheadings hold every content word of the focus keyphrase
             QCoreApplication::translate("Checklist", "%1 of %n subheadings hold the keyphrase",
                                         nullptr, int(s.headings))
                 .arg(Number(h)),
             good ? QCoreApplication::translate("Checklist", "The subheadings keep to the topic.")
             : 10 * h < 3 * s.headings
                 ? QCoreApplication::translate(
                       "Checklist",
                       "Use the keyphrase's words in more subheadings: three in ten or more.")
                 : QCoreApplication::translate(
                       "Checklist",
                       "Use the keyphrase's words in fewer subheadings: no more than three "
                       "in four.")});
    }

    // The library's rows: the caller that has a library puts its answers in their place.
    add(Grey(CheckId::SimilarArticles,
             QCoreApplication::translate("Checklist", "Not compared with other articles")));
    // similarArticlesCheck and keyphraseUsedBeforeCheck make the rows that can replace this one
    // and the one before. Both placeholders are added so that the list holds a row for each
    // CheckId.
    add(Grey(CheckId::KeyphraseUsedBefore,
             QCoreApplication::translate("Checklist", "Not compared with other articles")));

    if (!enough) {
        // Everything but the text-presence row waits for text.
        for (CheckResult &c : result.checks) {
            // This changes the title rows, which are judged above without regard to the text's
            // length. Their figure stays, so the title's number of characters can still be read.
            // Rows that are already grey keep the advice they have.
            if (c.id != CheckId::TextPresence && c.light != Light::Grey) {
                c.light = Light::Grey;
                c.advice =
                    QCoreApplication::translate("Checklist", "Judged once there is more text.");
            }
        }
    }
    return result;
}

} // namespace

namespace {

// Up to three articles, quoted, each with its share when it has one.
QString Named(const QList<OtherArticle> &articles, bool withShare) {
    constexpr qsizetype kNamed = 3;
    QStringList named;
    for (qsizetype i = 0; i < articles.size() && i < kNamed; ++i) {
        // Only longer titles are cut: one of 80 units stays whole, one of 81 becomes its first 80
        // and an ellipsis.
        const QString title = articles[i].title.size() > 80
                                  ? articles[i].title.left(80) + QChar(0x2026)
                                  : articles[i].title;
        // Title and share are filled in by one arg call. With two calls in a row, a title that
        // itself contains "%2" would receive the share. The share is rounded down, so 0.296 reads
        // 29 and does not seem to have reached the 30 percent edge.
        named.append(
            withShare
                //: An article and how much of the body it repeats, e.g. “Title” 34 %
                ? QCoreApplication::translate("Checklist", "\u201C%1\u201D %2 %")
                      .arg(title, QLocale().toString(std::floor(articles[i].share * 100), 'f', 0))
                : QCoreApplication::translate("Checklist", "\u201C%1\u201D").arg(title));
    }
    // With five articles, three are named and the text ends in "2 more".
    if (articles.size() > kNamed)
        //: After the named articles: how many more there are
        named.append(QCoreApplication::translate("Checklist", "%n more", nullptr,
                                                 int(articles.size() - kNamed)));
    return named.join(QStringLiteral(", "));
}

} // namespace

// Makes the row for the text shared with other articles from shares between 0 and 1. Articles
// under a tenth are left out, and if none remains the row is green.
CheckResult similarArticlesCheck(const QList<OtherArticle> &similar) {
    // The shares are fractions of whole counts; the edges hold for exactly 10 and 30 %.
    constexpr double kSome = 0.10 - 1e-9;
    constexpr double kMuch = 0.30 - 1e-9;
    QList<OtherArticle> named;
    for (const OtherArticle &other : similar)
        if (other.share >= kSome)
            named.append(other);
    if (named.isEmpty())
        return {CheckId::SimilarArticles, Light::Green,
                QCoreApplication::translate("Checklist",
                                            "Under 10 % in common with every other article"),
                QCoreApplication::translate("Checklist", "The text is your own.")};
    // Only the first article is compared, so the list must come with the largest share first. The
    // filter above keeps that order.
    const bool much = named.front().share >= kMuch;
    return {
        CheckId::SimilarArticles, much ? Light::Red : Light::Orange,
        //: %1 names the most similar articles and how much of this body each repeats
        QCoreApplication::translate("Checklist", "Repeated from %1").arg(Named(named, true)),
        much ? QCoreApplication::translate(
                   "Checklist",
                   "Rewrite the repeated passages: search engines count it as duplicate content.")
             : QCoreApplication::translate("Checklist", "Rewrite some of the repeated passages.")};
}

// The caller has already found the articles in same; the keywords are read only to see whether
// there is a focus keyphrase. An empty list means green, and any entry gives orange, since this
// row has no red.
CheckResult keyphraseUsedBeforeCheck(QStringView keywords, const QList<OtherArticle> &same) {
    if (!FocusOf(keywords.toString()).given)
        return Grey(CheckId::KeyphraseUsedBefore,
                    QCoreApplication::translate("Checklist", "No focus keyphrase"));
    if (same.isEmpty())
        return {
            CheckId::KeyphraseUsedBefore, Light::Green,
            QCoreApplication::translate("Checklist", "No other article has this focus keyphrase"),
            QString()};
    return {
        CheckId::KeyphraseUsedBefore, Light::Orange,
        //: %1 names the other articles with the same focus keyphrase
        QCoreApplication::translate("Checklist", "Also the focus of %1").arg(Named(same, false)),
        QCoreApplication::translate(
            "Checklist",
            "Choose another focus keyphrase: two articles on one phrase compete with each "
            "other.")};
}

// For these checks highlightsOf gives no marks, as what they point at is the phrase itself and not
// whole sentences or paragraphs.
bool PointsAtKeyphrase(CheckId id) {
    return id == CheckId::KeyphraseDensity || id == CheckId::KeyphraseInIntroduction ||
           id == CheckId::KeyphraseInSubheadings || id == CheckId::KeyphraseInTitle;
}

// Gives the places behind a row as a line index and a range within that line. It walks the facts
// again with the limits and rules that SumUp and Judge use, so a change to a rule there must be
// made here as well, or marks and figures will disagree.
QList<Highlight> highlightsOf(CheckId id, FactsSpan lines, const ChecklistInput &in) {
    Q_UNUSED(in);
    QList<Highlight> marks;
    // Marks the sentences for which wanted holds. Headings are left out, as they are in the sums.
    const auto sentences = [&](auto &&wanted) {
        for (qsizetype l = 0; l < qsizetype(lines.size()); ++l) {
            const ParagraphFacts &p = *lines[std::size_t(l)];
            if (!p.isBodyParagraph())
                continue;
            for (const SentenceFacts &s : p.sentences) {
                if (wanted(s))
                    marks.append(Highlight{l, s.range});
            }
        }
    };
    switch (id) {
    case CheckId::SentenceLength:
        sentences([](const SentenceFacts &s) { return s.words > kLongSentence; });
        break;
    case CheckId::PassiveVoice:
        sentences([](const SentenceFacts &s) { return s.passive; });
        break;
    case CheckId::TransitionWords:
        // Marks the sentences that do hold a transition word. For the other two sentence checks
        // the marks show what to change; here they show what is already there.
        sentences([](const SentenceFacts &s) { return s.transition; });
        break;
    case CheckId::ParagraphLength:
        for (qsizetype l = 0; l < qsizetype(lines.size()); ++l) {
            const ParagraphFacts &p = *lines[std::size_t(l)];
            if (p.isBodyParagraph() && p.words > kLongParagraph)
                marks.append(Highlight{l, {0, p.length}});
        }
        break;
    case CheckId::SubheadingDistribution: {
        // The body paragraphs of each section over the limit.
        QList<Highlight> section;
        std::uint64_t words = 0;
        // Whether a section is too long is known only at its end, so its paragraphs are collected
        // first and then marked or dropped together.
        const auto close = [&] {
            if (words > kLongSection)
                marks.append(section);
            section.clear();
            words = 0;
        };
        for (qsizetype l = 0; l < qsizetype(lines.size()); ++l) {
            const ParagraphFacts &p = *lines[std::size_t(l)];
            // Lines that are no paragraphs are passed over and do not end the section.
            if (!p.isParagraph())
                continue;
            if (p.heading) {
                close();
                continue;
            }
            words += p.words;
            section.append(Highlight{l, {0, p.length}});
        }
        // Judges the last section, or the whole text when it has no headings.
        close();
        break;
    }
    case CheckId::ConsecutiveSentences: {
        QList<Highlight> run;
        QString opening;
        const auto close = [&] {
            // The same limit as in Judge, but applied to each run, so all the runs of three or
            // more are marked and not only the longest.
            if (run.size() >= qsizetype(kSameOpeningRun))
                marks.append(run);
            run.clear();
        };
        for (qsizetype l = 0; l < qsizetype(lines.size()); ++l) {
            const ParagraphFacts &p = *lines[std::size_t(l)];
            // A heading ends the run, as RunJoiner::stop does in the sums. Other lines that are
            // not body paragraphs leave it open, so a run can go on across them.
            if (p.heading && p.isParagraph())
                close();
            if (!p.isBodyParagraph())
                continue;
            for (const SentenceFacts &s : p.sentences) {
                // The first sentence with a new opening closes the old run and then starts its
                // own. For "the", "the", "the", "it", close marks three sentences when "it" is
                // reached.
                if (run.isEmpty() || s.opening != opening) {
                    close();
                    opening = s.opening;
                }
                run.append(Highlight{l, s.range});
            }
        }
        close();
        break;
    }
    default:
        break;
    }
    return marks;
}

// Does the whole work for a text at hand: context, facts of all lines, occurrences of the
// keyphrase, then the judging. in is taken by value because its context and focusOccurrences are
// set here, whatever the caller had put there.
ChecklistResult runChecklist(QStringView body, QStringView language, ChecklistInput in) {
    const CheckContext ctx = MakeCheckContext(language, in.keywords);
    const QList<ParagraphFacts> facts = factsOfBody(body, ctx);
    // The pointers refer to the elements of facts, which is const and therefore does not move
    // them. facts and ctx both live until assess has returned.
    std::vector<const ParagraphFacts *> lines;
    lines.reserve(std::size_t(facts.size()));
    for (const ParagraphFacts &f : facts)
        lines.push_back(&f);
    const QList<KeyPhrase> focus = SplitFirstKeyPhrases(in.keywords, 1).phrases;
    // The matcher is given a single phrase, so the first count is the one wanted. Without a phrase
    // there may be no count to read, hence the test. The body is searched whole, with its
    // headings.
    in.focusOccurrences = focus.isEmpty() ? 0 : PhraseMatcher(focus).count(body).front();
    // The pointer refers to a local object, but it is stored in this function's own copy of in and
    // so does not reach the caller.
    in.context = &ctx;
    return assess(lines, in);
}
