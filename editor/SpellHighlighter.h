// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QStringView>
#include <QTextCursor>
#include <QTimer>

#include <cstdint>
#include <functional>

class MemoEdit;
class QTextBlock;
struct SpellRange;

// Finds the misspelled words of one memo, kept in each block's BlockData for the memo to
// underline. Checking never holds up opening or typing:
// - a small edit is checked at once, in the edited blocks only, while the document lays them
//   out anyway; the word at the cursor is left unmarked until the cursor leaves it;
// - a large change (a body being set, a big paste) is checked later: the blocks in view
//   first, then the rest a few milliseconds at a time whenever the event loop is idle.
// A block's BlockData records the checker generation it was checked with.
class SpellHighlighter : public QObject {
    Q_OBJECT

public:
    using Checker = std::function<bool(QStringView word)>;

    explicit SpellHighlighter(MemoEdit *memo);

    // Whether a word is correct; an empty checker checks nothing and takes every underline
    // away. Every block is checked again, those in view first.
    void setChecker(Checker isCorrect);
    // The checker answers differently now (a word added or ignored): check everything again.
    void recheck();

    // Whether every block has been checked with the current checker.
    bool isComplete() const;
    // Checks every block left at once; for a caller that must see the whole result now.
    void finish();

    MemoEdit *memo() const { return m_memo; }

private:
    void onContentsChange(int position, int charsRemoved, int charsAdded);
    void onCursorMoved();
    void onUpdateRequest(const QRect &rect, int dy);
    void schedule();
    void work();
    bool needsCheck(const QTextBlock &block) const;
    // Checks one block; the word at `held` (a document position, or -1) is left unmarked.
    void checkBlock(QTextBlock block, int held);
    // Checks the block being typed into at `position` (a document position), where `moved`
    // is the characters added less those removed: only the chunk of text at the edit is
    // checked again, the underlines around it are kept.
    void checkTyping(QTextBlock block, int held, int position, int moved);
    // Whether `held` (a document position) lies in the word at `start`; if so, that word is
    // the one held unmarked while it is typed.
    bool hold(int held, int start, int length);
    // Sets a block's underlines, painting it again only when they changed.
    void underline(QTextBlock block, const QList<SpellRange> &ranges);
    void checkVisible();
    void clearUnderlines();

    MemoEdit *m_memo;
    Checker m_isCorrect;
    std::uint64_t m_generation = 1; // 0 marks a block as changed
    QTimer m_idle;
    // Where the pass through the rest goes on: a cursor, so edits before it move it along.
    QTextCursor m_pass;
    bool m_passDone = false;
    bool m_visibleDue = false;
    // The word left unmarked while it is typed, selected; a cursor keeps up with edits.
    QTextCursor m_held;
    bool m_holding = false;
};
