// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPlainTextEdit>

class QTextBlock;

// The editor's memo: a plain text edit that draws a red wavy line under every range its
// blocks' BlockData marks misspelled. The lines are drawn over the laid-out text rather than
// set as the blocks' layout formats, because Qt lays a block with formats out several times
// slower, and typing lays the block being typed into out again on every key.
// Its text is held as SetMemoText holds it: the text's own line and paragraph separators
// shown as line breaks and given back as themselves to a copy and a screen reader.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoEdit(QWidget *parent = nullptr);

    // Paints the block again if it is in view: its underlines changed.
    void repaintBlock(const QTextBlock &block);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A copy, a cut or a drag takes the text as MemoText has it, and a paste or a drop keeps
    // the line and paragraph separators it brings.
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void paintUnderlines(const QRect &area);
    const QPixmap &wave();

    QPixmap m_wave; // one period of the wavy line, made for the current font
};
