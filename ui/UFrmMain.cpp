#include "UFrmMain.h"
#include "ui_UFrmMain.h"

#include "ArticleListModel.h"
#include "ArticleSearch.h"
#include "Branding.h"
#include "DataFolder.h"
#include "Drafts.h"
#include "ErrorBox.h"
#include "LinkLabel.h"
#include "ReminderTimer.h"
#include "Shell.h"
#include "TextCodec.h"
#include "UFrmSchedule.h"
#include "UFrmSummary.h"
#include "UFrmTask.h"
#include "WidgetSupport.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <cmath>
#include <optional>

namespace {

const QString kIcon = QStringLiteral(":/penwisp.png");
// The sum of the fixed widths of the tick, niche and word-count columns.
constexpr int kFixedColumnsWidth = 75 + 120 + 75;
// The longest interval whose milliseconds fit in 32 bits.
constexpr int kLongestIntervalMinutes = 71582;
// The quiet after the last key typed into the search before the list is filtered.
constexpr int kSearchDelayMs = 150;

// Sees the application's quit before the windows are asked to close.
class QuitWatcher : public QObject {
public:
    QuitWatcher(QObject *parent, std::function<void()> onQuit)
        : QObject(parent), m_onQuit(std::move(onQuit)) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == qApp && event->type() == QEvent::Quit)
            m_onQuit();
        return false;
    }

private:
    std::function<void()> m_onQuit;
};

// Tips are plain text: a body that looks like markup is shown as written. Lines keep their
// breaks and wrap only where they would be wider than maxWidth.
QString PlainTipHtml(const QString &body, int maxWidth) {
    const QFontMetrics metrics(QToolTip::font());
    int widest = 0;
    for (const QStringView line : QStringView(body).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    const int width = std::clamp(widest + metrics.averageCharWidth(), 1, std::max(1, maxWidth));
    return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td style=\"white-space:pre-wrap\">%2</td></tr></table>")
        .arg(width)
        .arg(body.toHtmlEscaped());
}

// The height of a tip's text as the tip's label lays it out.
int TipTextHeight(const QString &html, int width) {
    QTextDocument document;
    document.setDefaultFont(QToolTip::font());
    document.setHtml(html);
    // Without a width the document would not wrap the table's text.
    document.setTextWidth(width);
    return int(std::ceil(document.size().height()));
}

// The tip of a body no taller than maxHeight with its frame: a longer body is cut where it
// stops fitting and ends with an ellipsis.
QString FittedTipHtml(const QString &text, int maxWidth, int maxHeight) {
    QString body = NormalizeLineBreaks(text);
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    // The label's margins and the style's frame around the text.
    const int frame =
        4 * (1 + QApplication::style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth)) + 4;
    const int textHeight = std::max(1, maxHeight - frame);
    QString html = PlainTipHtml(body, maxWidth);
    if (TipTextHeight(html, maxWidth) <= textHeight)
        return html;
    // The most characters that fit with the ellipsis; a layout per step, a dozen for a tip.
    qsizetype fits = 0;
    qsizetype tooMany = body.size();
    while (tooMany - fits > 1) {
        const qsizetype middle = fits + (tooMany - fits) / 2;
        const QString candidate = PlainTipHtml(body.left(middle) + QChar(0x2026), maxWidth);
        if (TipTextHeight(candidate, maxWidth) <= textHeight)
            fits = middle;
        else
            tooMany = middle;
    }
    QString cut = body.left(fits);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return PlainTipHtml(cut + QChar(0x2026), maxWidth);
}

} // namespace

TFrmMain::TFrmMain(const QString &programPath, QWidget *parent)
    : TFrmMain(programPath, DataFolderFor(programPath), parent) {}

TFrmMain::TFrmMain(const QString &programPath, const QString &dataFolder, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TFrmMain>()), m_programPath(programPath),
      m_dataFolder(dataFolder), m_store(m_dataFolder), m_settings(m_dataFolder),
      m_drafts(m_dataFolder), m_model(new ArticleListModel(this)),
      m_filter(new ArticleFilterModel(m_model, this)), SearchTimer1(new QTimer(this)),
      PopupMenu1(new QMenu(this)), Timer1(new ReminderTimer(this)) {
    ui->setupUi(this);
    setWindowIcon(QIcon(kIcon));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    SearchTimer1->setObjectName(QStringLiteral("SearchTimer1"));
    SearchTimer1->setSingleShot(true);
    SearchTimer1->setInterval(kSearchDelayMs);
    ui->SearchClose1->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    ui->SearchEdit1->installEventFilter(this);

    QTreeView *list = ui->TodoList;
    list->setModel(m_filter);
    QHeaderView *header = list->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setMinimumSectionSize(0);
    header->setSortIndicatorShown(true);
    ShowSortIndicator();
    list->setColumnWidth(ArticleListModel::CompletedColumn, 75);
    list->setColumnWidth(ArticleListModel::NicheColumn, 120);
    list->setColumnWidth(ArticleListModel::WordCountColumn, 75);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);

    auto *viewGroup = new QActionGroup(this);
    viewGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    viewGroup->addAction(ui->HideCompletedTasks1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({ui->asks2, ui->EditTask2, ui->DeleteTask2});

    connect(ui->NewTask1, &QAction::triggered, this, &TFrmMain::NewTask1Click);
    connect(ui->asks2, &QAction::triggered, this, &TFrmMain::asks2Click);
    connect(ui->EditTask1, &QAction::triggered, this, &TFrmMain::EditTask1Click);
    connect(ui->EditTask2, &QAction::triggered, this, &TFrmMain::EditTask2Click);
    connect(ui->DeleteTask1, &QAction::triggered, this, &TFrmMain::DeleteTask1Click);
    connect(ui->DeleteTask2, &QAction::triggered, this, &TFrmMain::DeleteTask2Click);
    connect(ui->HideCompletedTasks1, &QAction::triggered, this,
            &TFrmMain::HideCompletedTasks1Click);
    connect(ui->Summary1, &QAction::triggered, this, &TFrmMain::Summary1Click);
    connect(ui->Schedule1, &QAction::triggered, this, &TFrmMain::Schedule1Click);
    connect(header, &QHeaderView::sectionClicked, this, &TFrmMain::TodoListColumnClick);
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PopupMenu1->popup(ui->TodoList->viewport()->mapToGlobal(pos));
    });
    connect(m_model, &ArticleListModel::tickChanged, this, &TFrmMain::TodoListTick);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TFrmMain::ShowSortIndicator);
    connect(ui->FindArticle1, &QAction::triggered, this, &TFrmMain::FindArticle1Click);
    connect(ui->Quit1, &QAction::triggered, this, &TFrmMain::Quit1Click);
    connect(ui->SearchClose1, &QToolButton::clicked, this, &TFrmMain::CloseSearch);
    connect(ui->SearchEdit1, &QLineEdit::textChanged, SearchTimer1, qOverload<>(&QTimer::start));
    connect(SearchTimer1, &QTimer::timeout, this, &TFrmMain::ApplySearch);
    // The count follows every change of the rows shown: a search, a rebuild, a delete.
    connect(m_filter, &QAbstractItemModel::modelReset, this, &TFrmMain::ShowSearchCount);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, &TFrmMain::ShowSearchCount);
    // The model's own: rows read after start-up change the total even when none of them shows.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TFrmMain::ShowSearchCount);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, &TFrmMain::ShowSearchCount);
    connect(ui->Undo1, &QAction::triggered, this, &TFrmMain::Undo1Click);
    connect(ui->UndoButton1, &QPushButton::clicked, this, &TFrmMain::Undo1Click);
    addAction(ui->Undo1);
    connect(ui->Link1, &LinkLabel::clicked, this, &TFrmMain::Link1Click);
    connect(ui->Link2, &LinkLabel::clicked, this, &TFrmMain::Link2Click);
    connect(Timer1, &ReminderTimer::timeout, this, &TFrmMain::Timer1Timer);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TFrmMain::CommitData);
    // The session manager ends a session it asked about with a quit: the answer was given
    // then, so the window closes without asking again, the open article kept as a draft.
    qApp->installEventFilter(new QuitWatcher(this, [this] {
        if (m_sessionEnding)
            EndSession();
    }));

    resize(533, 479);
    CenterOnScreen(this);
    FormCreate();
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::FormCreate() {
    // A failing step skips the rest; the window opens all the same.
    Guarded([this] {
        TrayIcon = new QSystemTrayIcon(QIcon(kIcon), this);
        TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
        TrayIcon->setToolTip(QStringLiteral("Penwisp"));
        connect(TrayIcon, &QSystemTrayIcon::activated, this, &TFrmMain::TrayIconMessage);
        TrayIcon->show();
        Link3Carrier = std::make_unique<LinkLabel>();
        // The first screens of a large store show at once, the rest follows.
        m_model->setRowsInParts(std::make_unique<ListReader>(m_store),
                                ui->HideCompletedTasks1->isChecked());
        LoadSchedule();
        ApplyBranding();
        NicheSortFlag = false;
        WordCountSortFlag = false;
        TitleSortFlag = false;
    });
}

// ---- The list ----

void TFrmMain::RefreshList() {
    const bool hideCompleted = ui->HideCompletedTasks1->isChecked();
    std::vector<ListFields> rows = m_store.ReadList();
    if (hideCompleted)
        std::erase_if(rows, [](const ListFields &row) { return row.completed; });
    m_model->setRows(std::move(rows));
}

void TFrmMain::SaveCompletionStates() {
    // Only ticks that differ from what was last read or written: a row nobody touched never
    // rewrites its file, nor undoes another program's change. A tick that cannot be written
    // does not keep the others from being written.
    std::optional<PenwispError> firstFailure;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->tickUnwritten(row))
            continue;
        try {
            const ListFields &fields = m_model->rows()[row];
            m_store.WriteCompleted(fields.key, fields.completed);
            m_model->tickWritten(row);
        } catch (const PenwispError &e) {
            if (!firstFailure)
                firstFailure = e;
        }
    }
    if (firstFailure)
        throw *firstFailure;
}

int TFrmMain::SelectedRow() const {
    const QModelIndexList selected = ui->TodoList->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return -1;
    return m_filter->mapToSource(selected.first()).row();
}

void TFrmMain::TodoListTick(int row) {
    // Written at once, so nothing that rebuilds the list, nor a crash, can lose it.
    const ListFields &fields = m_model->rows()[row];
    if (Guarded([&] { m_store.WriteCompleted(fields.key, fields.completed); }))
        m_model->tickWritten(row);
    else
        m_model->revertTick(row);
}

QString TFrmMain::SelectedKey() const {
    const int row = SelectedRow();
    return row < 0 ? QString() : m_model->rows()[row].key;
}

void TFrmMain::FormResize() {
    ui->TodoList->setColumnWidth(ArticleListModel::TitleColumn,
                                 ui->TodoList->viewport()->width() - kFixedColumnsWidth);
    ui->TodoList->setColumnWidth(ArticleListModel::KeyColumn, 0);
}

// ---- Commands ----

void TFrmMain::RunCommand(const std::function<void()> &body) {
    // A command ends the offer to take the last delete back.
    ShowMessage(QString());
    Guarded(body);
    // After a dialog or a menu the keyboard goes on in the list.
    ui->TodoList->setFocus();
}

void TFrmMain::RunEditor(const QString &key, const Draft *draft) {
    TFrmTask editor(m_store, m_settings);
    if (draft)
        editor.LoadDraft(*draft);
    else if (!key.isEmpty())
        editor.LoadArticle(key);
    editor.KeepDrafts(m_drafts);
    PassLink3(editor);
    m_editor = &editor;
    editor.exec();
    m_editor = nullptr;
    RefreshList();
}

void TFrmMain::NewTask1Click() {
    RunCommand([this] {
        SaveCompletionStates();
        RunEditor(QString());
    });
}

void TFrmMain::asks2Click() {
    NewTask1Click();
}

void TFrmMain::EditTask1Click() {
    RunCommand([this] {
        SaveCompletionStates();
        if (const QString key = SelectedKey(); !key.isEmpty())
            RunEditor(key);
    });
}

void TFrmMain::EditTask2Click() {
    EditTask1Click();
}

void TFrmMain::TodoListDblClick() {
    EditTask1Click();
}

void TFrmMain::DeleteTask1Click() {
    RunCommand([this] {
        const int row = SelectedRow();
        if (row < 0)
            return;
        const ListFields gone = m_model->rows()[row];
        const DeletedArticle deleted = m_store.DeleteArticle(gone.key);
        RefreshList();
        // No question before a delete, so the window says which article went.
        if (deleted.undoable()) {
            m_deleted = deleted;
            ShowMessage(QStringLiteral("Moved \u201C%1\u201D to the trash.").arg(gone.title));
        } else {
            ShowMessage(QStringLiteral("Deleted \u201C%1\u201D.").arg(gone.title));
        }
    });
}

void TFrmMain::Undo1Click() {
    if (!m_deleted)
        return;
    const DeletedArticle deleted = *m_deleted;
    RunCommand([&] {
        m_store.RestoreArticle(deleted);
        RefreshList();
        const auto &rows = m_model->rows();
        const auto back = std::find_if(rows.cbegin(), rows.cend(), [&](const ListFields &row) {
            return row.key == deleted.key;
        });
        // Left out by a search, it is back all the same but not shown.
        if (back != rows.cend())
            ui->TodoList->setCurrentIndex(m_filter->mapFromSource(
                m_model->index(int(back - rows.cbegin()), ArticleListModel::TitleColumn)));
    });
}

void TFrmMain::ShowMessage(const QString &text) {
    if (text.isEmpty())
        m_deleted.reset();
    ui->MessageText1->setText(text);
    ui->MessageBar1->setVisible(!text.isEmpty());
    ui->UndoButton1->setVisible(bool(m_deleted));
    ui->Undo1->setEnabled(bool(m_deleted));
}

void TFrmMain::FindArticle1Click() {
    ui->SearchBar1->show();
    ui->SearchEdit1->setFocus(Qt::ShortcutFocusReason);
    ui->SearchEdit1->selectAll();
}

void TFrmMain::CloseSearch() {
    ui->SearchBar1->hide();
    ui->SearchEdit1->clear();
    SearchTimer1->stop();
    ApplySearch();
    ui->TodoList->setFocus();
}

void TFrmMain::ApplySearch() {
    m_filter->setQuery(ui->SearchEdit1->text());
    ShowSearchCount();
    if (const QModelIndex current = ui->TodoList->currentIndex(); current.isValid())
        ui->TodoList->scrollTo(current);
}

void TFrmMain::ShowSearchCount() {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    ui->SearchCount1->setText(m_filter->isFiltering()
                                  ? QStringLiteral("%1 of %2")
                                        .arg(english.toString(m_filter->rowCount()),
                                             english.toString(m_model->rowCount()))
                                  : QString());
}

void TFrmMain::Quit1Click() {
    close();
}

void TFrmMain::DeleteTask2Click() {
    DeleteTask1Click();
}

void TFrmMain::HideCompletedTasks1Click() {
    RunCommand([this] { RefreshList(); });
}

void TFrmMain::Summary1Click() {
    RunCommand([this] {
        TFrmSummary summary(m_store, &m_summaryFolder);
        summary.exec();
    });
}

void TFrmMain::Schedule1Click() {
    RunCommand([this] {
        {
            TFrmSchedule schedule(m_settings);
            schedule.exec();
        }
        LoadSchedule();
    });
}

// ---- Sorting ----

void TFrmMain::TodoListColumnClick(int column) {
    Guarded([this, column] {
        bool *flag = column == ArticleListModel::TitleColumn       ? &TitleSortFlag
                     : column == ArticleListModel::NicheColumn     ? &NicheSortFlag
                     : column == ArticleListModel::WordCountColumn ? &WordCountSortFlag
                                                                   : nullptr;
        if (!flag)
            return;
        // A set flag sorts titles and niches A to Z but word counts largest first: the
        // word-count comparison has the opposite sense to the text ones.
        const bool ascending = column == ArticleListModel::WordCountColumn ? !*flag : *flag;
        m_model->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        *flag = !*flag;
        if (const QModelIndex current = ui->TodoList->currentIndex(); current.isValid())
            ui->TodoList->scrollTo(current);
    });
    // The header flips its arrow on any click; it shows the sort the rows are really in.
    ShowSortIndicator();
}

void TFrmMain::ShowSortIndicator() {
    ui->TodoList->header()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
}

// ---- Events of the list and the links ----

bool TFrmMain::eventFilter(QObject *watched, QEvent *event) {
    QTreeView *list = ui->TodoList;
    if (watched == ui->SearchEdit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            CloseSearch();
            return true;
        }
        // Down and Enter go on to the list, at its first row when none is current.
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (SearchTimer1->isActive()) {
                SearchTimer1->stop();
                ApplySearch();
            }
            if (!list->currentIndex().isValid() && m_filter->rowCount() > 0)
                list->setCurrentIndex(m_filter->index(0, ArticleListModel::TitleColumn));
            list->setFocus();
            return true;
        }
    } else if (watched == list && event->type() == QEvent::KeyPress) {
        // Delete, whatever modifiers are held; every other key keeps its usual meaning.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            DeleteTask1Click();
            return true;
        }
    } else if (watched == list->viewport()) {
        // The list follows the window's size; sizing to its client area keeps the columns
        // from spilling into a horizontal scroll bar.
        if (event->type() == QEvent::Resize)
            FormResize();
        if (event->type() == QEvent::MouseButtonDblClick) {
            TodoListDblClick();
            return true;
        }
        if (event->type() == QEvent::ToolTip) {
            const auto *help = static_cast<QHelpEvent *>(event);
            return ShowTip(help->pos(), help->globalPos());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TFrmMain::ShowTip(const QPoint &pos, const QPoint &globalPos) {
    QTreeView *list = ui->TodoList;
    const QModelIndex index = list->indexAt(pos);
    QString tip;
    if (index.isValid()) {
        // A tip is no place for an error box: an unreadable body shows no tip.
        try {
            tip = m_store.ReadBodyForTip(m_model->rows()[m_filter->mapToSource(index).row()].key);
        } catch (const PenwispError &) {
        }
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    const QRect cell = list->visualRect(index);
    const QRect row(0, cell.top(), list->viewport()->width(), cell.height());
    // No wider than the list's client area, less the tip's own frame, and no taller than a
    // third of the screen.
    const int maxWidth = list->viewport()->width() - 2 * QToolTip::font().pointSize();
    const QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = list->screen();
    QToolTip::showText(globalPos, FittedTipHtml(tip, maxWidth, screen->geometry().height() / 3),
                       list->viewport(), row);
    return true;
}

void TFrmMain::Link1Click() {
    OpenAddress(Link1Url);
}

void TFrmMain::Link2Click() {
    OpenAddress(Link2Url);
}

// ---- Branding ----

void TFrmMain::ApplyBranding() {
    const QString iniPath = m_dataFolder + QStringLiteral("i.ini");
    const QString fontName = font().family();
    const BrandingOptions options = ExtractBrandingBlock(m_programPath, iniPath)
                                        ? ReadBrandingOptions(iniPath, fontName)
                                        : DefaultBrandingOptions(fontName);
    setWindowTitle(options.title);
    ui->Link1->apply(options.links[0]);
    ui->Link2->apply(options.links[1]);
    Link3Carrier->apply(options.links[2]);
    Link1Url = options.links[0].url;
    Link2Url = options.links[1].url;
    Link3Url = options.links[2].url;
}

void TFrmMain::PassLink3(TFrmTask &editor) const {
    if (Link3Carrier)
        editor.Link3()->copyFrom(*Link3Carrier);
    editor.Link3Url = Link3Url;
}

// ---- Tray, reminder and closing ----

void TFrmMain::LoadSchedule() {
    const int minutes = m_settings.ReadInterval(5);
    // Intervals a 32-bit millisecond count cannot hold switch the reminder off.
    const bool fits = minutes >= 0 && minutes <= kLongestIntervalMinutes;
    Timer1->setInterval(fits ? qint64(minutes) * 60000 : 0);
    Timer1->setEnabled(m_settings.ReadReminderEnabled());
}

void TFrmMain::Timer1Timer() {
    RestoreWindow();
}

void TFrmMain::TrayIconMessage(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick)
        RestoreWindow();
}

void TFrmMain::RestoreWindow() {
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TFrmMain::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // Minimised, the window waits in the tray; without a tray it stays an ordinary
    // minimised window so it can always be brought back.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && TrayIcon &&
        QSystemTrayIcon::isSystemTrayAvailable()) {
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                hide();
        });
    }
}

bool TFrmMain::FormCloseQuery() {
    return AskYesNo(nullptr, QStringLiteral("Are you sure you want to quit?"), true);
}

void TFrmMain::FormClose() {
    m_closing = true;
    // A failed write-back is shown, and the closing completes all the same.
    Guarded([this] { SaveCompletionStates(); });
    if (TrayIcon)
        TrayIcon->hide();
}

void TFrmMain::closeEvent(QCloseEvent *event) {
    if (!m_closing && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (!m_closing)
        FormClose();
    event->accept();
    emit closed();
}

void TFrmMain::CommitData(QSessionManager &manager) {
    // Asking for interaction is what lets the question be shown; it is given back after.
    const bool mayAsk = manager.allowsInteraction();
    const bool stay = !PrepareSessionEnd(mayAsk);
    if (mayAsk)
        manager.release();
    if (stay)
        manager.cancel();
}

bool TFrmMain::PrepareSessionEnd(bool mayAsk) {
    if (m_closing)
        return true;
    // The open article is kept first, whatever the answer or the session's haste.
    const bool editing = !m_editor.isNull();
    if (editing)
        m_editor->KeepDraftNow();
    if (mayAsk) {
        const bool quit = AskYesNo(
            nullptr,
            editing ? QStringLiteral("An article with unsaved changes is open; they are kept as "
                                     "a draft for the next start.\n\nAre you sure you want to "
                                     "quit?")
                    : QStringLiteral("Are you sure you want to quit?"),
            true);
        if (!quit)
            return false;
        Guarded([this] { SaveCompletionStates(); });
    } else {
        WriteTicksQuietly();
    }
    m_sessionEnding = true;
    return true;
}

void TFrmMain::WriteTicksQuietly() {
    try {
        SaveCompletionStates();
    } catch (const PenwispError &) {
        // Nobody is left to tell: the session or the system is ending the program.
    }
}

void TFrmMain::EndSession() {
    if (m_closing)
        return;
    if (m_editor)
        m_editor->CloseKeepingDraft();
    WriteTicksQuietly();
    m_closing = true;
    if (TrayIcon)
        TrayIcon->hide();
    close();
}

void TFrmMain::Activate() {
    RestoreWindow();
}

void TFrmMain::OfferDrafts() {
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    for (const Draft &draft : m_drafts.List()) {
        QMessageBox box(
            QMessageBox::Question, QStringLiteral("Unsaved Draft"),
            QStringLiteral("An unsaved draft of \u201C%1\u201D from %2 was found. "
                           "Restore it?")
                .arg(draft.record.title, english.toString(draft.saved.toLocalTime(),
                                                          QStringLiteral("d MMM yyyy HH:mm"))),
            QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("DraftBox"));
        box.setTextFormat(Qt::PlainText);
        QPushButton *restore = box.addButton(QStringLiteral("Restore"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(restore);
        box.exec();
        if (box.clickedButton() == restore)
            RunCommand([&] { RunEditor(draft.record.key, &draft); });
        else
            m_drafts.Remove(draft.record.key);
    }
}

void TFrmMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    ui->TodoList->setFocus();
    // Asked once the window is there to be seen behind the question.
    QTimer::singleShot(0, this, &TFrmMain::OfferDrafts);
}
