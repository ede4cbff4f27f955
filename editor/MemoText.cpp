// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// The text's own line and paragraph separators (U+2028, U+2029) stand in the memo as line
// separators, which it shows as line breaks within the paragraph, each carrying this
// property with the separator it stands for. The memo's own line breaks (Shift+Enter, the
// grouping of long texts) are line separators without it. A mark travels with its character
// through undo and redo, as positions noted beside the text would not.
constexpr int kOwnSeparatorProperty = QTextFormat::UserProperty + 0x2028;

// A block of a memo's document costs microseconds to make: seconds for the hundreds of
// thousands of lines of a large store's report or a huge body. Past this many lines, lines
// are gathered into blocks joined by line separators, which the memo shows as line breaks and
// MemoText turns back into them. A text of ordinary length keeps a block per line, so a triple
// click selects one.
constexpr qsizetype kLinesKeptApart = 4096;
constexpr int kLinesPerBlock = 64;
// Typing lays the whole block being typed into out again on every key, so in a memo typed
// into a line joins the block before it only while the block stays as short as a short line,
// and a longer line keeps a block of its own, as in a plain memo: a key then costs what it
// costs there. An empty line, which costs nothing to lay out, joins any block, so a paragraph
// and the blank line after it make one. Only a huge text has longer blocks, each up to a
// kTextPerBlock-th of it, so that a stray file of millions of lines makes a few tens of
// thousands of them.
constexpr qsizetype kTypedBlockCharacters = 64;
constexpr qsizetype kTextPerBlock = 32768;
// A report is read rather than typed into: as few blocks as may be.
constexpr qsizetype kReadBlockCharacters = 16384;

// Lines gathered into blocks of up to kLinesPerBlock lines and, unless a line alone is
// longer, `most` characters, empty lines aside.
QString GroupLines(QString text, qsizetype most) {
    int lines = 1;
    qsizetype blockStart = 0;
    QChar *const begin = text.data();
    // The last line break stays a block break, so a closing empty line is an empty block.
    const qsizetype last = text.size() - 1;
    for (qsizetype i = text.indexOf(QLatin1Char('\n')); i >= 0 && i < last;) {
        const qsizetype next = text.indexOf(QLatin1Char('\n'), i + 1);
        const qsizetype nextLineEnd = next < 0 ? text.size() : next;
        const bool empty = nextLineEnd == i + 1;
        if (lines < kLinesPerBlock && (empty || nextLineEnd - blockStart <= most)) {
            begin[i] = QChar::LineSeparator;
            ++lines;
        } else {
            lines = 1;
            blockStart = i + 1;
        }
        i = next;
    }
    return text;
}

bool HasMoreLinesThan(QStringView text, qsizetype lines) {
    for (qsizetype i = text.indexOf(QLatin1Char('\n')); i >= 0;
         i = text.indexOf(QLatin1Char('\n'), i + 1)) {
        if (--lines < 0)
            return true;
    }
    return false;
}

// The text as the memo holds it: each of its own separators a line separator, which the memo
// shows as a line break within the paragraph, and, past kLinesKeptApart lines, lines
// gathered into blocks. `own` gets where the text's own separators stand and which each is.
QString MemoForm(QString text, MemoBlocks blocks, QList<QPair<qsizetype, char16_t>> &own) {
    // Searched for one at a time, as a whole report or body holds few or none of them: a
    // search goes many characters a step, a look at each character one.
    for (const QChar separator : {QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
        for (qsizetype i = text.indexOf(separator); i >= 0; i = text.indexOf(separator, i + 1))
            own.append({i, separator.unicode()});
    }
    std::sort(own.begin(), own.end());
    for (const auto &[at, separator] : own) {
        if (separator != QChar::LineSeparator)
            text[at] = QChar::LineSeparator;
    }
    if (HasMoreLinesThan(text, kLinesKeptApart)) {
        const qsizetype most = blocks == MemoBlocks::Read
                                   ? kReadBlockCharacters
                                   : std::max(kTypedBlockCharacters, text.size() / kTextPerBlock);
        text = GroupLines(std::move(text), most);
    }
    return text;
}

// Marks the text's own separators, set from position `base` on, as such.
void MarkOwnSeparators(QTextDocument *document, qsizetype base,
                       const QList<QPair<qsizetype, char16_t>> &own) {
    if (own.isEmpty())
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const auto &[at, separator] : own) {
        cursor.setPosition(int(base + at));
        cursor.setPosition(int(base + at + 1), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(OwnSeparatorFormat(separator));
    }
    cursor.endEditBlock();
}

// The text's own separator a line separator of the memo stands for, or 0 for a line break.
char16_t OwnSeparatorOf(const QTextCharFormat &format) {
    const QVariant own = format.property(kOwnSeparatorProperty);
    return own.isValid() ? char16_t(own.toInt()) : 0;
}

// Every line or paragraph separator of text from `from` on made a "\n"; whether there was a
// line separator among them.
bool BreaksToNewlines(QString &text, qsizetype from) {
    bool lineSeparators = false;
    QChar *const end = text.data() + text.size();
    for (QChar *c = text.data() + from; c != end; ++c) {
        if (*c == QChar::LineSeparator) {
            *c = QLatin1Char('\n');
            lineSeparators = true;
        } else if (*c == QChar::ParagraphSeparator) {
            *c = QLatin1Char('\n');
        }
    }
    return lineSeparators;
}

// The text's own separator put back in a stretch of `out` marked as holding it, where it is
// "\n" by now.
void PutBackOwnSeparator(QString &out, qsizetype from, qsizetype length, char16_t own) {
    for (qsizetype i = from; i < from + length; ++i) {
        if (out[i] == QLatin1Char('\n'))
            out[i] = QChar(own);
    }
}

// The line separators of a block that stand for the text's own separators, put back into its
// text at `start` of `out`.
void PutBackOwnSeparators(QString &out, qsizetype start, const QTextBlock &block) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (const char16_t own = OwnSeparatorOf(fragment.charFormat()))
            PutBackOwnSeparator(out, start + fragment.position() - block.position(),
                                fragment.length(), own);
    }
}

// The block's text with every line break a "\n" and the text's own separators themselves.
void AppendFromMemoForm(QString &out, const QTextBlock &block) {
    const qsizetype start = out.size();
    out += block.text();
    if (BreaksToNewlines(out, start))
        PutBackOwnSeparators(out, start, block);
}

// Whether any of the document's formats marks one of the text's own separators: a text
// without any needs no look at its blocks.
bool HasOwnSeparators(const QTextDocument *document) {
    const QList<QTextFormat> formats = document->allFormats();
    return std::any_of(formats.begin(), formats.end(), [](const QTextFormat &format) {
        return format.hasProperty(kOwnSeparatorProperty);
    });
}

// The cursor's format for what it inserts: next to one of the text's own separators, a line
// break would take its mark.
QTextCharFormat PlainFormat(const QTextCursor &cursor) {
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(kOwnSeparatorProperty);
    return plain;
}

} // namespace

QTextCharFormat OwnSeparatorFormat(char16_t separator) {
    QTextCharFormat format;
    format.setProperty(kOwnSeparatorProperty, int(separator));
    return format;
}

void SetMemoText(QPlainTextEdit *memo, QString text, MemoBlocks blocks) {
    QList<QPair<qsizetype, char16_t>> own;
    text = MemoForm(std::move(text), blocks, own);
    memo->setPlainText(text);
    QTextDocument *document = memo->document();
    // Marking them is part of setting the text, nothing to undo.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    MarkOwnSeparators(document, 0, own);
    document->setUndoRedoEnabled(undo);
}

void AppendMemoText(QPlainTextEdit *memo, QString text, MemoBlocks blocks) {
    AppendMemoText(memo, PrepareMemoText(std::move(text), blocks));
}

MemoTextReady PrepareMemoText(QString text, MemoBlocks blocks) {
    MemoTextReady ready;
    ready.text = MemoForm(std::move(text), blocks, ready.own);
    return ready;
}

void AppendMemoText(QPlainTextEdit *memo, MemoTextReady text) {
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    const qsizetype base = end.position();
    end.insertText(text.text, QTextCharFormat());
    MarkOwnSeparators(memo->document(), base, text.own);
    end.endEditBlock();
}

void InsertMemoText(QTextCursor &cursor, QStringView text) {
    const QTextCharFormat plain = PlainFormat(cursor);
    cursor.beginEditBlock();
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text[i] != QChar::LineSeparator && text[i] != QChar::ParagraphSeparator)
            continue;
        if (i > from)
            cursor.insertText(text.sliced(from, i - from).toString(), plain);
        if (!end)
            cursor.insertText(QString(QChar::LineSeparator), OwnSeparatorFormat(text[i].unicode()));
        from = i + 1;
    }
    cursor.setCharFormat(plain);
    cursor.endEditBlock();
}

void InsertMemoLineBreak(QTextCursor &cursor) {
    const QTextCharFormat plain = PlainFormat(cursor);
    cursor.insertText(QString(QChar::LineSeparator), plain);
    cursor.setCharFormat(plain);
}

QString MemoText(const QPlainTextEdit *memo) {
    return MemoText(memo->document());
}

QString MemoText(const QTextDocument *document) {
    QString text = document->toRawText();
    if (!BreaksToNewlines(text, 0) || !HasOwnSeparators(document))
        return text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        PutBackOwnSeparators(text, block.position(), block);
    return text;
}

MemoTextCopy CopyMemoText(const QTextDocument *document) {
    MemoTextCopy copy;
    copy.raw = document->toRawText();
    if (!HasOwnSeparators(document))
        return copy;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (const char16_t own = OwnSeparatorOf(fragment.charFormat()))
                copy.own.push_back({fragment.position(), fragment.length(), own});
        }
    }
    return copy;
}

MemoTextCopy MemoTextCopies::Take(const QTextDocument *document) {
    m_last = QString();
    MemoTextCopy copy = CopyMemoText(document);
    m_last = copy.raw;
    return copy;
}

QString MemoTextOf(MemoTextCopy copy) {
    BreaksToNewlines(copy.raw, 0);
    for (const MemoTextCopy::Own &own : copy.own)
        PutBackOwnSeparator(copy.raw, own.from, own.length, own.separator);
    return std::move(copy.raw);
}

QString MemoBlockText(const QTextBlock &block) {
    QString out;
    AppendFromMemoForm(out, block);
    return out;
}

QString MemoSelectionText(const QTextCursor &selection) {
    if (!selection.hasSelection())
        return {};
    const QTextDocument *document = selection.document();
    const int from = selection.selectionStart(), to = selection.selectionEnd();
    QString out;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (!out.isEmpty() || block.position() > from)
            out += QLatin1Char('\n');
        QString text;
        AppendFromMemoForm(text, block);
        const int start = std::max(0, from - block.position());
        const int end = std::min(int(text.size()), to - block.position());
        if (end > start)
            out += QStringView(text).sliced(start, end - start);
    }
    return out;
}

void SetMemoWrap(QPlainTextEdit *memo, bool wrap) {
    memo->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}
