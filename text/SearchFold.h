// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Text as the search compares it: case folded and without accents, so "cafe" finds "Café".
QString SearchFolded(QStringView text);

// The same, and for each character of the folded text the index of the character of `text`
// it came from, so a match found in the folded text can be marked in the text itself.
QString SearchFolded(QStringView text, std::vector<qsizetype> &origins);

// An article's title, niche and keywords as the search compares them: folded, a line each.
QString SearchFieldsText(QStringView title, QStringView niche, QStringView keywords);
