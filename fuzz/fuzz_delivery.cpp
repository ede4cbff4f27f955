// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an article's body, title and resource box, delivered in every format: nothing
// may crash or leak, the HTML fragment must be well-formed markup of the allowed elements
// alone, every office document a zip package, and every paragraph read from the body must
// hold text.

#include "ArticleFormats.h"
#include "ArticleMarkup.h"
#include "FuzzSupport.h"

#include <QXmlStreamReader>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace fuzz;

// Characters XML 1.0 refuses; HTML takes them, so the markup check leaves such inputs out.
bool XmlTakes(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (QChar::isSurrogate(c))
            return false;
    }
    return true;
}

void CheckHtml(const ArticleRecord &article) {
    const QString fragment = ArticleHtmlFragment(article);
    if (!XmlTakes(article.title + article.body + article.resourceBox))
        return;
    static const QStringList allowed = {"div", "section", "h1", "h2", "h3", "h4",     "h5", "h6",
                                        "p",   "ul",      "ol", "li", "a",  "strong", "em"};
    QXmlStreamReader xml(QStringLiteral("<div>") + fragment + QStringLiteral("</div>"));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            FUZZ_CHECK(allowed.contains(xml.name().toString()), "an element not allowed",
                       xml.name().toString());
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                const QString name = attribute.name().toString();
                FUZZ_CHECK(name == u"href" || name == u"start", "an attribute not allowed", name);
            }
        }
    }
    FUZZ_CHECK(!xml.hasError(), "the HTML is not well-formed",
               xml.errorString() + QStringLiteral("\n") + Show(fragment));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider input(data, size);
    ArticleRecord article;
    article.title = QString::fromUtf8(input.ConsumeRandomLengthString(64));
    article.keywords = QString::fromUtf8(input.ConsumeRandomLengthString(64));
    article.resourceBox = QString::fromUtf8(input.ConsumeRandomLengthString(256));
    article.body = QString::fromUtf8(input.ConsumeRemainingBytesAsString());

    for (const MarkupBlock &block : ReadMarkup(article.body)) {
        FUZZ_CHECK(!block.runs.isEmpty(), "a paragraph without text", Show(article.body));
        FUZZ_CHECK(block.kind != MarkupBlock::Heading || (block.level >= 1 && block.level <= 6),
                   "a heading level out of range", Show(article.body));
    }
    CheckHtml(article);
    for (DeliveryFormat format : kDeliveryFormats) {
        const QByteArray bytes = ArticleFileBytes(format, article);
        if (format == DeliveryFormat::OpenDocument || format == DeliveryFormat::Word)
            FUZZ_CHECK(bytes.startsWith("PK\x03\x04"), "an office document that is no zip");
    }
    return 0;
}
