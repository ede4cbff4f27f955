// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleStore.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

// The rows behind the article list, one per article as the store lists it. The list's order
// is the order of rows here: a rebuild keeps the folder's order and a sort reorders the rows
// themselves, the selection following its row.
class ArticleListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { CompletedColumn, TitleColumn, NicheColumn, WordCountColumn, KeyColumn };

    explicit ArticleListModel(QObject *parent = nullptr);
    ~ArticleListModel() override;

    // The ticks shown are those of the rows, as the store read them.
    void setRows(std::vector<ListFields> rows);
    // The store's rows, completed ones left out when asked. A folder that lists quickly gives
    // its first part at once; the rest, or everything when the folder is still
    // being listed, is read on a thread of its own and appended from the event loop as it
    // comes, so a window on a large store paints without waiting for its listing or its last
    // row. setRows drops what is left unread; sort waits for it first.
    void setRowsInParts(const ArticleStore &store, bool hideCompleted);
    // Whether rows are still to come from setRowsInParts.
    bool readingRows() const { return m_reading != nullptr; }
    const std::vector<ListFields> &rows() const { return m_rows; }
    // Waits for every row still to come and appends it, for a command that takes every row
    // shown.
    void readRest();

    // Whether a row's tick differs from what the program last read or wrote for it.
    bool tickUnwritten(int row) const { return m_rows[row].completed != bool(m_written[row]); }
    // The row's tick is now what its task file holds.
    void tickWritten(int row) { m_written[row] = m_rows[row].completed; }
    // Shows the tick its task file holds again, as after a write that failed.
    void revertTick(int row);
    // The row's task file now holds this tick, written by the program (an undone tick).
    void setWrittenTick(int row, bool completed);
    // Takes one row out of the list, the others keeping their order.
    void removeArticleRow(int row);
    // The row of the article with this key, or -1.
    int rowOfKey(const QString &key) const;

    // Sorts by title or niche (the user's collation, case-sensitive) or by word count (as
    // unsigned 32-bit numbers); equal rows keep their order and other columns do nothing.
    // Throws PenwispError when a word count is no integer, leaving the order as it was.
    void sort(int column, Qt::SortOrder order) override;
    // The column and direction of the last sort; -1 while the rows are in the folder's order.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // A row's title, niche and keywords as the search compares them (SearchFolded), one line
    // each. Made for every row at the first call after the rows are set, then kept with them.
    const QString &searchText(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // A field's display is its first 4,096 characters; rows() holds it whole.
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // The writer ticked or unticked a row.
    void tickChanged(int row);
    // The last row setRowsInParts reads is in, or its reading stopped at a failure, or setRows
    // put every row in its place.
    void lastRowListed();

private:
    struct Reading;
    // Appends the rows the reading thread has handed over; once it has ended, ends it.
    void takeRead();
    void stopReading();

    // Reorders by a permutation: order[i] is the old index of the row that goes to place i.
    void reorder(const std::vector<int> &order);

    std::vector<ListFields> m_rows;
    std::vector<char> m_written; // per row: the tick its task file holds, as far as known
    std::unique_ptr<Reading> m_reading;
    mutable std::vector<QString> m_searchText; // per row once a search asked; else empty
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
