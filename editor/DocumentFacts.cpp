// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFacts.h"

#include "BlockData.h"
#include "MemoText.h"

#include <QTextBlock>
#include <QTextDocument>

#include <utility>

DocumentFacts::DocumentFacts(QTextDocument *document) : QObject(document), m_document(document) {
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
        BlockData::of(block).markFactsStale(m_tally);
    connect(document, &QTextDocument::contentsChange, this, &DocumentFacts::onContentsChange);
}

void DocumentFacts::onContentsChange(int position, int charsRemoved, int charsAdded) {
    Q_UNUSED(charsRemoved);
    // Blocks that went have taken their figures with them; the blocks now covering the change
    // are measured at the next look.
    auto [block, last] = ChangedBlocks(m_document, position, charsAdded);
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next())
        BlockData::of(block).markFactsStale(m_tally);
}

void DocumentFacts::measureStale() {
    const QSet<BlockData *> stale = std::exchange(m_tally->stale, {});
    for (BlockData *data : stale) {
        BlockFacts facts;
        facts.text = MeasureText(MemoBlockText(data->block()));
        data->setFacts(std::move(facts));
    }
}

const TextFigures &DocumentFacts::text() {
    measureStale();
    return m_tally->text;
}
