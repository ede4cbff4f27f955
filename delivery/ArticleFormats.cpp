// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleFormats.h"

#include "ArticleMarkup.h"
#include "OfficeFormats.h"
#include "TextFile.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Escapes text for both element content and quoted attribute values, which is why the double quote
// is replaced too: link addresses and the keywords go between quotes. Only the input is scanned,
// so the ampersand of an entity just written is never escaped again.
void AppendEscaped(QString &out, QStringView text) {
    // The text between the characters to escape goes in whole.
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QStringView entity;
        switch (text[i].unicode()) {
        case u'&':
            entity = u"&amp;";
            break;
        case u'<':
            entity = u"&lt;";
            break;
        case u'>':
            entity = u"&gt;";
            break;
        case u'"':
            entity = u"&quot;";
            break;
        default:
            // This continues the for loop, not the switch, so an ordinary character is left for
            // the next slice. For "a<b" the loop stops at 1, appends "a" and "&lt;", and sets from
            // to 2; the "b" goes in after the loop.
            continue;
        }
        out += text.sliced(from, i - from);
        out += entity;
        from = i + 1;
    }
    // When the last character was escaped, from equals the size and the slice is empty.
    out += text.sliced(from);
}

// Neighbouring runs with one address share a single link element: a link whose second word is
// strong arrives as two runs, and the element opens before the first and closes after the second.
// Strong and emphasis open and close within each run, in mirrored order, so the tags always nest.
void AppendRuns(QString &out, const QList<MarkupRun> &runs) {
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const MarkupRun &run = runs[i];
        const bool opensLink = !run.href.isEmpty() && (i == 0 || runs[i - 1].href != run.href);
        const bool closesLink =
            !run.href.isEmpty() && (i + 1 == runs.size() || runs[i + 1].href != run.href);
        if (opensLink) {
            out += u"<a href=\"";
            AppendEscaped(out, run.href);
            out += u"\">";
        }
        if (run.strong)
            out += u"<strong>";
        if (run.emphasis)
            out += u"<em>";
        AppendEscaped(out, run.text);
        if (run.emphasis)
            out += u"</em>";
        if (run.strong)
            out += u"</strong>";
        if (closesLink)
            out += u"</a>";
    }
}

// Blocks are a flat sequence with no list objects, so the list elements are derived by comparing
// neighbours. Opening and closing put the same question to SameList about the same pair, in the
// same order; changing one test alone would unbalance the tags.
void AppendBlocks(QString &out, const std::vector<MarkupBlock> &blocks) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        const MarkupBlock &block = blocks[i];
        const bool item =
            block.kind == MarkupBlock::BulletItem || block.kind == MarkupBlock::NumberedItem;
        // For a block that is no item this value means nothing; both uses are guarded by item.
        const QStringView list = block.kind == MarkupBlock::BulletItem ? u"ul" : u"ol";
        if (item && (i == 0 || !SameList(blocks[i - 1], block))) {
            out += u'<';
            out += list;
            // ReadMarkup copies the last numbered list's start into later blocks of other kinds as
            // well, so the kind must be tested before start is used. A start of 1 is HTML's
            // default and is left out.
            if (block.kind == MarkupBlock::NumberedItem && block.start != 1)
                out += QStringLiteral(" start=\"%1\"").arg(block.start);
            out += u">\n";
        }
        static constexpr char16_t headings[][3] = {u"h1", u"h2", u"h3", u"h4", u"h5", u"h6"};
        // The clamp keeps the index within the six headings: level 3 gives index 2, "h3", and a
        // level of 0 would give "h1".
        const QStringView tag = item ? QStringView(u"li")
                                : block.kind == MarkupBlock::Heading
                                    ? QStringView(headings[std::clamp(block.level, 1, 6) - 1])
                                    : QStringView(u"p");
        out += u'<';
        out += tag;
        out += u'>';
        AppendRuns(out, block.runs);
        out += u"</";
        out += tag;
        out += u">\n";
        if (item && (i + 1 == blocks.size() || !SameList(block, blocks[i + 1]))) {
            out += u"</";
            out += list;
            out += u">\n";
        }
    }
}

// A title or other plain text in Markdown: a backslash before every character that could
// start a construct.
QString MarkdownPlain(QStringView text) {
    QString out;
    for (QChar c : text) {
        // These are escaped wherever they stand, unlike in the body, where most are escaped only
        // if they would be read as markup: "C# & Go" becomes "C\# \& Go".
        if (QStringView(u"\\`*_[]<>&#!").contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace

namespace {

// The names stay untranslated in the table, as it is constant; DeliveryNameFilter translates them
// on each call, with the same "ArticleFormats" context they are marked with.
struct FormatNames {
    const char *suffix;
    const char *name; // translated in the file dialog's list of types
};
// In the order of DeliveryFormat.
constexpr FormatNames kFormatNames[] = {
    //: A kind of file an article is exported as, in the file dialog's list of types
    {"html", QT_TRANSLATE_NOOP("ArticleFormats", "Web Page")},
    //: A kind of file an article is exported as, in the file dialog's list of types
    {"md", QT_TRANSLATE_NOOP("ArticleFormats", "Markdown")},
    //: A kind of file an article is exported as, in the file dialog's list of types
    {"odt", QT_TRANSLATE_NOOP("ArticleFormats", "OpenDocument Text")},
    //: A kind of file an article is exported as, in the file dialog's list of types
    {"docx", QT_TRANSLATE_NOOP("ArticleFormats", "Word Document")},
    //: A kind of file an article is exported as, in the file dialog's list of types
    {"txt", QT_TRANSLATE_NOOP("ArticleFormats", "Plain Text")}};

} // namespace

QString DeliverySuffix(DeliveryFormat format) {
    // The enum value is the index, so a new format needs its row at the same position: Word is 3
    // and finds "docx".
    return QString::fromLatin1(kFormatNames[int(format)].suffix);
}

std::optional<DeliveryFormat> DeliveryFormatOfName(const QString &fileName) {
    // Only what follows the last dot counts, so "notes.v2.md" is Markdown; a name without a dot
    // gives an empty suffix, which matches no format.
    const QString suffix = QFileInfo(fileName).suffix();
    for (DeliveryFormat format : kDeliveryFormats)
        if (suffix.compare(DeliverySuffix(format), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

QString DeliveryNameFilter(DeliveryFormat format) {
    return QCoreApplication::translate("ArticleFormats", kFormatNames[int(format)].name) +
           QStringLiteral(" (*.") + DeliverySuffix(format) + u')';
}

namespace {

// The fragment, appended to out.
void AppendHtmlFragment(QString &out, const ArticleRecord &article) {
    out += u"<h1>";
    AppendEscaped(out, article.title);
    out += u"</h1>\n";
    AppendBlocks(out, ReadMarkup(article.body));
    // ReadMarkup drops blocks without text, so a resource box of blank lines yields none and no
    // empty section is written.
    const std::vector<MarkupBlock> box = ReadMarkup(article.resourceBox);
    if (!box.empty()) {
        out += u"<section>\n";
        AppendBlocks(out, box);
        out += u"</section>\n";
    }
}

} // namespace

QString ArticleHtmlFragment(const ArticleRecord &article) {
    QString out;
    // An estimate only, a quarter of the body's length being room for tags: a body of 4000
    // characters reserves 5000 plus the box and 256. The string still grows if that is too little.
    out.reserve(article.body.size() * 5 / 4 + article.resourceBox.size() + 256);
    AppendHtmlFragment(out, article);
    return out;
}

QByteArray ArticleHtmlDocument(const ArticleRecord &article) {
    QString out;
    out.reserve(article.body.size() * 5 / 4 + article.resourceBox.size() + article.title.size() +
                article.keywords.size() + 512);
    // The declared charset has to agree with the toUtf8 at the end.
    out += u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    AppendEscaped(out, article.title);
    out += u"</title>\n<meta name=\"keywords\" content=\"";
    AppendEscaped(out, article.keywords);
    out += u"\">\n</head>\n<body>\n";
    AppendHtmlFragment(out, article);
    out += u"</body>\n</html>\n";
    return out.toUtf8();
}

QString ArticleMarkdown(const ArticleRecord &article) {
    QString out = QStringLiteral("# ") + MarkdownPlain(article.title) + QStringLiteral("\n");
    const QString body = DeliveryMarkdown(article.body);
    // DeliveryMarkdown ends its text with one line break, so a single one more makes the empty
    // line between parts.
    if (!body.isEmpty())
        out += u'\n' + body;
    const QString box = DeliveryMarkdown(article.resourceBox);
    // The empty line before the dashes is needed: directly under a paragraph, Markdown would read
    // them as the underline of a heading.
    if (!box.isEmpty())
        out += QStringLiteral("\n---\n\n") + box;
    return out;
}

// Both separators are written even when the body or the box is empty, and markup stays as typed.
QString ArticlePlainText(const ArticleRecord &article) {
    return article.title + QStringLiteral("\n\n") + article.body + QStringLiteral("\n\n") +
           article.resourceBox + u'\n';
}

// During an export, a PenwispError thrown from here counts as a failed file and stops the run,
// while one from reading the article only leaves that article out.
QByteArray ArticleFileBytes(DeliveryFormat format, const ArticleRecord &article) {
    switch (format) {
    case DeliveryFormat::Html:
        return ArticleHtmlDocument(article);
    case DeliveryFormat::Markdown:
        return ArticleMarkdown(article).toUtf8();
    case DeliveryFormat::OpenDocument:
        return ArticleOpenDocument(article);
    case DeliveryFormat::Word:
        return ArticleWordDocument(article);
    case DeliveryFormat::Text:
        // Text leaves the switch for the return below, which also ends the function for a value
        // without a case.
        break;
    }
    return TextFileBytes(ArticlePlainText(article));
}
