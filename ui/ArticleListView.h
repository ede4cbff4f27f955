// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTreeView>

// The article list as the writer handles it: grid lines, the row under the pointer selected
// at once (hot tracking) while the current column stays, Space ticking the current row, and
// typed letters finding an article by its title whatever column is current.
class ArticleListView : public QTreeView {
    Q_OBJECT

public:
    explicit ArticleListView(QWidget *parent = nullptr);

    void keyboardSearch(const QString &search) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Hover(const QModelIndex &index);
};
