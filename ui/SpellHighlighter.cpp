/*
 * Keeps misspelled words underlined through format ranges on each block's layout, so the text
 * itself is never changed. Small edits are checked inside the document's change signal; larger
 * ones, scrolling and a new checker go through one timer, whose pass takes the blocks in view and
 * then walks on from m_nextBlock in short slices. Each block's BlockData holds the revision and
 * generation it was last checked at, so the pass skips blocks already done.
 */
#include "SpellHighlighter.h"

#include "BlockData.h"
#include "SpellWords.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// An edit larger than this is left to the idle pass: setting a body or pasting a chapter
// must not wait for its spelling.
constexpr int kBlocksCheckedAtOnce = 4;
// Counted besides blocks because a long paragraph is one block: 5000 characters pasted into it
// wait for the idle pass.
constexpr int kCharactersCheckedAtOnce = 4096;
// How long one idle slice may check before it lets the event loop go on.
constexpr qint64 kSliceNanoseconds = 4'000'000;

} // namespace

SpellHighlighter::SpellHighlighter(QPlainTextEdit *memo) : QObject(memo), m_memo(memo) {
    m_misspelled.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    m_misspelled.setUnderlineColor(Qt::red);
    m_idle.setSingleShot(true);
    // Zero fires once pending events are handled; being single-shot, the timer runs on only while
    // work() restarts it.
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
    // Without a checker this schedules nothing, but the new generation leaves every block due for
    // the next one.
    recheck();
}

void SpellHighlighter::recheck() {
    ++m_generation;
    m_nextBlock = 0;
    m_visibleDue = true;
    m_heldStart = m_heldEnd = -1;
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
}

bool SpellHighlighter::needsCheck(const QTextBlock &block) const {
    const BlockData *data = BlockData::find(block);
    // The revision catches edited text, the generation a changed checker.
    return !data || data->spellRevision != block.revision() ||
           data->spellGeneration != m_generation;
}

void SpellHighlighter::schedule() {
    if (m_isCorrect && !m_idle.isActive())
        m_idle.start();
}

void SpellHighlighter::onContentsChange(int position, int charsRemoved, int charsAdded) {
    Q_UNUSED(charsRemoved);
    if (!m_isCorrect)
        return;
    QTextDocument *document = m_memo->document();
    QTextBlock block = document->findBlock(position);
    QTextBlock last = document->findBlock(position + charsAdded);
    // A change can be reported as reaching past the last character, where findBlock gives no valid
    // block.
    if (!last.isValid())
        last = document->lastBlock();
    // An edit over blocks 2 to 5 is checked here; one over 2 to 6 is left to the pass.
    if (charsAdded > kCharactersCheckedAtOnce ||
        last.blockNumber() - block.blockNumber() >= kBlocksCheckedAtOnce) {
        // The first block may keep underlines placed for its old text: drop them now.
        if (block.isValid() && !block.layout()->formats().isEmpty()) {
            block.layout()->clearFormats();
            document->markContentsDirty(block.position(), block.length());
        }
        // The pass only ever moves back here: at block 50, a change in block 10 returns it to 10;
        // at block 5 it stays.
        m_nextBlock = std::min(m_nextBlock, block.blockNumber());
        m_visibleDue = true;
        schedule();
        return;
    }
    // Typing: the word ending at the cursor is still being written.
    const int cursor = m_memo->textCursor().position();
    // A letter typed at 9 leaves the cursor at 10, which is 9 + 1, so its word is held; a change
    // away from the cursor holds none.
    const int held = cursor == position + charsAdded ? cursor : -1;
    m_heldStart = m_heldEnd = -1;
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next())
        checkBlock(block, held);
}

void SpellHighlighter::onCursorMoved() {
    if (m_heldStart < 0)
        return;
    const int cursor = m_memo->textCursor().position();
    if (cursor >= m_heldStart && cursor <= m_heldEnd)
        return;
    const QTextBlock block = m_memo->document()->findBlock(m_heldStart);
    m_heldStart = m_heldEnd = -1;
    // Called without needsCheck(), which would skip the block: it was recorded as checked while
    // its word was held.
    if (block.isValid() && m_isCorrect)
        checkBlock(block, -1);
}

void SpellHighlighter::onUpdateRequest(const QRect &rect, int dy) {
    // Scrolling or a repaint of the whole viewport may reveal unchecked blocks; a smaller repaint,
    // as for the blinking cursor, does not count.
    if (dy != 0 || rect.contains(m_memo->viewport()->rect())) {
        m_visibleDue = true;
        schedule();
    }
}

void SpellHighlighter::checkBlock(QTextBlock block, int held) {
    QList<QTextLayout::FormatRange> ranges;
    const QString text = block.text();
    const int base = block.position();
    for (const SpellWord &word : SpellWords(text)) {
        // Both ends count: in a block at 100, a word at 4 of length 5 is held from 104 to 109. A
        // held of -1 matches nothing.
        if (held >= base + word.start && held <= base + word.start + word.length) {
            m_heldStart = base + int(word.start);
            m_heldEnd = base + int(word.start + word.length);
            continue;
        }
        if (!m_isCorrect(QStringView(text).mid(word.start, word.length)))
            ranges.append({int(word.start), int(word.length), m_misspelled});
    }
    BlockData &data = BlockData::of(block);
    data.spellRevision = block.revision();
    data.spellGeneration = m_generation;
    QTextLayout *layout = block.layout();
    if (layout->formats() != ranges) {
        layout->setFormats(ranges);
        m_memo->document()->markContentsDirty(block.position(), block.length());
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
    QTextBlock block = m_memo->document()->findBlockByNumber(m_nextBlock);
    // The time is tested between blocks, so a long block is finished even when it overruns the
    // slice.
    while (block.isValid() && slice.nsecsElapsed() < kSliceNanoseconds) {
        if (needsCheck(block))
            checkBlock(block, -1);
        block = block.next();
    }
    if (block.isValid()) {
        m_nextBlock = block.blockNumber();
        m_idle.start();
    } else {
        // One past the last block number, so later runs check only what is in view until an edit
        // or recheck() lowers it.
        m_nextBlock = m_memo->document()->blockCount();
    }
}

void SpellHighlighter::clearUnderlines() {
    for (QTextBlock b = m_memo->document()->firstBlock(); b.isValid(); b = b.next()) {
        if (!b.layout()->formats().isEmpty()) {
            b.layout()->clearFormats();
            m_memo->document()->markContentsDirty(b.position(), b.length());
        }
    }
}
