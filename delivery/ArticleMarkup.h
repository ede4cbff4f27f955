// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

// A stretch of a paragraph's text with one look: bold, italic, a link, or any of them.
struct MarkupRun {
    QString text;
    bool strong = false;
    bool emphasis = false;
    QString href; // the link's address; empty outside a link
};

// A paragraph of an article's text as it is delivered. List items that follow one another
// (blank lines between them aside) form one list: a writer opens a list at the first item of
// a run of the same kind and closes it after the last.
struct MarkupBlock {
    enum Kind { Paragraph, Heading, BulletItem, NumberedItem };
    Kind kind = Paragraph;
    int level = 0; // 1 to 6, for a heading
    int start = 1; // for a numbered item: the number its list starts at
    QList<MarkupRun> runs;
};

// An article's text as light Markdown, the way writers type it in plain text: every line that
// holds text a paragraph of its own; "#" to "######" and a blank a heading; "- ", "* " or
// "1. " at a line's start a list item; **bold**, *italic*, [text](address) and bare http://
// and https:// addresses; everything else text as typed.
//
// The Markdown that says exactly that to any CommonMark reader: each line's text as typed,
// a blank line between paragraphs, the items of one list on consecutive lines (with the first
// item's marker), and a backslash before a character that would otherwise mean something else
// there (a line starting like a quote, a rule or a code fence; `, _ at a word's edge, < and an
// & that would read as an entity, and a link to anything but the web, mail or a relative
// address, which stays text). Empty for a text without words.
QString DeliveryMarkdown(QStringView text);

// The paragraphs of a text read as above, by md4c.
std::vector<MarkupBlock> ReadMarkup(QStringView text);

// Whether two blocks in a row belong to one list.
inline bool SameList(const MarkupBlock &a, const MarkupBlock &b) {
    return a.kind == b.kind &&
           (a.kind == MarkupBlock::BulletItem || a.kind == MarkupBlock::NumberedItem);
}
