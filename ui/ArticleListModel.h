#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

// One row of the article list: its tick and the four texts it shows, the key last.
struct ArticleRow {
    bool completed = false;
    QString title;
    QString niche;
    QString wordCount;
    QString key;
};

// The rows behind the article list. The list's order is the order of rows here: a rebuild
// keeps the folder's order and a sort reorders the rows themselves.
class ArticleListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { CompletedColumn, TitleColumn, NicheColumn, WordCountColumn, KeyColumn };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<ArticleRow> rows);
    const std::vector<ArticleRow> &rows() const { return m_rows; }
    // Reorders the rows so that lessThan holds between neighbours; equal rows keep their
    // order. The selection follows its row.
    void sortRows(const std::function<bool(const ArticleRow &, const ArticleRow &)> &lessThan);
    // Reorders by a permutation: order[i] is the old index of the row that goes to place i.
    void reorder(const std::vector<int> &order);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ArticleRow> m_rows;
};
