// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleSearch.h"

#include "ArticleIndex.h"
#include "ArticleListModel.h"
#include "Parallel.h"

#include <algorithm>
#include <future>

ArticleFilterModel::ArticleFilterModel(ArticleListModel *articles, QObject *parent)
    : QSortFilterProxyModel(parent), m_articles(articles) {
    setSourceModel(articles);
    // A rebuild follows a change the index has been told of: its answer is asked for again
    // before the rows are compared.
    connect(articles, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        askIndex(false);
        forgetRows();
    });
    // A sort moves rows: what is known per row goes with the mapping the proxy makes again.
    connect(articles, &QAbstractItemModel::layoutAboutToBeChanged, this,
            &ArticleFilterModel::forgetRows);
    connect(articles, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                const auto erase = [first, last](auto &perRow) {
                    if (size_t(first) < perRow.size())
                        perRow.erase(perRow.begin() + first,
                                     perRow.begin() + std::min(size_t(last) + 1, perRow.size()));
                };
                erase(m_rowStates);
                erase(m_rowIds);
            });
}

void ArticleFilterModel::forgetRows() {
    m_rowStates.clear();
    m_rowIds.clear();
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
    askIndex(true);
    m_rowStates.clear();
    // The whole mapping afresh in one layout change: a filter that drops rows here and there
    // would otherwise be taken out range by range, each rebuilding the mapping, which for a
    // hundred thousand rows takes minutes. The selection follows its article as in a sort.
    invalidate();
}

void ArticleFilterModel::refresh() {
    if (m_terms.empty())
        return;
    askIndex(true);
    m_rowStates.clear();
    invalidate();
}

void ArticleFilterModel::askIndex(bool foldRows) {
    m_matches.reset();
    if (m_index && !m_terms.empty()) {
        // The index answers on another thread while this one folds the rows' fields, which the
        // first search after a rebuild does anyway.
        std::future<std::optional<BodyMatches>> asked =
            std::async(std::launch::async, [this] { return m_index->Match(m_terms); });
        if (foldRows && m_articles->rowCount() > 0)
            m_articles->searchText(0);
        if (std::optional<BodyMatches> matches = asked.get())
            m_matches = std::make_unique<BodyMatches>(std::move(*matches));
    }
    // The ids stay right while the index has not changed: the next key asks for none.
    if (!m_matches || m_matches->generation() != m_idsGeneration)
        m_rowIds.clear();
    if (m_matches)
        m_idsGeneration = m_matches->generation();
    // Each row's id in the index, for a search about to send rows to it: a hundred thousand keys
    // looked up take some milliseconds, shared by threads here rather than one row at a time
    // in the filter.
    bool anyHeld = false;
    for (size_t t = 0; m_matches && t < m_terms.size(); ++t)
        anyHeld = anyHeld || m_matches->anyHolds(t);
    const std::vector<ListFields> &rows = m_articles->rows();
    if (foldRows && anyHeld && m_rowIds.size() < rows.size()) {
        const size_t from = m_rowIds.size();
        m_rowIds.resize(rows.size());
        InParallelChunks(qsizetype(rows.size() - from), 4096,
                         [this, from, &rows](qsizetype begin, qsizetype end) {
                             for (size_t row = from + size_t(begin); row < from + size_t(end);
                                  ++row)
                                 m_rowIds[row] = m_matches->idOf(rows[row].key);
                         });
    }
}

bool ArticleFilterModel::foundInTitles(int sourceRow) const {
    const QString &text = m_articles->searchText(sourceRow);
    for (const SearchTerm &term : m_terms)
        if (!HeldIn(term, text))
            return false;
    return true;
}

int ArticleFilterModel::shownInTitles() const {
    // Every row compared first: the proxy makes its mapping when it is first asked.
    rowCount();
    return int(std::count(m_rowStates.begin(), m_rowStates.end(), char(ByTitles)));
}

int ArticleFilterModel::completedHiddenMatching() const {
    return m_completedHidden && m_matches ? m_matches->completedMatching : 0;
}

bool ArticleFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    if (m_terms.empty() || sourceParent.isValid())
        return true;
    const QString &text = m_articles->searchText(sourceRow);
    if (m_rowStates.size() <= size_t(sourceRow))
        m_rowStates.resize(size_t(m_articles->rowCount()), Unknown);
    char &state = m_rowStates[size_t(sourceRow)];
    state = ByTitles;
    for (size_t t = 0; t < m_terms.size(); ++t) {
        if (HeldIn(m_terms[t], text))
            continue;
        if (!m_matches || !m_matches->anyHolds(t)) {
            state = Left;
            return false;
        }
        if (m_rowIds.size() <= size_t(sourceRow)) {
            const std::vector<ListFields> &rows = m_articles->rows();
            for (size_t row = m_rowIds.size(); row < rows.size(); ++row)
                m_rowIds.push_back(m_matches->idOf(rows[row].key));
        }
        if (!m_matches->holdsId(t, m_rowIds[size_t(sourceRow)])) {
            state = Left;
            return false;
        }
        state = ByText;
    }
    return true;
}
