// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchQuery.h"

#include "SearchFold.h"
#include "TextCodec.h"

#include <algorithm>

namespace {

// Turns typed search text into terms and shows where they occur in a body. ParseSearch folds the
// text, cuts it at blanks and quotes, and passes the pieces through AddTerm, which keeps the list
// free of terms that another one covers. ExcerptAroundMatch folds a body the same way, takes the
// earliest place FindTerm reports for any term, and maps it back to unfolded text to cut out the
// lines around it. Nothing is shared between calls.
constexpr qsizetype kTermsCompared = 32;

// Holding `kept` means holding `term` too: its text is part of kept's, and a word is no looser
// than a prefix of the same letters.
bool Covers(const SearchTerm &kept, const SearchTerm &term) {
    // With equal texts the kind decides: "art*" does not cover "art", but "art" covers "art*".
    if (!kept.folded.contains(term.folded))
        return false;
    return kept.folded != term.folded || kept.kind != SearchTerm::Prefix ||
           term.kind == SearchTerm::Prefix;
}

// Checks both directions, so the typing order does not matter: for "art* art" the word is not
// covered by the prefix, the prefix is then erased, and "art" alone is left.
void AddTerm(std::vector<SearchTerm> &terms, SearchTerm term) {
    if (term.folded.isEmpty())
        return;
    for (const SearchTerm &kept : terms)
        if (Covers(kept, term))
            return;
    std::erase_if(terms, [&](const SearchTerm &kept) { return Covers(term, kept); });
    terms.push_back(std::move(term));
}

SearchTerm TermOfWord(QStringView word) {
    SearchTerm term;
    // Strips all closing stars, so "art**" is the prefix "art"; a lone "*" leaves an empty text,
    // which AddTerm drops.
    while (word.endsWith(QLatin1Char('*'))) {
        word.chop(1);
        term.kind = SearchTerm::Prefix;
    }
    term.folded = word.toString();
    return term;
}

// Non-spacing marks count, so a combining accent after a letter does not end the word.
bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing;
}

// Where a term starts in folded text the way the index matches it: at the start of a word and,
// for a word, up to its end; a phrase's words with anything but letters between them. The
// match's end is set too.
qsizetype FindTerm(const SearchTerm &term, QStringView folded, qsizetype &end) {
    const QStringList words = term.folded.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return -1;
    // A rejected place moves the search on by one character: for "art" in "smart art", 2 fails
    // because "m" precedes it, then 6 matches with its end at 9.
    for (qsizetype at = folded.indexOf(words[0]); at >= 0; at = folded.indexOf(words[0], at + 1)) {
        if (at > 0 && IsWordChar(folded[at - 1]))
            continue;
        qsizetype i = at + words[0].size();
        bool found = true;
        for (qsizetype w = 1; w < words.size() && found; ++w) {
            // The previous word must end here, or "red cars" would match "redder cars".
            if (i < folded.size() && IsWordChar(folded[i])) {
                found = false;
                break;
            }
            // Punctuation and line breaks may part a phrase's words: "red cars" matches "red,
            // cars".
            while (i < folded.size() && !IsWordChar(folded[i]))
                ++i;
            found = folded.mid(i).startsWith(words[w]);
            i += words[w].size();
        }
        if (!found)
            continue;
        if (term.kind != SearchTerm::Prefix && i < folded.size() && IsWordChar(folded[i]))
            continue;
        // The mark takes in the whole word: "art*" on "artist" ends at 6, not 3.
        if (term.kind == SearchTerm::Prefix)
            while (i < folded.size() && IsWordChar(folded[i]))
                ++i;
        end = i;
        return at;
    }
    return -1;
}

} // namespace

std::vector<SearchTerm> ParseSearch(QStringView typed) {
    const QString folded = SearchFolded(typed);
    std::vector<SearchTerm> terms;
    qsizetype i = 0;
    const qsizetype n = folded.size();
    // The limit counts the terms kept, so dropped repeats do not use it up.
    while (i < n && qsizetype(terms.size()) < kTermsCompared) {
        if (folded[i].isSpace()) {
            ++i;
        } else if (folded[i] == QLatin1Char('"')) {
            const qsizetype close = folded.indexOf(QLatin1Char('"'), i + 1);
            // Without a closing quote the phrase runs to n, and i = n + 1 then ends the loop.
            const qsizetype end = close < 0 ? n : close;
            const QStringList words = QStringView(folded)
                                          .mid(i + 1, end - i - 1)
                                          .toString()
                                          .simplified()
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.size() == 1)
                AddTerm(terms, TermOfWord(words[0]));
            else if (words.size() > 1)
                AddTerm(terms, {SearchTerm::Phrase, words.join(QLatin1Char(' '))});
            i = end + 1;
        } else {
            qsizetype end = i;
            // A quote also ends a word, so red"blue sky" gives a word and a phrase.
            while (end < n && !folded[end].isSpace() && folded[end] != QLatin1Char('"'))
                ++end;
            AddTerm(terms, TermOfWord(QStringView(folded).mid(i, end - i)));
            i = end;
        }
    }
    return terms;
}

bool HeldIn(const SearchTerm &term, QStringView folded) {
    return folded.contains(term.folded);
}

QStringList TermTexts(const std::vector<SearchTerm> &terms) {
    QStringList texts;
    for (const SearchTerm &term : terms)
        texts.append(term.folded);
    return texts;
}

MatchExcerpt ExcerptAroundMatch(QStringView body, const std::vector<SearchTerm> &terms) {
    // Two lines either side, and no more of a long line than a tip's width shows.
    constexpr int kLinesAround = 2;
    constexpr qsizetype kBefore = 100;
    constexpr qsizetype kAfter = 200;
    // Done first, so that the line searches below need to look for "\n" alone. The mark's
    // positions refer to this text, not to the body passed in.
    const QString text = NormalizeLineBreaks(body);
    std::vector<qsizetype> origins;
    // Folding can change lengths; origins leads from a folded position back to one in the text.
    const QString folded = SearchFolded(text, origins);
    qsizetype start = -1, end = -1;
    for (const SearchTerm &term : terms) {
        qsizetype termEnd = 0;
        const qsizetype at = FindTerm(term, folded, termEnd);
        if (at >= 0 && (start < 0 || at < start)) {
            start = at;
            end = termEnd;
        }
    }
    MatchExcerpt excerpt;
    if (start < 0)
        return excerpt;
    const qsizetype markStart = origins[size_t(start)];
    // A match ending with the folded text may have no origin for its end; the text's end stands
    // in.
    const qsizetype markEnd = end < qsizetype(origins.size()) ? origins[size_t(end)] : text.size();
    // The start is held at 0 because Qt counts a negative one from the end of the string.
    qsizetype first = text.lastIndexOf(QLatin1Char('\n'), markStart - 1 < 0 ? 0 : markStart - 1);
    first = markStart == 0 ? 0 : (first < 0 ? 0 : first + 1);
    qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), markStart);
    if (lineEnd < 0)
        lineEnd = text.size();
    // The match's own line, cut around the match when it is long.
    const qsizetype from = std::max(first, markStart - kBefore);
    // Reaches at least the match's end but stays on this line. A match at 250 in a line of 1000
    // characters, starting at 0, is shown from 150 to 450.
    const qsizetype to = std::min(lineEnd, std::max(markEnd, markStart + kAfter));
    QString line = text.mid(from, to - from);
    qsizetype mark = markStart - from;
    if (from > first) {
        line.prepend(QChar(0x2026));
        ++mark;
    }
    if (to < lineEnd)
        line.append(QChar(0x2026));
    const auto cut = [&](QStringView whole) {
        return whole.size() > kAfter ? whole.left(kAfter).toString() + QChar(0x2026)
                                     : whole.toString();
    };
    QStringList before;
    qsizetype pos = first;
    for (int k = 0; k < kLinesAround && pos > 0; ++k) {
        // pos - 1 is the line break closing the previous line, so the search for the one before
        // starts at pos - 2; with pos at 1 that line is empty and starts at 0.
        const qsizetype prevStart = pos < 2 ? 0 : text.lastIndexOf(QLatin1Char('\n'), pos - 2) + 1;
        before.prepend(cut(QStringView(text).mid(prevStart, pos - 1 - prevStart)));
        pos = prevStart;
    }
    QStringList after;
    pos = lineEnd;
    for (int k = 0; k < kLinesAround && pos < text.size(); ++k) {
        qsizetype next = text.indexOf(QLatin1Char('\n'), pos + 1);
        if (next < 0)
            next = text.size();
        after.append(cut(QStringView(text).mid(pos + 1, next - pos - 1)));
        pos = next;
    }
    for (const QString &l : before)
        excerpt.text += l + QLatin1Char('\n');
    // Taken while the text holds just the lines before, so the mark counts from the excerpt's
    // start.
    excerpt.markStart = excerpt.text.size() + mark;
    // A phrase can run over a line break; its mark stops where the shown line does.
    excerpt.markLength = std::min(markEnd, to) - markStart;
    excerpt.text += line;
    for (const QString &l : after)
        excerpt.text += QLatin1Char('\n') + l;
    return excerpt;
}
