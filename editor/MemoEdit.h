// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPlainTextEdit>

class QTextBlock;

// The editor's memo: a plain text edit that draws a red wavy line under every range its
// blocks' BlockData marks misspelled. The lines are drawn over the laid-out text rather than
// set as the blocks' layout formats, because Qt lays a block with formats out several times
// slower, and typing lays the block being typed into out again on every key.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoEdit(QWidget *parent = nullptr);

    // Paints the block again if it is in view: its underlines changed.
    void repaintBlock(const QTextBlock &block);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintUnderlines(const QRect &area);
    const QPixmap &wave();

    QPixmap m_wave; // one period of the wavy line, made for the current font
};
