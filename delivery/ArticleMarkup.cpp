// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleMarkup.h"

#include <md4c.h>

#include <algorithm>

namespace {

// What a line of the text is, by its start.
struct Line {
    MarkupBlock::Kind kind = MarkupBlock::Paragraph;
    QStringView marker;  // "##", "-", "12." as typed; empty for a paragraph
    QStringView content; // the rest, without the blanks around it
};

// The character at i, or none past either end.
QChar At(QStringView text, qsizetype i) {
    return i >= 0 && i < text.size() ? text[i] : QChar();
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber();
}

Line ClassifyLine(QStringView line) {
    Line result;
    const QStringView text = line.trimmed();
    qsizetype n = 0;
    if (text.startsWith(u'#')) {
        while (n < text.size() && text[n] == u'#')
            ++n;
        if (n <= 6 && n < text.size() && IsBlank(text[n])) {
            result.kind = MarkupBlock::Heading;
            result.marker = text.first(n);
            result.content = text.sliced(n).trimmed();
            return result;
        }
    } else if ((text.startsWith(u'-') || text.startsWith(u'*')) && text.size() > 1 &&
               IsBlank(text[1])) {
        result.kind = MarkupBlock::BulletItem;
        result.marker = text.first(1);
        result.content = text.sliced(1).trimmed();
        return result;
    } else {
        while (n < text.size() && n < 10 && text[n].isDigit() && text[n].unicode() < 128)
            ++n;
        if (n > 0 && n <= 9 && n + 1 < text.size() && text[n] == u'.' && IsBlank(text[n + 1])) {
            result.kind = MarkupBlock::NumberedItem;
            result.marker = text.first(n + 1);
            result.content = text.sliced(n + 1).trimmed();
            return result;
        }
    }
    result.content = text;
    return result;
}

// Whether a text is a rule to Markdown: three or more of one of -, * or _ and blanks.
bool IsRule(QStringView text) {
    const QChar c = At(text, 0);
    if (c != u'-' && c != u'*' && c != u'_')
        return false;
    int count = 0;
    for (QChar d : text) {
        if (d == c)
            ++count;
        else if (!IsBlank(d))
            return false;
    }
    return count >= 3;
}

// Where an entity such as &amp; or &#38; would begin at text[i], an ampersand.
bool StartsEntity(QStringView text, qsizetype i) {
    qsizetype j = i + 1;
    if (j < text.size() && text[j] == u'#')
        ++j;
    const qsizetype first = j;
    while (j < text.size() && text[j].unicode() < 128 && text[j].isLetterOrNumber())
        ++j;
    return j > first && j < text.size() && text[j] == u';';
}

bool StartsAddress(QStringView text, qsizetype i) {
    // Most h's begin no address: the next letter tells at once.
    const QChar next = At(text, i + 1);
    if (next != u't' && next != u'T')
        return false;
    if (i > 0 && IsWordCharacter(text[i - 1]))
        return false;
    const QStringView rest = text.sliced(i);
    return rest.startsWith(u"https://", Qt::CaseInsensitive) ||
           rest.startsWith(u"http://", Qt::CaseInsensitive);
}

constexpr QStringView kSafeSchemes[] = {u"http", u"https", u"mailto", u"ftp"};

// Only addresses a reader can follow safely become links: the web, mail, or a relative one.
bool IsSafeAddress(const QString &href) {
    const qsizetype colon = href.indexOf(u':');
    if (colon < 0)
        return true;
    for (QChar c : QStringView(href).first(colon)) {
        if (c == u'/' || c == u'?' || c == u'#')
            return true;
    }
    const QStringView scheme = QStringView(href).first(colon);
    // Compared as ASCII: a folded look-alike such as a long s is no scheme of these.
    if (std::any_of(scheme.begin(), scheme.end(), [](QChar c) { return c.unicode() >= 0x80; }))
        return false;
    return std::any_of(std::begin(kSafeSchemes), std::end(kSafeSchemes), [&](QStringView safe) {
        return scheme.compare(safe, Qt::CaseInsensitive) == 0;
    });
}

// A link to an address IsSafeAddress refuses, [text](address) at text[i]: it stays text.
bool StartsUnsafeLink(QStringView text, qsizetype i) {
    const qsizetype middle = text.indexOf(u"](", i);
    if (middle < 0)
        return false;
    qsizetype end = middle + 2;
    while (end < text.size() && text[end] != u')' && !text[end].isSpace())
        ++end;
    return !IsSafeAddress(text.sliced(middle + 2, end - middle - 2).toString());
}

// A paragraph's text as Markdown that reads back as the same text: a backslash before what
// would otherwise start a block or a construct the delivery does not take.
void AppendEscaped(QString &out, QStringView content, bool heading) {
    // The start of a paragraph or list item that a reader would take for another block.
    qsizetype escapeAt = -1;
    if (!heading && !content.isEmpty()) {
        const QChar c = content[0];
        const QChar next = At(content, 1);
        if (c == u'>' || c == u'#' || content.startsWith(u"~~~") || IsRule(content))
            escapeAt = 0;
        else if ((c == u'-' || c == u'+' || c == u'*') && (next.isNull() || IsBlank(next)))
            escapeAt = 0;
        else if (c == u'[') {
            // A link reference definition would take the line away.
            const qsizetype close = content.indexOf(u']');
            if (close > 0 && At(content, close + 1) == u':')
                escapeAt = 0;
        } else if (c.isDigit()) {
            qsizetype n = 0;
            while (n < content.size() && content[n].isDigit())
                ++n;
            const QChar after = At(content, n + 1);
            if (n <= 9 && (At(content, n) == u'.' || At(content, n) == u')') &&
                (after.isNull() || IsBlank(after)))
                escapeAt = n;
        }
    }
    // A heading's closing hashes would be dropped.
    qsizetype closingAt = -1;
    if (heading) {
        qsizetype n = content.size();
        while (n > 0 && content[n - 1] == u'#')
            --n;
        if (n < content.size() && n > 0 && IsBlank(content[n - 1]))
            closingAt = n;
    }
    // The text between the characters to escape goes in whole; an address goes as it is,
    // since a backslash would become part of it.
    qsizetype from = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content[i];
        if ((c == u'h' || c == u'H') && StartsAddress(content, i)) {
            while (i + 1 < content.size() && !content[i + 1].isSpace())
                ++i;
            continue;
        }
        bool escape = i == escapeAt || i == closingAt;
        switch (c.unicode()) {
        case u'`':
        case u'<':
            escape = true;
            break;
        case u'&':
            escape = escape || StartsEntity(content, i);
            break;
        case u'!':
            escape = escape || At(content, i + 1) == u'[';
            break;
        case u'[':
            escape = escape || StartsUnsafeLink(content, i);
            break;
        case u'_':
            escape = escape || !IsWordCharacter(At(content, i - 1)) ||
                     !IsWordCharacter(At(content, i + 1));
            break;
        default:
            break;
        }
        if (escape) {
            out += content.sliced(from, i - from);
            out += u'\\';
            from = i;
        }
    }
    out += content.sliced(from);
}

// md4c's events gathered into blocks.
struct Reader {
    std::vector<MarkupBlock> blocks;
    MarkupBlock::Kind listKind = MarkupBlock::Paragraph;
    int listStart = 1;
    bool inBlock = false;
    int strong = 0;
    int emphasis = 0;
    QList<QString> links; // the addresses of the links the text is in, innermost last

    void open(MarkupBlock::Kind kind, int level) {
        MarkupBlock block;
        block.kind = kind;
        block.level = level;
        block.start = listStart;
        // Room for the few runs most paragraphs have, in one allocation.
        block.runs.reserve(4);
        blocks.push_back(std::move(block));
        inBlock = true;
    }

    // Appended to the last run where the look is the same, with no string of its own between.
    template <typename Text> void add(Text text) {
        if (text.isEmpty())
            return;
        if (!inBlock)
            open(MarkupBlock::Paragraph, 0);
        const bool isStrong = strong > 0;
        const bool isEmphasis = emphasis > 0;
        const QString &href = links.isEmpty() ? kNoLink : links.last();
        QList<MarkupRun> &runs = blocks.back().runs;
        if (runs.isEmpty() || runs.last().strong != isStrong ||
            runs.last().emphasis != isEmphasis || runs.last().href != href) {
            MarkupRun run;
            run.strong = isStrong;
            run.emphasis = isEmphasis;
            run.href = href;
            runs.append(std::move(run));
        }
        runs.last().text.append(text);
    }

    static inline const QString kNoLink;
};

QString AttributeText(const MD_ATTRIBUTE &attribute) {
    return QString::fromUtf8(attribute.text, attribute.size);
}

int EnterBlock(MD_BLOCKTYPE type, void *detail, void *userdata) {
    auto *reader = static_cast<Reader *>(userdata);
    switch (type) {
    case MD_BLOCK_UL:
        reader->listKind = MarkupBlock::BulletItem;
        break;
    case MD_BLOCK_OL:
        reader->listKind = MarkupBlock::NumberedItem;
        reader->listStart = int(static_cast<MD_BLOCK_OL_DETAIL *>(detail)->start);
        break;
    case MD_BLOCK_LI:
        reader->open(reader->listKind, 0);
        break;
    case MD_BLOCK_H:
        reader->open(MarkupBlock::Heading, int(static_cast<MD_BLOCK_H_DETAIL *>(detail)->level));
        break;
    case MD_BLOCK_P:
        // A list item's own paragraph, where an item holds one, is the item.
        if (!reader->inBlock)
            reader->open(MarkupBlock::Paragraph, 0);
        break;
    default:
        break;
    }
    return 0;
}

int LeaveBlock(MD_BLOCKTYPE type, void *, void *userdata) {
    auto *reader = static_cast<Reader *>(userdata);
    if (type == MD_BLOCK_LI || type == MD_BLOCK_H || type == MD_BLOCK_P)
        reader->inBlock = false;
    return 0;
}

int EnterSpan(MD_SPANTYPE type, void *detail, void *userdata) {
    auto *reader = static_cast<Reader *>(userdata);
    if (type == MD_SPAN_STRONG)
        ++reader->strong;
    else if (type == MD_SPAN_EM)
        ++reader->emphasis;
    else if (type == MD_SPAN_A) {
        const QString href = AttributeText(static_cast<MD_SPAN_A_DETAIL *>(detail)->href);
        reader->links.append(IsSafeAddress(href) ? href : QString());
    }
    return 0;
}

int LeaveSpan(MD_SPANTYPE type, void *, void *userdata) {
    auto *reader = static_cast<Reader *>(userdata);
    if (type == MD_SPAN_STRONG)
        --reader->strong;
    else if (type == MD_SPAN_EM)
        --reader->emphasis;
    else if (type == MD_SPAN_A && !reader->links.isEmpty())
        reader->links.removeLast();
    return 0;
}

int Text(MD_TEXTTYPE type, const MD_CHAR *text, MD_SIZE size, void *userdata) {
    auto *reader = static_cast<Reader *>(userdata);
    switch (type) {
    case MD_TEXT_NULLCHAR:
        reader->add(QStringView(u"\uFFFD"));
        break;
    case MD_TEXT_BR:
    case MD_TEXT_SOFTBR:
        reader->add(QStringView(u" "));
        break;
    default:
        // Most text is ASCII, which goes in as Latin-1 with no string made for it.
        if (std::all_of(text, text + size, [](MD_CHAR c) { return uchar(c) < 0x80; }))
            reader->add(QLatin1StringView(text, qsizetype(size)));
        else
            reader->add(QString::fromUtf8(text, qsizetype(size)));
        break;
    }
    return 0;
}

} // namespace

QString DeliveryMarkdown(QStringView text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    MarkupBlock::Kind previous = MarkupBlock::Paragraph;
    bool any = false;
    QStringView bulletMarker;
    for (QStringView line : text.tokenize(u'\n')) {
        const Line parsed = ClassifyLine(line);
        if (parsed.content.isEmpty())
            continue;
        const bool sameList =
            any && parsed.kind == previous &&
            (parsed.kind == MarkupBlock::BulletItem || parsed.kind == MarkupBlock::NumberedItem);
        if (any)
            out += sameList ? QStringLiteral("\n") : QStringLiteral("\n\n");
        if (parsed.kind == MarkupBlock::BulletItem && !sameList)
            bulletMarker = parsed.marker;
        if (parsed.kind != MarkupBlock::Paragraph) {
            out += parsed.kind == MarkupBlock::BulletItem ? bulletMarker : parsed.marker;
            out += u' ';
        }
        AppendEscaped(out, parsed.content, parsed.kind == MarkupBlock::Heading);
        previous = parsed.kind;
        any = true;
    }
    if (any)
        out += u'\n';
    return out;
}

std::vector<MarkupBlock> ReadMarkup(QStringView text) {
    const QByteArray markdown = DeliveryMarkdown(text).toUtf8();
    Reader reader;
    MD_PARSER parser{};
    parser.abi_version = 0;
    parser.flags = MD_FLAG_NOHTML | MD_FLAG_NOINDENTEDCODEBLOCKS | MD_FLAG_PERMISSIVEURLAUTOLINKS;
    parser.enter_block = EnterBlock;
    parser.leave_block = LeaveBlock;
    parser.enter_span = EnterSpan;
    parser.leave_span = LeaveSpan;
    parser.text = Text;
    md_parse(markdown.constData(), MD_SIZE(markdown.size()), &parser, &reader);
    std::erase_if(reader.blocks, [](const MarkupBlock &block) { return block.runs.isEmpty(); });
    return std::move(reader.blocks);
}
