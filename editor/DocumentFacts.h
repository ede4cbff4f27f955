// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BlockFacts.h"

#include <QObject>

#include <memory>

class QTextDocument;

// The readability figures of a document's whole text, kept per block the way
// DocumentPhraseCount keeps phrases: an edit only marks the blocks it touched, and the next
// look measures those again and adds the blocks' figures up, so the look after a pause in
// typing costs a paragraph's measure rather than the whole body's.
class DocumentFacts : public QObject {
    Q_OBJECT

public:
    explicit DocumentFacts(QTextDocument *document);

    // MeasureText of the document's text, as MemoText gives it.
    const TextFigures &text();

private:
    void onContentsChange(int position, int charsRemoved, int charsAdded);
    void measureStale();

    QTextDocument *m_document;
    // Shared with every block's data, which may outlive this object while the document frees
    // its blocks.
    std::shared_ptr<FactsTally> m_tally = std::make_shared<FactsTally>();
};
