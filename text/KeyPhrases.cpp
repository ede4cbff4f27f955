// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPhrases.h"

#include "WordCounter.h"

#include <limits>
#include <unordered_set>
#include <utility>

namespace {

// Turns a keyword field into phrases in one forward pass. Each stretch between delimiters is
// trimmed, unquoted and cut into folded words, which then serve both as the phrase's stored words
// and as the key that detects repeats. SplitKeyPhrases runs the same pass with a limit too large
// to matter.
std::vector<std::u32string> FoldedWords(QStringView phrase) {
    std::vector<std::u32string> words;
    qsizetype start = -1;
    // Runs one step past the last unit, so the end acts as a separator and closes a final word.
    for (qsizetype i = 0; i <= phrase.size(); ++i) {
        const bool separator = i == phrase.size() || IsWordSeparator(phrase[i].unicode());
        if (separator && start >= 0) {
            words.push_back(FoldedWord(phrase.mid(start, i - start)));
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    return words;
}

// Control characters count as blank too, besides Unicode spaces such as the no-break space.
bool IsBlank(QChar c) {
    return c.unicode() <= 32 || c.isSpace();
}

QStringView Trimmed(QStringView s) {
    while (!s.isEmpty() && IsBlank(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && IsBlank(s.back()))
        s.chop(1);
    return s;
}

} // namespace

std::u32string FoldedWord(QStringView word) {
    std::u32string folded;
    const char16_t *p = word.utf16();
    // No increment here: FoldedAt advances i, since a code point may take two units.
    for (qsizetype i = 0; i < word.size();)
        folded += FoldedAt(p, word.size(), i);
    return folded;
}

FirstKeyPhrases SplitFirstKeyPhrases(QStringView keywords, qsizetype limit) {
    FirstKeyPhrases found;
    // A repeat is found by its words joined at a code point no text holds, in one hash set:
    // a field of many thousand phrases is read in one go.
    constexpr char32_t kBetweenWords = 0x110000;
    std::unordered_set<std::u32string> seen;
    std::u32string key;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= keywords.size(); ++i) {
        if (i < keywords.size()) {
            const char16_t c = keywords[i].unicode();
            if (c != ',' && c != ';' && c != '\n' && c != '\r' && c != QChar::LineSeparator &&
                c != QChar::ParagraphSeparator)
                continue;
        }
        QStringView text = Trimmed(keywords.mid(start, i - start));
        // Moved on before any continue below, so a skipped phrase never runs into the next one.
        start = i + 1;
        // The size test keeps a lone quote from serving as both opening and closing quote.
        if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
            text = Trimmed(text.mid(1, text.size() - 2));
        std::vector<std::u32string> words = FoldedWords(text);
        if (words.empty())
            continue;
        key.clear();
        // The mark after each word keeps "ab c" and "a bc" apart.
        for (const std::u32string &word : words)
            key.append(word).push_back(kBetweenWords);
        if (!seen.insert(key).second)
            continue;
        // Tested only after blanks and repeats are skipped: with limit 2, "a, b, A" leaves more
        // false, while "a, b, c" sets it.
        if (found.phrases.size() == limit) {
            found.more = true;
            break;
        }
        found.phrases.append(KeyPhrase{text.toString(), std::move(words)});
    }
    return found;
}

QList<KeyPhrase> SplitKeyPhrases(QStringView keywords) {
    return SplitFirstKeyPhrases(keywords, std::numeric_limits<qsizetype>::max()).phrases;
}
