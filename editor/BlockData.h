// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QTextBlock>
#include <QTextBlockUserData>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class BlockData;
class QTextDocument;
struct BlockFacts;
struct BlockPhrases;
struct FactsTally;
struct OpenPhrase;
struct PhraseTally;

// The first and the last block now covering a change that QTextDocument::contentsChange reports.
std::pair<QTextBlock, QTextBlock> ChangedBlocks(const QTextDocument *document, int position,
                                                int charsAdded);

// A stretch of a block's text, in UTF-16 units from the block's start.
struct SpellRange {
    int start = 0;
    int length = 0;
    friend bool operator==(const SpellRange &, const SpellRange &) = default;
};

// Everything the editor keeps about one block of a memo. A block holds a single user data
// object, so the word count, the phrase counts, the readability facts, the spelling state and
// the marks share this one; each part is filled by its own helper (DocumentWordCount,
// DocumentPhraseCount, DocumentFacts, SpellHighlighter, MemoEdit) and left alone by the others.
class BlockData : public QTextBlockUserData {
public:
    ~BlockData() override;

    // The block's data, made when it has none.
    static BlockData &of(QTextBlock block);
    // The block's data, or null.
    static BlockData *find(const QTextBlock &block);

    // The block this data belongs to.
    const QTextBlock &block() const { return m_block; }

    // The block's words, added to a document's total while the block lives: a block that
    // goes takes its count with it.
    void setWords(const std::shared_ptr<std::uint64_t> &total, std::uint64_t words);

    // The checker generation (dictionary, word lists) the block's spelling was last checked
    // with; 0 when its text changed since. (QTextBlock::revision() cannot tell: setting a
    // whole text leaves it alone.)
    std::uint64_t spellGeneration() const { return m_spellGeneration; }
    void setSpellGeneration(std::uint64_t generation) { m_spellGeneration = generation; }
    // The words marked misspelled, in order; MemoEdit draws their underlines.
    const QList<SpellRange> &misspelled() const { return m_misspelled; }
    void setMisspelled(QList<SpellRange> ranges) { m_misspelled = std::move(ranges); }

    // The block's part of a tally's phrase counts (BlockPhrases.h), added to the tally while
    // the block lives; empty until it is counted.
    const BlockPhrases &phrases() const;
    void setPhrases(BlockPhrases phrases);
    // Leaves the block to be counted for this tally, dropping what it holds of another one.
    void markPhrasesStale(const std::shared_ptr<PhraseTally> &tally);
    // The phrases' crossings found again, the counts unchanged.
    void setCrossings(std::vector<OpenPhrase> open);

    // The block's part of a document's facts (BlockFacts.h), added to the tally while the
    // block lives; empty until it is measured.
    const BlockFacts &facts() const;
    void setFacts(BlockFacts facts);
    // Leaves the block to be measured for this tally, dropping what it holds of another one.
    void markFactsStale(const std::shared_ptr<FactsTally> &tally);

    // The ranges MemoEdit marks in the block, as its source gave them for this generation of
    // the source; 0 when the block's text changed since.
    std::uint64_t marksGeneration() const { return m_marksGeneration; }
    const QList<SpellRange> &marks() const { return m_marks; }
    void setMarks(std::uint64_t generation, QList<SpellRange> ranges) {
        m_marksGeneration = generation;
        m_marks = std::move(ranges);
    }
    void forgetMarks() { m_marksGeneration = 0; }

private:
    void leaveTally();
    void leaveFacts();

    QTextBlock m_block;
    std::uint64_t m_spellGeneration = 0;
    QList<SpellRange> m_misspelled;
    std::shared_ptr<std::uint64_t> m_total;
    std::uint64_t m_words = 0;
    std::shared_ptr<PhraseTally> m_tally;
    std::unique_ptr<BlockPhrases> m_phrases; // made when the block is first counted
    std::shared_ptr<FactsTally> m_factsTally;
    std::unique_ptr<BlockFacts> m_facts; // made when the block is first measured
    std::uint64_t m_marksGeneration = 0;
    QList<SpellRange> m_marks;
};
