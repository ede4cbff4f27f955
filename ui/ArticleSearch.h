// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

class ArticleListModel;

// Text as the search compares it: case folded and without accents, so "cafe" finds "Café".
QString SearchFolded(QStringView text);

// The article list as the view shows it: the model's rows, in the model's order, less those
// the search leaves out. Every word typed must occur in the title, niche or keywords. Rows
// left out stay in the model with their ticks; a view row reaches its article through
// mapToSource.
class ArticleFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ArticleFilterModel(ArticleListModel *articles, QObject *parent = nullptr);

    // Words are separated by blanks; no words shows every row. A repeat, and a word that
    // another word typed holds, narrow nothing and are dropped; past the first 32 words that
    // are left, the rest are not compared.
    void setQuery(const QString &typed);
    bool isFiltering() const { return !m_words.isEmpty(); }
    // The words each row is compared with, folded.
    const QStringList &words() const { return m_words; }
    ArticleListModel *articles() const { return m_articles; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    ArticleListModel *m_articles;
    QStringList m_words; // folded
};
