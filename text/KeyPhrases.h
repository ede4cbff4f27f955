// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextCodec.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <string>
#include <vector>

// One keyword phrase of an article: the text as the writer typed it (blanks and one pair of
// quotes around it dropped) and its words by the word counter's rules, case-folded.
struct KeyPhrase {
    QString text;
    std::vector<std::u32string> words;
};

// The phrases of a Keyword/Phrases field: split at commas, semicolons and line breaks, blanks
// and one pair of quotes around each phrase dropped. A phrase without a word is left out, and
// so is a repeat of an earlier one (the same words in any case).
QList<KeyPhrase> SplitKeyPhrases(QStringView keywords);

// The editor counts no more phrases than this: each costs a pass over the body's words and a
// row of the keyword table at every pause in typing, and an article has a handful.
constexpr qsizetype kKeyPhrasesCounted = 100;

struct FirstKeyPhrases {
    QList<KeyPhrase> phrases;
    bool more = false; // the field holds further phrases, left out
};

// The first `limit` phrases of SplitKeyPhrases; the field is read only as far as it takes to
// tell whether there are more.
FirstKeyPhrases SplitFirstKeyPhrases(QStringView keywords, qsizetype limit);

// One code point of a text, case-folded the way a phrase's words are; i moves past it.
inline char32_t FoldedAt(const char16_t *p, qsizetype n, qsizetype &i) {
    if (const char32_t c = p[i]; c < 128) {
        ++i;
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    }
    return QChar::toCaseFolded(NextCodePoint(QStringView(p, n), i));
}

// A word case-folded, as it is kept in KeyPhrase::words.
std::u32string FoldedWord(QStringView word);
