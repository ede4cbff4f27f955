// SPDX-License-Identifier: GPL-3.0-or-later
#include "Readability.h"

#include "LanguageData.h"
#include "SentenceScan.h"
#include "TextCodec.h"
#include "WordCounter.h"

#include <QChar>

#include <algorithm>
#include <string>

namespace {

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
        const char lower = char(c | 0x20);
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

int EstimateSyllables(const std::string &s) {
    const std::size_t n = s.size();
    if (n == 0)
        return 1;
    int count = 0;
    bool previousVowel = false;
    for (std::size_t i = 0; i < n; ++i) {
        // A y opening a word is a consonant: you, yes.
        const bool vowel = IsVowel(s[i]) && !(s[i] == 'y' && i == 0);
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

namespace {

bool IsClauseMark(char32_t c) {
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

} // namespace

void ScanLine(QStringView text, const LanguageData *language, ScannedLine &out) {
    out.words.clear();
    out.sentences.clear();
    std::vector<ScannedWord> &words = out.words;
    std::string syllableLetters;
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
                                        ? EstimateSyllables(syllableLetters)
                                        : Syllables(text.mid(w.start, at - w.start), syllableRule));
    };
    const auto endSentence = [&](qsizetype at) { // at: past its last mark
        if (words.size() == sentenceFirst)
            return;
        ScannedSentence s;
        s.firstWord = std::uint32_t(sentenceFirst);
        s.words = std::uint32_t(words.size() - sentenceFirst);
        s.start = words[sentenceFirst].start;
        while (at > s.start && text[at - 1].unicode() <= 32)
            --at;
        s.end = at;
        for (std::size_t k = sentenceFirst; k < words.size() && !s.counts; ++k)
            s.counts = words[k].opens;
        out.sentences.push_back(s);
        sentenceFirst = words.size();
    };
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        const char32_t c = NextCodePoint(text, i);
        const bool separator = c <= 0xFFFF && IsWordSeparator(c);
        if (separator) {
            endWord(at);
            clause = clause || IsClauseMark(c);
        } else {
            if (!inWord) {
                inWord = true;
                ScannedWord w;
                w.start = at;
                w.clauseBefore = clause;
                clause = false;
                words.push_back(w);
                syllableLetters.clear();
                // A mark that ended the sentence and stands as a word of its own (the "!" of
                // "?!", a closing quote after a full stop) belongs to that sentence.
                if (at < markRunEnd && !out.sentences.empty() &&
                    sentenceFirst + 1 == words.size() && out.sentences.back().end >= markRunEnd) {
                    ++out.sentences.back().words;
                    ++sentenceFirst;
                }
            }
            ScannedWord &w = words.back();
            if (c < 128 ? ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') : QChar::isLetter(c))
                ++w.letters;
            if (const char s = SyllableLetter(c))
                syllableLetters += s;
            // "?!" leaves a word "!" behind: marks alone do not open a sentence.
            w.opens = w.opens ||
                      (c < 128 ? ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (c >= '0' && c <= '9')
                               : QChar::isLetterOrNumber(c));
        }
        if (IsLineBreak(c)) {
            endSentence(at);
        } else if (IsTerminator(c) && i > markRunEnd) {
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
    return double(f.words) / double(f.sentences) + 100.0 * double(f.longWords) / double(f.words);
}

double ColemanLiau(const TextFigures &f) {
    if (f.sentences == 0)
        return 0;
    const double letters = 100.0 * double(f.letters) / double(f.words);
    const double sentences = 100.0 * double(f.sentences) / double(f.words);
    return 0.0588 * letters - 0.296 * sentences - 15.8;
}

double FleschReadingEase(const TextFigures &f) {
    if (f.sentences == 0)
        return 0;
    return 206.835 - 1.015 * AverageSentenceLength(f) -
           84.6 * double(f.syllables) / double(f.words);
}

double AverageSentenceLength(const TextFigures &f) {
    return f.sentences == 0 ? 0 : double(f.words) / double(f.sentences);
}

std::uint64_t ReadingSeconds(std::uint64_t words) {
    return (words * 60 + kReadingWordsPerMinute / 2) / kReadingWordsPerMinute;
}
