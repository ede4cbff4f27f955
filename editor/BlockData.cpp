// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlockData.h"

#include "BlockFacts.h"
#include "BlockPhrases.h"

#include <QTextBlock>
#include <QTextDocument>

// Keeps the totals shared by a document's blocks in step with what each block last added to them.
// A setter takes the block's old share out and puts the new one in, so a total is corrected
// without reading the other blocks. Marking a block stale is what joins it to a tally, so it has
// to come before setPhrases, setCrossings or setFacts, which use the tally unchecked. Changing
// tally or destroying the data withdraws the share and the block's pointer.
std::pair<QTextBlock, QTextBlock> ChangedBlocks(const QTextDocument *document, int position,
                                                int charsAdded) {
    QTextBlock last = document->findBlock(position + charsAdded);
    // A position past the end of the document finds no block, so the range then stops at the last
    // one.
    if (!last.isValid())
        last = document->lastBlock();
    return {document->findBlock(position), last};
}

BlockData::~BlockData() {
    if (m_total)
        *m_total -= m_words;
    leaveTally();
    leaveFacts();
}

BlockData &BlockData::of(QTextBlock block) {
    auto *data = static_cast<BlockData *>(block.userData());
    if (!data) {
        data = new BlockData;
        // The data lives in the block's own record in the document, so this handle stays
        // the block's for as long as the data lives.
        data->m_block = block;
        block.setUserData(data);
    }
    return *data;
}

// The cast is unchecked, so no other kind of user data may be set on these blocks.
BlockData *BlockData::find(const QTextBlock &block) {
    return static_cast<BlockData *>(block.userData());
}

// The difference is unsigned and may wrap, yet the sum comes out right: going from 10 words to 7
// adds 2^64 - 3, which lowers the total by 3.
void BlockData::setWords(const std::shared_ptr<std::uint64_t> &total, std::uint64_t words) {
    if (m_total != total) {
        if (m_total)
            *m_total -= m_words;
        m_total = total;
        m_words = 0;
    }
    *m_total += words - m_words;
    m_words = words;
}

const BlockPhrases &BlockData::phrases() const {
    static const BlockPhrases none;
    return m_phrases ? *m_phrases : none;
}

// The tally's sets hold raw pointers, so this one must be out of both before the data is freed.
void BlockData::leaveTally() {
    if (!m_tally)
        return;
    if (m_phrases) {
        for (std::size_t k = 0; k < m_phrases->counts.size(); ++k)
            m_tally->counts[k] -= m_phrases->counts[k];
    }
    m_tally->stale.remove(this);
    if (m_tally->open.remove(this))
        m_tally->openChanged = true;
    m_tally.reset();
    m_phrases.reset();
}

void BlockData::markPhrasesStale(const std::shared_ptr<PhraseTally> &tally) {
    // For the same tally the old counts stay in place, since setPhrases needs them to subtract.
    if (m_tally != tally) {
        leaveTally();
        m_tally = tally;
    }
    m_tally->stale.insert(this);
}

// With old counts {2, 0} and new ones {1, 3}, the tally's first phrase drops by one and its second
// gains three.
void BlockData::setPhrases(BlockPhrases phrases) {
    if (!m_phrases)
        m_phrases = std::make_unique<BlockPhrases>();
    for (std::size_t k = 0; k < m_phrases->counts.size(); ++k)
        m_tally->counts[k] -= m_phrases->counts[k];
    for (std::size_t k = 0; k < phrases.counts.size(); ++k)
        m_tally->counts[k] += phrases.counts[k];
    m_phrases->counts = std::move(phrases.counts);
    m_phrases->words = phrases.words;
    setCrossings(std::move(phrases.open));
}

void BlockData::setCrossings(std::vector<OpenPhrase> open) {
    if (!m_phrases)
        m_phrases = std::make_unique<BlockPhrases>();
    // Only a block with no crossings before or after leaves the flag alone; equal lists still
    // raise it.
    if (!m_phrases->open.empty() || !open.empty())
        m_tally->openChanged = true;
    m_phrases->open = std::move(open);
    if (m_phrases->open.empty())
        m_tally->open.remove(this);
    else
        m_tally->open.insert(this);
}

void SubtractFigures(TextFigures &total, const TextFigures &part) {
    total.words -= part.words;
    total.sentences -= part.sentences;
    total.letters -= part.letters;
    total.longWords -= part.longWords;
    total.syllables -= part.syllables;
}

const BlockFacts &BlockData::facts() const {
    static const BlockFacts none;
    return m_facts ? *m_facts : none;
}

void BlockData::leaveFacts() {
    if (!m_factsTally)
        return;
    if (m_facts)
        SubtractFigures(m_factsTally->text, m_facts->text);
    m_factsTally->stale.remove(this);
    // DocumentFacts keeps pointers to the lines freed below, and this flag makes it collect them
    // again.
    m_factsTally->reordered = true;
    m_factsTally.reset();
    m_facts.reset();
}

void BlockData::markFactsStale(const std::shared_ptr<FactsTally> &tally) {
    if (m_factsTally != tally) {
        leaveFacts();
        m_factsTally = tally;
        tally->reordered = true;
    }
    m_factsTally->stale.insert(this);
}

// The stale mark is left as it is; DocumentFacts removes it before measuring.
void BlockData::setFacts(BlockFacts facts) {
    if (!m_facts)
        m_facts = std::make_unique<BlockFacts>();
    SubtractFigures(m_factsTally->text, m_facts->text);
    m_factsTally->text += facts.text;
    m_facts->text = facts.text;
    m_facts->hashes = std::move(facts.hashes);
    m_facts->context = facts.context;
    // In place, so the document's lines in order still point at them.
    if (m_facts->lines.size() == facts.lines.size()) {
        for (qsizetype i = 0; i < facts.lines.size(); ++i) {
            // The document's lines in order leave out the empty ones.
            if ((m_facts->lines[i].length > 0) != (facts.lines[i].length > 0))
                m_factsTally->reordered = true;
            m_facts->lines[i] = std::move(facts.lines[i]);
        }
    } else {
        // Going from two lines to three, say, replaces the list, so pointers to the old lines no
        // longer hold.
        m_facts->lines = std::move(facts.lines);
        m_factsTally->reordered = true;
    }
}
