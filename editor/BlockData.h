#pragma once

#include <QList>
#include <QSet>
#include <QTextBlock>
#include <QTextBlockUserData>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class BlockData;
class QTextDocument;

// The first and the last block now covering a change that QTextDocument::contentsChange reports.
std::pair<QTextBlock, QTextBlock> ChangedBlocks(const QTextDocument *document, int position,
                                                int charsAdded);

// A stretch of a block's text, in UTF-16 units from the block's start.
struct SpellRange {
    int start = 0;
    int length = 0;
    friend bool operator==(const SpellRange &, const SpellRange &) = default;
};

// What one block holds of a document's keyword phrase counts (DocumentPhraseCount keeps it).
struct BlockPhrases {
    // An occurrence that would begin among the block's last words and run on past its end.
    struct Crossing {
        qsizetype start = 0;
        int blocksAhead = 0; // the block it ends in, counted from this one; 0: it does not
        qsizetype end = 0;   // where in that block it ends
    };
    struct Open {
        qsizetype phrase = 0;
        qsizetype lastEnd = 0; // the end of the phrase's last occurrence inside the block
        QList<Crossing> crossings;
    };
    std::vector<std::uint32_t> counts; // occurrences of each phrase inside the block; empty: none
    std::uint64_t words = 0;
    std::vector<Open> open;

    std::uint32_t count(qsizetype phrase) const {
        return counts.empty() ? 0 : counts[std::size_t(phrase)];
    }
    const Open *openFor(qsizetype phrase) const {
        for (const Open &o : open) {
            if (o.phrase == phrase)
                return &o;
        }
        return nullptr;
    }
};

// A document's phrase counts, shared with every block's data, which may outlive the counter.
struct PhraseTally {
    std::vector<std::uint64_t> counts; // the sum of the blocks' counts
    QSet<BlockData *> stale;           // blocks changed since they were counted
    QSet<BlockData *> open;            // blocks with a Crossing
    bool openChanged = true;           // since the crossings were last followed
};

// Everything the editor keeps about one block of a memo. A block holds a single user data
// object, so the word count and the spelling state share this one; each part is filled by
// its own helper (DocumentWordCount, SpellHighlighter) and left alone by the other.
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
    std::uint64_t spellGeneration = 0;
    // The words marked misspelled, in order; MemoEdit draws their underlines.
    QList<SpellRange> misspelled;

    // The block's part of a tally's phrase counts, added to the tally while the block lives.
    const BlockPhrases &phrases() const { return m_phrases; }
    void setPhrases(BlockPhrases phrases);
    // Leaves the block to be counted for this tally, dropping what it holds of another one.
    void markPhrasesStale(const std::shared_ptr<PhraseTally> &tally);
    // The phrases' crossings found again, the counts unchanged.
    void setCrossings(std::vector<BlockPhrases::Open> open);

private:
    void leaveTally();

    QTextBlock m_block;
    std::shared_ptr<std::uint64_t> m_total;
    std::uint64_t m_words = 0;
    std::shared_ptr<PhraseTally> m_tally;
    BlockPhrases m_phrases;
};
