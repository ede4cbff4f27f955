// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoEdit.h"

#include "BlockData.h"
#include "MemoText.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// What a screen reader is told of a memo: its text as MemoText gives it, so the text's own
// separators reach it as themselves and the memo's line breaks as line breaks; Qt's own
// account of a text box reads the document as it holds it. Offsets are the document's.
class MemoAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit MemoAccessible(MemoEdit *memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiLine = true;
        state.selectableText = true;
        state.readOnly = memo()->isReadOnly();
        state.editable = !state.readOnly;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return MemoText(memo());
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override {
        if (t == QAccessible::Value && !memo()->isReadOnly())
            SetMemoText(memo(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // The text interface.
    QString text(int startOffset, int endOffset) const override {
        return MemoSelectionText(span(startOffset, endOffset));
    }
    int characterCount() const override { return memo()->document()->characterCount() - 1; }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        memo()->setTextCursor(cursor);
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        const QTextCursor cursor = memo()->textCursor();
        const bool has = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = has ? cursor.selectionStart() : 0;
        *endOffset = has ? cursor.selectionEnd() : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = memo()->textCursor();
        cursor.clearSelection();
        memo()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            memo()->setTextCursor(span(startOffset, endOffset));
    }
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset > characterCount())
            return {};
        QTextCursor at(memo()->document());
        at.setPosition(offset);
        QRect box = memo()->cursorRect(at);
        const QChar c = memo()->document()->characterAt(offset);
        box.setWidth(QFontMetrics(memo()->font()).horizontalAdvance(c.isPrint() ? c : u' '));
        return box.translated(memo()->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override {
        const QPoint local = memo()->viewport()->mapFromGlobal(point);
        if (!memo()->viewport()->rect().contains(local))
            return -1;
        return memo()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The end first, then the start: as much of the span as fits is in view, its start
        // surely, with the caret at its start.
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(std::clamp(endIndex, 0, characterCount()));
        memo()->setTextCursor(cursor);
        memo()->ensureCursorVisible();
        cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
        memo()->setTextCursor(cursor);
        memo()->ensureCursorVisible();
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        // One plain text throughout: no runs of attributes to tell apart.
        const bool inside = offset >= 0 && offset <= characterCount();
        *startOffset = inside ? 0 : -1;
        *endOffset = inside ? characterCount() : -1;
        return {};
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override {
        if (memo()->isReadOnly())
            return;
        QTextCursor cursor = span(startOffset, endOffset);
        cursor.removeSelectedText();
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override {
        if (memo()->isReadOnly())
            return;
        QTextCursor cursor = span(startOffset, endOffset);
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        InsertMemoText(cursor, text);
        cursor.endEditBlock();
    }

private:
    MemoEdit *memo() const { return static_cast<MemoEdit *>(widget()); }

    // A cursor selecting the span between two offsets, each held to the text.
    QTextCursor span(int startOffset, int endOffset) const {
        QTextCursor cursor(memo()->document());
        cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
        cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        return cursor;
    }
};

QAccessibleInterface *MemoAccessibleFactory(const QString &key, QObject *object) {
    if (key == QLatin1String("MemoEdit"))
        if (auto *memo = qobject_cast<MemoEdit *>(object))
            return new MemoAccessible(memo);
    return nullptr;
}

} // namespace

MemoEdit::MemoEdit(QWidget *parent) : QPlainTextEdit(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(MemoAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // A block's marks are asked for again once its text changed.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (!m_markSource)
            return;
        auto [block, last] = ChangedBlocks(document(), position, added);
        for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next()) {
            if (BlockData *data = BlockData::find(block))
                data->forgetMarks();
        }
    });
}

void MemoEdit::repaintBlock(const QTextBlock &block) {
    if (!block.isValid() || !block.isVisible())
        return;
    QTextBlock at = firstVisibleBlock();
    if (!at.isValid() || block.blockNumber() < at.blockNumber())
        return;
    const int height = viewport()->height();
    QPointF offset = contentOffset();
    for (; at.isValid() && offset.y() <= height; at = at.next()) {
        const QRectF box = blockBoundingRect(at).translated(offset);
        if (at == block) {
            viewport()->update(box.toAlignedRect());
            return;
        }
        offset.ry() += box.height();
    }
}

void MemoEdit::paintEvent(QPaintEvent *event) {
    QPlainTextEdit::paintEvent(event);
    paintMarks(event->rect());
    paintUnderlines(event->rect());
}

void MemoEdit::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        m_wave = QPixmap();
    QPlainTextEdit::changeEvent(event);
}

void MemoEdit::keyPressEvent(QKeyEvent *event) {
    // Shift+Enter makes a line break of the memo's own, even next to one of the text's
    // separators, whose mark it would otherwise take.
    if (event == QKeySequence::InsertLineSeparator && !isReadOnly()) {
        QTextCursor cursor = textCursor();
        InsertMemoLineBreak(cursor);
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData *MemoEdit::createMimeDataFromSelection() const {
    QMimeData *data = QPlainTextEdit::createMimeDataFromSelection();
    // Qt's data makes its text when first asked: asked now, it is then replaced.
    data->text();
    data->setText(MemoSelectionText(textCursor()));
    return data;
}

void MemoEdit::insertFromMimeData(const QMimeData *source) {
    if (!source || isReadOnly())
        return;
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    InsertMemoText(cursor, source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

void MemoEdit::forRanges(
    const QRect &area, const std::function<const QList<SpellRange> *(const QTextBlock &)> &rangesOf,
    const RangePainter &paint) {
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= area.bottom();
         block = block.next()) {
        const QRectF box = blockBoundingRect(block).translated(offset);
        offset.ry() += box.height();
        if (!block.isVisible() || box.bottom() < area.top())
            continue;
        const QList<SpellRange> *ranges = rangesOf(block);
        if (!ranges || ranges->isEmpty())
            continue;
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = box.top() + line.y();
            if (top > area.bottom() + 1 || top + line.height() < area.top())
                continue;
            // Only the part of the line in the area: an unwrapped paragraph of thousands of
            // words is one line, and finding each word's place from the line's start costs
            // the whole line for every word.
            int lineStart = line.textStart();
            int lineEnd = lineStart + line.textLength();
            lineStart = std::max(
                lineStart,
                line.xToCursor(area.left() - box.left() - 1, QTextLine::CursorOnCharacter) - 1);
            lineEnd = std::min(
                lineEnd,
                line.xToCursor(area.right() - box.left() + 1, QTextLine::CursorOnCharacter) + 1);
            // The ranges are in text order: the first that may reach the area is found by
            // halving.
            auto first = std::lower_bound(
                ranges->cbegin(), ranges->cend(), lineStart,
                [](const SpellRange &r, int at) { return r.start + r.length <= at; });
            for (auto it = first; it != ranges->cend() && it->start < lineEnd; ++it) {
                const int from = std::max(it->start, lineStart);
                const int to = std::min(it->start + it->length, lineEnd);
                if (from >= to)
                    continue;
                const qreal a = line.cursorToX(from);
                const qreal b = line.cursorToX(to);
                paint(line,
                      QRectF(box.left() + std::min(a, b), top, std::abs(b - a), line.height()),
                      top + line.ascent());
            }
        }
    }
}

void MemoEdit::paintMarks(const QRect &area) {
    if (!m_markSource)
        return;
    QPainter painter(viewport());
    // Multiplied into a light page and screened onto a dark one, the mark tints the paper and
    // leaves the letters as they are, in either theme.
    const bool dark = palette().color(QPalette::Base).lightness() < 128;
    painter.setCompositionMode(dark ? QPainter::CompositionMode_Screen
                                    : QPainter::CompositionMode_Multiply);
    const QColor colour = dark ? QColor(0x6b, 0x55, 0x00) : QColor(0xff, 0xe0, 0x66);
    forRanges(
        area, [this](const QTextBlock &block) { return &marksOf(block); },
        [&](const QTextLine &, const QRectF &box, qreal) { painter.fillRect(box, colour); });
}

void MemoEdit::paintUnderlines(const QRect &area) {
    QPainter painter(viewport());
    forRanges(
        area,
        [](const QTextBlock &block) -> const QList<SpellRange> * {
            const BlockData *data = BlockData::find(block);
            return data ? &data->misspelled() : nullptr;
        },
        [&](const QTextLine &line, const QRectF &box, qreal baseline) {
            const qreal y = baseline + 1;
            const QRectF under(box.left(), y, box.width(),
                               std::min<qreal>(wave().height() / wave().devicePixelRatio(),
                                               std::max<qreal>(line.descent() - 1, 2)));
            // The waves of every word line up, as they would along one long line.
            painter.setBrushOrigin(0, y);
            painter.fillRect(under, wave());
        });
}

void MemoEdit::setMarkSource(MarkSource source) {
    if (!source && !m_markSource)
        return;
    m_markSource = std::move(source);
    refreshMarks();
}

void MemoEdit::refreshMarks() {
    ++m_marksGeneration;
    viewport()->update();
}

const QList<SpellRange> &MemoEdit::marksOf(const QTextBlock &block) {
    static const QList<SpellRange> none;
    if (!m_markSource || !block.isValid())
        return none;
    BlockData &data = BlockData::of(block);
    if (data.marksGeneration() != m_marksGeneration)
        data.setMarks(m_marksGeneration, m_markSource(block));
    return data.marks();
}

int MemoEdit::findMark(int position, bool forward) {
    if (!m_markSource)
        return -1;
    const QTextDocument *doc = document();
    const QTextBlock start = position < 0 ? doc->firstBlock() : doc->findBlock(position);
    if (!start.isValid())
        return -1;
    // Once round the text from the cursor's block, that block met again at the end.
    QTextBlock block = start;
    for (int n = 0; n <= doc->blockCount(); ++n) {
        const QList<SpellRange> &marks = marksOf(block);
        const int base = block.position();
        if (forward) {
            for (const SpellRange &m : marks) {
                if (n > 0 || base + m.start > position)
                    return base + m.start;
            }
            block = block.next().isValid() ? block.next() : doc->firstBlock();
        } else {
            for (auto it = marks.crbegin(); it != marks.crend(); ++it) {
                if (n > 0 || base + it->start < position)
                    return base + it->start;
            }
            block = block.previous().isValid() ? block.previous() : doc->lastBlock();
        }
    }
    return -1;
}

const QPixmap &MemoEdit::wave() {
    if (!m_wave.isNull())
        return m_wave;
    // Shaped as Qt shapes its own wavy underline: a radius of the underline's offset below the
    // baseline, at most half the descent, and a half period of the golden ratio times that.
    const QFontMetricsF metrics(font());
    const qreal most =
        std::max<qreal>(1, std::min(metrics.underlinePos(), (metrics.descent() - 1) / 2));
    const qreal radius = std::floor(most * 2) / 2;
    const qreal half = std::max<qreal>(2, radius * 1.61803399);
    const int width = int(std::ceil(100 / (2 * half)) * 2 * half);
    const qreal ratio = devicePixelRatioF();
    QPixmap tile(QSize(width, int(std::ceil(2 * radius))) * ratio);
    tile.setDevicePixelRatio(ratio);
    tile.fill(Qt::transparent);
    QPainterPath path;
    for (qreal x = 0, y = radius; x < width; x += half, y = -y)
        path.quadTo(x + half / 2, y, x + half, 0);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::red, std::min<qreal>(1, 0.8 * radius));
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.translate(0, radius);
    painter.drawPath(path);
    painter.end();
    m_wave = tile;
    return m_wave;
}
