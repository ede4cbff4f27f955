#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

// The memo's text as the writer sees it, lines joined by "\n". toPlainText() would turn
// non-breaking spaces into blanks, changing the text and its word count.
QString MemoText(const QPlainTextEdit *memo);

// Sets text with "\n" between lines; one of many thousands of lines is set in a fraction of
// the time, with MemoText giving back the same text.
void SetMemoText(QPlainTextEdit *memo, QString text);

// Ticked: lines wrap at the memo's width with a vertical scroll bar only; unticked: both
// scroll bars and no wrapping.
void SetMemoWrap(QPlainTextEdit *memo, bool wrap);

// Escape in a memo does nothing, instead of reaching the dialog and throwing the edits away.
void IgnoreEscape(QPlainTextEdit *memo);

void CenterOnScreen(QWidget *window);
