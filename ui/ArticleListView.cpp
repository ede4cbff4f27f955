// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleListView.h"

#include "ArticleListModel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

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
    QTreeView::keyboardSearch(search);
}

void ArticleListView::keyPressEvent(QKeyEvent *event) {
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
        current.isValid()) {
        const QModelIndex tick = current.siblingAtColumn(ArticleListModel::CompletedColumn);
        const bool ticked = tick.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model()->setData(tick, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}
