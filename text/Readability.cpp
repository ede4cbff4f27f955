// SPDX-License-Identifier: GPL-3.0-or-later
#include "Readability.h"

#include "LanguageData.h"
#include "SentenceScan.h"
#include "TextCodec.h"
#include "WordCounter.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {

constexpr bool IsTerminator(char32_t c) {
    return c == '.' || c == '!' || c == '?' || c == 0x2026;
}

bool IsClosing(char32_t c) {
    return c == '"' || c == '\'' || c == ')' || c == ']' || c == 0x201D || c == 0x2019 ||
           c == 0x00BB;
}

constexpr bool IsLineBreak(char32_t c) {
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

// c is a lower-case letter a to z, as SyllableLetter gives them.
bool IsVowel(char c) {
    constexpr std::uint32_t vowels = 1u << ('a' - 'a') | 1u << ('e' - 'a') | 1u << ('i' - 'a') |
                                     1u << ('o' - 'a') | 1u << ('u' - 'a') | 1u << ('y' - 'a');
    return unsigned(c - 'a') < 26 && (vowels >> (c - 'a')) & 1;
}

// The English estimate, fed a letter at a time as SyllableLetter gives them: vowel groups,
// less a silent final e and the -ed and -es that add no syllable. It keeps only the last four
// letters, so a scan counts a word's syllables as it reads it.
class SyllableEstimate {
public:
    void add(char c) {
        // A y opening a word is a consonant: you, yes.
        const bool vowel = IsVowel(c) && !(c == 'y' && m_n == 0);
        m_groups += vowel && !m_previousVowel;
        m_previousVowel = vowel;
        m_tail = (m_tail << 8) | std::uint32_t(std::uint8_t(c));
        ++m_n;
    }
    int result() const {
        if (m_n == 0)
            return 1;
        // The k-th letter from the end, 1 for the last.
        const auto back = [&](int k) { return char((m_tail >> (8 * (k - 1))) & 0xff); };
        const bool vowel3 = m_n >= 3 && IsVowel(back(3));
        int count = m_groups;
        if (m_n >= 3 && back(1) == 'e' && !IsVowel(back(2))) {
            if (!(back(2) == 'l' && !vowel3))
                --count; // make, code; not table
        } else if (m_n >= 4 && back(2) == 'e' && back(1) == 'd' && !vowel3 && back(3) != 't' &&
                   back(3) != 'd') {
            --count; // used, planned; not wanted
        } else if (m_n >= 4 && back(2) == 'e' && back(1) == 's' && !vowel3 &&
                   !std::strchr("sxzcg", back(3)) &&
                   !((back(3) == 'h') && (back(4) == 'c' || back(4) == 's')) &&
                   !(back(3) == 'l' && !IsVowel(back(4)))) {
            --count; // makes; not boxes, pages, matches, articles
        }
        return std::max(count, 1);
    }
    void clear() { *this = SyllableEstimate(); }

private:
    std::uint32_t m_tail = 0; // the last four letters, the last in the low byte
    std::size_t m_n = 0;
    int m_groups = 0;
    bool m_previousVowel = false;
};

} // namespace

int EnglishSyllables(QStringView word) {
    SyllableEstimate estimate;
    for (qsizetype i = 0; i < word.size();) {
        if (const char c = SyllableLetter(NextCodePoint(word, i)))
            estimate.add(c);
    }
    return estimate.result();
}

namespace {

constexpr bool IsClauseMark(char32_t c) {
    return c == ',' || c == ';' || c == ':' || c == '(' || c == ')';
}

// Single capitals joined by full stops: J, J.R, U.S.
bool IsInitials(QStringView token) {
    if (token.isEmpty() || token.size() % 2 == 0)
        return false;
    for (qsizetype k = 0; k < token.size(); ++k) {
        if (k % 2 ? token[k] != u'.' : !token[k].isUpper())
            return false;
    }
    return true;
}

// Whether the full stop at `dot` follows an abbreviation or initials, so it ends nothing.
bool AfterAbbreviation(QStringView line, qsizetype dot, const LanguageData *language) {
    qsizetype start = dot;
    while (start > 0 && line[start - 1].unicode() > 32)
        --start;
    QStringView token = line.mid(start, dot - start);
    while (!token.isEmpty() && !token.front().isLetterOrNumber())
        token = token.mid(1);
    if (IsInitials(token))
        return true;
    // The number of a list item: "1. Choose the grip".
    if (!token.isEmpty() && line.left(start).trimmed().isEmpty() &&
        std::all_of(token.begin(), token.end(), [](QChar c) { return c.isDigit(); }))
        return true;
    if (!language || token.isEmpty())
        return false;
    thread_local std::u32string word;
    NormalizeWord(token, word);
    const std::int32_t id = language->idOf(word);
    return id >= 0 && language->entry(id).flags & LanguageData::Abbreviation;
}

// What the scan asks of a character, worked out once for ASCII.
enum Kind : std::uint8_t {
    Separator = 1, // ends a word (the word counter's separators)
    ClauseMark = 2,
    Letter = 4,
    LetterOrDigit = 8,
    Terminator = 16,
    LineBreak = 32,
};

// The marks that end sentences, in any script.
constexpr std::uint8_t EndKinds(char32_t c) {
    return std::uint8_t((IsTerminator(c) ? Terminator : 0) | (IsLineBreak(c) ? LineBreak : 0));
}

constexpr std::uint8_t AsciiKind(char32_t c) {
    std::uint8_t kind = EndKinds(c);
    if (IsWordSeparator(c))
        kind |= Separator;
    if (IsClauseMark(c))
        kind |= ClauseMark;
    const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    if (letter)
        kind |= Letter;
    if (letter || (c >= '0' && c <= '9'))
        kind |= LetterOrDigit;
    return kind;
}

constexpr auto kAsciiKinds = [] {
    std::array<std::uint8_t, 128> kinds{};
    for (char32_t c = 0; c < 128; ++c)
        kinds[c] = AsciiKind(c);
    return kinds;
}();

// Beyond ASCII nothing separates words.
std::uint8_t KindOf(char32_t c) {
    std::uint8_t kind = EndKinds(c);
    if (QChar::isLetter(c))
        kind |= Letter | LetterOrDigit;
    else if (QChar::isLetterOrNumber(c))
        kind |= LetterOrDigit;
    return kind;
}

} // namespace

void ScanLine(QStringView text, const LanguageData *language, ScannedLine &out) {
    out.words.clear();
    out.sentences.clear();
    std::vector<ScannedWord> &words = out.words;
    SyllableEstimate wordSyllables;
    bool inWord = false;
    bool clause = false;
    std::size_t sentenceFirst = 0; // the first word of the sentence under way
    qsizetype markRunEnd = 0;      // a run of marks is judged once, at its first mark
    // Syllables by the language's own rule where its Flesch counts them so.
    const SyllableRule syllableRule = language ? language->syllableRule() : SyllableRule::English;
    const auto endWord = [&](qsizetype at) {
        if (!inWord)
            return;
        inWord = false;
        ScannedWord &w = words.back();
        w.end = at;
        w.syllables = std::uint32_t(syllableRule == SyllableRule::English
                                        ? wordSyllables.result()
                                        : Syllables(text.mid(w.start, at - w.start), syllableRule));
    };
    const auto endSentence = [&](qsizetype at) { // at: past its last mark
        if (words.size() == sentenceFirst)
            return;
        ScannedSentence s;
        s.firstWord = std::uint32_t(sentenceFirst);
        s.words = std::uint32_t(words.size() - sentenceFirst);
        s.start = words[sentenceFirst].start;
        // A word a line break opens starts the sentence after the break.
        while (s.start < at && IsBlankOrBreak(text[s.start].unicode()))
            ++s.start;
        while (at > s.start && text[at - 1].unicode() <= 32)
            --at;
        s.end = at;
        for (std::size_t k = sentenceFirst; k < words.size() && !s.counts; ++k)
            s.counts = words[k].opens;
        out.sentences.push_back(s);
        sentenceFirst = words.size();
    };
    const char16_t *const units = text.utf16();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        char32_t c = units[i];
        std::uint8_t kind;
        char syllableLetter;
        if (c < 128) {
            ++i;
            kind = kAsciiKinds[c];
            syllableLetter = kind & Letter ? char(c | 0x20) : 0;
        } else {
            c = NextCodePoint(text, i);
            kind = KindOf(c);
            syllableLetter = SyllableLetter(c);
        }
        if (kind & Separator) {
            endWord(at);
            clause = clause || kind & ClauseMark;
        } else {
            if (!inWord) {
                inWord = true;
                ScannedWord w;
                w.start = at;
                w.clauseBefore = clause;
                clause = false;
                words.push_back(w);
                wordSyllables.clear();
                // A mark that ended the sentence and stands as a word of its own (the "!" of
                // "?!", a closing quote after a full stop) belongs to that sentence.
                if (at < markRunEnd && !out.sentences.empty() &&
                    sentenceFirst + 1 == words.size() && out.sentences.back().end >= markRunEnd) {
                    ++out.sentences.back().words;
                    ++sentenceFirst;
                }
            }
            ScannedWord &w = words.back();
            w.letters += (kind & Letter) != 0;
            if (syllableLetter)
                wordSyllables.add(syllableLetter);
            // "?!" leaves a word "!" behind: marks alone do not open a sentence.
            w.opens = w.opens || kind & LetterOrDigit;
            // The rest of a run of ASCII letters, which can end neither a word nor a sentence;
            // after a mark that may end one, the mark is judged first.
            qsizetype j = i;
            while (!(kind & (Terminator | LineBreak)) && j < text.size() && units[j] < 128 &&
                   kAsciiKinds[units[j]] & Letter)
                wordSyllables.add(char(units[j++] | 0x20));
            if (j > i) {
                w.letters += std::uint32_t(j - i);
                w.opens = true;
                i = j;
            }
        }
        if (kind & LineBreak) {
            // A break that opens a word ends the sentence before that word.
            if (inWord && words.back().start == at) {
                const ScannedWord opened = words.back();
                words.pop_back();
                endSentence(at);
                words.push_back(opened);
            } else {
                endSentence(at);
            }
        } else if (kind & Terminator && i > markRunEnd) {
            qsizetype j = i;
            int dots = c == '.';
            bool ellipsis = c == 0x2026;
            while (j < text.size()) {
                qsizetype k = j;
                const char32_t next = NextCodePoint(text, k);
                if (!IsTerminator(next) && !IsClosing(next))
                    break;
                dots += next == '.';
                ellipsis = ellipsis || next == 0x2026;
                j = k;
            }
            markRunEnd = j;
            qsizetype k = j;
            if (j == text.size()) {
                endSentence(j);
            } else if (IsBlankOrBreak(NextCodePoint(text, k))) {
                // An ellipsis inside a line, an abbreviation and initials end nothing.
                if (!(ellipsis || dots > 1) &&
                    !(c == '.' && dots == 1 && AfterAbbreviation(text, at, language)))
                    endSentence(j);
            }
        }
    }
    endWord(text.size());
    endSentence(text.size());
}

TextFigures MeasureText(QStringView text, const LanguageData *language) {
    TextFigures f;
    ScannedLine scanned;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        ScanLine(text.mid(start, end - start), language, scanned);
        AddFigures(f, scanned);
        start = end + 1;
    }
    return f;
}

void AddFigures(TextFigures &f, const ScannedLine &line) {
    f.words += line.words.size();
    for (const ScannedWord &w : line.words) {
        f.letters += w.letters;
        f.longWords += w.letters > 6;
        f.syllables += w.syllables;
    }
    for (const ScannedSentence &s : line.sentences)
        f.sentences += s.counts;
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
