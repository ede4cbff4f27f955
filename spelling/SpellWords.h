// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>

// A word to check, by its place in the text.
struct SpellWord {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const SpellWord &, const SpellWord &) = default;
};

// The words of a text that spelling looks at: runs of letters, with apostrophes inside a word
// (don't, writer's) and split at hyphens and every other mark. Left out are words in capitals
// (SEO), words with digits (mp3, 2nd), and whole web and e-mail addresses (www.example.com,
// https://..., name@example.com, example.com/page).
QList<SpellWord> SpellWords(QStringView text);
// Whether the character parts the text into the chunks SpellWords looks at one by one: a text
// cut at such a character gives the same words on either side.
bool IsSpellingGap(char32_t c);

// The word as a dictionary wants it: typographic apostrophes as plain ones.
QString SpellingForm(QStringView word);

// A dictionary's suggestions for a misspelled word, the likeliest slips first: two neighbouring
// letters swapped, then the same word in another case, then one letter changed, added or
// dropped, then the rest. Within each group the dictionary's own order is kept.
QStringList OrderSuggestions(QStringView word, QStringList suggestions);
