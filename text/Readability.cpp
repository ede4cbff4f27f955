// SPDX-License-Identifier: GPL-3.0-or-later
#include "Readability.h"

#include "TextCodec.h"
#include "WordCounter.h"

#include <QChar>

#include <algorithm>
#include <string>

namespace {

// Measures a text in one pass, counting words, letters, long words, syllables and sentences, and
// derives readability scores and reading time from such figures. Each word's letters are reduced
// to a small alphabet from which its syllables are estimated by spelling. A sentence counts only
// if it holds a word with a letter or digit, so in measured figures a sentence implies a word; the
// scores return 0 without sentences and so never divide by zero words.
bool IsTerminator(char32_t c) {
    return c == '.' || c == '!' || c == '?' || c == 0x2026;
}

bool IsClosing(char32_t c) {
    return c == '"' || c == '\'' || c == ')' || c == ']' || c == 0x201D || c == 0x2019 ||
           c == 0x00BB;
}

bool IsLineBreak(char32_t c) {
    return c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool IsBlankOrBreak(char32_t c) {
    return c <= 32 || IsLineBreak(c);
}

// A letter as the syllable estimate sees it: a to z in lower case, an accented Latin vowel as
// 'a', any other letter as 'x' (a consonant).
char SyllableLetter(char32_t c) {
    if (c < 128) {
        // Setting bit 0x20 lowers A to Z and moves no other character into a to z.
        const char lower = char(c | 0x20);
        // Callers skip a 0, so an apostrophe or hyphen vanishes: "don't" is estimated as "dont".
        return lower >= 'a' && lower <= 'z' ? lower : 0;
    }
    if (!QChar::isLetter(c))
        return 0;
    static const std::u32string accentedVowels =
        U"àáâãäåæèéêëìíîïòóôõöøùúûüýÿÀÁÂÃÄÅÆÈÉÊËÌÍÎÏÒÓÔÕÖØÙÚÛÜÝ";
    return accentedVowels.find(c) != std::u32string::npos ? 'a' : 'x';
}

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// Counts runs of vowels, then takes one off for an ending that is usually silent. "table" has two
// runs and keeps both; "make" has two and drops to one. A word without letters, such as a number,
// counts as one syllable.
int EstimateSyllables(const std::string &s) {
    const std::size_t n = s.size();
    if (n == 0)
        return 1;
    int count = 0;
    bool previousVowel = false;
    for (std::size_t i = 0; i < n; ++i) {
        // A y opening a word is a consonant: you, yes.
        const bool vowel = IsVowel(s[i]) && !(s[i] == 'y' && i == 0);
        // Only the first vowel of a run counts: "beautiful" gives eau, i, u, so 3.
        count += vowel && !previousVowel;
        previousVowel = vowel;
    }
    const auto endsWith = [&](const char *tail) {
        const std::size_t k = std::char_traits<char>::length(tail);
        return n >= k && s.compare(n - k, k, tail) == 0;
    };
    if (n >= 3 && s[n - 1] == 'e' && !IsVowel(s[n - 2])) {
        if (!(s[n - 2] == 'l' && !IsVowel(s[n - 3])))
            --count; // make, code; not table
    } else if (n >= 4 && endsWith("ed") && !IsVowel(s[n - 3]) && s[n - 3] != 't' &&
               s[n - 3] != 'd') {
        --count; // used, planned; not wanted
    } else if (n >= 4 && endsWith("es") && !IsVowel(s[n - 3]) &&
               std::string("sxzcg").find(s[n - 3]) == std::string::npos && !endsWith("ches") &&
               !endsWith("shes") && !(s[n - 3] == 'l' && !IsVowel(s[n - 4]))) {
        --count; // makes; not boxes, pages, matches, articles
    }
    // "the" loses its only vowel run to the silent e rule, so the floor brings it back to 1.
    return std::max(count, 1);
}

} // namespace

int EnglishSyllables(QStringView word) {
    std::string letters;
    for (qsizetype i = 0; i < word.size();) {
        if (const char c = SyllableLetter(NextCodePoint(word, i)))
            letters += c;
    }
    return EstimateSyllables(letters);
}

TextFigures MeasureText(QStringView text) {
    TextFigures f;
    std::uint64_t open = 0; // words of the sentence not yet ended
    std::uint64_t wordLetters = 0;
    std::string syllableLetters;
    bool inWord = false;
    bool wordOpened = false;  // the word has a letter or digit, so a sentence is under way
    qsizetype markRunEnd = 0; // a run of marks is judged once, at its first mark
    const auto endWord = [&] {
        if (!inWord)
            return;
        inWord = false;
        // Seven letters or more make a long word; digits and marks inside it do not count.
        f.longWords += wordLetters > 6;
        f.syllables += EstimateSyllables(syllableLetters);
    };
    const auto endSentence = [&] {
        if (open > 0)
            ++f.sentences;
        open = 0;
    };
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        const bool separator = c <= 0xFFFF && IsWordSeparator(c);
        if (separator) {
            endWord();
        } else {
            if (!inWord) {
                inWord = true;
                wordOpened = false;
                ++f.words;
                wordLetters = 0;
                syllableLetters.clear();
            }
            if (c < 128 ? ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') : QChar::isLetter(c)) {
                ++f.letters;
                ++wordLetters;
            }
            if (const char s = SyllableLetter(c))
                syllableLetters += s;
            // "?!" leaves a word "!" behind: marks alone do not open a sentence.
            if (!wordOpened && QChar::isLetterOrNumber(c)) {
                wordOpened = true;
                ++open;
            }
        }
        if (IsLineBreak(c)) {
            // A line break ends a sentence even without a mark, so a heading counts as one. The
            // second half of a CR LF pair adds nothing, as open is already 0.
            endSentence();
        } else if (IsTerminator(c) && i > markRunEnd) {
            // i is already past the mark. In "Why?! No" the run from "?" ends at 5; at "!" i is 5
            // too, not beyond markRunEnd, so a long row of marks is not scanned again for each
            // mark.
            qsizetype j = i;
            while (j < text.size()) {
                qsizetype k = j;
                const char32_t next = NextCodePoint(text, k);
                if (!IsTerminator(next) && !IsClosing(next))
                    break;
                // NextCodePoint advances the index it is given, so j moves only once the character
                // is known to belong to the run.
                j = k;
            }
            markRunEnd = j;
            qsizetype k = j;
            // The run must be followed by a blank, a line break or the end of the text: the point
            // in "3.5" ends nothing, while the one in (Yes.) does when a space follows the
            // bracket.
            if (j == text.size() || IsBlankOrBreak(NextCodePoint(text, k)))
                endSentence();
        }
    }
    // The text may stop inside a word or without a closing mark; these two calls count what is
    // still open.
    endWord();
    endSentence();
    return f;
}

double Lix(const TextFigures &f) {
    if (f.sentences == 0)
        return 0;
    // 100 words in 5 sentences with 20 long words give 20 + 20 = 40.
    return double(f.words) / double(f.sentences) + 100.0 * double(f.longWords) / double(f.words);
}

double ColemanLiau(const TextFigures &f) {
    if (f.sentences == 0)
        return 0;
    const double letters = 100.0 * double(f.letters) / double(f.words);
    const double sentences = 100.0 * double(f.sentences) / double(f.words);
    // Both inputs are per 100 words: 450 letters and 5 sentences give 26.46 - 1.48 - 15.8 = 9.18.
    return 0.0588 * letters - 0.296 * sentences - 15.8;
}

double FleschReadingEase(const TextFigures &f) {
    if (f.sentences == 0)
        return 0;
    // Higher means easier: 100 words, 5 sentences and 150 syllables give 206.835 - 20.3 - 126.9,
    // about 59.6.
    return 206.835 - 1.015 * AverageSentenceLength(f) -
           84.6 * double(f.syllables) / double(f.words);
}

double AverageSentenceLength(const TextFigures &f) {
    return f.sentences == 0 ? 0 : double(f.words) / double(f.sentences);
}

std::uint64_t ReadingSeconds(std::uint64_t words) {
    // Adding half the divisor rounds to the nearest second instead of down.
    return (words * 60 + kReadingWordsPerMinute / 2) / kReadingWordsPerMinute;
}
