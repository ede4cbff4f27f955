// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfficeFormats.h"

#include "ArticleMarkup.h"
#include "Errors.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

#include <list>

#include <zip.h>

namespace {

// A zip archive made in memory. libzip reads the parts' bytes when the archive closes, so
// they are kept until then.
class ZipPackage {
public:
    ZipPackage() {
        zip_error_t error;
        zip_error_init(&error);
        m_source = zip_source_buffer_create(nullptr, 0, 0, &error);
        if (m_source)
            m_zip = zip_open_from_source(m_source, ZIP_TRUNCATE, &error);
        if (!m_zip)
            fail(zip_error_strerror(&error));
        // The archive's bytes stay in the source after the archive is closed.
        zip_source_keep(m_source);
        zip_error_fini(&error);
    }
    ~ZipPackage() {
        if (m_zip)
            zip_discard(m_zip);
        if (m_source)
            zip_source_free(m_source);
    }
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    // Stored rather than compressed, for the part a reader looks at before unzipping.
    void add(const char *name, QByteArray data, bool stored = false) {
        const QByteArray &kept = m_parts.emplace_back(std::move(data));
        zip_source_t *part =
            zip_source_buffer(m_zip, kept.constData(), zip_uint64_t(kept.size()), 0);
        const zip_int64_t index = part ? zip_file_add(m_zip, name, part, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (part)
                zip_source_free(part);
            fail(zip_strerror(m_zip));
        }
        // Fast compression: the parts are small and mostly markup.
        zip_set_file_compression(m_zip, zip_uint64_t(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 stored ? 0 : 1);
    }

    QByteArray finish() {
        if (zip_close(m_zip) != 0)
            fail(zip_strerror(m_zip));
        m_zip = nullptr;
        QByteArray bytes;
        zip_stat_t stat;
        if (zip_source_stat(m_source, &stat) != 0 || zip_source_open(m_source) != 0)
            fail(zip_error_strerror(zip_source_error(m_source)));
        bytes.resize(qsizetype(stat.size));
        const zip_int64_t read = zip_source_read(m_source, bytes.data(), stat.size);
        zip_source_close(m_source);
        if (read != zip_int64_t(stat.size))
            fail(zip_error_strerror(zip_source_error(m_source)));
        return bytes;
    }

private:
    [[noreturn]] static void fail(const char *reason) {
        throw PenwispError(
            //: %1 is the reason given by the zip library, in English
            QCoreApplication::translate("PenwispError", "Cannot make the document: %1")
                .arg(QString::fromUtf8(reason)));
    }

    zip_source_t *m_source = nullptr;
    zip_t *m_zip = nullptr;
    std::list<QByteArray> m_parts;
};

// XML 1.0 takes no control characters but tab and line breaks, no lone surrogates and
// neither U+FFFE nor U+FFFF: each becomes U+FFFD, as a NUL does when a text file is read.
QString XmlSafe(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        bool bad =
            (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF;
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += c;
                out += text[++i];
                continue;
            }
            bad = true;
        } else if (c.isLowSurrogate()) {
            bad = true;
        }
        out += bad ? QChar(QChar::ReplacementCharacter) : c;
    }
    return out;
}

QByteArray XmlPart(const std::function<void(QXmlStreamWriter &)> &write) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    write(xml);
    xml.writeEndDocument();
    return bytes;
}

// ---- OpenDocument ----

const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kMeta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
const QString kDc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

// Text in a paragraph: OpenDocument collapses blanks, so a run of them after the first, and
// a tab, are elements of their own.
void WriteOdfText(QXmlStreamWriter &xml, QStringView text) {
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const QChar c = end ? QChar() : text[i];
        const bool extraBlank = !end && c == u' ' && (i == 0 || text[i - 1] == u' ');
        if (!end && c != u'\t' && !extraBlank)
            continue;
        if (i > from)
            xml.writeCharacters(text.sliced(from, i - from).toString());
        if (end)
            break;
        if (c == u'\t') {
            xml.writeEmptyElement(kText, QStringLiteral("tab"));
            from = i + 1;
            continue;
        }
        qsizetype n = i;
        while (n < text.size() && text[n] == u' ')
            ++n;
        xml.writeEmptyElement(kText, QStringLiteral("s"));
        if (n - i > 1)
            xml.writeAttribute(kText, QStringLiteral("c"), QString::number(n - i));
        from = n;
        i = n - 1;
    }
}

void WriteOdfRuns(QXmlStreamWriter &xml, const QList<MarkupRun> &runs) {
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const MarkupRun &run = runs[i];
        if (!run.href.isEmpty() && (i == 0 || runs[i - 1].href != run.href)) {
            xml.writeStartElement(kText, QStringLiteral("a"));
            xml.writeAttribute(kXlink, QStringLiteral("type"), QStringLiteral("simple"));
            xml.writeAttribute(kXlink, QStringLiteral("href"), XmlSafe(run.href));
            xml.writeAttribute(kText, QStringLiteral("style-name"),
                               QStringLiteral("Internet_20_link"));
        }
        const QString look = run.strong && run.emphasis ? QStringLiteral("BoldItalic")
                             : run.strong               ? QStringLiteral("Bold")
                             : run.emphasis             ? QStringLiteral("Italic")
                                                        : QString();
        if (!look.isEmpty()) {
            xml.writeStartElement(kText, QStringLiteral("span"));
            xml.writeAttribute(kText, QStringLiteral("style-name"), look);
        }
        WriteOdfText(xml, XmlSafe(run.text));
        if (!look.isEmpty())
            xml.writeEndElement();
        if (!run.href.isEmpty() && (i + 1 == runs.size() || runs[i + 1].href != run.href))
            xml.writeEndElement();
    }
}

void WriteOdfBlocks(QXmlStreamWriter &xml, const std::vector<MarkupBlock> &blocks) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        const MarkupBlock &block = blocks[i];
        switch (block.kind) {
        case MarkupBlock::Heading:
            xml.writeStartElement(kText, QStringLiteral("h"));
            xml.writeAttribute(kText, QStringLiteral("style-name"),
                               QStringLiteral("Heading_20_%1").arg(block.level));
            xml.writeAttribute(kText, QStringLiteral("outline-level"),
                               QString::number(block.level));
            WriteOdfRuns(xml, block.runs);
            xml.writeEndElement();
            continue;
        case MarkupBlock::Paragraph:
            xml.writeStartElement(kText, QStringLiteral("p"));
            xml.writeAttribute(kText, QStringLiteral("style-name"), QStringLiteral("Text_20_body"));
            WriteOdfRuns(xml, block.runs);
            xml.writeEndElement();
            continue;
        case MarkupBlock::BulletItem:
        case MarkupBlock::NumberedItem:
            break;
        }
        const bool first = i == 0 || !SameList(blocks[i - 1], block);
        if (first) {
            xml.writeStartElement(kText, QStringLiteral("list"));
            xml.writeAttribute(kText, QStringLiteral("style-name"),
                               block.kind == MarkupBlock::BulletItem ? QStringLiteral("Bullets")
                                                                     : QStringLiteral("Numbers"));
        }
        xml.writeStartElement(kText, QStringLiteral("list-item"));
        if (first && block.kind == MarkupBlock::NumberedItem && block.start != 1)
            xml.writeAttribute(kText, QStringLiteral("start-value"), QString::number(block.start));
        xml.writeStartElement(kText, QStringLiteral("p"));
        xml.writeAttribute(kText, QStringLiteral("style-name"), QStringLiteral("List_20_Contents"));
        WriteOdfRuns(xml, block.runs);
        xml.writeEndElement();
        xml.writeEndElement();
        if (i + 1 == blocks.size() || !SameList(block, blocks[i + 1]))
            xml.writeEndElement();
    }
}

void WriteOdfStyle(QXmlStreamWriter &xml, const QString &name, const QString &display,
                   const QString &family, const QString &parent,
                   const QList<std::pair<QString, QString>> &paragraph,
                   const QList<std::pair<QString, QString>> &text) {
    xml.writeStartElement(kStyle, QStringLiteral("style"));
    xml.writeAttribute(kStyle, QStringLiteral("name"), name);
    if (!display.isEmpty())
        xml.writeAttribute(kStyle, QStringLiteral("display-name"), display);
    xml.writeAttribute(kStyle, QStringLiteral("family"), family);
    if (!parent.isEmpty())
        xml.writeAttribute(kStyle, QStringLiteral("parent-style-name"), parent);
    if (name.startsWith(u"Heading_20_"))
        xml.writeAttribute(kStyle, QStringLiteral("default-outline-level"), name.last(1));
    const auto properties = [&](const QString &element,
                                const QList<std::pair<QString, QString>> &values) {
        if (values.isEmpty())
            return;
        xml.writeEmptyElement(kStyle, element);
        for (const auto &[key, value] : values) {
            const qsizetype colon = key.indexOf(u':');
            const QString ns = key.startsWith(u"fo:") ? kFo : kStyle;
            xml.writeAttribute(ns, key.sliced(colon + 1), value);
        }
    };
    properties(QStringLiteral("paragraph-properties"), paragraph);
    properties(QStringLiteral("text-properties"), text);
    xml.writeEndElement();
}

QByteArray OdfStyles() {
    return XmlPart([](QXmlStreamWriter &xml) {
        xml.writeNamespace(kOffice, QStringLiteral("office"));
        xml.writeNamespace(kStyle, QStringLiteral("style"));
        xml.writeNamespace(kText, QStringLiteral("text"));
        xml.writeNamespace(kFo, QStringLiteral("fo"));
        xml.writeStartElement(kOffice, QStringLiteral("document-styles"));
        xml.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
        xml.writeStartElement(kOffice, QStringLiteral("styles"));
        const QString p = QStringLiteral("paragraph");
        const auto bold = std::pair{QStringLiteral("fo:font-weight"), QStringLiteral("bold")};
        WriteOdfStyle(xml, QStringLiteral("Standard"), {}, p, {}, {}, {});
        WriteOdfStyle(xml, QStringLiteral("Text_20_body"), QStringLiteral("Text body"), p,
                      QStringLiteral("Standard"),
                      {{QStringLiteral("fo:margin-top"), QStringLiteral("0cm")},
                       {QStringLiteral("fo:margin-bottom"), QStringLiteral("0.25cm")}},
                      {});
        WriteOdfStyle(xml, QStringLiteral("List_20_Contents"), QStringLiteral("List Contents"), p,
                      QStringLiteral("Text_20_body"), {}, {});
        WriteOdfStyle(xml, QStringLiteral("Heading"), {}, p, QStringLiteral("Standard"),
                      {{QStringLiteral("fo:margin-top"), QStringLiteral("0.42cm")},
                       {QStringLiteral("fo:margin-bottom"), QStringLiteral("0.21cm")},
                       {QStringLiteral("fo:keep-with-next"), QStringLiteral("always")}},
                      {bold});
        WriteOdfStyle(xml, QStringLiteral("Title"), QStringLiteral("Title"), p,
                      QStringLiteral("Heading"),
                      {{QStringLiteral("fo:text-align"), QStringLiteral("center")}},
                      {bold, {QStringLiteral("fo:font-size"), QStringLiteral("28pt")}});
        const char *sizes[] = {"130%", "115%", "101%", "95%", "85%", "85%"};
        for (int level = 1; level <= 6; ++level) {
            WriteOdfStyle(
                xml, QStringLiteral("Heading_20_%1").arg(level),
                QStringLiteral("Heading %1").arg(level), p, QStringLiteral("Heading"), {},
                {bold, {QStringLiteral("fo:font-size"), QString::fromLatin1(sizes[level - 1])}});
        }
        WriteOdfStyle(
            xml, QStringLiteral("Internet_20_link"), QStringLiteral("Internet link"),
            QStringLiteral("text"), {}, {},
            {{QStringLiteral("fo:color"), QStringLiteral("#000080")},
             {QStringLiteral("style:text-underline-style"), QStringLiteral("solid")},
             {QStringLiteral("style:text-underline-width"), QStringLiteral("auto")},
             {QStringLiteral("style:text-underline-color"), QStringLiteral("font-color")}});
        for (const bool numbers : {false, true}) {
            xml.writeStartElement(kText, QStringLiteral("list-style"));
            xml.writeAttribute(kStyle, QStringLiteral("name"),
                               numbers ? QStringLiteral("Numbers") : QStringLiteral("Bullets"));
            xml.writeStartElement(kText, numbers ? QStringLiteral("list-level-style-number")
                                                 : QStringLiteral("list-level-style-bullet"));
            xml.writeAttribute(kText, QStringLiteral("level"), QStringLiteral("1"));
            if (numbers) {
                xml.writeAttribute(kStyle, QStringLiteral("num-suffix"), QStringLiteral("."));
                xml.writeAttribute(kStyle, QStringLiteral("num-format"), QStringLiteral("1"));
            } else {
                xml.writeAttribute(kText, QStringLiteral("bullet-char"), QStringLiteral("•"));
            }
            xml.writeStartElement(kStyle, QStringLiteral("list-level-properties"));
            xml.writeAttribute(kText, QStringLiteral("list-level-position-and-space-mode"),
                               QStringLiteral("label-alignment"));
            xml.writeEmptyElement(kStyle, QStringLiteral("list-level-label-alignment"));
            xml.writeAttribute(kText, QStringLiteral("label-followed-by"),
                               QStringLiteral("listtab"));
            xml.writeAttribute(kText, QStringLiteral("list-tab-stop-position"),
                               QStringLiteral("1.27cm"));
            xml.writeAttribute(kFo, QStringLiteral("text-indent"), QStringLiteral("-0.635cm"));
            xml.writeAttribute(kFo, QStringLiteral("margin-left"), QStringLiteral("1.27cm"));
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

QByteArray OdfContent(const ArticleRecord &article) {
    return XmlPart([&](QXmlStreamWriter &xml) {
        xml.writeNamespace(kOffice, QStringLiteral("office"));
        xml.writeNamespace(kStyle, QStringLiteral("style"));
        xml.writeNamespace(kText, QStringLiteral("text"));
        xml.writeNamespace(kFo, QStringLiteral("fo"));
        xml.writeNamespace(kXlink, QStringLiteral("xlink"));
        xml.writeStartElement(kOffice, QStringLiteral("document-content"));
        xml.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
        xml.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
        const auto bold = std::pair{QStringLiteral("fo:font-weight"), QStringLiteral("bold")};
        const auto italic = std::pair{QStringLiteral("fo:font-style"), QStringLiteral("italic")};
        WriteOdfStyle(xml, QStringLiteral("Bold"), {}, QStringLiteral("text"), {}, {}, {bold});
        WriteOdfStyle(xml, QStringLiteral("Italic"), {}, QStringLiteral("text"), {}, {}, {italic});
        WriteOdfStyle(xml, QStringLiteral("BoldItalic"), {}, QStringLiteral("text"), {}, {},
                      {bold, italic});
        xml.writeEndElement();
        xml.writeStartElement(kOffice, QStringLiteral("body"));
        xml.writeStartElement(kOffice, QStringLiteral("text"));
        xml.writeStartElement(kText, QStringLiteral("p"));
        xml.writeAttribute(kText, QStringLiteral("style-name"), QStringLiteral("Title"));
        WriteOdfText(xml, XmlSafe(article.title));
        xml.writeEndElement();
        WriteOdfBlocks(xml, ReadMarkup(article.body));
        const std::vector<MarkupBlock> box = ReadMarkup(article.resourceBox);
        if (!box.empty()) {
            xml.writeStartElement(kText, QStringLiteral("section"));
            xml.writeAttribute(kText, QStringLiteral("name"), QStringLiteral("ResourceBox"));
            WriteOdfBlocks(xml, box);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

QByteArray OdfMeta(const ArticleRecord &article) {
    return XmlPart([&](QXmlStreamWriter &xml) {
        xml.writeNamespace(kOffice, QStringLiteral("office"));
        xml.writeNamespace(kMeta, QStringLiteral("meta"));
        xml.writeNamespace(kDc, QStringLiteral("dc"));
        xml.writeStartElement(kOffice, QStringLiteral("document-meta"));
        xml.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
        xml.writeStartElement(kOffice, QStringLiteral("meta"));
        xml.writeTextElement(kDc, QStringLiteral("title"), XmlSafe(article.title));
        for (const QString &keyword : article.keywords.split(u',', Qt::SkipEmptyParts)) {
            if (!keyword.trimmed().isEmpty())
                xml.writeTextElement(kMeta, QStringLiteral("keyword"), XmlSafe(keyword.trimmed()));
        }
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

QByteArray OdfManifest() {
    return XmlPart([](QXmlStreamWriter &xml) {
        xml.writeNamespace(kManifest, QStringLiteral("manifest"));
        xml.writeStartElement(kManifest, QStringLiteral("manifest"));
        xml.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.2"));
        const std::pair<const char *, const char *> entries[] = {
            {"/", "application/vnd.oasis.opendocument.text"},
            {"content.xml", "text/xml"},
            {"styles.xml", "text/xml"},
            {"meta.xml", "text/xml"}};
        for (const auto &[path, type] : entries) {
            xml.writeEmptyElement(kManifest, QStringLiteral("file-entry"));
            xml.writeAttribute(kManifest, QStringLiteral("full-path"), QString::fromLatin1(path));
            if (qstrcmp(path, "/") == 0)
                xml.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.2"));
            xml.writeAttribute(kManifest, QStringLiteral("media-type"), QString::fromLatin1(type));
        }
        xml.writeEndElement();
    });
}

// ---- WordprocessingML ----

const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kR =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kHyperlinkType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink");

// The document's body and what it refers to: its links and its numbered lists.
struct WordBody {
    QList<QString> links;  // relationship rIdLink<n> is links[n - 1]
    QList<int> listStarts; // numbering w:num <n + 2> starts at listStarts[n]
};

void WriteWordRuns(QXmlStreamWriter &xml, const QList<MarkupRun> &runs, WordBody &body) {
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const MarkupRun &run = runs[i];
        if (!run.href.isEmpty() && (i == 0 || runs[i - 1].href != run.href)) {
            body.links.append(XmlSafe(run.href));
            xml.writeStartElement(kW, QStringLiteral("hyperlink"));
            xml.writeAttribute(kR, QStringLiteral("id"),
                               QStringLiteral("rIdLink%1").arg(body.links.size()));
        }
        xml.writeStartElement(kW, QStringLiteral("r"));
        if (run.strong || run.emphasis || !run.href.isEmpty()) {
            xml.writeStartElement(kW, QStringLiteral("rPr"));
            if (!run.href.isEmpty()) {
                xml.writeEmptyElement(kW, QStringLiteral("rStyle"));
                xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("Hyperlink"));
            }
            if (run.strong)
                xml.writeEmptyElement(kW, QStringLiteral("b"));
            if (run.emphasis)
                xml.writeEmptyElement(kW, QStringLiteral("i"));
            xml.writeEndElement();
        }
        // A tab is an element of its own; the rest keeps its blanks.
        const QStringList pieces = XmlSafe(run.text).split(u'\t');
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            if (p > 0)
                xml.writeEmptyElement(kW, QStringLiteral("tab"));
            if (pieces[p].isEmpty())
                continue;
            xml.writeStartElement(kW, QStringLiteral("t"));
            xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            xml.writeCharacters(pieces[p]);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        if (!run.href.isEmpty() && (i + 1 == runs.size() || runs[i + 1].href != run.href))
            xml.writeEndElement();
    }
}

void WriteWordParagraph(QXmlStreamWriter &xml, const QString &style, int numId,
                        const QList<MarkupRun> &runs, WordBody &body) {
    xml.writeStartElement(kW, QStringLiteral("p"));
    xml.writeStartElement(kW, QStringLiteral("pPr"));
    xml.writeEmptyElement(kW, QStringLiteral("pStyle"));
    xml.writeAttribute(kW, QStringLiteral("val"), style);
    if (numId > 0) {
        xml.writeStartElement(kW, QStringLiteral("numPr"));
        xml.writeEmptyElement(kW, QStringLiteral("ilvl"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("0"));
        xml.writeEmptyElement(kW, QStringLiteral("numId"));
        xml.writeAttribute(kW, QStringLiteral("val"), QString::number(numId));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    WriteWordRuns(xml, runs, body);
    xml.writeEndElement();
}

void WriteWordBlocks(QXmlStreamWriter &xml, const std::vector<MarkupBlock> &blocks,
                     WordBody &body) {
    int numId = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const MarkupBlock &block = blocks[i];
        switch (block.kind) {
        case MarkupBlock::Heading:
            WriteWordParagraph(xml, QStringLiteral("Heading%1").arg(block.level), 0, block.runs,
                               body);
            break;
        case MarkupBlock::Paragraph:
            WriteWordParagraph(xml, QStringLiteral("Normal"), 0, block.runs, body);
            break;
        case MarkupBlock::BulletItem:
            // Every bullet list shares the one bullet numbering.
            WriteWordParagraph(xml, QStringLiteral("ListParagraph"), 1, block.runs, body);
            break;
        case MarkupBlock::NumberedItem:
            // Each numbered list counts from its own start.
            if (i == 0 || !SameList(blocks[i - 1], block)) {
                body.listStarts.append(block.start);
                numId = int(body.listStarts.size()) + 1;
            }
            WriteWordParagraph(xml, QStringLiteral("ListParagraph"), numId, block.runs, body);
            break;
        }
    }
}

QByteArray WordDocument(const ArticleRecord &article, WordBody &body) {
    return XmlPart([&](QXmlStreamWriter &xml) {
        xml.writeNamespace(kW, QStringLiteral("w"));
        xml.writeNamespace(kR, QStringLiteral("r"));
        xml.writeStartElement(kW, QStringLiteral("document"));
        xml.writeStartElement(kW, QStringLiteral("body"));
        MarkupRun title;
        title.text = article.title;
        WriteWordParagraph(xml, QStringLiteral("Title"), 0, {title}, body);
        WriteWordBlocks(xml, ReadMarkup(article.body), body);
        WriteWordBlocks(xml, ReadMarkup(article.resourceBox), body);
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

void WriteWordStyle(QXmlStreamWriter &xml, const QString &type, const QString &id,
                    const QString &name, int outline, int halfPoints, bool bold,
                    const std::function<void()> &more = {}) {
    xml.writeStartElement(kW, QStringLiteral("style"));
    xml.writeAttribute(kW, QStringLiteral("type"), type);
    xml.writeAttribute(kW, QStringLiteral("styleId"), id);
    if (id == u"Normal")
        xml.writeAttribute(kW, QStringLiteral("default"), QStringLiteral("1"));
    xml.writeEmptyElement(kW, QStringLiteral("name"));
    xml.writeAttribute(kW, QStringLiteral("val"), name);
    if (id != u"Normal" && type == u"paragraph") {
        xml.writeEmptyElement(kW, QStringLiteral("basedOn"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("Normal"));
        xml.writeEmptyElement(kW, QStringLiteral("next"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("Normal"));
    }
    xml.writeEmptyElement(kW, QStringLiteral("qFormat"));
    if (type == u"paragraph") {
        xml.writeStartElement(kW, QStringLiteral("pPr"));
        if (outline >= 0) {
            xml.writeEmptyElement(kW, QStringLiteral("keepNext"));
            xml.writeEmptyElement(kW, QStringLiteral("spacing"));
            xml.writeAttribute(kW, QStringLiteral("before"), QStringLiteral("240"));
            xml.writeAttribute(kW, QStringLiteral("after"), QStringLiteral("120"));
            if (outline < 9) {
                xml.writeEmptyElement(kW, QStringLiteral("outlineLvl"));
                xml.writeAttribute(kW, QStringLiteral("val"), QString::number(outline));
            }
        }
        if (more)
            more();
        xml.writeEndElement();
    }
    xml.writeStartElement(kW, QStringLiteral("rPr"));
    if (bold)
        xml.writeEmptyElement(kW, QStringLiteral("b"));
    if (type == u"character") {
        xml.writeEmptyElement(kW, QStringLiteral("color"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("0563C1"));
        xml.writeEmptyElement(kW, QStringLiteral("u"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("single"));
    }
    if (halfPoints > 0) {
        xml.writeEmptyElement(kW, QStringLiteral("sz"));
        xml.writeAttribute(kW, QStringLiteral("val"), QString::number(halfPoints));
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

QByteArray WordStyles() {
    return XmlPart([](QXmlStreamWriter &xml) {
        xml.writeNamespace(kW, QStringLiteral("w"));
        xml.writeStartElement(kW, QStringLiteral("styles"));
        xml.writeStartElement(kW, QStringLiteral("docDefaults"));
        xml.writeStartElement(kW, QStringLiteral("rPrDefault"));
        xml.writeStartElement(kW, QStringLiteral("rPr"));
        xml.writeEmptyElement(kW, QStringLiteral("sz"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("22"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement(kW, QStringLiteral("pPrDefault"));
        xml.writeStartElement(kW, QStringLiteral("pPr"));
        xml.writeEmptyElement(kW, QStringLiteral("spacing"));
        xml.writeAttribute(kW, QStringLiteral("after"), QStringLiteral("160"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
        const QString p = QStringLiteral("paragraph");
        WriteWordStyle(xml, p, QStringLiteral("Normal"), QStringLiteral("Normal"), -1, 0, false);
        // Word knows its built-in styles by these names: "heading 1", not "Heading 1".
        WriteWordStyle(xml, p, QStringLiteral("Title"), QStringLiteral("Title"), 9, 56, true, [&] {
            xml.writeEmptyElement(kW, QStringLiteral("jc"));
            xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("center"));
        });
        const int sizes[] = {32, 28, 26, 24, 22, 22};
        for (int level = 1; level <= 6; ++level) {
            WriteWordStyle(xml, p, QStringLiteral("Heading%1").arg(level),
                           QStringLiteral("heading %1").arg(level), level - 1, sizes[level - 1],
                           true);
        }
        WriteWordStyle(xml, p, QStringLiteral("ListParagraph"), QStringLiteral("List Paragraph"),
                       -1, 0, false, [&] {
                           xml.writeEmptyElement(kW, QStringLiteral("ind"));
                           xml.writeAttribute(kW, QStringLiteral("left"), QStringLiteral("720"));
                       });
        WriteWordStyle(xml, QStringLiteral("character"), QStringLiteral("Hyperlink"),
                       QStringLiteral("Hyperlink"), -1, 0, false);
        xml.writeEndElement();
    });
}

QByteArray WordNumbering(const WordBody &body) {
    return XmlPart([&](QXmlStreamWriter &xml) {
        xml.writeNamespace(kW, QStringLiteral("w"));
        xml.writeStartElement(kW, QStringLiteral("numbering"));
        for (int abstract = 0; abstract < 2; ++abstract) {
            xml.writeStartElement(kW, QStringLiteral("abstractNum"));
            xml.writeAttribute(kW, QStringLiteral("abstractNumId"), QString::number(abstract));
            xml.writeStartElement(kW, QStringLiteral("lvl"));
            xml.writeAttribute(kW, QStringLiteral("ilvl"), QStringLiteral("0"));
            xml.writeEmptyElement(kW, QStringLiteral("start"));
            xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("1"));
            xml.writeEmptyElement(kW, QStringLiteral("numFmt"));
            xml.writeAttribute(kW, QStringLiteral("val"),
                               abstract ? QStringLiteral("decimal") : QStringLiteral("bullet"));
            xml.writeEmptyElement(kW, QStringLiteral("lvlText"));
            xml.writeAttribute(kW, QStringLiteral("val"),
                               abstract ? QStringLiteral("%1.") : QStringLiteral("•"));
            xml.writeEmptyElement(kW, QStringLiteral("lvlJc"));
            xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("left"));
            xml.writeStartElement(kW, QStringLiteral("pPr"));
            xml.writeEmptyElement(kW, QStringLiteral("ind"));
            xml.writeAttribute(kW, QStringLiteral("left"), QStringLiteral("720"));
            xml.writeAttribute(kW, QStringLiteral("hanging"), QStringLiteral("360"));
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
        }
        const auto num = [&](int id, int abstract, int start) {
            xml.writeStartElement(kW, QStringLiteral("num"));
            xml.writeAttribute(kW, QStringLiteral("numId"), QString::number(id));
            xml.writeEmptyElement(kW, QStringLiteral("abstractNumId"));
            xml.writeAttribute(kW, QStringLiteral("val"), QString::number(abstract));
            if (start > 0) {
                xml.writeStartElement(kW, QStringLiteral("lvlOverride"));
                xml.writeAttribute(kW, QStringLiteral("ilvl"), QStringLiteral("0"));
                xml.writeEmptyElement(kW, QStringLiteral("startOverride"));
                xml.writeAttribute(kW, QStringLiteral("val"), QString::number(start));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        };
        num(1, 0, 0);
        for (qsizetype i = 0; i < body.listStarts.size(); ++i)
            num(int(i) + 2, 1, body.listStarts[i]);
        xml.writeEndElement();
    });
}

QByteArray WordRelationships(const QList<std::pair<QString, QString>> &targets,
                             const QList<QString> &links = {}) {
    return XmlPart([&](QXmlStreamWriter &xml) {
        xml.writeDefaultNamespace(kRelationships);
        xml.writeStartElement(kRelationships, QStringLiteral("Relationships"));
        int n = 0;
        for (const auto &[type, target] : targets) {
            xml.writeEmptyElement(kRelationships, QStringLiteral("Relationship"));
            xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(++n));
            xml.writeAttribute(QStringLiteral("Type"), type);
            xml.writeAttribute(QStringLiteral("Target"), target);
        }
        for (qsizetype i = 0; i < links.size(); ++i) {
            xml.writeEmptyElement(kRelationships, QStringLiteral("Relationship"));
            xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rIdLink%1").arg(i + 1));
            xml.writeAttribute(QStringLiteral("Type"), kHyperlinkType);
            xml.writeAttribute(QStringLiteral("Target"), links[i]);
            xml.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
        }
        xml.writeEndElement();
    });
}

QByteArray WordContentTypes() {
    return XmlPart([](QXmlStreamWriter &xml) {
        const QString ns =
            QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
        xml.writeDefaultNamespace(ns);
        xml.writeStartElement(ns, QStringLiteral("Types"));
        xml.writeEmptyElement(ns, QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
        xml.writeAttribute(
            QStringLiteral("ContentType"),
            QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        xml.writeEmptyElement(ns, QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
        xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
        const QString word =
            QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");
        const std::pair<QString, QString> parts[] = {
            {QStringLiteral("/word/document.xml"), word + QStringLiteral("document.main+xml")},
            {QStringLiteral("/word/styles.xml"), word + QStringLiteral("styles+xml")},
            {QStringLiteral("/word/numbering.xml"), word + QStringLiteral("numbering+xml")},
            {QStringLiteral("/docProps/core.xml"),
             QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml")}};
        for (const auto &[part, type] : parts) {
            xml.writeEmptyElement(ns, QStringLiteral("Override"));
            xml.writeAttribute(QStringLiteral("PartName"), part);
            xml.writeAttribute(QStringLiteral("ContentType"), type);
        }
        xml.writeEndElement();
    });
}

QByteArray WordCore(const ArticleRecord &article) {
    return XmlPart([&](QXmlStreamWriter &xml) {
        const QString cp = QStringLiteral(
            "http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
        xml.writeNamespace(cp, QStringLiteral("cp"));
        xml.writeNamespace(kDc, QStringLiteral("dc"));
        xml.writeStartElement(cp, QStringLiteral("coreProperties"));
        xml.writeTextElement(kDc, QStringLiteral("title"), XmlSafe(article.title));
        xml.writeTextElement(cp, QStringLiteral("keywords"), XmlSafe(article.keywords));
        xml.writeEndElement();
    });
}

} // namespace

QByteArray ArticleOpenDocument(const ArticleRecord &article) {
    ZipPackage zip;
    // The type first and unpacked, where a reader looks for it.
    zip.add("mimetype", QByteArrayLiteral("application/vnd.oasis.opendocument.text"), true);
    zip.add("META-INF/manifest.xml", OdfManifest());
    zip.add("meta.xml", OdfMeta(article));
    zip.add("styles.xml", OdfStyles());
    zip.add("content.xml", OdfContent(article));
    return zip.finish();
}

QByteArray ArticleWordDocument(const ArticleRecord &article) {
    WordBody body;
    QByteArray document = WordDocument(article, body);
    const QString officeDocument = QStringLiteral(
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
    const QString core = QStringLiteral(
        "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties");
    const QString styles = QStringLiteral(
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles");
    const QString numbering = QStringLiteral(
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering");
    ZipPackage zip;
    zip.add("[Content_Types].xml", WordContentTypes());
    zip.add("_rels/.rels", WordRelationships({{officeDocument, QStringLiteral("word/document.xml")},
                                              {core, QStringLiteral("docProps/core.xml")}}));
    zip.add("docProps/core.xml", WordCore(article));
    zip.add("word/document.xml", std::move(document));
    zip.add("word/_rels/document.xml.rels",
            WordRelationships({{styles, QStringLiteral("styles.xml")},
                               {numbering, QStringLiteral("numbering.xml")}},
                              body.links));
    zip.add("word/styles.xml", WordStyles());
    zip.add("word/numbering.xml", WordNumbering(body));
    return zip.finish();
}
