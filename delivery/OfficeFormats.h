// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleStore.h"

#include <QByteArray>

// An article as the office formats hold it: the title in the Title style, the body's
// headings as Heading 1 to 6, its lists as lists, bold, italic and links kept, the resource
// box last. Both packages are written part by part as their standards ask and zipped by
// libzip. Throws PenwispError when the package cannot be made (no memory for it).
//
// OpenDocument Text: mimetype, META-INF/manifest.xml, meta.xml (title and keywords),
// styles.xml (the named styles) and content.xml, the resource box in a section of its own.
QByteArray ArticleOpenDocument(const ArticleRecord &article);
// Word (WordprocessingML): [Content_Types].xml, the relationships, docProps/core.xml,
// word/document.xml, word/styles.xml and word/numbering.xml, each link a relationship.
QByteArray ArticleWordDocument(const ArticleRecord &article);
