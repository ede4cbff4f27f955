// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoEdit.h"

#include "BlockData.h"
#include "MemoText.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

MemoEdit::MemoEdit(QWidget *parent) : QPlainTextEdit(parent) {}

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
            const int lineStart = line.textStart();
            const int lineEnd = lineStart + line.textLength();
            const qreal y = box.top() + line.y() + line.ascent() + 1;
            for (const SpellRange &range : data->misspelled()) {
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
