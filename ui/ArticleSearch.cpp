// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleSearch.h"

#include "ArticleIndex.h"
#include "ArticleListModel.h"

ArticleFilterModel::ArticleFilterModel(ArticleListModel *articles, QObject *parent)
    : QSortFilterProxyModel(parent), m_articles(articles) {
    setSourceModel(articles);
    // A rebuild follows a change the index has been told of: its answer is asked for again
    // before the rows are compared.
    connect(articles, &QAbstractItemModel::modelAboutToBeReset, this, &ArticleFilterModel::askIndex);
}

ArticleFilterModel::~ArticleFilterModel() = default;

void ArticleFilterModel::setIndex(const ArticleIndex *index) {
    m_index = index;
    refresh();
}

void ArticleFilterModel::setQuery(const QString &typed) {
    std::vector<SearchTerm> terms = ParseSearch(typed);
    if (terms == m_terms)
        return;
    m_terms = std::move(terms);
    m_words = TermTexts(m_terms);
    askIndex();
    // The whole mapping afresh in one layout change: a filter that drops rows here and there
    // would otherwise be taken out range by range, each rebuilding the mapping, which for a
    // hundred thousand rows takes minutes. The selection follows its article as in a sort.
    invalidate();
}

void ArticleFilterModel::refresh() {
    if (m_terms.empty())
        return;
    askIndex();
    invalidate();
}

void ArticleFilterModel::askIndex() {
    m_matches.reset();
    if (m_index && !m_terms.empty())
        if (std::optional<BodyMatches> matches = m_index->Match(m_terms))
            m_matches = std::make_unique<BodyMatches>(std::move(*matches));
}

bool ArticleFilterModel::foundInTitles(int sourceRow) const {
    const QString &text = m_articles->searchText(sourceRow);
    for (const SearchTerm &term : m_terms)
        if (!HeldIn(term, text))
            return false;
    return true;
}

int ArticleFilterModel::shownInTitles() const {
    int count = 0;
    for (int row = 0; row < rowCount(); ++row)
        count += foundInTitles(mapToSource(index(row, 0)).row());
    return count;
}

int ArticleFilterModel::completedHiddenMatching() const {
    return m_completedHidden && m_matches ? m_matches->completedMatching : 0;
}

bool ArticleFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    if (m_terms.empty() || sourceParent.isValid())
        return true;
    const QString &text = m_articles->searchText(sourceRow);
    for (size_t t = 0; t < m_terms.size(); ++t) {
        if (HeldIn(m_terms[t], text))
            continue;
        if (!m_matches || !m_matches->holds(t, m_articles->rows()[size_t(sourceRow)].key))
            return false;
    }
    return true;
}
