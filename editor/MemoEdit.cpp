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

void MemoEdit::paintUnderlines(const QRect &area) {
    QPainter painter(viewport());
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= area.bottom();
         block = block.next()) {
        const QRectF box = blockBoundingRect(block).translated(offset);
        offset.ry() += box.height();
        const BlockData *data = BlockData::find(block);
        if (!block.isVisible() || !data || data->misspelled().isEmpty() ||
            box.bottom() < area.top())
            continue;
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal y = box.top() + line.y() + line.ascent() + 1;
            if (y > area.bottom() + 1 || box.top() + line.y() + line.height() < area.top())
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
            const QList<SpellRange> &ranges = data->misspelled();
            // The ranges are in text order: the first that may reach the area is found by
            // halving.
            auto first = std::lower_bound(
                ranges.cbegin(), ranges.cend(), lineStart,
                [](const SpellRange &r, int at) { return r.start + r.length <= at; });
            for (auto it = first; it != ranges.cend() && it->start < lineEnd; ++it) {
                const SpellRange &range = *it;
                const int from = std::max(range.start, lineStart);
                const int to = std::min(range.start + range.length, lineEnd);
                if (from >= to)
                    continue;
                const qreal a = line.cursorToX(from);
                const qreal b = line.cursorToX(to);
                const QRectF under(box.left() + std::min(a, b), y, std::abs(b - a),
                                   std::min<qreal>(wave().height() / wave().devicePixelRatio(),
                                                   std::max<qreal>(line.descent() - 1, 2)));
                // The waves of every word line up, as they would along one long line.
                painter.setBrushOrigin(0, y);
                painter.fillRect(under, wave());
            }
        }
    }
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
