#pragma once

#include <QObject>
#include <QStringView>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

#include <cstdint>
#include <functional>

class QPlainTextEdit;
class QTextBlock;

// Red wavy underlines under the misspelled words of one memo, as formats of the blocks'
// layouts. Checking never holds up opening or typing:
// - a small edit is checked at once, in the edited blocks only, while the document lays them
//   out anyway; the word at the cursor is left unmarked until the cursor leaves it;
// - a large change (a body being set, a big paste) is checked later: the blocks in view
//   first, then the rest a few milliseconds at a time whenever the event loop is idle.
// A block's BlockData records the checker generation it was checked with.
class SpellHighlighter : public QObject {
    Q_OBJECT

public:
    using Checker = std::function<bool(QStringView word)>;

    explicit SpellHighlighter(QPlainTextEdit *memo);

    // Whether a word is correct; an empty checker checks nothing and takes every underline
    // away. Every block is checked again, those in view first.
    void setChecker(Checker isCorrect);
    // The checker answers differently now (a word added or ignored): check everything again.
    void recheck();

    // Whether every block has been checked with the current checker.
    bool isComplete() const;
    // Checks every block left at once; for a caller that must see the whole result now.
    void finish();

    QPlainTextEdit *memo() const { return m_memo; }

private:
    void onContentsChange(int position, int charsRemoved, int charsAdded);
    void onCursorMoved();
    void onUpdateRequest(const QRect &rect, int dy);
    void schedule();
    void work();
    bool needsCheck(const QTextBlock &block) const;
    // Checks one block; the word at `held` (a document position, or -1) is left unmarked.
    void checkBlock(QTextBlock block, int held);
    // Checks the block being typed into at `position` (a document position): the words before
    // the edit keep their underlines, the chunk of text at the edit is checked again, and the
    // rest of the block waits for settle().
    void checkTyping(QTextBlock block, int held, int position);
    // Whether `held` (a document position) lies in the word at `start`; if so, that word is
    // the one held unmarked while it is typed.
    bool hold(int held, int start, int length);
    // Sets a block's underlines, laying it out again only when they changed.
    void underline(QTextBlock block, const QList<QTextLayout::FormatRange> &ranges);
    // Checks the block typed into last in full, its underlines after the edit back.
    void settle();
    void checkVisible();
    void clearUnderlines();

    QPlainTextEdit *m_memo;
    Checker m_isCorrect;
    std::uint64_t m_generation = 1; // 0 marks a block as changed
    QTextCharFormat m_misspelled;
    QTimer m_idle;
    // Where the pass through the rest goes on: a cursor, so edits before it move it along.
    QTextCursor m_pass;
    bool m_passDone = false;
    bool m_visibleDue = false;
    // The word left unmarked while it is typed, selected; a cursor keeps up with edits.
    QTextCursor m_held;
    bool m_holding = false;
    // The block being typed into, its underlines after the edit left off until typing pauses:
    // moving them along on every keystroke would lay the whole block out again each time.
    QTextCursor m_unsettled;
    bool m_unsettledDue = false;
    int m_unsettledEnd = 0; // in the block: where its underlines stop until it settles
    QTimer m_settle;
};
