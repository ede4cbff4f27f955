// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyPhrases.h"

#include <QList>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

// separators between them. Occurrences of one phrase never overlap; different phrases are
// found independently, so "seo" and "seo tips" both count in "SEO tips". Built once for a set
// of phrases, it finds all of them in one pass over the text. A phrase without words is dropped.
class PhraseMatcher {
public:
    explicit PhraseMatcher(QList<KeyPhrase> phrases);
    ~PhraseMatcher();
    PhraseMatcher(PhraseMatcher &&) noexcept;
    PhraseMatcher &operator=(PhraseMatcher &&) noexcept;

    const QList<KeyPhrase> &phrases() const { return m_phrases; }
    // The words of the longest phrase; 0 for none.
    std::size_t longestPhrase() const { return m_longest; }

    // The occurrences of each phrase, in the order of phrases().
    std::vector<std::uint64_t> count(QStringView text) const;

    struct Occurrence {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    // Where the phrase with this index occurs, in order, at most `limit` of them.
    QList<Occurrence> find(QStringView text, qsizetype phrase, qsizetype limit) const;

    // An occurrence may run from one paragraph into the next, the paragraph break separating
    // its words like any other separator. These two let a caller that keeps counts per
    // paragraph follow such an occurrence.
    struct Opening {
        qsizetype start = 0;   // where in the paragraph the occurrence would begin
        std::size_t words = 0; // the phrase's words found from there to the paragraph's end
    };
    // Where an occurrence of a phrase may begin and run on past the paragraph's end: the
    // start of the paragraph's last j words wherever they are the phrase's first j words, for
    // each j short of the whole phrase; earliest first. Phrases with none are left out.
    struct Openings {
        qsizetype phrase = 0;
        QList<Opening> at;
    };
    QList<Openings> openings(QStringView paragraph) const;
    // Goes on with such an occurrence in the text that follows, its words from `next` on
    // matched against the words at the start of `text`: the end of the phrase's last word when
    // the occurrence ends in this text, -1 when it cannot be the phrase, -2 when the text runs
    // out first (`next` then is the word the text after it must start with).
    qsizetype runsOn(QStringView text, qsizetype phrase, std::size_t &next) const;

    struct Tables;

private:
    template <typename Found> void scan(QStringView text, Found &&found) const;

    QList<KeyPhrase> m_phrases;
    std::size_t m_longest = 0;
    std::unique_ptr<Tables> m_tables;
};
