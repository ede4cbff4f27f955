// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <cstdint>

// Flesch Reading Ease as each language's adaptation has it, and the syllable rule each one
// counts with. English is Readability.h's.

enum class SyllableRule { English, German, French, Spanish, Portuguese };

// Syllables of a word by the language's spelling, without tables: vowel groups, less the
// vowels that do not make a syllable of their own. At least one for a word with a letter.
// German: ai au äu ei eu ey ay ie aa ee oo are one vowel, the u of qu none.
// French: a group of vowels is one syllable, split before a vowel with a diaeresis and after
// é; a final e or es is silent when another vowel is left; y before a vowel and the u of qu
// and gu before a vowel are consonants. (A verb's final -ent, which is silent, is counted:
// the rule cannot tell it from the -ent of a noun.)
// Spanish and Portuguese: two of a e o (and any accented vowel) are two syllables, a vowel
// beside an unaccented i or u one (a diphthong); the u of que, qui, gue, gui is silent; y is a
// vowel only before no vowel. Portuguese also joins ã and õ with a following e, o or u.
int Syllables(QStringView word, SyllableRule rule);

enum class FleschAdaptation {
    English,         // Flesch: 206.835 - 1.015 ASL - 84.6 ASW
    Amstad,          // German: 180 - ASL - 58.5 ASW
    KandelMoles,     // French: 207 - 1.015 ASL - 73.6 ASW
    FernandezHuerta, // Spanish: 206.84 - 0.60 P - 1.02 F
    Martins,         // Brazilian Portuguese: Flesch + 42
};

// The score from the words, sentences and syllables of a text: ASL is words per sentence, ASW
// syllables per word, P syllables per 100 words and F words per sentence (the reading under
// which Fernández Huerta's formula is Flesch's: 0.60 P is 60 ASW, 1.02 F is near 1.015 ASL).
// 0 for a text without a sentence.
double AdaptedFlesch(FleschAdaptation adaptation, std::uint64_t words, std::uint64_t sentences,
                     std::uint64_t syllables);

// The syllable rule an adaptation counts with.
SyllableRule SyllableRuleOf(FleschAdaptation adaptation);
