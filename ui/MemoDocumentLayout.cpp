#include "MemoDocumentLayout.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

MemoDocumentLayout::MemoDocumentLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document), m_blocks(document->blockCount()) {}

void MemoDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    const int blocks = document()->blockCount();
    const QTextBlock block = document()->findBlock(from);
    const int end = from + std::max(charsRemoved, charsAdded);
    // Within one block that is still one block: the plain layout's own test adds the removed
    // and the added characters up, which overshoots the block when both cover it.
    if (blocks == m_blocks && block.isValid() && end <= block.position() + block.length() &&
        charsRemoved > 0 && charsAdded > 0)
        charsRemoved = 0;
    m_blocks = blocks;
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

void UseMemoDocumentLayout(QPlainTextEdit *memo) {
    auto *document = new QTextDocument(memo);
    document->setDocumentLayout(new MemoDocumentLayout(document));
    memo->setDocument(document);
}
