// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// The formats an article is delivered in.
enum class DeliveryFormat { Html, Markdown, OpenDocument, Word, Text };
inline constexpr DeliveryFormat kDeliveryFormats[] = {
    DeliveryFormat::Html, DeliveryFormat::Markdown, DeliveryFormat::OpenDocument,
    DeliveryFormat::Word, DeliveryFormat::Text};

// A format's file name ending, without the dot: "html", "md", "odt", "docx", "txt".
QString DeliverySuffix(DeliveryFormat format);
// The format a file name's ending names ("Notes.DOCX" is Word), if it names one.
std::optional<DeliveryFormat> DeliveryFormatOfName(const QString &fileName);
// The format's entry in a file dialog's list of types, as "Word Document (*.docx)": the name
// translated, the pattern not, so no translation can break the filter.
QString DeliveryNameFilter(DeliveryFormat format);

// The article as an HTML fragment, the title an <h1>, then the body, then the resource box in
// a <section> of its own. The only elements are h1 to h6, p, ul, ol, li, a, strong, em and
// that section; no style, no class. What a paste into a web site's editor takes as it is.
QString ArticleHtmlFragment(const ArticleRecord &article);
// The same as a complete UTF-8 HTML document, the title also in <title> and the keywords in
// <meta name="keywords">.
QByteArray ArticleHtmlDocument(const ArticleRecord &article);
// "# Title", the body as Markdown (DeliveryMarkdown), then a "---" line and the resource box.
QString ArticleMarkdown(const ArticleRecord &article);
// The title, an empty line, the body as stored, an empty line, the resource box.
QString ArticlePlainText(const ArticleRecord &article);

// The bytes of an article's file in a format.
QByteArray ArticleFileBytes(DeliveryFormat format, const ArticleRecord &article);
