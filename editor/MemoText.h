// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPlainTextEdit;
class QTextBlock;
class QTextDocument;

// The memo's text as the writer sees it, lines joined by "\n". toPlainText() would turn
// non-breaking spaces into blanks, changing the text and its word count.
QString MemoText(const QPlainTextEdit *memo);
// The same from the memo's document.
QString MemoText(const QTextDocument *document);
// One block's part of MemoText: the lines it holds, without the break after it.
QString MemoBlockText(const QTextBlock &block);

// Sets text with "\n" between lines; one of many thousands of lines is set in a fraction of
// the time, with MemoText giving back the same text. A line or paragraph separator (U+2028,
// U+2029) of the text itself comes back as itself, not as a line break.
void SetMemoText(QPlainTextEdit *memo, QString text);
// Adds text after the memo's last character, held as SetMemoText holds it: a text set in
// parts that each end with a line break reads back from MemoText as the whole.
void AppendMemoText(QPlainTextEdit *memo, QString text);

// Ticked: lines wrap at the memo's width with a vertical scroll bar only; unticked: both
// scroll bars and no wrapping.
void SetMemoWrap(QPlainTextEdit *memo, bool wrap);
