/*
 * Hangs one lazily made record on a text block and keeps a shared word total in step as the block
 * is recounted, switched to another total or destroyed.
 */
#include "BlockData.h"

#include <QTextBlock>

BlockData::~BlockData() {
    if (m_total)
        *m_total -= m_words;
}

BlockData &BlockData::of(QTextBlock block) {
    auto *data = static_cast<BlockData *>(block.userData());
    if (!data) {
        data = new BlockData;
        block.setUserData(data);
    }
    return *data;
}

BlockData *BlockData::find(const QTextBlock &block) {
    return static_cast<BlockData *>(block.userData());
}

void BlockData::setWords(const std::shared_ptr<std::uint64_t> &total, std::uint64_t words) {
    if (m_total != total) {
        if (m_total)
            *m_total -= m_words;
        m_total = total;
        // The new total holds none of this block's words yet, so the full count is added below.
        m_words = 0;
    }
    *m_total += words - m_words;
    m_words = words;
}
