// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <cstdint>

// What the readability scores are made of, counted over a text in one pass. Words are the
// word counter's; a word's letters are its letters (not its digits or marks); a long word has
// more than six letters. Sentences end as the checklist reads them (Checklist.h): at . ! ? or …
// followed (after any closing quotes or brackets) by a blank or the end of the line, less
// ellipses inside a line, initials and the language's abbreviations, and at the end of every
// line that holds words not yet ended: headings and list items are sentences of their own.
struct TextFigures {
    std::uint64_t words = 0;
    std::uint64_t sentences = 0;
    std::uint64_t letters = 0;
    std::uint64_t longWords = 0;
    std::uint64_t syllables = 0; // English estimate; see EnglishSyllables
};

// The figures of two parts of a text added up: a body's are the sum of its lines'. Inline, as
// the checklist adds up every line's at each look.
inline TextFigures &operator+=(TextFigures &sum, const TextFigures &part) {
    sum.words += part.words;
    sum.sentences += part.sentences;
    sum.letters += part.letters;
    sum.longWords += part.longWords;
    sum.syllables += part.syllables;
    return sum;
}

class LanguageData;
// The language gives the abbreviations (LanguageData::For); without one only initials are known.
TextFigures MeasureText(QStringView text, const LanguageData *language = nullptr);

// English syllables of a word without tables: groups of vowels (y included), less a silent e
// at the end (not in -le after a consonant), less the e of -ed and -es where it is not spoken;
// at least one for every word.
int EnglishSyllables(QStringView word);

// Each score is 0 for a text without a sentence (no words, or marks alone such as "?!"):
// it would divide by the sentences.
// LIX: words per sentence plus the percentage of long words. Any language, no syllables.
double Lix(const TextFigures &f);
// Coleman-Liau index: 0.0588 L - 0.296 S - 15.8, with L letters and S sentences per 100 words.
double ColemanLiau(const TextFigures &f);
// Flesch Reading Ease: 206.835 - 1.015 words per sentence - 84.6 syllables per word. English.
double FleschReadingEase(const TextFigures &f);
double AverageSentenceLength(const TextFigures &f);

constexpr int kReadingWordsPerMinute = 238;
// Seconds to read the words at 238 words a minute, to the nearest second.
std::uint64_t ReadingSeconds(std::uint64_t words);
