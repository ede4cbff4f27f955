// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpellWords.h"

#include "TextCodec.h"

#include <QChar>
#include <QString>

#include <algorithm>

namespace {

// Finds the words of a text that are worth spell checking, and puts a dictionary's suggestions in
// order of likelihood. SpellWords cuts the text into chunks at gaps, drops a chunk whole when it
// looks like an address, and passes the range of any other to AddWords. Ranges stay offsets into
// the full text throughout, so each result can be mapped straight back onto it. SpellingForm and
// OrderSuggestions serve the later lookup; nothing here keeps state between calls.
bool IsApostrophe(char32_t c) {
    return c == '\'' || c == 0x2019;
}

// Marks count, so a letter written as a base and a combining accent does not split its word.
bool IsWordPart(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// Takes letters and numbers of any script, so accented host names pass too.
bool IsAsciiWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'_';
}

// name.name.tld followed by a slash, or ending in a common top-level domain.
bool IsDomainLike(QStringView chunk) {
    const qsizetype slash = chunk.indexOf(u'/');
    const QStringView host = slash >= 0 ? chunk.left(slash) : chunk;
    const qsizetype dot = host.lastIndexOf(u'.');
    // Also covers no dot at all (-1), so "and/or" is turned away before its slash can count.
    if (dot <= 0 || dot == host.size() - 1)
        return false;
    for (const QChar c : host) {
        if (!IsAsciiWordChar(c) && c != u'.')
            return false;
    }
    if (slash >= 0)
        return true;
    static const char16_t *const domains[] = {u"com", u"org",  u"net", u"io",  u"co",  u"uk",
                                              u"de",  u"info", u"biz", u"edu", u"gov", u"us"};
    const QStringView tld = host.mid(dot + 1);
    for (const char16_t *domain : domains) {
        if (tld.compare(QStringView(domain), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool IsAddress(QStringView chunk) {
    // Brackets and quotes around an address, and a full stop or comma after it.
    while (!chunk.isEmpty() && QStringView(u"(<[\"'").contains(chunk.front()))
        chunk = chunk.mid(1);
    // Repeats, so a bracket followed by a full stop loses both. A full stop left on would give
    // IsDomainLike an empty ending to refuse.
    while (!chunk.isEmpty() && QStringView(u")>]\"'.,;:!?").contains(chunk.back()))
        chunk.chop(1);
    if (chunk.contains(u"://") || chunk.startsWith(u"www.", Qt::CaseInsensitive) ||
        chunk.startsWith(u"mailto:", Qt::CaseInsensitive))
        return true;
    const qsizetype at = chunk.indexOf(u'@');
    if (at > 0 && chunk.indexOf(u'.', at) > at + 1)
        return true;
    return IsDomainLike(chunk);
}

void AddWords(QStringView text, qsizetype from, qsizetype to, QList<SpellWord> &words) {
    qsizetype i = from;
    while (i < to) {
        qsizetype next = i;
        char32_t c = NextCodePoint(text, next);
        if (!IsWordPart(c)) {
            i = next;
            continue;
        }
        const qsizetype start = i;
        // Trails i: an apostrophe moves i alone, and end follows once a word part comes after it.
        qsizetype end = i;
        bool digit = false;
        bool lower = false;
        int letterCount = 0;
        while (i < to) {
            next = i;
            c = NextCodePoint(text, next);
            if (IsWordPart(c)) {
                digit = digit || QChar::isDigit(c) || QChar::isNumber(c);
                if (QChar::isLetter(c)) {
                    ++letterCount;
                    // Letters of scripts without case count as lower, or their words would pass
                    // for capitals below.
                    lower = lower || !QChar::isUpper(c);
                }
                i = end = next;
            } else if (IsApostrophe(c) && next < to && IsWordPart(text[next].unicode())) {
                i = next; // inside a word: don't, writer's
            } else {
                break;
            }
        }
        // "HTML" has four letters and none lower, so it is skipped; "A" has one and is kept. A
        // digit anywhere drops the whole run, as in "mp3".
        const bool capitals = letterCount >= 2 && !lower;
        if (letterCount > 0 && !digit && !capitals)
            words.append({start, end - start});
    }
}

} // namespace

QList<SpellWord> SpellWords(QStringView text) {
    QList<SpellWord> words;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype next = i;
        if (IsSpellingGap(NextCodePoint(text, next))) {
            i = next;
            continue;
        }
        const qsizetype start = i;
        while (i < n) {
            next = i;
            if (IsSpellingGap(NextCodePoint(text, next)))
                break;
            i = next;
        }
        const QStringView chunk = text.mid(start, i - start);
        if (!IsAddress(chunk))
            AddWords(text, start, i, words);
    }
    return words;
}

// Blanks, line breaks and the memo's stand-ins for the text's own separators.
bool IsSpellingGap(char32_t c) {
    return c <= 32 || QChar::isSpace(c) || c == 0xFDEE || c == 0xFDEF;
}

// Gives both apostrophes one spelling, so either form of "don't" shares one remembered answer in
// SpellDictionary.
QString SpellingForm(QStringView word) {
    QString form = word.toString();
    form.replace(QChar(0x2019), QLatin1Char('\''));
    return form;
}

namespace {

// Whether b is a with two neighbouring characters swapped.
bool IsSwap(const QString &a, const QString &b) {
    if (a.size() != b.size())
        return false;
    qsizetype i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    // For "teh" and "the" i stops at 1, the pairs cross and the rests are empty. Equal strings run
    // i to the end and fail the first test.
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           QStringView(a).mid(i + 2) == QStringView(b).mid(i + 2);
}

// Whether b is a with one character changed, added or dropped.
bool IsOneEdit(const QString &a, const QString &b) {
    const QString &shorter = a.size() <= b.size() ? a : b;
    const QString &longer = a.size() <= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < shorter.size() && shorter[i] == longer[i])
        ++i;
    const qsizetype skip = longer.size() > shorter.size() ? 1 : 0;
    // Without this, both rests below would be empty and equal strings would pass as one edit.
    if (skip == 0 && i == shorter.size())
        return false; // the same
    // "helo" and "hello" part at 3: with skip 1, "o" is compared with "o". For a changed character
    // skip is 0, and both sides step past it.
    return QStringView(shorter).mid(i + 1 - skip) == QStringView(longer).mid(i + 1);
}

} // namespace

// A swap comes first, then a difference of case alone, then one edit, then the rest: for "teh",
// "the" goes before "tech".
QStringList OrderSuggestions(QStringView word, QStringList suggestions) {
    const QString folded = word.toString().toCaseFolded();
    const auto rank = [&](const QString &suggestion) {
        const QString other = suggestion.toCaseFolded();
        if (IsSwap(folded, other))
            return 0;
        if (other == folded)
            return 1;
        if (IsOneEdit(folded, other))
            return 2;
        return 3;
    };
    // Stable, so suggestions of equal rank keep the order they came in.
    std::stable_sort(suggestions.begin(), suggestions.end(),
                     [&](const QString &a, const QString &b) { return rank(a) < rank(b); });
    return suggestions;
}
