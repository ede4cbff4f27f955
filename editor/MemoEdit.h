// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BlockData.h"

#include <QPixmap>
#include <QPlainTextEdit>

#include <cstdint>
#include <functional>

class QTextBlock;
class QTextLine;

// The editor's memo: a plain text edit that draws a red wavy line under every range its
// blocks' BlockData marks misspelled. The lines are drawn over the laid-out text rather than
// set as the blocks' layout formats, because Qt lays a block with formats out several times
// slower, and typing lays the block being typed into out again on every key.
// It marks, as a highlighter pen would, the ranges a mark source gives for the blocks it
// paints, asking again for a block only once its text changed, so marks follow edits at the
// cost of the blocks in view.
// Its text is held as SetMemoText holds it: the text's own line and paragraph separators
// shown as line breaks and given back as themselves to a copy and a screen reader.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoEdit(QWidget *parent = nullptr);

    // Paints the block again if it is in view: its underlines changed.
    void repaintBlock(const QTextBlock &block);

    // The ranges of a block's text to mark, in text order; an empty source marks nothing.
    using MarkSource = std::function<QList<SpellRange>(const QTextBlock &)>;
    void setMarkSource(MarkSource source);
    // The source's answers changed: every block is asked again.
    void refreshMarks();
    bool hasMarkSource() const { return bool(m_markSource); }
    // A block's marks, asked of the source when it has none for them yet.
    const QList<SpellRange> &marksOf(const QTextBlock &block);
    // Where the first mark after `position` (or the last before it) starts, going on from the
    // other end of the text when there is none that way; -1 without marks.
    int findMark(int position, bool forward);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A copy, a cut or a drag takes the text as MemoText has it, and a paste or a drop keeps
    // the line and paragraph separators it brings.
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Calls `paint` with the box of each part of the ranges (in text order) that shows on a
    // line of a block in the area, and the line's baseline.
    using RangePainter = std::function<void(const QTextLine &, const QRectF &box, qreal baseline)>;
    void forRanges(const QRect &area,
                   const std::function<const QList<SpellRange> *(const QTextBlock &)> &rangesOf,
                   const RangePainter &paint);
    void paintMarks(const QRect &area);
    void paintUnderlines(const QRect &area);
    const QPixmap &wave();

    QPixmap m_wave; // one period of the wavy line, made for the current font
    MarkSource m_markSource;
    std::uint64_t m_marksGeneration = 1; // what the blocks' kept marks were asked for
};
