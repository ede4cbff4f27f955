// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Checklist.h"
#include "Readability.h"

#include <QList>
#include <QSet>

class BlockData;

// What one block's text gives the checklist and the readability figures: the facts of each of
// its lines, and their readability figures added up. A sentence ends at every line break, so
// the blocks' figures add up to those of the whole text.
struct BlockFacts {
    QList<ParagraphFacts> lines;
    // Each line's qHash, so a block of many lines reads again only the lines that changed.
    QList<std::size_t> hashes;
    std::uint64_t context = 0; // the DocumentFacts context the lines were read in
    TextFigures text;
};

// Takes a part's figures away from a total they were added to (+=).
void SubtractFigures(TextFigures &total, const TextFigures &part);

// A document's facts, the sum of its blocks', shared with every block's data, which may
// outlive the document's counter (DocumentFacts keeps it).
struct FactsTally {
    TextFigures text;
    QSet<BlockData *> stale; // blocks changed since they were measured
    // A block came, went or changed its number of lines since the lines were put in order;
    // a block measured again with as many lines keeps its lines where they were.
    bool reordered = true;
};
