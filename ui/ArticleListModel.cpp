// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleListModel.h"

#include "ArticleSearch.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "TextCodec.h"

#include <QCollator>
#include <QColor>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

// Rows titled exactly "High" stand out on light yellow, in dark text whatever the theme's
// text colour: a dark theme's light text cannot be read on it.
const QColor kHighlight(246, 255, 102);
const QColor kHighlightText(Qt::black);

// A cell is laid out and drawn from no more than this of its text: a column never shows
// more, and a title of megabytes would otherwise hold the window for seconds at every
// repaint. Whatever reads a whole field takes it from rows().
constexpr qsizetype kShownChars = 4096;

QString Shown(const QString &text) {
    return TextStart(text, kShownChars);
}

// The row order that sorts by the keys, stable; descending reverses each comparison, so equal
// rows keep their order either way.
template <typename Key>
std::vector<int> SortedOrder(const std::vector<Key> &keys, Qt::SortOrder order) {
    std::vector<int> places(keys.size());
    std::iota(places.begin(), places.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(places.begin(), places.end(),
                         [&](int a, int b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(places.begin(), places.end(),
                         [&](int a, int b) { return keys[b] < keys[a]; });
    return places;
}

// Titles and niches by the user's collation, case-sensitive; each text's sort key is made
// once rather than at every comparison.
struct CollatedKey {
    QCollatorSortKey key;
    bool operator<(const CollatedKey &other) const { return key.compare(other.key) < 0; }
};

std::vector<int> OrderByText(const std::vector<ListFields> &rows, QString ListFields::*field,
                             Qt::SortOrder order) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::vector<CollatedKey> keys;
    keys.reserve(rows.size());
    for (const ListFields &row : rows)
        keys.push_back({collator.sortKey(row.*field)});
    return SortedOrder(keys, order);
}

std::vector<int> OrderByWordCount(const std::vector<ListFields> &rows, Qt::SortOrder order) {
    std::vector<quint32> counts;
    counts.reserve(rows.size());
    for (const ListFields &row : rows) {
        const std::optional<quint32> count = WordCountValue(row.wordCount);
        if (!count)
            throw PenwispError(InvalidIntegerMessage(row.wordCount));
        counts.push_back(*count);
    }
    return SortedOrder(counts, order);
}

} // namespace

namespace {

// The rows read before the window first shows, and then at each turn of the event loop: a few
// milliseconds each.
constexpr qsizetype kFirstPart = 2000;
constexpr qsizetype kLaterPart = 4000;

} // namespace

void ArticleListModel::setRowsInParts(std::unique_ptr<ListReader> reader, bool hideCompleted) {
    std::vector<ListFields> rows = reader->Read(kFirstPart);
    if (hideCompleted)
        std::erase_if(rows, [](const ListFields &row) { return row.completed; });
    setRows(std::move(rows));
    if (!reader->atEnd()) {
        m_unread = std::move(reader);
        m_hideCompleted = hideCompleted;
        QTimer::singleShot(0, this, [this] { readPart(kLaterPart); });
    }
}

void ArticleListModel::readPart(qsizetype count) {
    if (!m_unread)
        return;
    // From the event loop: a failure ends the reading with the rows so far, in the error box.
    const bool read = Guarded([&] {
        std::vector<ListFields> rows = m_unread->Read(count);
        if (m_hideCompleted)
            std::erase_if(rows, [](const ListFields &row) { return row.completed; });
        if (!rows.empty()) {
            beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size()) - 1);
            for (const ListFields &row : rows)
                m_written.push_back(row.completed);
            std::move(rows.begin(), rows.end(), std::back_inserter(m_rows));
            endInsertRows();
        }
    });
    if (!read || m_unread->atEnd())
        m_unread.reset();
    else
        QTimer::singleShot(0, this, [this] { readPart(kLaterPart); });
}

void ArticleListModel::readRest() {
    if (m_unread)
        readPart(m_unread->size());
}

void ArticleListModel::setRows(std::vector<ListFields> rows) {
    m_unread.reset();
    beginResetModel();
    m_rows = std::move(rows);
    m_searchText.clear();
    m_sortColumn = -1;
    m_written.resize(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_written[i] = m_rows[i].completed;
    endResetModel();
}

void ArticleListModel::revertTick(int row) {
    m_rows[row].completed = m_written[row];
    const QModelIndex tick = index(row, CompletedColumn);
    emit dataChanged(tick, tick, {Qt::CheckStateRole});
}

void ArticleListModel::setWrittenTick(int row, bool completed) {
    m_rows[row].completed = completed;
    m_written[row] = completed;
    const QModelIndex tick = index(row, CompletedColumn);
    emit dataChanged(tick, tick, {Qt::CheckStateRole});
}

void ArticleListModel::removeArticleRow(int row) {
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    m_written.erase(m_written.begin() + row);
    if (size_t(row) < m_searchText.size())
        m_searchText.erase(m_searchText.begin() + row);
    endRemoveRows();
}

int ArticleListModel::rowOfKey(const QString &key) const {
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                    [&](const ListFields &row) { return row.key == key; });
    return found == m_rows.cend() ? -1 : int(found - m_rows.cbegin());
}

void ArticleListModel::sort(int column, Qt::SortOrder order) {
    // Every row takes part, however many are still to be read.
    readRest();
    switch (column) {
    case TitleColumn:
        reorder(OrderByText(m_rows, &ListFields::title, order));
        break;
    case NicheColumn:
        reorder(OrderByText(m_rows, &ListFields::niche, order));
        break;
    case WordCountColumn:
        reorder(OrderByWordCount(m_rows, order));
        break;
    default:
        return;
    }
    m_sortColumn = column;
    m_sortOrder = order;
}

const QString &ArticleListModel::searchText(int row) const {
    // Rows only ever come at the end between rebuilds (the rest of a large folder being read),
    // so the texts made so far stay and only the new rows' are made.
    if (m_searchText.size() < m_rows.size()) {
        m_searchText.reserve(m_rows.size());
        for (size_t i = m_searchText.size(); i < m_rows.size(); ++i)
            m_searchText.push_back(
                SearchFieldsText(m_rows[i].title, m_rows[i].niche, m_rows[i].keywords));
    }
    return m_searchText[size_t(row)];
}

void ArticleListModel::reorder(const std::vector<int> &order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<ListFields> sorted;
    sorted.reserve(m_rows.size());
    std::vector<char> written(m_rows.size());
    std::vector<int> newPlace(m_rows.size());
    const bool searched = m_searchText.size() == m_rows.size();
    std::vector<QString> searchText(searched ? m_rows.size() : 0);
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(m_rows[order[i]]));
        written[i] = m_written[order[i]];
        if (searched)
            searchText[i] = std::move(m_searchText[order[i]]);
        newPlace[order[i]] = int(i);
    }
    m_rows = std::move(sorted);
    m_written = std::move(written);
    m_searchText = std::move(searchText);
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
    const ListFields &row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case TitleColumn:
            return Shown(row.title);
        case NicheColumn:
            return Shown(row.niche);
        case WordCountColumn:
            return Shown(row.wordCount);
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
    case Qt::ForegroundRole:
        if (row.title == QLatin1String("High"))
            return kHighlightText;
        return {};
    default:
        return {};
    }
}

bool ArticleListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || index.column() != CompletedColumn || role != Qt::CheckStateRole)
        return false;
    const bool ticked = value.toInt() == Qt::Checked;
    if (m_rows[index.row()].completed == ticked)
        return true;
    m_rows[index.row()].completed = ticked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit tickChanged(index.row());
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
    switch (section) {
    case CompletedColumn:
        //: Header of the article list's column of ticks.
        return tr("Completed");
    case TitleColumn:
        return tr("Article Title");
    case NicheColumn:
        //: Header of the column of the articles' niches (the market an article is for).
        return tr("Niche");
    case WordCountColumn:
        //: Header of the column of the articles' word counts.
        return tr("WordCount");
    case KeyColumn:
        //: Header of the column, kept out of sight, of the articles' file names.
        return tr("TaskName");
    default:
        return {};
    }
}
