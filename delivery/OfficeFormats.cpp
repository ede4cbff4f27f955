// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfficeFormats.h"

#include "ArticleMarkup.h"
#include "Errors.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include <zip.h>

namespace {

// A zip archive made in memory. libzip reads the parts' bytes when the archive closes, so
// they are kept until then.
class ZipPackage {
public:
    // The test in add() is strictly greater, so a part of exactly 65536 bytes is still stored as
    // it is. The short "mimetype" part falls far below this and is thus stored, which OpenDocument
    // asks of it.
    static constexpr qsizetype kCompressedFrom = 64 * 1024;

    // Opens an empty archive over a buffer that grows as libzip writes to it. The constructor
    // either throws or leaves both m_source and m_zip set, so the other methods use them without
    // checking.
    ZipPackage() {
        zip_error_t error;
        zip_error_init(&error);
        m_source = zip_source_buffer_create(nullptr, 0, 0, &error);
        // When the source could not be made m_zip stays null, so the one test below covers both
        // failures, with the reason in error either way.
        if (m_source)
            m_zip = zip_open_from_source(m_source, ZIP_TRUNCATE, &error);
        if (!m_zip) {
            // No destructor runs for an object that was never made.
            const QString reason = QString::fromUtf8(zip_error_strerror(&error));
            // A failed open leaves the source with the caller, so it has to be freed here.
            if (m_source)
                zip_source_free(m_source);
            // The message may live inside error, which is why it was copied into reason before
            // this call.
            zip_error_fini(&error);
            fail(reason);
        }
        // The archive's bytes stay in the source after the archive is closed.
        zip_source_keep(m_source);
        zip_error_fini(&error);
    }
    // After finish() m_zip is null and just the source is left to free. When an exception cuts the
    // work short, the archive is discarded without being written. This body runs before the
    // members are destroyed, so m_parts still holds its bytes while libzip lets go of them.
    ~ZipPackage() {
        if (m_zip)
            zip_discard(m_zip);
        if (m_source)
            zip_source_free(m_source);
    }
    // Two objects holding the same handles would free them twice.
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    // Only a large part is compressed: setting up a deflate stream costs more than storing
    // the few kilobytes of a usual article's text, while a long one shrinks to a fifth.
    void add(const char *name, QByteArray data) {
        const bool compressed = data.size() > kCompressedFrom;
        // libzip is given a pointer into these bytes, not a copy. The part therefore has to stay
        // in m_parts, untouched, until zip_close() has read it; a list keeps its elements in place
        // as more are added. The last argument below, 0, tells libzip not to free the bytes
        // itself.
        const QByteArray &kept = m_parts.emplace_back(std::move(data));
        zip_source_t *part =
            zip_source_buffer(m_zip, kept.constData(), zip_uint64_t(kept.size()), 0);
        // From a successful zip_file_add() on, the archive owns the source; after a failed one it
        // is still ours to free. The -1 sends a source that could not be made down the same error
        // path.
        const zip_int64_t index = part ? zip_file_add(m_zip, name, part, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (part)
                zip_source_free(part);
            fail(zip_strerror(m_zip));
        }
        // Fast compression: the text is mostly markup, which packs well at any level.
        zip_set_file_compression(m_zip, zip_uint64_t(index),
                                 compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, compressed ? 1 : 0);
    }

    // Closes the archive, which writes it into m_source, and reads the whole of it back from
    // there. Call it once, after the last add(): the archive handle is gone afterwards.
    QByteArray finish() {
        // A failed close leaves the archive open, so m_zip keeps its value and the destructor
        // discards it.
        if (zip_close(m_zip) != 0)
            fail(zip_strerror(m_zip));
        // zip_close() has freed the handle; without this the destructor would discard it a second
        // time.
        m_zip = nullptr;
        QByteArray bytes;
        zip_stat_t stat;
        if (zip_source_stat(m_source, &stat) != 0 || zip_source_open(m_source) != 0)
            fail(zip_error_strerror(zip_source_error(m_source)));
        // The size is that of the finished archive, so a single read can fetch everything.
        bytes.resize(qsizetype(stat.size));
        const zip_int64_t read = zip_source_read(m_source, bytes.data(), stat.size);
        zip_source_close(m_source);
        // Catches both an error, reported as -1, and a read that came up short.
        if (read != zip_int64_t(stat.size))
            fail(zip_error_strerror(zip_source_error(m_source)));
        return bytes;
    }

private:
    // Callers count on this not returning: add(), for one, goes on to use an index that is valid
    // only if no failure was reported.
    [[noreturn]] static void fail(const QString &reason) {
        throw PenwispError(
            //: %1 is the reason given by the zip library, in English
            QCoreApplication::translate("PenwispError", "Cannot make the document: %1")
                .arg(reason));
    }
    [[noreturn]] static void fail(const char *reason) { fail(QString::fromUtf8(reason)); }

    // The constructor's zip_source_keep() gives this object a reference of its own beside the
    // archive's, so the source outlives zip_close() and zip_discard().
    zip_source_t *m_source = nullptr;
    zip_t *m_zip = nullptr;
    std::list<QByteArray> m_parts;
};

// An XML part written straight into UTF-8 bytes: the parts are small and many, and a
// general writer's device calls for each piece of markup cost more than the text itself.
// Names are the qualified names as written, prefixes and all.
class Xml {
public:
    // Each part begins with the XML declaration, so the first open() after this makes the root
    // element.
    Xml() {
        m_out.reserve(16 * 1024);
        m_out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    }
    // The start tag is left without its ">" so that attributes can follow; the next text or child
    // element completes it, or close() turns it into "/>". The stack keeps the pointer and not a
    // copy, so the name must live until the element is closed, as a string literal does.
    void open(const char *name) {
        endStart();
        m_out += '<';
        m_out += name;
        m_open.push_back(name);
        m_inStart = true;
    }
    // Valid only straight after open() or another attribute, before any text or child. The type of
    // the argument picks the overload: a QString or a u"" literal comes here and is escaped, while
    // a plain "" literal goes to the one below and is written as it stands.
    void attribute(const char *name, QStringView value) {
        m_out += ' ';
        m_out += name;
        m_out += "=\"";
        append(value, true);
        m_out += '"';
    }
    // A value of ASCII that needs no escaping.
    void attribute(const char *name, const char *value) {
        m_out += ' ';
        m_out += name;
        m_out += "=\"";
        m_out += value;
        m_out += '"';
    }
    void attribute(const char *name, int value) {
        m_out += ' ';
        m_out += name;
        m_out += "=\"";
        m_out += std::to_string(value);
        m_out += '"';
    }
    // Even an empty text completes the start tag, so such an element is written as a pair of tags
    // and not as "<name/>".
    void text(QStringView text) {
        endStart();
        append(text, false);
    }
    // Closes the innermost count elements. The count must not exceed the number of open ones, as
    // close() takes a name off the stack without checking that there is one.
    void close(int count) {
        while (count-- > 0)
            close();
    }
    void close() {
        const char *name = m_open.back();
        m_open.pop_back();
        // The start tag is still unfinished, so nothing was written inside the element and the
        // short form will do: open("w:b") and close() give "<w:b/>".
        if (m_inStart) {
            m_out += "/>";
            m_inStart = false;
            return;
        }
        m_out += "</";
        m_out += name;
        m_out += '>';
    }
    // An element with one attribute and nothing inside, as most properties are.
    void empty(const char *name, const char *attributeName = nullptr, QStringView value = {}) {
        // Without an attribute name the value is ignored, so empty("w:tab") writes just
        // "<w:tab/>".
        open(name);
        if (attributeName)
            attribute(attributeName, value);
        close();
    }
    void element(const char *name, QStringView content) {
        open(name);
        text(content);
        close();
    }
    // The part, every element still open closed.
    QByteArray take() {
        // Callers use this to end a part with its outer elements still open. The count is taken
        // before the first close() shortens the stack. The bytes are copied, so the result does
        // not depend on the writer's life.
        close(int(m_open.size()));
        return QByteArray(m_out.data(), qsizetype(m_out.size()));
    }

private:
    // Has to run before anything is written inside an element; open() and text() both begin with
    // it. It does nothing once the start tag is complete.
    void endStart() {
        if (m_inStart) {
            m_out += '>';
            m_inStart = false;
        }
    }
    // Escaped for XML and encoded as UTF-8. XML 1.0 takes no control characters but tab and
    // line breaks, no lone surrogates and neither U+FFFE nor U+FFFF: each becomes U+FFFD, as
    // a NUL does when a text file is read.
    void append(QStringView text, bool inAttribute) {
        // Written through a pointer into room for the worst case, six bytes a unit ("&quot;").
        const qsizetype n = text.size();
        // The pointer is taken after the resize and stays good because nothing else changes m_out
        // until the text is written. For "a<b" there is room for 18 bytes, of which 6 are used:
        // one, four for "&lt;" and one.
        const size_t start = m_out.size();
        m_out.resize(start + 6 * size_t(n));
        char *out = m_out.data() + start;
        const auto put = [&out](const char *s) {
            while (*s)
                *out++ = *s++;
        };
        for (qsizetype i = 0; i < n; ++i) {
            char32_t c = text[i].unicode();
            if (c < 0x80) {
                // In this switch "continue" goes on to the next character, its replacement already
                // written, while "break" falls out to the line that copies the character
                // unchanged.
                switch (c) {
                case u'&':
                    put("&amp;");
                    continue;
                case u'<':
                    put("&lt;");
                    continue;
                // Escaped as well, so that the sequence "]]>", which XML forbids in text, cannot
                // come about.
                case u'>':
                    put("&gt;");
                    continue;
                case u'"':
                    // Attribute values are written between double quotes, so a quote has to be
                    // escaped there; in an element's text it may stand as it is.
                    if (inAttribute) {
                        put("&quot;");
                        continue;
                    }
                    break;
                case u'\t':
                    // An XML reader turns a bare tab or line break in an attribute into a blank;
                    // written as a character reference it survives. The same holds for the two
                    // cases below.
                    if (inAttribute) {
                        put("&#9;");
                        continue;
                    }
                    break;
                case u'\n':
                    if (inAttribute) {
                        put("&#10;");
                        continue;
                    }
                    break;
                case u'\r':
                    if (inAttribute) {
                        put("&#13;");
                        continue;
                    }
                    break;
                default:
                    // These three bytes are U+FFFD in UTF-8.
                    if (c < 0x20) {
                        put("\xEF\xBF\xBD");
                        continue;
                    }
                }
                *out++ = char(c);
                continue;
            }
            // A proper pair is joined into one code point, and the ++i steps over its second half.
            // The units D83D DE00 become U+1F600, written below as F0 9F 98 80. A half without its
            // partner falls to the next branch, as does a high one at the very end of the text.
            if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
            else if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
                c = 0xFFFD;
            // The branches write the leading bytes for two, three or four bytes in all, and the
            // line after them writes the last byte, which has the same form in each case. U+00E9
            // gives C3 A9 and U+2022 gives E2 80 A2.
            if (c < 0x800) {
                *out++ = char(0xC0 | (c >> 6));
            } else if (c < 0x10000) {
                *out++ = char(0xE0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
            } else {
                *out++ = char(0xF0 | (c >> 18));
                *out++ = char(0x80 | ((c >> 12) & 0x3F));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
            }
            *out++ = char(0x80 | (c & 0x3F));
        }
        // Cuts off the room that was not needed; without it the part would hold stray bytes after
        // the text.
        m_out.resize(size_t(out - m_out.data()));
    }

    std::string m_out; // appends a character at a time without a call into Qt
    // The names of the open elements, the innermost last.
    std::vector<const char *> m_open;
    // True from open() until the start tag is completed; it always concerns the last name in
    // m_open.
    bool m_inStart = false;
};

// ---- OpenDocument ----

// Text in a paragraph: OpenDocument collapses blanks, so a run of them after the first, and
// a tab, are elements of their own.
void WriteOdfText(Xml &xml, QStringView text) {
    // Start of the stretch not written yet. Ordinary characters just let it grow, so a text
    // without tabs or extra blanks goes out in one call.
    qsizetype from = 0;
    // Runs one step past the last character so that the final stretch is written by the same code
    // as the others.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const QChar c = end ? QChar() : text[i];
        // A blank at the very start counts as extra, since a reader would drop it from the start
        // of a paragraph. This is judged run by run: a blank that opens a later run also becomes
        // an element, which still reads as one blank.
        const bool extraBlank = !end && c == u' ' && (i == 0 || text[i - 1] == u' ');
        if (!end && c != u'\t' && !extraBlank)
            continue;
        if (i > from)
            xml.text(text.sliced(from, i - from));
        if (end)
            break;
        if (c == u'\t') {
            xml.empty("text:tab");
            from = i + 1;
            continue;
        }
        // Takes the whole run of blanks at once. In "a   b" the first blank stays in the text "a
        // ", the two others become one text:s with a count of 2, and "b" follows as text.
        qsizetype n = i;
        while (n < text.size() && text[n] == u' ')
            ++n;
        xml.open("text:s");
        // A text:s without a count stands for one blank.
        if (n - i > 1)
            xml.attribute("text:c", int(n - i));
        xml.close();
        from = n;
        // The loop's own ++i then lands on n, the first character after the blanks.
        i = n - 1;
    }
}

// Runs next to each other with the same address share one text:a, so a link with a bold word in it
// stays a single link with a span inside.
void WriteOdfRuns(Xml &xml, const QList<MarkupRun> &runs) {
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const MarkupRun &run = runs[i];
        if (!run.href.isEmpty() && (i == 0 || runs[i - 1].href != run.href)) {
            xml.open("text:a");
            xml.attribute("xlink:type", "simple");
            xml.attribute("xlink:href", run.href);
            xml.attribute("text:style-name", "Internet_20_link");
        }
        // A span names one style, so bold and italic together need a style of their own.
        // OdfContent() defines these three names in the same part.
        const char *look = run.strong && run.emphasis ? "BoldItalic"
                           : run.strong               ? "Bold"
                           : run.emphasis             ? "Italic"
                                                      : nullptr;
        if (look) {
            xml.open("text:span");
            xml.attribute("text:style-name", look);
        }
        WriteOdfText(xml, run.text);
        if (look)
            xml.close();
        // The mirror image of the test that opened the link: it closes after the last run with
        // this address. The two tests must change together, or elements would be closed in the
        // wrong places.
        if (!run.href.isEmpty() && (i + 1 == runs.size() || runs[i + 1].href != run.href))
            xml.close();
    }
}

// Lists have no block of their own, so their limits are found by comparing neighbours with
// SameList(). For bullet, bullet, paragraph the first block opens the list, the second closes it
// and the third is written outside.
void WriteOdfBlocks(Xml &xml, const std::vector<MarkupBlock> &blocks) {
    static const char *const headings[] = {"Heading_20_1", "Heading_20_2", "Heading_20_3",
                                           "Heading_20_4", "Heading_20_5", "Heading_20_6"};
    for (size_t i = 0; i < blocks.size(); ++i) {
        const MarkupBlock &block = blocks[i];
        switch (block.kind) {
        case MarkupBlock::Heading:
            xml.open("text:h");
            // The clamp keeps the index within the six names whatever the level.
            xml.attribute("text:style-name", headings[std::clamp(block.level, 1, 6) - 1]);
            xml.attribute("text:outline-level", block.level);
            WriteOdfRuns(xml, block.runs);
            xml.close();
            continue;
        case MarkupBlock::Paragraph:
            xml.open("text:p");
            xml.attribute("text:style-name", "Text_20_body");
            WriteOdfRuns(xml, block.runs);
            xml.close();
            continue;
        case MarkupBlock::BulletItem:
        case MarkupBlock::NumberedItem:
            break;
        }
        // Headings and paragraphs have gone on to the next block by now; from here on the block is
        // a list item.
        const bool first = i == 0 || !SameList(blocks[i - 1], block);
        if (first) {
            xml.open("text:list");
            xml.attribute("text:style-name",
                          block.kind == MarkupBlock::BulletItem ? "Bullets" : "Numbers");
        }
        xml.open("text:list-item");
        // The list style counts from 1, so a start value is needed just for another number, and
        // just on the first item. A list that starts at 3 gets it once, and its second item counts
        // on to 4.
        if (first && block.kind == MarkupBlock::NumberedItem && block.start != 1)
            xml.attribute("text:start-value", block.start);
        // A list item holds paragraphs and not bare text, hence the two elements closed after the
        // runs.
        xml.open("text:p");
        xml.attribute("text:style-name", "List_20_Contents");
        WriteOdfRuns(xml, block.runs);
        xml.close();
        xml.close();
        // Closes the list at its last item, by the same comparison that opened it, seen from the
        // other side.
        if (i + 1 == blocks.size() || !SameList(block, blocks[i + 1]))
            xml.close();
    }
}

// A named or automatic style: its properties as "attribute=value" pairs of each kind.
void WriteOdfStyle(Xml &xml, const char *name, const char *display, const char *family,
                   const char *parent,
                   std::initializer_list<std::pair<const char *, const char *>> paragraph,
                   std::initializer_list<std::pair<const char *, const char *>> text,
                   int outlineLevel = 0) {
    // A null display name or parent leaves its attribute out, and an empty list leaves out the
    // whole properties element. The values go through the attribute() that does not escape, so
    // they must be plain ASCII without markup characters.
    xml.open("style:style");
    xml.attribute("style:name", name);
    // A blank cannot stand in a style's name and is written there as "_20_"; the display name is
    // what the user sees, as "Text body" for "Text_20_body".
    if (display)
        xml.attribute("style:display-name", display);
    xml.attribute("style:family", family);
    if (parent)
        xml.attribute("style:parent-style-name", parent);
    if (outlineLevel > 0)
        xml.attribute("style:default-outline-level", outlineLevel);
    if (paragraph.size() > 0) {
        xml.open("style:paragraph-properties");
        for (const auto &[key, value] : paragraph)
            xml.attribute(key, value);
        xml.close();
    }
    if (text.size() > 0) {
        xml.open("style:text-properties");
        for (const auto &[key, value] : text)
            xml.attribute(key, value);
        xml.close();
    }
    xml.close();
}

// One set for the content, styles and meta parts alike, so a part may declare prefixes it does not
// use. A prefix used in any of them has to be listed here.
const char *const kOdfNamespaces[][2] = {
    {"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
    {"xmlns:meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    {"xmlns:dc", "http://purl.org/dc/elements/1.1/"}};

// Leaves the root element open for the caller to fill; take() closes it at the end.
void OpenOdfRoot(Xml &xml, const char *name) {
    xml.open(name);
    for (const auto &[prefix, uri] : kOdfNamespaces)
        xml.attribute(prefix, uri);
    xml.attribute("office:version", "1.2");
}

// Depends on nothing in the article, which lets ArticleOpenDocument() make it once and keep it.
// WriteOdfBlocks(), WriteOdfRuns() and OdfContent() refer to these styles by name, so a name
// changed here has to change there too.
QByteArray OdfStyles() {
    Xml xml;
    OpenOdfRoot(xml, "office:document-styles");
    xml.open("office:styles");
    const auto bold = std::pair{"fo:font-weight", "bold"};
    WriteOdfStyle(xml, "Standard", nullptr, "paragraph", nullptr, {}, {});
    WriteOdfStyle(xml, "Text_20_body", "Text body", "paragraph", "Standard",
                  {{"fo:margin-top", "0cm"}, {"fo:margin-bottom", "0.25cm"}}, {});
    // Every style says all it means: LibreOffice takes no property from a parent style.
    WriteOdfStyle(xml, "List_20_Contents", "List Contents", "paragraph", "Text_20_body",
                  {{"fo:margin-top", "0cm"}, {"fo:margin-bottom", "0.1cm"}}, {});
    WriteOdfStyle(xml, "Heading", nullptr, "paragraph", "Standard",
                  {{"fo:margin-top", "0.42cm"},
                   {"fo:margin-bottom", "0.21cm"},
                   {"fo:keep-with-next", "always"}},
                  {bold});
    WriteOdfStyle(xml, "Title", "Title", "paragraph", "Heading",
                  {{"fo:margin-top", "0.42cm"},
                   {"fo:margin-bottom", "0.42cm"},
                   {"fo:keep-with-next", "always"},
                   {"fo:text-align", "center"}},
                  {bold, {"fo:font-size", "28pt"}});
    const char *const names[][2] = {{"Heading_20_1", "Heading 1"}, {"Heading_20_2", "Heading 2"},
                                    {"Heading_20_3", "Heading 3"}, {"Heading_20_4", "Heading 4"},
                                    {"Heading_20_5", "Heading 5"}, {"Heading_20_6", "Heading 6"}};
    // One size a level, as a share of the parent style's size: level 2 takes the second entry,
    // 115%.
    const char *const sizes[] = {"130%", "115%", "101%", "95%", "85%", "85%"};
    for (int level = 1; level <= 6; ++level) {
        WriteOdfStyle(xml, names[level - 1][0], names[level - 1][1], "paragraph", "Heading",
                      {{"fo:margin-top", "0.42cm"},
                       {"fo:margin-bottom", "0.21cm"},
                       {"fo:keep-with-next", "always"}},
                      {bold, {"fo:font-size", sizes[level - 1]}}, level);
    }
    WriteOdfStyle(xml, "Internet_20_link", "Internet link", "text", nullptr, {},
                  {{"fo:color", "#000080"},
                   {"style:text-underline-style", "solid"},
                   {"style:text-underline-width", "auto"},
                   {"style:text-underline-color", "font-color"}});
    // The two list styles WriteOdfBlocks() asks for. One level is enough, as it never puts a list
    // inside another.
    for (const bool numbers : {false, true}) {
        xml.open("text:list-style");
        xml.attribute("style:name", numbers ? "Numbers" : "Bullets");
        xml.open(numbers ? "text:list-level-style-number" : "text:list-level-style-bullet");
        xml.attribute("text:level", "1");
        if (numbers) {
            xml.attribute("style:num-suffix", ".");
            xml.attribute("style:num-format", "1");
        } else {
            // This character is not ASCII, so it is passed as UTF-16 for append() to encode.
            xml.attribute("text:bullet-char", u"•");
        }
        xml.open("style:list-level-properties");
        xml.attribute("text:list-level-position-and-space-mode", "label-alignment");
        xml.open("style:list-level-label-alignment");
        xml.attribute("text:label-followed-by", "listtab");
        xml.attribute("text:list-tab-stop-position", "1.27cm");
        // The label hangs to the left of the text: it begins at 1.27 - 0.635 = 0.635 cm, and the
        // text at 1.27 cm.
        xml.attribute("fo:text-indent", "-0.635cm");
        xml.attribute("fo:margin-left", "1.27cm");
        // Ends the label alignment, the level's properties, the level and the list style, leaving
        // office:styles open for the next round.
        xml.close(4);
    }
    return xml.take();
}

// The title, the body and the resource box in that order, after the character styles that the runs
// use. The title is written as plain text and is not read as markup, so asterisks in it stay
// asterisks.
QByteArray OdfContent(const ArticleRecord &article) {
    Xml xml;
    OpenOdfRoot(xml, "office:document-content");
    xml.open("office:automatic-styles");
    const auto bold = std::pair{"fo:font-weight", "bold"};
    const auto italic = std::pair{"fo:font-style", "italic"};
    WriteOdfStyle(xml, "Bold", nullptr, "text", nullptr, {}, {bold});
    WriteOdfStyle(xml, "Italic", nullptr, "text", nullptr, {}, {italic});
    WriteOdfStyle(xml, "BoldItalic", nullptr, "text", nullptr, {}, {bold, italic});
    xml.close();
    xml.open("office:body");
    xml.open("office:text");
    xml.open("text:p");
    xml.attribute("text:style-name", "Title");
    WriteOdfText(xml, article.title);
    xml.close();
    WriteOdfBlocks(xml, ReadMarkup(article.body));
    // Read apart from the body, so a list at its start does not join one at the body's end. When
    // there is nothing in it, the section is left out altogether.
    const std::vector<MarkupBlock> box = ReadMarkup(article.resourceBox);
    if (!box.empty()) {
        xml.open("text:section");
        xml.attribute("text:name", "ResourceBox");
        WriteOdfBlocks(xml, box);
        xml.close();
    }
    return xml.take();
}

QByteArray OdfMeta(const ArticleRecord &article) {
    Xml xml;
    OpenOdfRoot(xml, "office:document-meta");
    xml.open("office:meta");
    xml.element("dc:title", article.title);
    // The keywords come as one text split at commas, and each becomes an element of its own.
    // Pieces with nothing but blanks are passed over: "tea, , green" gives "tea" and "green".
    for (QStringView keyword : QStringView(article.keywords).tokenize(u',')) {
        if (!keyword.trimmed().isEmpty())
            xml.element("meta:keyword", keyword.trimmed());
    }
    return xml.take();
}

// The paths must match the names under which ArticleOpenDocument() adds the parts. The entry "/"
// stands for the document as a whole and carries the same type as the "mimetype" part.
QByteArray OdfManifest() {
    Xml xml;
    xml.open("manifest:manifest");
    xml.attribute("xmlns:manifest", "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
    xml.attribute("manifest:version", "1.2");
    const std::pair<const char *, const char *> entries[] = {
        {"/", "application/vnd.oasis.opendocument.text"},
        {"content.xml", "text/xml"},
        {"styles.xml", "text/xml"},
        {"meta.xml", "text/xml"}};
    for (const auto &[path, type] : entries) {
        xml.open("manifest:file-entry");
        xml.attribute("manifest:full-path", path);
        if (qstrcmp(path, "/") == 0)
            xml.attribute("manifest:version", "1.2");
        xml.attribute("manifest:media-type", type);
        xml.close();
    }
    return xml.take();
}

// ---- WordprocessingML ----

// The document's body and what it refers to: its links and its numbered lists.
struct WordBody {
    // Both lists grow while document.xml is written, and the ids written there follow from their
    // length at that moment. They must not be reordered or shortened before the relationships and
    // the numbering are made from them.
    QList<QString> links;  // relationship rIdLink<n> is links[n - 1]
    QList<int> listStarts; // numbering w:num <n + 2> starts at listStarts[n]
};

// Adds the addresses it meets to body.links while it writes. As in the OpenDocument text,
// neighbouring runs with one address form a single link.
void WriteWordRuns(Xml &xml, const QList<MarkupRun> &runs, WordBody &body) {
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const MarkupRun &run = runs[i];
        if (!run.href.isEmpty() && (i == 0 || runs[i - 1].href != run.href)) {
            // Appended first, so that the size is the new link's number, counted from 1: the first
            // link is rIdLink1. An address used again elsewhere gets a further entry.
            body.links.append(run.href);
            xml.open("w:hyperlink");
            xml.attribute("r:id", QStringLiteral("rIdLink%1").arg(body.links.size()));
        }
        xml.open("w:r");
        // The properties must come before the run's text, and the style before bold and italic, as
        // the schema orders them.
        if (run.strong || run.emphasis || !run.href.isEmpty()) {
            xml.open("w:rPr");
            if (!run.href.isEmpty())
                xml.empty("w:rStyle", "w:val", u"Hyperlink");
            if (run.strong)
                xml.empty("w:b");
            if (run.emphasis)
                xml.empty("w:i");
            xml.close();
        }
        // A tab is an element of its own; the rest keeps its blanks.
        qsizetype p = 0;
        // Splitting at tabs puts a w:tab before every piece but the first. "a\tb" gives a, tab, b;
        // a tab alone gives two empty pieces, and so one tab and no text.
        for (QStringView piece : QStringView(run.text).tokenize(u'\t')) {
            if (p++ > 0)
                xml.empty("w:tab");
            if (piece.isEmpty())
                continue;
            xml.open("w:t");
            // Without this a reader may drop blanks at the ends of the piece, and words in
            // neighbouring runs would run together.
            xml.attribute("xml:space", "preserve");
            xml.text(piece);
            xml.close();
        }
        xml.close();
        // Must agree with the test that opened the hyperlink, so that it closes after its last
        // run.
        if (!run.href.isEmpty() && (i + 1 == runs.size() || runs[i + 1].href != run.href))
            xml.close();
    }
}

// A numId of 0 means a paragraph outside any list; another value must be the id of a w:num that
// WordNumbering() writes. The properties go first, as w:p requires.
void WriteWordParagraph(Xml &xml, const char *style, int numId, const QList<MarkupRun> &runs,
                        WordBody &body) {
    xml.open("w:p");
    xml.open("w:pPr");
    xml.open("w:pStyle");
    xml.attribute("w:val", style);
    xml.close();
    if (numId > 0) {
        xml.open("w:numPr");
        // Lists are not nested, so items are all on the first level, which Word counts as 0.
        xml.empty("w:ilvl", "w:val", u"0");
        xml.open("w:numId");
        xml.attribute("w:val", numId);
        xml.close();
        xml.close();
    }
    xml.close();
    WriteWordRuns(xml, runs, body);
    xml.close();
}

void WriteWordBlocks(Xml &xml, const std::vector<MarkupBlock> &blocks, WordBody &body) {
    static const char *const headings[] = {"Heading1", "Heading2", "Heading3",
                                           "Heading4", "Heading5", "Heading6"};
    // The numbering of the list being written, carried from one item to the next. The first
    // numbered item sets it before it is used.
    int numId = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const MarkupBlock &block = blocks[i];
        switch (block.kind) {
        case MarkupBlock::Heading:
            // The clamp keeps the index between 0 and 5.
            WriteWordParagraph(xml, headings[std::clamp(block.level, 1, 6) - 1], 0, block.runs,
                               body);
            break;
        case MarkupBlock::Paragraph:
            WriteWordParagraph(xml, "Normal", 0, block.runs, body);
            break;
        case MarkupBlock::BulletItem:
            // Every bullet list shares the one bullet numbering.
            WriteWordParagraph(xml, "ListParagraph", 1, block.runs, body);
            break;
        case MarkupBlock::NumberedItem:
            // Each numbered list counts from its own start.
            if (i == 0 || !SameList(blocks[i - 1], block)) {
                // Id 1 belongs to the bullets, so numbered lists begin at 2: after the first is
                // appended the size is 1 and the id 2, after the second it is 3. The body is
                // shared between calls, so a list in the resource box goes on from the ids of the
                // article's own.
                body.listStarts.append(block.start);
                numId = int(body.listStarts.size()) + 1;
            }
            WriteWordParagraph(xml, "ListParagraph", numId, block.runs, body);
            break;
        }
    }
}

const char kW[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Fills body as it writes, so it has to run before the document's relationships and numbering are
// made.
QByteArray WordDocument(const ArticleRecord &article, WordBody &body) {
    Xml xml;
    xml.open("w:document");
    xml.attribute("xmlns:w", kW);
    xml.attribute("xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    xml.open("w:body");
    // The title is a single run without any look, so marks typed in it are shown as they are.
    MarkupRun title;
    title.text = article.title;
    WriteWordParagraph(xml, "Title", 0, {title}, body);
    WriteWordBlocks(xml, ReadMarkup(article.body), body);
    // A call of its own, so a numbered list that opens the resource box gets its own numbering
    // even right after a list in the article.
    WriteWordBlocks(xml, ReadMarkup(article.resourceBox), body);
    return xml.take();
}

// A style: outline < 0 for none, 9 for a title (kept with the next paragraph but no heading).
void WriteWordStyle(Xml &xml, const char *type, const char *id, const char *name, int outline,
                    int halfPoints, bool bold, const std::function<void()> &more = {}) {
    // The type decides between two shapes: a paragraph style has spacing and an outline, any other
    // gets the colour and underline of a link.
    const bool paragraph = qstrcmp(type, "paragraph") == 0;
    xml.open("w:style");
    xml.attribute("w:type", type);
    xml.attribute("w:styleId", id);
    // The default style is what the others build on, so it gets neither a parent nor a following
    // style below.
    if (qstrcmp(id, "Normal") == 0)
        xml.attribute("w:default", "1");
    xml.open("w:name");
    xml.attribute("w:val", name);
    xml.close();
    if (qstrcmp(id, "Normal") != 0 && paragraph) {
        xml.empty("w:basedOn", "w:val", u"Normal");
        xml.empty("w:next", "w:val", u"Normal");
    }
    xml.empty("w:qFormat");
    if (paragraph) {
        xml.open("w:pPr");
        // Spacing is in twentieths of a point, so 240 and 120 are 12 and 6 points.
        if (outline >= 0) {
            xml.empty("w:keepNext");
            xml.open("w:spacing");
            xml.attribute("w:before", "240");
            xml.attribute("w:after", "120");
            xml.close();
            // Word counts outline levels from 0: "heading 1" comes with 0 and "heading 6" with 5.
            // The 9 of a title stops here, so it gets the spacing but no place in the outline.
            if (outline < 9) {
                xml.open("w:outlineLvl");
                xml.attribute("w:val", outline);
                xml.close();
            }
        }
        // Called while w:pPr is open, so that what it writes becomes a paragraph property. For a
        // character style it is not called.
        if (more)
            more();
        xml.close();
    }
    xml.open("w:rPr");
    if (bold)
        xml.empty("w:b");
    if (!paragraph) {
        xml.empty("w:color", "w:val", u"0563C1");
        xml.empty("w:u", "w:val", u"single");
    }
    // Font sizes are in half points, 56 being 28 points. With 0 the size is left to the document's
    // defaults.
    if (halfPoints > 0) {
        xml.open("w:sz");
        xml.attribute("w:val", halfPoints);
        xml.close();
    }
    xml.close();
    xml.close();
}

QByteArray WordStyles() {
    Xml xml;
    xml.open("w:styles");
    xml.attribute("xmlns:w", kW);
    // What holds where no style says otherwise: 22 half points are 11-point text, and 160
    // twentieths are 8 points after a paragraph.
    xml.open("w:docDefaults");
    xml.open("w:rPrDefault");
    xml.open("w:rPr");
    xml.empty("w:sz", "w:val", u"22");
    xml.close();
    xml.close();
    xml.open("w:pPrDefault");
    xml.open("w:pPr");
    xml.empty("w:spacing", "w:after", u"160");
    xml.close();
    xml.close();
    xml.close();
    WriteWordStyle(xml, "paragraph", "Normal", "Normal", -1, 0, false);
    // The function runs during this call, so capturing xml by reference is enough.
    WriteWordStyle(xml, "paragraph", "Title", "Title", 9, 56, true,
                   [&] { xml.empty("w:jc", "w:val", u"center"); });
    // Word knows its built-in styles by these names: "heading 1", not "Heading 1".
    const char *const headings[][2] = {{"Heading1", "heading 1"}, {"Heading2", "heading 2"},
                                       {"Heading3", "heading 3"}, {"Heading4", "heading 4"},
                                       {"Heading5", "heading 5"}, {"Heading6", "heading 6"}};
    // Half points again, from 16 points for level 1 down to 11 for levels 5 and 6.
    const int sizes[] = {32, 28, 26, 24, 22, 22};
    for (int level = 1; level <= 6; ++level) {
        WriteWordStyle(xml, "paragraph", headings[level - 1][0], headings[level - 1][1], level - 1,
                       sizes[level - 1], true);
    }
    WriteWordStyle(xml, "paragraph", "ListParagraph", "List Paragraph", -1, 0, false,
                   [&] { xml.empty("w:ind", "w:left", u"720"); });
    WriteWordStyle(xml, "character", "Hyperlink", "Hyperlink", -1, 0, false);
    return xml.take();
}

// Needs a body already filled by WordDocument(). The patterns, w:abstractNum 0 for bullets and 1
// for numbers, must all come before the w:num elements that use them.
QByteArray WordNumbering(const WordBody &body) {
    Xml xml;
    xml.open("w:numbering");
    xml.attribute("xmlns:w", kW);
    for (int abstract = 0; abstract < 2; ++abstract) {
        xml.open("w:abstractNum");
        xml.attribute("w:abstractNumId", abstract);
        xml.open("w:lvl");
        xml.attribute("w:ilvl", "0");
        xml.empty("w:start", "w:val", u"1");
        xml.empty("w:numFmt", "w:val", abstract ? u"decimal" : u"bullet");
        // In "%1." Word puts the item's number on the first level in place of %1, which gives "3."
        // for a third item.
        xml.empty("w:lvlText", "w:val", abstract ? u"%1." : u"•");
        xml.empty("w:lvlJc", "w:val", u"left");
        xml.open("w:pPr");
        xml.open("w:ind");
        xml.attribute("w:left", "720");
        // The text stands at 720, half an inch, and the label 360 to the left of it.
        xml.attribute("w:hanging", "360");
        // Ends the indent, the paragraph properties, the level and the pattern.
        xml.close(4);
    }
    // Writes one w:num, the thing a paragraph's numId refers to. A start of 0 leaves out the
    // override, as for the bullets.
    const auto num = [&](int id, int abstract, int start) {
        xml.open("w:num");
        xml.attribute("w:numId", id);
        xml.open("w:abstractNumId");
        xml.attribute("w:val", abstract);
        xml.close();
        if (start > 0) {
            xml.open("w:lvlOverride");
            xml.attribute("w:ilvl", "0");
            xml.open("w:startOverride");
            xml.attribute("w:val", start);
            xml.close();
            xml.close();
        }
        xml.close();
    };
    // Written even when the article has no bullets; it is the id 1 that WriteWordBlocks() gives to
    // bullet items.
    num(1, 0, 0);
    // The numbered lists share one pattern, and without an override Word may count on from one to
    // the next, so a start of 1 is written out too. Starts of 1 and 5 give w:num 2 from 1 and
    // w:num 3 from 5.
    for (qsizetype i = 0; i < body.listStarts.size(); ++i)
        num(int(i) + 2, 1, body.listStarts[i]);
    return xml.take();
}

// Ends in a slash, so that a type's last word can be put right behind it.
const char kRelationshipTypes[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Fixed targets get rId1, rId2 and so on in the order given. Links have a prefix of their own, so
// the two kinds of id cannot clash however many there are.
QByteArray WordRelationships(std::initializer_list<std::pair<const char *, const char *>> targets,
                             const QList<QString> &links = {}) {
    Xml xml;
    xml.open("Relationships");
    xml.attribute("xmlns", "http://schemas.openxmlformats.org/package/2006/relationships");
    int n = 0;
    for (const auto &[type, target] : targets) {
        xml.open("Relationship");
        xml.attribute("Id", QStringLiteral("rId%1").arg(++n));
        xml.attribute("Type", type);
        xml.attribute("Target", target);
        xml.close();
    }
    const QString hyperlink = QString::fromLatin1(kRelationshipTypes) + QStringLiteral("hyperlink");
    for (qsizetype i = 0; i < links.size(); ++i) {
        xml.open("Relationship");
        // Must give the same ids as WriteWordRuns(), where links[0] is rIdLink1.
        xml.attribute("Id", QStringLiteral("rIdLink%1").arg(i + 1));
        xml.attribute("Type", hyperlink);
        // A QString, so it is escaped: an & in an address is written as "&amp;".
        xml.attribute("Target", links[i]);
        // Says that the target is an address and not a part inside the package.
        xml.attribute("TargetMode", "External");
        xml.close();
    }
    return xml.take();
}

// The extension decides the type unless a part is named in an Override. The names begin with a
// slash but must otherwise match those ArticleWordDocument() gives its parts; the relationship
// parts are covered by the "rels" default.
QByteArray WordContentTypes() {
    Xml xml;
    xml.open("Types");
    xml.attribute("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
    xml.open("Default");
    xml.attribute("Extension", "rels");
    xml.attribute("ContentType", "application/vnd.openxmlformats-package.relationships+xml");
    xml.close();
    xml.open("Default");
    xml.attribute("Extension", "xml");
    xml.attribute("ContentType", "application/xml");
    xml.close();
    const std::pair<const char *, const char *> parts[] = {
        {"/word/document.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
        {"/word/styles.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
        {"/word/numbering.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"},
        {"/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"}};
    for (const auto &[part, type] : parts) {
        xml.open("Override");
        xml.attribute("PartName", part);
        xml.attribute("ContentType", type);
        xml.close();
    }
    return xml.take();
}

// The keywords go in as one text, commas included, where OdfMeta() splits them.
QByteArray WordCore(const ArticleRecord &article) {
    Xml xml;
    xml.open("cp:coreProperties");
    xml.attribute("xmlns:cp",
                  "http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    xml.attribute("xmlns:dc", "http://purl.org/dc/elements/1.1/");
    xml.element("dc:title", article.title);
    xml.element("cp:keywords", article.keywords);
    return xml.take();
}

} // namespace

// Makes the whole document in memory and returns its bytes. A failure in the zip library comes out
// as a PenwispError, and the archive is cleaned up by its destructor.
QByteArray ArticleOpenDocument(const ArticleRecord &article) {
    // The parts every document shares are made once.
    static const QByteArray manifest = OdfManifest();
    // Made at the first call and kept for the life of the program. Passing it to add() shares the
    // bytes instead of copying them.
    static const QByteArray styles = OdfStyles();
    ZipPackage zip;
    // The type first, where a reader looks for it.
    zip.add("mimetype", QByteArrayLiteral("application/vnd.oasis.opendocument.text"));
    zip.add("META-INF/manifest.xml", manifest);
    zip.add("meta.xml", OdfMeta(article));
    zip.add("styles.xml", styles);
    zip.add("content.xml", OdfContent(article));
    return zip.finish();
}

// The package has two sets of relationships: one leads from the package to the document and its
// properties, the other from the document to its styles, numbering and links. Targets in the
// second are relative to the "word" folder.
QByteArray ArticleWordDocument(const ArticleRecord &article) {
    static const QByteArray contentTypes = WordContentTypes();
    static const QByteArray packageRelationships = WordRelationships(
        {{"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
          "word/document.xml"},
         {"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
          "docProps/core.xml"}});
    static const QByteArray styles = WordStyles();
    WordBody body;
    // Comes before the other parts that depend on the article's text, because it fills body with
    // the links and list starts that they are made from.
    QByteArray document = WordDocument(article, body);
    ZipPackage zip;
    zip.add("[Content_Types].xml", contentTypes);
    zip.add("_rels/.rels", packageRelationships);
    zip.add("docProps/core.xml", WordCore(article));
    zip.add("word/document.xml", std::move(document));
    zip.add("word/_rels/document.xml.rels",
            WordRelationships({{"http://schemas.openxmlformats.org/officeDocument/2006/"
                                "relationships/styles",
                                "styles.xml"},
                               {"http://schemas.openxmlformats.org/officeDocument/2006/"
                                "relationships/numbering",
                                "numbering.xml"}},
                              body.links));
    zip.add("word/styles.xml", styles);
    // Gives every numId used in document.xml its definition, from the same body.
    zip.add("word/numbering.xml", WordNumbering(body));
    return zip.finish();
}
