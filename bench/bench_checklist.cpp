// SPDX-License-Identifier: GPL-3.0-or-later
// The writing checklist against one word count pass over the same body, rounds interleaved:
// from scratch on a 2,000-word article and on a 1 MB body, and, on the 1 MB body, the step
// the editor takes after an edit (the facts of the line typed into made again, the checklist
// joined from the kept facts of every line).
#include "BenchSupport.h"
#include "Checklist.h"
#include "LanguageData.h"
#include "Readability.h"
#include "WordCounter.h"

#include <QString>

#include <cstdint>
#include <cstdio>

namespace {

// Prose as an article has it: sentences of 5 to 30 words, some opening with a transition,
// some passive, paragraphs of a few sentences, a subheading every few paragraphs, and the
// focus keyphrase here and there.
QString MakeArticle(std::uint64_t words) {
    static const char *const pool[] = {
        "the",     "runner",   "shoes",    "trail",     "grip",    "on",     "wet",
        "rock",    "and",      "mud",      "feels",     "better",  "with",   "deep",
        "lugs",    "a",        "pair",     "lasts",     "for",     "years",  "if",
        "you",     "clean",    "it",       "after",     "each",    "run",    "comfort",
        "matters", "most",     "in",       "hills",     "e.g.",    "3.5",    "km",
        "café",    "long",     "descents", "protects",  "tired",   "legs",   "of",
        "every",   "beginner", "choose",   "carefully", "weather", "summer", "winter"};
    static const char *const openings[] = {"However,", "For example,", "So", "Then", "Also,",
                                           "Many",     "Your",         "A",  "Most", "Good"};
    constexpr unsigned poolSize = sizeof pool / sizeof *pool;
    SplitMix random;
    QString text;
    std::uint64_t written = 0;
    int sentences = 0, paragraphs = 0;
    while (written < words) {
        if (sentences == 0 && paragraphs % 4 == 0) {
            text += QStringLiteral("## Trail shoes and more\n");
            written += 5;
        }
        const unsigned length = 5 + random.below(26);
        text += QString::fromUtf8(openings[random.below(10)]);
        for (unsigned i = 1; i < length; ++i) {
            text += u' ';
            if (random.below(40) == 0) {
                text += QStringLiteral("trail running shoes");
                i += 2;
            } else if (random.below(30) == 0) {
                text += QStringLiteral("was built");
                ++i;
            } else {
                text += QString::fromUtf8(pool[random.below(poolSize)]);
            }
        }
        text += u'.';
        written += length;
        if (++sentences == 4) {
            sentences = 0;
            ++paragraphs;
            text += u'\n';
        } else {
            text += u' ';
        }
    }
    return text;
}

// Each word of the text (the word counter's words) folded and looked up in the lists.
std::uint64_t LookUpEveryWord(QStringView text, const LanguageData &language) {
    std::u32string word;
    std::uint64_t found = 0;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsWordSeparator(text[i].unicode())) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            NormalizeWord(text.mid(start, i - start), word);
            found += language.idOf(word) >= 0;
            start = -1;
        }
    }
    return found;
}

volatile std::uint64_t g_sink;
constexpr int kRounds = 15;

void FromScratch(const char *figure, const QString &body, const char *goal) {
    ChecklistInput in;
    in.title = QStringLiteral("Trail running shoes: how to choose a pair for the hills");
    in.keywords = QStringLiteral("trail running shoes, trail shoes");
    const std::vector<Samples> s =
        Interleave(kRounds, {[&] { g_sink = runChecklist(body, u"en", in).words; },
                             [&] { g_sink = CountWords(body); }});
    report(figure, s[0], s[1], goal);
}

void AfterAnEdit(const QString &body) {
    ChecklistInput in;
    in.title = QStringLiteral("Trail running shoes: how to choose a pair for the hills");
    in.keywords = QStringLiteral("trail running shoes, trail shoes");
    const CheckContext ctx = MakeCheckContext(u"en", in.keywords);
    in.context = &ctx;
    const QStringList lines = body.split(u'\n');
    QList<ParagraphFacts> kept = factsOfBody(body, ctx);
    std::vector<const ParagraphFacts *> facts;
    const qsizetype edited = lines.size() / 2;
    QString line = lines[edited];
    const std::vector<Samples> s = Interleave(kRounds, {[&] {
                                                            line += u'x';
                                                            kept[edited] = factsOf(line, ctx);
                                                            facts.clear();
                                                            for (const ParagraphFacts &f : kept)
                                                                facts.push_back(&f);
                                                            g_sink = assess(facts, in).words;
                                                        },
                                                        [&] { g_sink = CountWords(body); }});
    report("1 MB body, checklist after an edit", s[0], s[1], "<= 2x");
}

} // namespace

int main() {
    const QString article = MakeArticle(2000);
    const QString large = MakeArticle(170 * 1000);
    std::printf("article: %llu words, %lld characters; large body: %llu words, %lld bytes\n",
                (unsigned long long)CountWords(article), (long long)article.size(),
                (unsigned long long)CountWords(large), (long long)large.toUtf8().size());
    FromScratch("2,000 words, checklist from scratch", article, "<= 20x");
    FromScratch("1 MB body, checklist from scratch", large, "shown");
    // For scale: the readability figures alone, one reading of the same sentences.
    const std::vector<Samples> s =
        Interleave(kRounds, {[&] { g_sink = MeasureText(article).words; },
                             [&] { g_sink = CountWords(article); }});
    report("2,000 words, readability figures alone", s[0], s[1], "shown");
    // For scale: the least a checklist does with the word lists, each word of the article
    // folded and looked up once, no sentence read, no check made.
    const std::vector<Samples> w =
        Interleave(kRounds, {[&] { g_sink = LookUpEveryWord(article, *LanguageData::For(u"en")); },
                             [&] { g_sink = CountWords(article); }});
    report("2,000 words, each word looked up alone", w[0], w[1], "shown");
    AfterAnEdit(large);
    return 0;
}
