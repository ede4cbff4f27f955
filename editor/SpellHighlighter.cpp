// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpellHighlighter.h"

#include "BlockData.h"
#include "MemoEdit.h"
#include "SpellWords.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// An edit larger than this is left to the idle pass: setting a body or pasting a chapter
// must not wait for its spelling.
constexpr int kBlocksCheckedAtOnce = 4;
constexpr int kCharactersCheckedAtOnce = 4096;
// How long one idle slice may check before it lets the event loop go on.
constexpr qint64 kSliceNanoseconds = 4'000'000;

} // namespace

SpellHighlighter::SpellHighlighter(MemoEdit *memo)
    : QObject(memo), m_memo(memo), m_pass(memo->document()), m_held(memo->document()) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &SpellHighlighter::work);
    connect(memo->document(), &QTextDocument::contentsChange, this,
            &SpellHighlighter::onContentsChange);
    connect(memo, &QPlainTextEdit::cursorPositionChanged, this, &SpellHighlighter::onCursorMoved);
    connect(memo, &QPlainTextEdit::updateRequest, this, &SpellHighlighter::onUpdateRequest);
}

void SpellHighlighter::setChecker(Checker isCorrect) {
    m_isCorrect = std::move(isCorrect);
    if (!m_isCorrect) {
        m_idle.stop();
        clearUnderlines();
    }
    recheck();
}

void SpellHighlighter::recheck() {
    ++m_generation;
    m_pass.setPosition(0);
    m_passDone = false;
    m_visibleDue = true;
    m_holding = false;
    schedule();
}

bool SpellHighlighter::isComplete() const {
    if (!m_isCorrect)
        return true;
    for (QTextBlock b = m_memo->document()->firstBlock(); b.isValid(); b = b.next()) {
        if (needsCheck(b))
            return false;
    }
    return true;
}

void SpellHighlighter::finish() {
    if (!m_isCorrect)
        return;
    for (QTextBlock b = m_memo->document()->firstBlock(); b.isValid(); b = b.next()) {
        if (needsCheck(b))
            checkBlock(b, -1);
    }
    m_idle.stop();
    m_passDone = true;
}

bool SpellHighlighter::needsCheck(const QTextBlock &block) const {
    const BlockData *data = BlockData::find(block);
    return !data || data->spellGeneration() != m_generation;
}

void SpellHighlighter::schedule() {
    if (m_isCorrect && !m_idle.isActive())
        m_idle.start();
}

void SpellHighlighter::onContentsChange(int position, int charsRemoved, int charsAdded) {
    if (!m_isCorrect)
        return;
    auto [block, last] = ChangedBlocks(m_memo->document(), position, charsAdded);
    if (charsAdded > kCharactersCheckedAtOnce ||
        last.blockNumber() - block.blockNumber() >= kBlocksCheckedAtOnce) {
        // Blocks in between are new; the first and the last keep their data and may keep
        // underlines placed for their old text.
        for (const QTextBlock &end : {block, last}) {
            if (BlockData *data = BlockData::find(end)) {
                data->setSpellGeneration(0);
                data->setMisspelled({});
            }
        }
        if (m_passDone || block.position() < m_pass.position()) {
            m_pass.setPosition(block.position());
            m_passDone = false;
        }
        m_visibleDue = true;
        schedule();
        return;
    }
    // Typing: the word ending at the cursor is still being written.
    const int cursor = m_memo->textCursor().position();
    const int held = cursor == position + charsAdded ? cursor : -1;
    // A word held before is marked now unless this edit goes on with it.
    const bool wasHolding = m_holding;
    const QTextBlock heldBefore = m_holding ? m_held.block() : QTextBlock();
    const int first = block.blockNumber();
    m_holding = false;
    if (block == last && held >= 0) {
        checkTyping(block, held, position, charsAdded - charsRemoved);
    } else {
        for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next())
            checkBlock(block, held);
    }
    if (wasHolding && heldBefore.isValid() &&
        (heldBefore.blockNumber() < first || heldBefore.blockNumber() > last.blockNumber()))
        checkBlock(heldBefore, -1);
}

void SpellHighlighter::onCursorMoved() {
    if (!m_holding)
        return;
    const int cursor = m_memo->textCursor().position();
    if (cursor >= m_held.selectionStart() && cursor <= m_held.selectionEnd())
        return;
    const QTextBlock block = m_held.block();
    m_holding = false;
    if (block.isValid() && m_isCorrect)
        checkBlock(block, -1);
}

void SpellHighlighter::onUpdateRequest(const QRect &rect, int dy) {
    // Once the pass is through, every block is checked: typing asks nothing of the idle time.
    if (!m_passDone && (dy != 0 || rect.contains(m_memo->viewport()->rect()))) {
        m_visibleDue = true;
        schedule();
    }
}

void SpellHighlighter::checkBlock(QTextBlock block, int held) {
    QList<SpellRange> ranges;
    const QString text = block.text();
    const int base = block.position();
    for (const SpellWord &word : SpellWords(text)) {
        if (hold(held, base + int(word.start), int(word.length)))
            continue;
        if (!m_isCorrect(QStringView(text).mid(word.start, word.length)))
            ranges.append({int(word.start), int(word.length)});
    }
    BlockData::of(block).setSpellGeneration(m_generation);
    underline(block, ranges);
}

void SpellHighlighter::checkTyping(QTextBlock block, int held, int position, int moved) {
    // Underlines found with another checker, or for another text, are kept nowhere.
    if (needsCheck(block)) {
        checkBlock(block, held);
        return;
    }
    // Only the words at the edit can have changed: those before it keep their underlines, and
    // those after it keep theirs, moved along with the text.
    const QString text = block.text();
    const int base = block.position();
    const int edit = position - base;
    int from = edit;
    while (from > 0 && !IsSpellingGap(text[from - 1].unicode()))
        --from;
    // Through what was added, which ends at the cursor, and the rest of the word there.
    int to = held - base;
    while (to < text.size() && !IsSpellingGap(text[to].unicode()))
        ++to;

    QList<SpellRange> before, after;
    if (const BlockData *data = BlockData::find(block)) {
        for (const SpellRange &range : data->misspelled()) {
            if (range.start + range.length <= from)
                before.append(range);
            else if (range.start >= to - moved)
                after.append({range.start + moved, range.length});
        }
    }
    QList<SpellRange> ranges = before;
    for (const SpellWord &word : SpellWords(QStringView(text).mid(from, to - from))) {
        const int start = from + int(word.start);
        if (hold(held, base + start, int(word.length)))
            continue;
        if (!m_isCorrect(QStringView(text).mid(start, word.length)))
            ranges.append({start, int(word.length)});
    }
    ranges.append(after);
    BlockData::of(block).setSpellGeneration(m_generation);
    underline(block, ranges);
}

bool SpellHighlighter::hold(int held, int start, int length) {
    if (held < start || held > start + length)
        return false;
    m_held.setPosition(start);
    m_held.setPosition(start + length, QTextCursor::KeepAnchor);
    m_holding = true;
    return true;
}

void SpellHighlighter::underline(QTextBlock block, const QList<SpellRange> &ranges) {
    BlockData &data = BlockData::of(block);
    if (data.misspelled() != ranges) {
        data.setMisspelled(ranges);
        m_memo->repaintBlock(block);
    }
}

void SpellHighlighter::checkVisible() {
    const QRect view = m_memo->viewport()->rect();
    QTextBlock block = m_memo->cursorForPosition(view.topLeft()).block();
    const QTextBlock last = m_memo->cursorForPosition(view.bottomRight()).block();
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next()) {
        if (needsCheck(block))
            checkBlock(block, -1);
    }
}

void SpellHighlighter::work() {
    if (!m_isCorrect)
        return;
    if (m_visibleDue) {
        m_visibleDue = false;
        checkVisible();
    }
    QElapsedTimer slice;
    slice.start();
    QTextBlock block = m_passDone ? QTextBlock() : m_pass.block();
    while (block.isValid() && slice.nsecsElapsed() < kSliceNanoseconds) {
        if (needsCheck(block))
            checkBlock(block, -1);
        block = block.next();
    }
    if (block.isValid()) {
        m_pass.setPosition(block.position());
        m_idle.start();
    } else {
        m_passDone = true;
    }
}

void SpellHighlighter::clearUnderlines() {
    for (QTextBlock b = m_memo->document()->firstBlock(); b.isValid(); b = b.next()) {
        if (BlockData *data = BlockData::find(b))
            data->setMisspelled({});
    }
    m_memo->viewport()->update();
}
