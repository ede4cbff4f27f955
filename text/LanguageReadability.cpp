// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageReadability.h"

#include "Readability.h"
#include "TextCodec.h"

#include <QChar>

#include <string>
#include <vector>

namespace {

// The word's letters in lower case; anything else (an apostrophe, a hyphen) as a blank, which
// parts vowel groups as a consonant does.
std::u32string LettersOf(QStringView word) {
    std::u32string letters;
    for (qsizetype i = 0; i < word.size();) {
        // The loop has no step of its own: NextCodePoint moves i past the code point it returns,
        // so a surrogate pair gives one element.
        const char32_t c = NextCodePoint(word, i);
        // The blank has to stay in place. French "co-auteur" counts 3 with it, but dropping it
        // would run o and au into one vowel group and give 2.
        letters.push_back(QChar::isLetter(c) ? QChar::toLower(c) : U' ');
    }
    return letters;
}

// Relies on LettersOf having turned every non-letter into a blank, so any other character is a
// letter.
bool HasLetter(const std::u32string &s) {
    for (const char32_t c : s)
        if (c != U' ')
            return true;
    return false;
}

bool In(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

// Every vowel counts by itself unless it is the second half of a listed pair, so unlisted
// neighbours give two syllables.
int German(const std::u32string &w) {
    static constexpr std::u32string_view kVowels = U"aeiouyäöü";
    static constexpr std::u32string_view kPairs[] = {U"ai", U"au", U"äu", U"ei", U"eu", U"ey",
                                                     U"ay", U"ie", U"aa", U"ee", U"oo"};
    int syllables = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!In(w[i], kVowels) || (w[i] == U'u' && i > 0 && w[i - 1] == U'q'))
            continue;
        ++syllables;
        if (i + 1 < w.size()) {
            const std::u32string pair = w.substr(i, 2);
            for (const std::u32string_view p : kPairs)
                if (pair == p) {
                    // Steps over the pair's second vowel so it cannot count again or begin another
                    // pair: "neuer" takes eu, then e, for 2.
                    ++i;
                    break;
                }
        }
    }
    return syllables;
}

int French(const std::u32string &w) {
    static constexpr std::u32string_view kVowels = U"aeiouyàâæèéêëîïôœùûüÿ";
    static constexpr std::u32string_view kDiaeresis = U"ëïüÿ";
    // Judged on the whole word, so the u of "musique" stays silent once its e is left out.
    std::vector<bool> vowel(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        const char32_t c = w[i];
        const bool beforeVowel = i + 1 < w.size() && In(w[i + 1], kVowels);
        // The u after q or g is dropped only before a vowel: "guerre" loses it, while the last u
        // of "aigu" still counts.
        vowel[i] = In(c, kVowels) && !(c == U'y' && beforeVowel) &&
                   !(c == U'u' && i > 0 && (w[i - 1] == U'q' || w[i - 1] == U'g') && beforeVowel);
    }
    // Counts within the first size letters but reads flags set from the full word. "musique" cut
    // to six letters gives u and i, 2; flags made after the cut would turn its last u into a third
    // syllable.
    const auto count = [&](std::size_t size) {
        int syllables = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // The test for i == 0 must come first, as the later ones read the letter before.
            // "naïf" splits at ï and "créer" after é, 2 each.
            if (vowel[i] && (i == 0 || !vowel[i - 1] || In(w[i], kDiaeresis) || w[i - 1] == U'é'))
                ++syllables;
        }
        return syllables;
    };
    // The silent e of the end: "simple", "textes", unless no other vowel is left ("le", "les").
    std::size_t cut = 0;
    if (w.size() > 1 && w.back() == U'e')
        cut = 1;
    else if (w.size() > 2 && w.compare(w.size() - 2, 2, U"es") == 0)
        cut = 2;
    // "textes" loses es and keeps 1. "les" would be left with 0, so it falls through to the count
    // of the whole word, 1.
    if (const int syllables = count(w.size() - cut); cut > 0 && syllables > 0)
        return syllables;
    return count(w.size());
}

int Iberian(const std::u32string &w, bool portuguese) {
    static constexpr std::u32string_view kStrong = U"aeoáàâãéêíóôõú";
    static constexpr std::u32string_view kWeak = U"iuüy";
    const auto vowelAt = [&](std::size_t i) {
        const char32_t c = w[i];
        const bool beforeVowel = i + 1 < w.size() && (In(w[i + 1], kStrong) || In(w[i + 1], kWeak));
        // Decided before the vowel sets are consulted, because y is also in kWeak: "ya" has one
        // vowel, while the y of "muy" joins the u before it.
        if (c == U'y')
            return !beforeVowel;
        // "guerra" drops its u, but "agua" keeps it because a follows. A written ü is never
        // silent, as in "pingüino", 3.
        if (c == U'u' && i > 0 && (w[i - 1] == U'q' || w[i - 1] == U'g') && i + 1 < w.size() &&
            In(w[i + 1], U"eiéí"))
            return false;
        return In(c, kStrong) || In(c, kWeak);
    };
    int syllables = 0;
    bool previous = false;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const bool vowel = vowelAt(i);
        if (vowel) {
            // previous is false at the first letter, which keeps w[i - 1] in range. "poeta" splits
            // o and e for 3, "tierra" keeps ie together for 2, and Portuguese "nações" joins õe
            // for 2.
            const bool hiatus = previous && In(w[i - 1], kStrong) && In(w[i], kStrong) &&
                                !(portuguese && In(w[i - 1], U"ãõ") && In(w[i], U"eo"));
            if (!previous || hiatus)
                ++syllables;
        }
        // A silent u clears this too, so the e of "que" opens a new group.
        previous = vowel;
    }
    return syllables;
}

} // namespace

int Syllables(QStringView word, SyllableRule rule) {
    if (rule == SyllableRule::English)
        return EnglishSyllables(word);
    const std::u32string letters = LettersOf(word);
    // A number or bare punctuation gives 0 here, before the minimum of one at the end can apply.
    if (!HasLetter(letters))
        return 0;
    int syllables = 0;
    switch (rule) {
    case SyllableRule::German:
        syllables = German(letters);
        break;
    case SyllableRule::French:
        syllables = French(letters);
        break;
    case SyllableRule::Spanish:
    case SyllableRule::Portuguese:
        syllables = Iberian(letters, rule == SyllableRule::Portuguese);
        break;
    case SyllableRule::English:
        break;
    }
    // Covers words with letters but no vowel the rule knows, such as "pst".
    return syllables > 0 ? syllables : 1;
}

double AdaptedFlesch(FleschAdaptation adaptation, std::uint64_t words, std::uint64_t sentences,
                     std::uint64_t syllables) {
    // Guards both divisions below; zero words gives 0 as well.
    if (words == 0 || sentences == 0)
        return 0;
    // For 100 words, 5 sentences and 150 syllables, asl is 20 and asw 1.5: Amstad gives 72.25 and
    // English 59.635.
    const double asl = double(words) / double(sentences);
    const double asw = double(syllables) / double(words);
    switch (adaptation) {
    case FleschAdaptation::English:
        break;
    case FleschAdaptation::Amstad:
        return 180 - asl - 58.5 * asw;
    case FleschAdaptation::KandelMoles:
        return 207 - 1.015 * asl - 73.6 * asw;
    case FleschAdaptation::FernandezHuerta:
        return 206.84 - 0.60 * (100 * asw) - 1.02 * asl;
    case FleschAdaptation::Martins:
        // The result is not clamped: the same counts give 101.635 here, and long words can push a
        // score below 0.
        return 206.835 - 1.015 * asl - 84.6 * asw + 42;
    }
    return 206.835 - 1.015 * asl - 84.6 * asw;
}

// LanguageData derives its syllable rule through this mapping instead of storing one, so the
// formula and the counting rule cannot drift apart.
SyllableRule SyllableRuleOf(FleschAdaptation adaptation) {
    switch (adaptation) {
    case FleschAdaptation::Amstad:
        return SyllableRule::German;
    case FleschAdaptation::KandelMoles:
        return SyllableRule::French;
    case FleschAdaptation::FernandezHuerta:
        return SyllableRule::Spanish;
    case FleschAdaptation::Martins:
        return SyllableRule::Portuguese;
    case FleschAdaptation::English:
        break;
    }
    return SyllableRule::English;
}
