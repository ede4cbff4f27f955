// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentWordCount.h"

#include "BlockData.h"
#include "MemoText.h"
#include "WordCounter.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// The block's lines as MemoText gives them: a line break of the memo separates words, as a
// line break does, and the text's own separators count as the counter counts them.
std::uint64_t CountBlockWords(const QTextBlock &block) {
    return CountWords(MemoBlockText(block));
}

void Recount(QTextBlock block, const std::shared_ptr<std::uint64_t> &total) {
    BlockData::of(block).setWords(total, CountBlockWords(block));
}

} // namespace

DocumentWordCount::DocumentWordCount(QTextDocument *document)
    : QObject(document), m_document(document) {
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
        Recount(block, m_total);
    connect(document, &QTextDocument::contentsChange, this, &DocumentWordCount::onContentsChange);
}

void DocumentWordCount::onContentsChange(int position, int charsRemoved, int charsAdded) {
    Q_UNUSED(charsRemoved);
    // Blocks that went have taken their counts with them; the blocks now covering the
    // change are counted afresh.
    auto [block, last] = ChangedBlocks(m_document, position, charsAdded);
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next())
        Recount(block, m_total);
}
