#include "Summary.h"

SummaryReport BuildSummaryText(const ArticleStore &) {
    return {};
}
