// SPDX-License-Identifier: GPL-3.0-or-later
// Any text run through the writing checklist, in English and in a language without lists:
// every check has its light, the words are the word counter's, the lines' figures add up to
// the body's readability figures, every sentence and highlight lies within its line, and a
// text under 50 characters leaves every check but one grey. The input's first byte picks the
// language, the bytes up to the first 0x01 are the keywords, the rest the body.

#include "Checklist.h"
#include "FuzzSupport.h"
#include "LanguageData.h"
#include "Readability.h"
#include "WordCounter.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace fuzz;
    if (size == 0)
        return 0;
    const QStringView language = data[0] & 1 ? u"en_US" : u"xx";
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const size_t n = size - 1;
    const char *split = static_cast<const char *>(std::memchr(bytes, 1, n));
    const QString keywords = split ? QString::fromUtf8(bytes, qsizetype(split - bytes)) : QString();
    const QString body = split ? QString::fromUtf8(split + 1, qsizetype(bytes + n - split - 1))
                               : QString::fromUtf8(bytes, qsizetype(n));

    ChecklistInput in;
    in.title = keywords.left(80);
    in.keywords = keywords;
    const ChecklistResult r = runChecklist(body, language, in);
    FUZZ_CHECK(r.checks.size() == kCheckCount, "not every check has a row");
    FUZZ_CHECK(r.words == CountWords(body), "the words are not the word counter's");
    for (qsizetype k = 0; k < r.checks.size(); ++k) {
        FUZZ_CHECK(r.checks[k].id == CheckId(k), "a check out of its place");
        FUZZ_CHECK(!r.checks[k].figure.isEmpty(), "a check without a figure");
    }

    const CheckContext ctx = MakeCheckContext(language, keywords);
    const QList<ParagraphFacts> facts = factsOfBody(body, ctx);
    const QStringList lines = body.split(u'\n');
    FUZZ_CHECK(facts.size() == lines.size(), "a line without its facts");
    TextFigures sum;
    std::uint64_t characters = 0;
    std::vector<const ParagraphFacts *> pointers;
    for (qsizetype l = 0; l < facts.size(); ++l) {
        const ParagraphFacts &f = facts[l];
        pointers.push_back(&f);
        sum += f.figures;
        characters += f.characters;
        qsizetype after = 0;
        for (const SentenceFacts &s : f.sentences) {
            FUZZ_CHECK(s.range.start >= after && s.range.length > 0 &&
                           s.range.start + s.range.length <= f.length &&
                           f.length <= lines[l].size(),
                       "a sentence outside its line or overlapping the one before", Show(lines[l]));
            after = s.range.start + s.range.length;
        }
    }
    const TextFigures whole = MeasureText(body, LanguageData::For(language));
    FUZZ_CHECK(sum.words == whole.words && sum.sentences == whole.sentences &&
                   sum.letters == whole.letters && sum.longWords == whole.longWords &&
                   sum.syllables == whole.syllables,
               "the lines' figures do not add up to the body's", Show(body));

    for (int k = 0; k < kCheckCount; ++k) {
        for (const Highlight &h : highlightsOf(CheckId(k), pointers, in)) {
            FUZZ_CHECK(h.line >= 0 && h.line < facts.size() && h.range.start >= 0 &&
                           h.range.start + h.range.length <= facts[h.line].length,
                       "a highlight outside its line");
        }
    }
    if (characters < 50) {
        for (const CheckResult &c : r.checks)
            FUZZ_CHECK(c.id == CheckId::TextPresence ? c.light == Light::Red
                                                     : c.light == Light::Grey,
                       "a check judged a text too short to judge");
    }
    return 0;
}
