#pragma once

#include <QList>
#include <QTextBlockUserData>

#include <cstdint>
#include <memory>

class QTextBlock;

// A stretch of a block's text, in UTF-16 units from the block's start.
struct SpellRange {
    int start = 0;
    int length = 0;
    friend bool operator==(const SpellRange &, const SpellRange &) = default;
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

    // The block's words, added to a document's total while the block lives: a block that
    // goes takes its count with it.
    void setWords(const std::shared_ptr<std::uint64_t> &total, std::uint64_t words);

    // The checker generation (dictionary, word lists) the block's spelling was last checked
    // with; 0 when its text changed since. (QTextBlock::revision() cannot tell: setting a
    // whole text leaves it alone.)
    std::uint64_t spellGeneration = 0;
    // The words marked misspelled, in order; MemoEdit draws their underlines.
    QList<SpellRange> misspelled;

private:
    std::shared_ptr<std::uint64_t> m_total;
    std::uint64_t m_words = 0;
};
