// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// One thing a search asks an article to hold.
struct SearchTerm {
    enum Kind {
        Word,   // a whole word of the body or resource box
        Prefix, // typed with a closing "*": any word of the body starting with it
        Phrase, // typed in double quotes: its words one after the other
    };
    Kind kind = Word;
    QString folded; // SearchFolded; a phrase's words joined by one blank
    bool operator==(const SearchTerm &) const = default;
};

// What was typed into the search bar, folded, as terms. Blanks separate words; text between
// double quotes is one phrase (a missing closing quote ends it at the end); a word ending in
// "*" is a prefix. A repeat, and a term another term holds, narrow nothing and are dropped;
// past the first 32 terms left the rest are not compared, since each costs a pass over every
// row while a long paste would hold the window.
std::vector<SearchTerm> ParseSearch(QStringView typed);

// Whether folded title, niche and keywords text holds the term: anywhere, part of a word too,
// as the list's search always has.
bool HeldIn(const SearchTerm &term, QStringView folded);

// The terms' folded texts, in order.
QStringList TermTexts(const std::vector<SearchTerm> &terms);

// The lines of a body around the first place a term occurs as the search finds it there, the
// match marked by its place in `text`.
struct MatchExcerpt {
    QString text;
    qsizetype markStart = -1; // none found
    qsizetype markLength = 0;
};
MatchExcerpt ExcerptAroundMatch(QStringView body, const std::vector<SearchTerm> &terms);
