#pragma once

#include "ArticleStore.h"

#include <QString>
#include <optional>

struct SummaryReport {
    QString text;                 // every line followed by "\n"
    std::optional<QString> error; // why the report stopped early, if it did
};

// The plain-text report of every article in folder order: eleven kinds of line per article,
// the resource box before the body, an asterisk line and an empty line after each. A text
// file that exists but cannot be read ends the report there; the lines so far are kept.
SummaryReport BuildSummaryText(const ArticleStore &store);
