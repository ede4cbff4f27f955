// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SearchFold.h"
#include "SearchQuery.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class ArticleIndex;
class ArticleListModel;
class BodyMatches;

// The article list as the view shows it: the model's rows, in the model's order, less those
// the search leaves out. Every term typed must occur in the title, niche or keywords (part of
// a word will do), or in the body or resource box as the full-text index finds it; until the
// index has caught up, only the first three count. Rows left out stay in the model with their
// ticks; a view row reaches its article through mapToSource.
class ArticleFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ArticleFilterModel(ArticleListModel *articles, QObject *parent = nullptr);
    ~ArticleFilterModel() override;

    // The index asked about bodies and resource boxes; none leaves the search to the list.
    void setIndex(const ArticleIndex *index);
    // Whether the model leaves completed articles out: the count then says how many matches
    // that hides.
    void setCompletedHidden(bool hidden) { m_completedHidden = hidden; }

    // Terms as ParseSearch makes them; none shows every row.
    void setQuery(const QString &typed);
    // Asks the index again, as after it caught up or changed.
    void refresh();
    bool isFiltering() const { return !m_terms.empty(); }
    // The terms' texts each row is compared with, folded.
    const QStringList &words() const { return m_words; }
    const std::vector<SearchTerm> &terms() const { return m_terms; }
    ArticleListModel *articles() const { return m_articles; }

    // Whether a model row holds every term in its title, niche or keywords.
    bool foundInTitles(int sourceRow) const;
    // Of the rows shown, how many foundInTitles.
    int shownInTitles() const;
    // Matching completed articles the list leaves out; 0 while they are shown or the index
    // cannot tell.
    int completedHiddenMatching() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // foldRows: the rows' fields are folded meanwhile, for a search about to compare them.
    void askIndex(bool foldRows);
    // What filterAcceptsRow found for each model row, for the count: nothing yet, left out,
    // found by its text, found by its title, niche or keywords.
    enum RowState : char { Unknown, Left, ByText, ByTitles };
    void forgetRows();

    ArticleListModel *m_articles;
    const ArticleIndex *m_index = nullptr;
    std::vector<SearchTerm> m_terms;
    QStringList m_words;                    // folded
    std::unique_ptr<BodyMatches> m_matches; // none while the index cannot answer
    bool m_completedHidden = false;
    mutable std::vector<char> m_rowStates; // RowState per model row
    mutable std::vector<qint32> m_rowIds;  // the index's id of each model row's article
    quint64 m_idsGeneration = 0;           // of the index, for m_rowIds
};
