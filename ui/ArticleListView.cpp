// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleListView.h"

#include "ArticleListModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Draws the grid lines between rows and columns.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Room above and below the letters, tails included, and the tick box, and for the
        // grid line below them.
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        const int tick = style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget);
        const int content = std::max(option.fontMetrics.height(), tick);
        size.setHeight(std::max(size.height(), content + 2 * kRowPadding + 1));
        return size;
    }

private:
    static constexpr int kRowPadding = 3;
};

} // namespace

ArticleListView::ArticleListView(QWidget *parent) : QTreeView(parent) {
    setItemDelegate(new GridDelegate(this));
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(this, &QAbstractItemView::entered, this, &ArticleListView::Hover);
}

void ArticleListView::Hover(const QModelIndex &index) {
    // The row follows the pointer; the column stays, so the keyboard goes on where it was.
    const QModelIndex current = currentIndex();
    const int column = current.isValid() ? current.column() : ArticleListModel::TitleColumn;
    selectionModel()->setCurrentIndex(index.siblingAtColumn(column),
                                      QItemSelectionModel::ClearAndSelect |
                                          QItemSelectionModel::Rows);
}

void ArticleListView::keyboardSearch(const QString &search) {
    // Titles are what a writer types; the other columns hold a tick, numbers and keys.
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.column() != ArticleListModel::TitleColumn)
        selectionModel()->setCurrentIndex(current.siblingAtColumn(ArticleListModel::TitleColumn),
                                          QItemSelectionModel::NoUpdate);
    else if (!current.isValid() && model() && model()->rowCount() > 0)
        selectionModel()->setCurrentIndex(model()->index(0, ArticleListModel::TitleColumn),
                                          QItemSelectionModel::NoUpdate);
    m_lastSearch.start();
    QTreeView::keyboardSearch(search);
}

void ArticleListView::keyPressEvent(QKeyEvent *event) {
    const QModelIndex current = currentIndex();
    const bool space = event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
    // Within a title being typed, a space is part of the title ("home office"), not a tick.
    if (space && m_lastSearch.isValid() &&
        m_lastSearch.elapsed() < QApplication::keyboardInputInterval()) {
        keyboardSearch(event->text());
        event->accept();
        return;
    }
    if (space && current.isValid()) {
        const QModelIndex tick = current.siblingAtColumn(ArticleListModel::CompletedColumn);
        const bool ticked = tick.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model()->setData(tick, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ArticleListView::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTreeView::currentChanged(current, previous);
    // A row made current without a selection (on focus, after a rebuild, Ctrl with an arrow
    // key, a row taken out under it) becomes the selected row too.
    QItemSelectionModel *selection = selectionModel();
    if (!selection)
        return;
    if (current.isValid() && !selection->isRowSelected(current.row(), current.parent()))
        selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else if (!current.isValid())
        selection->clearSelection();
}

QItemSelectionModel::SelectionFlags ArticleListView::selectionCommand(const QModelIndex &index,
                                                                      const QEvent *event) const {
    // Nothing deselects or toggles the row: Ctrl with a click, an arrow key or Space moves
    // the current row and its selection together, as a plain one does.
    if (index.isValid())
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return QTreeView::selectionCommand(index, event);
}
