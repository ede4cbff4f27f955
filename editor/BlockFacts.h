// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Readability.h"

#include <QSet>

class BlockData;

// What one block's text gives the readability figures: MeasureText of its lines. A sentence
// ends at every line break, so the blocks' figures add up to those of the whole text.
struct BlockFacts {
    TextFigures text;
};

// A document's facts, the sum of its blocks', shared with every block's data, which may
// outlive the document's counter (DocumentFacts keeps it).
struct FactsTally {
    TextFigures text;
    QSet<BlockData *> stale; // blocks changed since they were measured
};
