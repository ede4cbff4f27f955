// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTextCharFormat>

#include <vector>

class QPlainTextEdit;
class QTextBlock;
class QTextCursor;
class QTextDocument;

// The memo's text as the writer sees it, lines joined by "\n". toPlainText() would turn
// non-breaking spaces into blanks, changing the text and its word count.
QString MemoText(const QPlainTextEdit *memo);
// The same from the memo's document.
QString MemoText(const QTextDocument *document);
// MemoText in two steps, for a text copied on its memo's thread and finished on another: the
// copy of the document's text, with where the text's own separators are, is all the memo's
// thread waits for. The copy holds QtCore types alone.
struct MemoTextCopy {
    QString raw; // as the document holds it, each break a separator
    struct Own {
        qsizetype from, length;
        char16_t separator;
    };
    std::vector<Own> own; // the stretches holding the text's own separators
};
MemoTextCopy CopyMemoText(const QTextDocument *document);
// Copies of one memo taken again and again, as each pause in typing takes one. Each copy
// holds on to the memory of the one before until it is made, then lets go of it just before
// taking its own: the allocator hands the same warm memory back rather than pages of fresh
// memory that cost a fault each on the first touch.
class MemoTextCopies {
public:
    MemoTextCopy Take(const QTextDocument *document);

private:
    QString m_last; // shared with the last copy until that copy is finished with
};
// The copy as MemoText gives it.
QString MemoTextOf(MemoTextCopy copy);
// One block's part of MemoText: the lines it holds, without the break after it.
QString MemoBlockText(const QTextBlock &block);
// The selection's part of MemoText, as a copy takes it.
QString MemoSelectionText(const QTextCursor &selection);

// How a memo's long text is cut into blocks: as a memo typed into needs it, where a key lays
// its block out again, or as few as may be for a report that is read.
enum class MemoBlocks { Typed, Read };

// Sets text with "\n" between lines; one of many thousands of lines is set in a fraction of
// the time, with MemoText giving back the same text. A line or paragraph separator (U+2028,
// U+2029) of the text itself is shown as a line break within its paragraph and comes back as
// itself, not as a line break. Every character keeps its place: a position in the memo is
// the same in MemoText.
void SetMemoText(QPlainTextEdit *memo, QString text, MemoBlocks blocks = MemoBlocks::Typed);
// Adds text after the memo's last character, held as SetMemoText holds it: a text set in
// parts that each end with a line break reads back from MemoText as the whole.
void AppendMemoText(QPlainTextEdit *memo, QString text, MemoBlocks blocks = MemoBlocks::Typed);
// A text made ready for AppendMemoText on any thread, so that the memo's thread only puts it
// in: its line breaks grouped into blocks and its own separators found. QtCore types only.
struct MemoTextReady {
    QString text;                          // as the memo's document takes it
    QList<QPair<qsizetype, char16_t>> own; // where the text's own separators stand
};
MemoTextReady PrepareMemoText(QString text, MemoBlocks blocks = MemoBlocks::Typed);
void AppendMemoText(QPlainTextEdit *memo, MemoTextReady text);
// Inserts text at the cursor, as a paste does, its own separators held as SetMemoText holds
// them; a line break is a line break of the memo.
void InsertMemoText(QTextCursor &cursor, QStringView text);
// Inserts a line break within the paragraph at the cursor, as Shift+Enter does.
void InsertMemoLineBreak(QTextCursor &cursor);
// The format of a line separator that stands for the text's own U+2028 or U+2029; any other
// line separator in a memo is a line break.
QTextCharFormat OwnSeparatorFormat(char16_t separator);

// Ticked: lines wrap at the memo's width with a vertical scroll bar only; unticked: both
// scroll bars and no wrapping.
void SetMemoWrap(QPlainTextEdit *memo, bool wrap);
