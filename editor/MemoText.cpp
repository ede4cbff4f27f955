// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// A block of a memo's document costs microseconds to make: seconds for the hundreds of
// thousands of lines of a large store's report or a huge body. Past this many lines, lines
// are gathered into blocks of up to kLinesPerBlock lines or kCharactersPerBlock characters,
// joined by line separators, which the memo shows as line breaks and MemoText turns back
// into them. A text of ordinary length keeps a block per line, so a triple click selects one.
constexpr qsizetype kLinesKeptApart = 4096;
constexpr int kLinesPerBlock = 64;
constexpr qsizetype kCharactersPerBlock = 16384;

QString GroupLines(QString text) {
    int lines = 0;
    qsizetype blockStart = 0;
    QChar *const begin = text.data();
    // The last line break stays a block break, so a closing empty line is an empty block.
    const qsizetype last = text.size() - 1;
    for (qsizetype i = text.indexOf(QLatin1Char('\n')); i >= 0 && i < last;
         i = text.indexOf(QLatin1Char('\n'), i + 1)) {
        if (++lines < kLinesPerBlock && i - blockStart < kCharactersPerBlock) {
            begin[i] = QChar::LineSeparator;
        } else {
            lines = 0;
            blockStart = i + 1;
        }
    }
    return text;
}

// A memo shows U+2028 and U+2029 as line breaks and cannot tell them from its own, so the
// text's own ones stand in the memo as two noncharacters, which Unicode keeps for a
// program's internal use and which QTextDocument gives no meaning.
constexpr QChar kOwnLineSeparator(0xFDEE);
constexpr QChar kOwnParagraphSeparator(0xFDEF);

bool HasMoreLinesThan(QStringView text, qsizetype lines) {
    for (qsizetype i = text.indexOf(QLatin1Char('\n')); i >= 0;
         i = text.indexOf(QLatin1Char('\n'), i + 1)) {
        if (--lines < 0)
            return true;
    }
    return false;
}

// The text as the memo holds it: its own separators as their stand-ins and, past
// kLinesKeptApart lines, lines gathered into blocks.
QString MemoForm(QString text) {
    for (QChar &c : text) {
        if (c == QChar::LineSeparator)
            c = kOwnLineSeparator;
        else if (c == QChar::ParagraphSeparator)
            c = kOwnParagraphSeparator;
    }
    if (HasMoreLinesThan(text, kLinesKeptApart))
        text = GroupLines(std::move(text));
    return text;
}

// MemoForm undone: every line break a "\n", the text's own separators themselves again.
QString FromMemoForm(QString text) {
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (c == kOwnLineSeparator)
            c = QChar::LineSeparator;
        else if (c == kOwnParagraphSeparator)
            c = QChar::ParagraphSeparator;
    }
    return text;
}

} // namespace
void SetMemoText(QPlainTextEdit *memo, QString text) {
    memo->setPlainText(MemoForm(std::move(text)));
}

void AppendMemoText(QPlainTextEdit *memo, QString text) {
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    end.insertText(MemoForm(std::move(text)));
}

QString MemoText(const QPlainTextEdit *memo) {
    return MemoText(memo->document());
}

QString MemoText(const QTextDocument *document) {
    return FromMemoForm(document->toRawText());
}

QString MemoBlockText(const QTextBlock &block) {
    return FromMemoForm(block.text());
}

void SetMemoWrap(QPlainTextEdit *memo, bool wrap) {
    memo->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}
