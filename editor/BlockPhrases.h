// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QtGlobal>

#include <cstdint>
#include <vector>

class BlockData;

// An occurrence that would begin among a block's last words and run on past its end.
struct PhraseCrossing {
    qsizetype start = 0;
    int blocksAhead = 0; // the block it ends in, counted from this one; 0: it does not
    qsizetype end = 0;   // where in that block it ends
};

// A phrase with such occurrences in a block.
struct OpenPhrase {
    qsizetype phrase = 0;
    qsizetype lastEnd = 0; // the end of the phrase's last occurrence inside the block
    QList<PhraseCrossing> crossings;
};

// What one block holds of a document's keyword phrase counts (DocumentPhraseCount keeps it).
struct BlockPhrases {
    std::vector<std::uint32_t> counts; // occurrences of each phrase inside the block; empty: none
    std::uint64_t words = 0;
    std::vector<OpenPhrase> open;

    std::uint32_t count(qsizetype phrase) const {
        return counts.empty() ? 0 : counts[std::size_t(phrase)];
    }
    const OpenPhrase *openFor(qsizetype phrase) const {
        for (const OpenPhrase &o : open) {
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
    QSet<BlockData *> open;            // blocks with a crossing
    bool openChanged = true;           // since the crossings were last followed
};
