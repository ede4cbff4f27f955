// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BlockData.h"
#include "BlockPhrases.h"
#include "PhraseMatcher.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

class QTextDocument;

// The occurrences of keyword phrases in a document's whole text, kept per block the way
// DocumentWordCount keeps words: an edit only marks the blocks it touched, and the next call
// of counts() counts those again, so a keystroke in a long body costs a paragraph's count.
// An occurrence may run on from one block into the next; the blocks whose last words could
// begin one are kept aside and followed in order, since one such occurrence keeps a later one
// of the same phrase from overlapping it.
class DocumentPhraseCount : public QObject {
    Q_OBJECT

public:
    explicit DocumentPhraseCount(QTextDocument *document);

    // Every block is counted again for these phrases at the next counts().
    void setPhrases(QList<KeyPhrase> phrases);
    const PhraseMatcher &matcher() const { return m_matcher; }

    // What PhraseMatcher::count gives for the document's text.
    std::vector<std::uint64_t> counts();
    // FirstParagraph of the document's text.
    QString firstParagraph() const;

private:
    void onContentsChange(int position, int charsRemoved, int charsAdded);
    void recount(BlockData &data) const;
    std::vector<OpenPhrase> crossings(const QTextBlock &block, QStringView text) const;
    void reachBack(const QTextBlock &from, const QSet<BlockData *> &fresh) const;
    std::vector<std::int64_t> followCrossings() const;

    QTextDocument *m_document;
    PhraseMatcher m_matcher{{}};
    std::shared_ptr<PhraseTally> m_tally;
    // What the occurrences running on past a block's end change in the blocks' counts.
    std::vector<std::int64_t> m_crossed;
};
