// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchBar.h"

#include "ArticleListModel.h"
#include "ArticleSearch.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

// The quiet after the last key typed into the search before the list is filtered.
constexpr int kSearchDelayMs = 150;

// The user's locale for numbers; with none chosen (the C locale) the English one, whose
// thousands separator keeps long counts readable.
QLocale NumberLocale() {
    const QLocale user;
    return user.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : user;
}

} // namespace

SearchBar::SearchBar(QWidget *parent)
    : QFrame(parent), m_edit(new QLineEdit(this)), m_count(new QLabel(this)),
      m_close(new QToolButton(this)), m_pause(new QTimer(this)) {
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_edit);
    layout->addWidget(m_count);
    layout->addWidget(m_close);

    m_edit->setObjectName(QStringLiteral("SearchEdit1"));
    m_edit->setPlaceholderText(tr("Search articles"));
    m_edit->setAccessibleName(tr("Search articles"));
    m_edit->setClearButtonEnabled(true);
    // The line edit's own clear button comes without a name a screen reader could read.
    if (auto *clear = m_edit->findChild<QToolButton *>())
        clear->setAccessibleName(tr("Clear search"));
    m_edit->installEventFilter(this);
    m_count->setObjectName(QStringLiteral("SearchCount1"));
    m_count->setTextFormat(Qt::PlainText);
    m_close->setObjectName(QStringLiteral("SearchClose1"));
    m_close->setToolTip(tr("Close the search (Esc)"));
    m_close->setAccessibleName(tr("Close search"));
    m_close->setAutoRaise(true);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_pause->setObjectName(QStringLiteral("SearchTimer1"));
    m_pause->setSingleShot(true);
    m_pause->setInterval(kSearchDelayMs);

    connect(m_close, &QToolButton::clicked, this, &SearchBar::closeSearch);
    connect(m_edit, &QLineEdit::textChanged, m_pause, qOverload<>(&QTimer::start));
    connect(m_pause, &QTimer::timeout, this, &SearchBar::applySearch);
}

void SearchBar::setList(QAbstractItemView *list, ArticleFilterModel *filter) {
    m_list = list;
    m_filter = filter;
    // The count follows every change of the rows shown: a search, a rebuild, a delete.
    connect(filter, &QAbstractItemModel::modelReset, this, &SearchBar::showCount);
    connect(filter, &QAbstractItemModel::layoutChanged, this, &SearchBar::showCount);
    // The model's own: rows read after start-up change the total even when none of them shows.
    connect(filter->articles(), &QAbstractItemModel::rowsInserted, this, &SearchBar::showCount);
    connect(filter, &QAbstractItemModel::rowsRemoved, this, &SearchBar::showCount);
}

void SearchBar::open() {
    show();
    m_edit->setFocus(Qt::ShortcutFocusReason);
    m_edit->selectAll();
}

void SearchBar::closeSearch() {
    hide();
    m_edit->clear();
    m_pause->stop();
    applySearch();
    m_list->setFocus();
}

void SearchBar::applySearch() {
    m_filter->setQuery(m_edit->text());
    showCount();
    if (const QModelIndex current = m_list->currentIndex(); current.isValid())
        m_list->scrollTo(current);
}

void SearchBar::showCount() {
    if (!m_filter->isFiltering()) {
        m_count->setText(QString());
        return;
    }
    const QLocale locale = NumberLocale();
    const int shown = m_filter->rowCount();
    const int inTitles = m_filter->shownInTitles();
    const QString total = locale.toString(m_filter->articles()->rowCount());
    //: How many articles the search leaves, of how many there are.
    QString text = tr("%1 of %2").arg(locale.toString(shown), total);
    if (inTitles < shown)
        //: How many articles the search leaves, of how many there are, and how many of them
        //: hold every word in their title, niche or keywords (the rest in their text).
        text = tr("%1 of %2 (%3 in titles)", nullptr, inTitles)
                   .arg(locale.toString(shown), total, locale.toString(inTitles));
    if (const int hidden = m_filter->completedHiddenMatching(); hidden > 0)
        //: %1 is the count above; %2 how many completed articles also match but are hidden.
        text =
            tr("%1 \u00B7 %2 completed hidden", nullptr, hidden).arg(text, locale.toString(hidden));
    m_count->setText(text);
}

bool SearchBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            closeSearch();
            return true;
        }
        // Down and Enter go on to the list, at its first row when none is current.
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_pause->isActive()) {
                m_pause->stop();
                applySearch();
            }
            if (!m_list->currentIndex().isValid() && m_filter->rowCount() > 0)
                m_list->setCurrentIndex(m_filter->index(0, ArticleListModel::TitleColumn));
            m_list->setFocus();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
