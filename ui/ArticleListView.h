// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTreeView>

// The article list as the writer handles it: grid lines, the row under the pointer selected
// at once (hot tracking) while the current column stays, Space ticking the current row, and
// typed letters finding an article by its title whatever column is current. The current row
// is always the selected one, however it became current, so every command acts on the row
// the writer sees.
class ArticleListView : public QTreeView {
    Q_OBJECT

public:
    explicit ArticleListView(QWidget *parent = nullptr);

    void keyboardSearch(const QString &search) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void Hover(const QModelIndex &index);

    QElapsedTimer m_lastSearch; // since the last letter typed to find a title
};
