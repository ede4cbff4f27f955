// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleListModel.h"

#include "ArticleSearch.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "Parallel.h"
#include "TextCodec.h"

#include <QCollator>
#include <QColor>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <limits>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>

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

// The row order that sorts by ranks, stable: a counting sort, one pass over the rows in their
// order to count and one to place them. Descending takes the ranks from the highest, so equal
// rows keep their order either way.
std::vector<int> OrderByRank(const std::vector<quint32> &ranks, quint32 rankCount,
                             Qt::SortOrder order) {
    std::vector<int> start(size_t(rankCount) + 1, 0);
    for (const quint32 rank : ranks)
        ++start[order == Qt::AscendingOrder ? rank + 1 : rankCount - rank];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> places(ranks.size());
    for (size_t row = 0; row < ranks.size(); ++row) {
        const quint32 rank = ranks[row];
        places[size_t(start[order == Qt::AscendingOrder ? rank : rankCount - 1 - rank]++)] =
            int(row);
    }
    return places;
}

// The ranks of collation keys: equal keys share one, and a key ranks below another exactly when
// it sorts before it. The keys live apart from one another on the heap, so a plain sort of
// hundreds of thousands of them spends its time waiting for memory. They are first dealt into
// buckets of about a thousand by a small sorted sample, which stays in the cache, each key
// visited once in the order it was made; a bucket is then small enough to sort in the cache.
std::vector<quint32> KeyRanks(const std::vector<QCollatorSortKey> &keys, quint32 &rankCount) {
    const auto less = [&keys](quint32 a, quint32 b) { return keys[a].compare(keys[b]) < 0; };
    const size_t n = keys.size();
    constexpr size_t kBucket = 1024;
    std::vector<quint32> splitters;
    for (size_t i = 1, count = n / kBucket; i <= count; ++i)
        splitters.push_back(quint32(i * n / (count + 1)));
    std::sort(splitters.begin(), splitters.end(), less);
    std::vector<quint32> bucket(n);
    std::vector<size_t> start(splitters.size() + 2, 0);
    for (size_t i = 0; i < n; ++i) {
        bucket[i] = quint32(std::upper_bound(splitters.begin(), splitters.end(), quint32(i), less) -
                            splitters.begin());
        ++start[bucket[i] + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<quint32> sorted(n);
    {
        std::vector<size_t> next(start.begin(), start.end() - 1);
        for (size_t i = 0; i < n; ++i)
            sorted[next[bucket[i]]++] = quint32(i);
    }
    for (size_t b = 0; b + 1 < start.size(); ++b)
        std::sort(sorted.begin() + qsizetype(start[b]), sorted.begin() + qsizetype(start[b + 1]),
                  less);
    std::vector<quint32> ranks(n);
    quint32 rank = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && less(sorted[i - 1], sorted[i]))
            ++rank;
        ranks[sorted[i]] = rank;
    }
    rankCount = n == 0 ? 0 : rank + 1;
    return ranks;
}

// Titles and niches by the user's collation, case-sensitive. Each distinct text's sort key is
// made once: a store's niches are a few dozen texts, and a text's key costs more than finding
// it again among those made.
std::vector<int> OrderByText(const std::vector<ListFields> &rows, QString ListFields::*field,
                             Qt::SortOrder order) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    QHash<QStringView, quint32> seen;
    std::vector<QCollatorSortKey> keys;
    std::vector<quint32> textOf(rows.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        const QString &text = rows[row].*field;
        auto at = seen.constFind(QStringView(text));
        if (at == seen.cend()) {
            at = seen.insert(QStringView(text), quint32(keys.size()));
            keys.push_back(collator.sortKey(text));
        }
        textOf[row] = *at;
    }
    quint32 rankCount = 0;
    const std::vector<quint32> rankOfText = KeyRanks(keys, rankCount);
    for (quint32 &rank : textOf)
        rank = rankOfText[rank];
    return OrderByRank(textOf, rankCount, order);
}

// Word counts as unsigned 32-bit numbers, stable: the numbers sorted with their rows beside
// them, in one block, rather than the rows' indices looking their numbers up.
std::vector<int> OrderByWordCount(const std::vector<ListFields> &rows, Qt::SortOrder order) {
    std::vector<std::pair<quint32, int>> counts;
    counts.reserve(rows.size());
    for (const ListFields &row : rows) {
        const std::optional<quint32> count = WordCountValue(row.wordCount);
        if (!count)
            throw PenwispError(InvalidIntegerMessage(row.wordCount));
        counts.emplace_back(*count, int(counts.size()));
    }
    if (order == Qt::AscendingOrder)
        std::stable_sort(counts.begin(), counts.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
    else
        std::stable_sort(counts.begin(), counts.end(),
                         [](const auto &a, const auto &b) { return b.first < a.first; });
    std::vector<int> places(counts.size());
    for (size_t i = 0; i < counts.size(); ++i)
        places[i] = counts[i].second;
    return places;
}

} // namespace

namespace {

// The rows read before the window first shows when the folder lists quickly, and then at each
// step of the reading thread.
constexpr qsizetype kFirstPart = 2000;
constexpr qsizetype kLaterPart = 8000;
// A folder of no more entries than this (a store of some thousands of articles) is listed
// before the window first shows, in a few milliseconds; a larger one on the reading thread,
// while the window paints.
constexpr qsizetype kEntriesListedAtOnce = 16384;

} // namespace

// What the reading thread hands over, and its end.
struct ArticleListModel::Reading {
    std::mutex mutex;
    std::vector<ListFields> read; // rows not yet taken, in order
    qsizetype listed = -1;        // the articles the folder holds, once it is listed
    bool ended = false;
    std::exception_ptr failure;
    bool wakePosted = false; // a takeRead is queued that will see `read`
    std::atomic<bool> stop{false};
    std::unique_ptr<ListReader> reader; // the thread's alone while it runs
    std::thread thread;
};

void ArticleListModel::setRowsInParts(const ArticleStore &store, bool hideCompleted) {
    auto reader = std::make_unique<ListReader>(store, kEntriesListedAtOnce);
    std::vector<ListFields> rows;
    if (reader->listed()) {
        rows = reader->Read(kFirstPart);
        if (hideCompleted)
            std::erase_if(rows, [](const ListFields &row) { return row.completed; });
    }
    setRows(std::move(rows));
    if (reader->atEnd())
        return;
    m_reading = std::make_unique<Reading>();
    m_reading->reader = std::move(reader);
    Reading *reading = m_reading.get();
    const auto hand = [this, reading](std::vector<ListFields> rows, bool ended,
                                      std::exception_ptr failure) {
        bool wake = false;
        {
            const std::lock_guard lock(reading->mutex);
            if (reading->reader->listed())
                reading->listed = reading->reader->size();
            if (reading->read.empty())
                reading->read = std::move(rows);
            else
                std::move(rows.begin(), rows.end(), std::back_inserter(reading->read));
            reading->ended = ended;
            reading->failure = std::move(failure);
            wake = !reading->wakePosted;
            reading->wakePosted = true;
        }
        // One call queued for whatever piles up before the event loop takes it.
        if (wake)
            QMetaObject::invokeMethod(this, &ArticleListModel::takeRead, Qt::QueuedConnection);
    };
    try {
        reading->thread = std::thread([reading, hand, hideCompleted] {
            ListReader *r = reading->reader.get();
            try {
                // In steps, so a window closed meanwhile need not wait for the whole listing.
                while (!reading->stop && !r->ListMore(4096)) {
                }
                for (qsizetype part = kFirstPart; !reading->stop && !r->atEnd();
                     part = kLaterPart) {
                    std::vector<ListFields> rows = r->Read(part);
                    if (hideCompleted)
                        std::erase_if(rows, [](const ListFields &row) { return row.completed; });
                    hand(std::move(rows), false, {});
                }
                hand({}, true, {});
            } catch (...) {
                hand({}, true, std::current_exception());
            }
        });
    } catch (const std::system_error &) {
        // No thread to be had: the rest is read here and now.
        reader = std::move(m_reading->reader);
        m_reading.reset();
        std::vector<ListFields> rest = reader->Read(std::numeric_limits<qsizetype>::max());
        if (hideCompleted)
            std::erase_if(rest, [](const ListFields &row) { return row.completed; });
        rows = std::move(m_rows);
        std::move(rest.begin(), rest.end(), std::back_inserter(rows));
        setRows(std::move(rows));
    }
}

void ArticleListModel::takeRead() {
    if (!m_reading)
        return;
    std::vector<ListFields> rows;
    bool ended = false;
    std::exception_ptr failure;
    qsizetype listed = -1;
    {
        const std::lock_guard lock(m_reading->mutex);
        rows.swap(m_reading->read);
        listed = m_reading->listed;
        ended = m_reading->ended;
        failure = m_reading->failure;
        m_reading->wakePosted = false;
    }
    if (!rows.empty()) {
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size()) - 1);
        // Room for every row once the folder's size is known, so the rows are never moved to
        // a larger block while they come: that held twice the memory for a moment.
        if (listed > 0 && m_rows.capacity() < size_t(listed)) {
            m_rows.reserve(size_t(listed));
            m_written.reserve(size_t(listed));
        }
        for (const ListFields &row : rows)
            m_written.push_back(row.completed);
        std::move(rows.begin(), rows.end(), std::back_inserter(m_rows));
        endInsertRows();
    }
    if (!ended)
        return;
    if (m_reading->thread.joinable())
        m_reading->thread.join();
    m_reading.reset();
    emit lastRowListed();
    // A failure ends the reading with the rows so far, in the error box.
    if (failure)
        Guarded([&] { std::rethrow_exception(failure); });
}

void ArticleListModel::readRest() {
    if (!m_reading)
        return;
    // Not stopped: the thread reads to the end, the work shared as it shares it.
    m_reading->thread.join();
    takeRead();
}

void ArticleListModel::stopReading() {
    if (!m_reading)
        return;
    m_reading->stop = true;
    m_reading->thread.join();
    m_reading.reset();
}

ArticleListModel::ArticleListModel(QObject *parent) : QAbstractTableModel(parent) {}

ArticleListModel::~ArticleListModel() {
    stopReading();
}

void ArticleListModel::setRows(std::vector<ListFields> rows) {
    const bool wasReading = readingRows();
    stopReading();
    beginResetModel();
    m_rows = std::move(rows);
    m_searchText.clear();
    m_sortColumn = -1;
    m_written.resize(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_written[i] = m_rows[i].completed;
    endResetModel();
    // Rows set whole in place of a reading under way: its last row is in after all, and what
    // waits for it must not wait for ever.
    if (wasReading)
        emit lastRowListed();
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
    // A hundred thousand rows take tens of milliseconds to fold: the work is shared by threads.
    if (const size_t from = m_searchText.size(); from < m_rows.size()) {
        m_searchText.resize(m_rows.size());
        InParallelChunks(
            qsizetype(m_rows.size() - from), 2048, [this, from](qsizetype begin, qsizetype end) {
                for (size_t i = from + size_t(begin); i < from + size_t(end); ++i)
                    m_searchText[i] =
                        SearchFieldsText(m_rows[i].title, m_rows[i].niche, m_rows[i].keywords);
            });
    }
    return m_searchText[size_t(row)];
}

void ArticleListModel::reorder(const std::vector<int> &order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const size_t n = m_rows.size();
    std::vector<char> written(n);
    std::vector<int> newPlace(n);
    for (size_t i = 0; i < n; ++i) {
        written[i] = m_written[size_t(order[i])];
        newPlace[size_t(order[i])] = int(i);
    }
    m_written = std::move(written);
    // The rows are moved where they stand, one cycle of the permutation at a time: a new block
    // for hundreds of thousands of rows is tens of megabytes of fresh pages at every sort. The
    // rows a few steps along the cycle, anywhere in memory, are asked for ahead, so the memory
    // is kept busy rather than waited for row by row.
    const bool searched = m_searchText.size() == n;
    std::vector<char> placed(n, 0);
    for (size_t start = 0; start < n; ++start) {
        if (placed[start] || size_t(order[start]) == start)
            continue;
        ListFields held = std::move(m_rows[start]);
        QString heldText = searched ? std::move(m_searchText[start]) : QString();
        size_t ahead = size_t(order[start]);
        for (int step = 0; step < 8; ++step)
            ahead = size_t(order[ahead]);
        for (size_t to = start;;) {
            placed[to] = 1;
            const size_t from = size_t(order[to]);
            if (from == start) {
                m_rows[to] = std::move(held);
                if (searched)
                    m_searchText[to] = std::move(heldText);
                break;
            }
            __builtin_prefetch(&m_rows[ahead]);
            ahead = size_t(order[ahead]);
            m_rows[to] = std::move(m_rows[from]);
            if (searched)
                m_searchText[to] = std::move(m_searchText[from]);
            to = from;
        }
    }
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
