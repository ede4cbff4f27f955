#include "ArticleListModel.h"

#include <QColor>

#include <algorithm>
#include <numeric>

namespace {
// Rows titled exactly "High" stand out on light yellow.
const QColor kHighlight(246, 255, 102);
} // namespace

void ArticleListModel::setRows(std::vector<ArticleRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ArticleListModel::sortRows(
    const std::function<bool(const ArticleRow &, const ArticleRow &)> &lessThan) {
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return lessThan(m_rows[a], m_rows[b]); });
    reorder(order);
}

void ArticleListModel::reorder(const std::vector<int> &order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<ArticleRow> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newPlace(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(m_rows[order[i]]));
        newPlace[order[i]] = int(i);
    }
    m_rows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(this->index(newPlace[index.row()], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ArticleListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ArticleListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : 5;
}

QVariant ArticleListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const ArticleRow &row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case TitleColumn:
            return row.title;
        case NicheColumn:
            return row.niche;
        case WordCountColumn:
            return row.wordCount;
        case KeyColumn:
            return row.key;
        default:
            return {};
        }
    case Qt::CheckStateRole:
        if (index.column() == CompletedColumn)
            return row.completed ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
        if (row.title == QLatin1String("High"))
            return kHighlight;
        return {};
    default:
        return {};
    }
}

bool ArticleListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || index.column() != CompletedColumn || role != Qt::CheckStateRole)
        return false;
    m_rows[index.row()].completed = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ArticleListModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == CompletedColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ArticleListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const captions[] = {"Completed", "Article Title", "Niche", "WordCount",
                                           "TaskName"};
    return section >= 0 && section < 5 ? QString::fromLatin1(captions[section]) : QVariant();
}
