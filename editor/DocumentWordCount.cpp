// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentWordCount.h"

#include "BlockData.h"
#include "WordCounter.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// A line separator inside a block is a line break of the text (MemoText makes it "\n"), so
// it separates words like one.
std::uint64_t CountBlockWords(const QTextBlock &block) {
    const QString text = block.text();
    std::uint64_t words = 0;
    for (const QStringView line : QStringView(text).split(QChar::LineSeparator))
        words += CountWords(line);
    return words;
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
