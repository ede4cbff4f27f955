// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class ArticleFilterModel;
class QAbstractItemView;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

// The bar above the article list that searches the articles (ArticleFilterModel): the words typed,
// how many articles they leave, and a close button. The search runs a moment after the last
// key, or at once on Down or Enter, which go on to the list.
class SearchBar : public QFrame {
    Q_OBJECT

public:
    explicit SearchBar(QWidget *parent = nullptr);

    // The list the bar searches, through the filter the list shows.
    void setList(QAbstractItemView *list, ArticleFilterModel *filter);
    // Shows the bar with the keyboard in it, what was typed before selected.
    void open();
    // Hides the bar and shows every row again.
    void closeSearch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applySearch();
    void showCount();

    QLineEdit *m_edit;
    QLabel *m_count;
    QToolButton *m_close;
    QTimer *m_pause; // the quiet after the last key before the search runs
    QAbstractItemView *m_list = nullptr;
    ArticleFilterModel *m_filter = nullptr;
};
