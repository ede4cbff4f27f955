#pragma once

#include <QPlainTextDocumentLayout>

class QPlainTextEdit;

// The memo's layout, telling a change inside one block for what it is. Setting a block's
// underlines (QTextLayout::setFormats) reports the whole block as removed and added again, and
// Qt's plain layout then takes the change for one spanning the blocks after it: it lays those
// out again and repaints the whole view on every keystroke in a block with an underline after
// the cursor. Here such a change reaches it as a change of that one block.
class MemoDocumentLayout : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    explicit MemoDocumentLayout(QTextDocument *document);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    int m_blocks = 0;
};

// Gives the memo a new, empty document laid out by MemoDocumentLayout; call before anything
// holds on to the memo's document.
void UseMemoDocumentLayout(QPlainTextEdit *memo);
