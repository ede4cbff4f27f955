// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyPhrases.h"
#include "Readability.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class LanguageData;

// The writing checklist: SEO and readability checks over a plain-text body, each with a light,
// a figure and a line of advice. It works in two steps so an editor can keep the first per
// paragraph: factsOf() reads one line of the body and keeps all any check needs from it;
// assess() joins the facts of every line into the checklist without reading text again.
// runChecklist() does both over a whole body, the reference for the tests and the command line.
//
// A line is one line of the body without its line break ("\n"; a "\r" before it is ignored);
// where the memo holds several lines in one block, each of them is a line here.
// A line that holds a word is a paragraph; one starting with one to six '#' and a blank is a
// subheading. A sentence ends at . ! ? or … followed (after closing quotes or brackets) by a
// blank or the end of the line, and at the line's end; decimals, abbreviations of the
// language, initials, a list item's number, ellipses inside the line and addresses end
// none. U+2028 and U+2029 in a line end a sentence too, as they do for the readability
// figures.

// The checks, in the order they are listed. The names (CheckIdName) are fixed.
enum class CheckId {
    // Readability
    SubheadingDistribution,
    ParagraphLength,
    SentenceLength,
    ConsecutiveSentences,
    PassiveVoice,
    TransitionWords,
    FleschReadingEase,
    TextPresence,
    // SEO, for the focus keyphrase (the first of Keyword/Phrases)
    KeyphraseLength,
    KeyphraseDensity,
    KeyphraseInIntroduction,
    KeyphraseInTitle,
    TitleLength,
    TextLength,
    KeyphraseInSubheadings,
    // SEO, against the other articles of the library: grey until the library answers
    SimilarArticles,
    KeyphraseUsedBefore,
};
constexpr int kCheckCount = int(CheckId::KeyphraseUsedBefore) + 1;

enum class CheckGroup { Seo, Readability };
// Grey: the check does not apply (too little text, no keyphrase, a language without its lists).
enum class Light { Grey, Green, Orange, Red };

// "subheading-distribution", … as scripts see them; never translated.
const char *CheckIdName(CheckId id);
CheckGroup GroupOf(CheckId id);
// "green", "orange", "red", "grey"; never translated.
const char *LightName(Light light);
// The check's name as a row shows it ("Sentence length"), in the writer's language.
QString CheckTitle(CheckId id);
// The light as a word, so it reads without colour: "Good", "Improve", "Problem", "Not checked".
QString LightWord(Light light);

// A stretch of one line, in UTF-16 units.
struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const TextRange &) const = default;
};

// What a check needs of one sentence.
struct SentenceFacts {
    TextRange range;             // in the line, from its first word to its end mark
    std::uint32_t words = 0;     // the word counter's words
    QString opening;             // the first word, case-folded, its marks dropped
    std::size_t openingHash = 0; // qHash of opening, to compare runs quickly
    bool passive = false;        // holds a passive construction
    bool transition = false;     // holds a transition word or phrase
    std::uint64_t keyphrase = 0; // bit i: the keyphrase's content word i is in the sentence
};

// The language's word lists and rules, and the focus keyphrase's content words: what factsOf
// depends on besides the line. When either changes, every line's facts are made again.
struct CheckContext {
    const LanguageData *language = nullptr;     // null: a language without lists (see LanguageFor)
    std::vector<std::u32string> keyphraseWords; // content words, folded; at most 64 are looked for
    std::uint64_t allKeyphraseWords() const;    // the mask with a bit for each of them
};
// The context for a language code as the editor's spelling language or --language gives it
// ("en_US", "en", "de-DE") and a Keyword/Phrases field, whose first phrase is the focus.
CheckContext MakeCheckContext(QStringView language, QStringView keywords);
// Flesch Reading Ease as the context's language adapts it, from figures whose syllables were
// counted by that language's rule; none for a language without an adaptation or a text
// without a sentence.
std::optional<double> FleschOf(const CheckContext &ctx, const TextFigures &figures);

// Everything the checks need from one line. Sums are kept here so assess() is linear in lines.
struct ParagraphFacts {
    std::uint64_t words = 0;      // CountWords(line)
    std::uint64_t characters = 0; // code points of the line
    qsizetype length = 0;         // UTF-16 units of the line
    int heading = 0;              // 1 to 6 for a subheading, else 0
    TextFigures figures;          // the line's share of the body's readability figures
    QList<SentenceFacts> sentences;
    // Sums over the sentences (a subheading's sentences are not counted as body sentences).
    std::uint32_t longSentences = 0; // over 20 words
    std::uint32_t passiveSentences = 0;
    std::uint32_t transitionSentences = 0;
    std::uint64_t keyphrase = 0;         // the content words found anywhere in the line
    bool keyphraseInOneSentence = false; // one sentence holds all of them
    // Runs of sentences opening with the same word: the first and last runs of the line and
    // the longest one inside it, so runs can be joined across lines.
    struct Run {
        std::size_t hash = 0;
        QString opening;
        std::uint32_t length = 0;
        std::uint32_t first = 0; // index of its first sentence in this line
    };
    Run firstRun, lastRun, longestRun;

    bool isParagraph() const { return words > 0; }
    bool isBodyParagraph() const { return words > 0 && heading == 0; }
};

ParagraphFacts factsOf(QStringView line, const CheckContext &ctx);

// Another article of the library as the two library checks name it.
struct OtherArticle {
    QString title;
    double share = 0; // of the body's five-word sequences that also occur in it
};
struct CheckResult;
// The share of the body repeated in other articles, the most similar first: green while every
// other shares under 10 %, orange from 10 %, red from 30 %, naming the most similar.
CheckResult similarArticlesCheck(const QList<OtherArticle> &similar);
// Orange when other articles have the same focus keyphrase, naming them; grey with no focus.
CheckResult keyphraseUsedBeforeCheck(QStringView keywords, const QList<OtherArticle> &same);

// What the checklist needs besides the body's lines.
struct ChecklistInput {
    QString title;
    QString keywords;                   // the Keyword/Phrases field; its first phrase is the focus
    std::uint64_t focusOccurrences = 0; // the focus phrase's count in the body (PhraseMatcher)
    const CheckContext *context = nullptr; // the context the facts were made with
};

struct CheckResult {
    CheckId id = CheckId::TextPresence;
    Light light = Light::Grey;
    QString figure; // "4 of 23 sentences are longer than 20 words", in the writer's language
    QString advice; // one line, in the writer's language
};

struct ChecklistResult {
    std::uint64_t words = 0;
    QList<CheckResult> checks; // every check, in the order of CheckId
    const CheckResult &operator[](CheckId id) const { return checks[int(id)]; }
    // Readability checks that are orange or red, and the worst light among them (Green when
    // none, Grey when all are grey).
    int readabilityToImprove() const;
    Light worstReadability() const;
};

using FactsSpan = std::span<const ParagraphFacts *const>;

// The checklist from the facts of every line of the body, in order. Reads no text.
ChecklistResult assess(FactsSpan lines, const ChecklistInput &in);

// The counts of one line's facts that assess() adds up, small and copyable, so a caller that
// keeps them in text order in one array has assess() walk that array rather than every line's
// facts scattered over the heap. The facts stay where they were: the openings of runs are read
// there, and only when two runs' hashes meet.
struct ParagraphSummary {
    const ParagraphFacts *facts = nullptr;
    TextFigures figures;
    std::uint64_t words = 0;
    std::uint64_t characters = 0;
    std::uint64_t keyphrase = 0;
    std::uint32_t sentences = 0;
    std::uint32_t longSentences = 0;
    std::uint32_t passiveSentences = 0;
    std::uint32_t transitionSentences = 0;
    // The facts' runs less their openings.
    struct Run {
        std::size_t hash = 0;
        std::uint32_t length = 0;
    };
    Run firstRun, lastRun, longestRun;
    int heading = 0;
    bool keyphraseInOneSentence = false;
};
ParagraphSummary summarize(const ParagraphFacts &facts);
// The same checklist from the lines' summaries in order; each summary's facts must still be
// alive.
ChecklistResult assess(std::span<const ParagraphSummary> lines, const ChecklistInput &in);

// What a check points at: a stretch of the line with this index. Made only for the check the
// writer chose, so assess() stays cheap. The keyphrase checks return nothing here: the editor
// marks the focus phrase's occurrences (PhraseMatcher::find) for them (see PointsAtKeyphrase).
struct Highlight {
    qsizetype line = 0;
    TextRange range;
    bool operator==(const Highlight &) const = default;
};
QList<Highlight> highlightsOf(CheckId id, FactsSpan lines, const ChecklistInput &in);
bool PointsAtKeyphrase(CheckId id);

// From scratch over a whole body (lines split at "\n"). focusOccurrences and context of `in`
// are worked out here; language as for MakeCheckContext.
ChecklistResult runChecklist(QStringView body, QStringView language, ChecklistInput in);
// The facts of every line of a body, in order.
QList<ParagraphFacts> factsOfBody(QStringView body, const CheckContext &ctx);
