// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmMain.h"
#include "ui_UFrmMain.h"

#include "ArticleDelivery.h"
#include "ArticleListModel.h"
#include "ArticleSearch.h"
#include "Branding.h"
#include "DataFolder.h"
#include "Drafts.h"
#include "ErrorBox.h"
#include "LinkLabel.h"
#include "ListTip.h"
#include "ReminderTimer.h"
#include "SessionEnd.h"
#include "Shell.h"
#include "UFrmSchedule.h"
#include "UFrmSummary.h"
#include "UFrmTask.h"
#include "WidgetSupport.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

const QString kIcon = QStringLiteral(":/penwisp.png");
// The tick, niche and word-count columns keep these widths, or what their headers need.
constexpr std::pair<int, int> kFixedColumns[] = {{ArticleListModel::CompletedColumn, 75},
                                                 {ArticleListModel::NicheColumn, 120},
                                                 {ArticleListModel::WordCountColumn, 75}};
// The longest interval whose milliseconds fit in 32 bits.
constexpr int kLongestIntervalMinutes = 71582;

} // namespace

TFrmMain::TFrmMain(const QString &programPath, QWidget *parent)
    : TFrmMain(programPath, DataFolderFor(programPath), parent) {}

TFrmMain::TFrmMain(const QString &programPath, const QString &dataFolder, QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::TFrmMain>()), m_programPath(programPath),
      m_dataFolder(dataFolder), m_library(m_dataFolder), m_settings(m_dataFolder),
      m_model(new ArticleListModel(this)), m_filter(new ArticleFilterModel(m_model, this)),
      PopupMenu1(new QMenu(this)), Timer1(new ReminderTimer(this)),
      m_delivery(std::make_unique<ArticleDelivery>(this, m_library.store())) {
    m_ui->setupUi(this);
    setWindowIcon(QIcon(kIcon));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    QTreeView *list = m_ui->TodoList;
    list->setModel(m_filter);
    QHeaderView *header = list->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setMinimumSectionSize(0);
    header->setSortIndicatorShown(true);
    ShowSortIndicator();
    FormResize();
    list->installEventFilter(this);
    header->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    m_ui->SearchBar1->setList(list, m_filter);
    m_filter->setIndex(&m_library.index());
    // The index tells of a catch-up from its own thread; the search asks it again here.
    m_library.index().setCaughtUp([this] {
        QMetaObject::invokeMethod(
            this, [this] { m_filter->refresh(); }, Qt::QueuedConnection);
    });

    auto *viewGroup = new QActionGroup(this);
    viewGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    viewGroup->addAction(m_ui->HideCompletedTasks1);
    // The menu bar's own commands: one action each, wherever it is chosen from.
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({m_ui->NewTask1, m_ui->EditTask1, m_ui->DeleteTask1});

    connect(m_ui->NewTask1, &QAction::triggered, this, &TFrmMain::NewTask1Click);
    connect(m_ui->EditTask1, &QAction::triggered, this, &TFrmMain::EditTask1Click);
    connect(m_ui->DeleteTask1, &QAction::triggered, this, &TFrmMain::DeleteTask1Click);
    connect(m_ui->HideCompletedTasks1, &QAction::triggered, this,
            &TFrmMain::HideCompletedTasks1Click);
    connect(m_ui->Summary1, &QAction::triggered, this, &TFrmMain::Summary1Click);
    connect(m_ui->ExportArticle1, &QAction::triggered, this, &TFrmMain::ExportArticle1Click);
    connect(m_ui->ExportShownArticles1, &QAction::triggered, this,
            &TFrmMain::ExportShownArticles1Click);
    connect(m_ui->Schedule1, &QAction::triggered, this, &TFrmMain::Schedule1Click);
    connect(header, &QHeaderView::sectionClicked, this, &TFrmMain::TodoListColumnClick);
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PopupMenu1->popup(m_ui->TodoList->viewport()->mapToGlobal(pos));
    });
    connect(m_model, &ArticleListModel::tickChanged, this, &TFrmMain::TodoListTick);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TFrmMain::ShowSortIndicator);
    connect(m_ui->FindArticle1, &QAction::triggered, m_ui->SearchBar1, &SearchBar::open);
    // What another program changed is found when a search begins.
    connect(m_ui->FindArticle1, &QAction::triggered, this,
            [this] { m_library.index().StartCatchUp(); });
    connect(m_ui->Quit1, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->Undo1, &QAction::triggered, this, &TFrmMain::Undo1Click);
    connect(m_ui->MessageBar1, &MessageBar::undoClicked, this, &TFrmMain::Undo1Click);
    addAction(m_ui->Undo1);
    connect(m_ui->Link1, &LinkLabel::clicked, this, [this] { OpenAddress(Link1Url); });
    connect(m_ui->Link2, &LinkLabel::clicked, this, [this] { OpenAddress(Link2Url); });
    connect(Timer1, &ReminderTimer::timeout, this, &TFrmMain::RestoreWindow);

    m_sessionEnd = new SessionEnd(SessionSteps(), this);

    m_readOnly = DataFolderIsReadOnly(m_dataFolder);
    ShowMessage(QString());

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
        m_filter->setCompletedHidden(m_ui->HideCompletedTasks1->isChecked());
        m_model->setRowsInParts(m_library.store(), m_ui->HideCompletedTasks1->isChecked());
        // The index catches up once the list is in, and the search uses it once it has: both
        // read the whole folder, and side by side they held up the window's first paint.
        if (m_model->readingRows())
            connect(
                m_model, &ArticleListModel::lastRowListed, this,
                [this] { m_library.index().StartCatchUp(); }, Qt::SingleShotConnection);
        else
            m_library.index().StartCatchUp();
        LoadSchedule();
        ApplyBranding();
        NicheSortFlag = false;
        WordCountSortFlag = false;
        TitleSortFlag = false;
    });
}

// ---- The list ----

void TFrmMain::RefreshList() {
    const bool hideCompleted = m_ui->HideCompletedTasks1->isChecked();
    m_filter->setCompletedHidden(hideCompleted);
    std::vector<ListFields> rows = m_library.store().ReadList();
    if (hideCompleted)
        std::erase_if(rows, [](const ListFields &row) { return row.completed; });
    // The rebuilt list keeps the article the writer was on, where it is still listed.
    const QString current = SelectedKey();
    m_model->setRows(std::move(rows));
    SelectKey(current);
}

void TFrmMain::SaveCompletionStates() {
    // Only ticks that differ from what was last read or written: a row nobody touched never
    // rewrites its file, nor undoes another program's change.
    std::vector<int> rows;
    std::vector<ArticleLibrary::Tick> ticks;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->tickUnwritten(row))
            continue;
        const ListFields &fields = m_model->rows()[size_t(row)];
        rows.push_back(row);
        ticks.push_back({fields.key, fields.completed});
    }
    const ArticleLibrary::TicksWritten result = m_library.WriteTicks(ticks);
    for (size_t i = 0; i < rows.size(); ++i)
        if (result.written[i])
            m_model->tickWritten(rows[i]);
    if (result.firstFailure)
        throw PenwispError(*result.firstFailure);
}

int TFrmMain::SelectedRow() const {
    const QModelIndexList selected = m_ui->TodoList->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return -1;
    return m_filter->mapToSource(selected.first()).row();
}

std::vector<ListFields> TFrmMain::ShownArticles() const {
    m_model->readRest();
    std::vector<ListFields> shown;
    shown.reserve(size_t(m_filter->rowCount()));
    for (int row = 0; row < m_filter->rowCount(); ++row)
        shown.push_back(
            m_model->rows()[size_t(m_filter->mapToSource(m_filter->index(row, 0)).row())]);
    return shown;
}

QString TFrmMain::SelectedKey() const {
    const int row = SelectedRow();
    return row < 0 ? QString() : m_model->rows()[size_t(row)].key;
}

void TFrmMain::SelectKey(const QString &key) {
    const int row = key.isEmpty() ? -1 : m_model->rowOfKey(key);
    // Left out by a search, it is there all the same but not shown.
    const QModelIndex index =
        row < 0 ? QModelIndex()
                : m_filter->mapFromSource(m_model->index(row, ArticleListModel::TitleColumn));
    if (!index.isValid())
        return;
    m_ui->TodoList->setCurrentIndex(index);
    m_ui->TodoList->scrollTo(index);
}

void TFrmMain::TodoListTick(int row) {
    // Written at once, so nothing that rebuilds the list, nor a crash, can lose it.
    const ListFields fields = m_model->rows()[size_t(row)];
    if (m_readOnly) {
        ShowError(ReadOnlyFolderMessage());
        m_model->revertTick(row);
        return;
    }
    if (const std::optional<QString> error = m_library.TickArticle(fields.key, fields.completed)) {
        ShowError(*error);
        m_model->revertTick(row);
        return;
    }
    m_model->tickWritten(row);
    if (!fields.completed || !m_ui->HideCompletedTasks1->isChecked()) {
        // Undo now takes this tick back, not what the bar said before.
        ShowMessage(QString());
        return;
    }
    // A completed article has no place in a list that hides them; it goes once the click
    // or key that ticked it is over, and the bar says where it went.
    QTimer::singleShot(0, this, [this, key = fields.key] {
        const int now = m_model->rowOfKey(key);
        if (now >= 0 && m_model->rows()[size_t(now)].completed &&
            m_ui->HideCompletedTasks1->isChecked())
            m_model->removeArticleRow(now);
    });
    ShowMessage(ArticleLibrary::TickedMessage(fields.title));
}

void TFrmMain::FormResize() {
    QTreeView *list = m_ui->TodoList;
    // A header's text and its sort arrow fit whatever the theme's font: a column grows past
    // its width where they need it, and the title takes what is left.
    int fixedWidth = 0;
    for (const auto &[column, width] : kFixedColumns) {
        const int fitted = std::max(width, list->header()->sectionSizeHint(column));
        list->setColumnWidth(column, fitted);
        fixedWidth += fitted;
    }
    list->setColumnWidth(ArticleListModel::TitleColumn, list->viewport()->width() - fixedWidth);
    list->setColumnWidth(ArticleListModel::KeyColumn, 0);
}

// ---- Commands ----

void TFrmMain::RunCommand(const std::function<void()> &body) {
    // A command ends the offer to take the last tick or delete back.
    m_library.ForgetUndo();
    ShowMessage(QString());
    Guarded(body);
    // After a dialog or a menu the keyboard goes on in the list.
    m_ui->TodoList->setFocus();
}

void TFrmMain::RunEditor(const QString &key, const Draft *draft) {
    TFrmTask editor(m_library.store(), m_settings);
    if (m_readOnly)
        editor.RefuseSaving(ReadOnlyFolderMessage());
    if (draft)
        editor.LoadDraft(*draft);
    else if (!key.isEmpty())
        editor.LoadArticle(key);
    editor.KeepDrafts(m_library.drafts());
    editor.KeepIndex(m_library.index());
    PassLink3(editor);
    m_editor = &editor;
    const bool saved = editor.exec() == QDialog::Accepted;
    m_editor = nullptr;
    RefreshList();
    // The saved article is where the writer goes on, wherever the rebuild put it.
    if (saved)
        SelectKey(editor.ArticleFileName());
}

void TFrmMain::RefuseWhenReadOnly() const {
    if (m_readOnly)
        throw PenwispError(ReadOnlyFolderMessage());
}

void TFrmMain::NewTask1Click() {
    RunCommand([this] {
        RefuseWhenReadOnly();
        SaveCompletionStates();
        RunEditor(QString());
    });
}

void TFrmMain::EditTask1Click() {
    RunCommand([this] {
        SaveCompletionStates();
        if (const QString key = SelectedKey(); !key.isEmpty())
            RunEditor(key);
    });
}

void TFrmMain::DeleteTask1Click() {
    RunCommand([this] {
        RefuseWhenReadOnly();
        const int row = SelectedRow();
        if (row < 0)
            return;
        const ListFields gone = m_model->rows()[size_t(row)];
        ArticleLibrary::Deleted deleted = m_library.Delete(gone.key, gone.title);
        if (deleted.permanentQuestion) {
            if (!AskYesNo(this, *deleted.permanentQuestion, false))
                return;
            deleted = m_library.DeletePermanently(gone.key, gone.title);
        }
        // The list shows what is left, even of a delete that failed part way.
        RefreshList();
        if (deleted.error)
            throw PenwispError(*deleted.error);
        // No question before a delete to the trash, so the window says which article went.
        ShowMessage(deleted.message);
    });
}

void TFrmMain::Undo1Click() {
    if (!m_library.CanUndo())
        return;
    // Taken before the command's start ends the offer.
    ArticleLibrary::Restored restored = m_library.Undo();
    RunCommand([&] {
        if (restored.error)
            throw PenwispError(*restored.error);
        // A tick taken back on a row still listed changes just that row; an article that
        // left the list comes back with a rebuild.
        const int row = m_model->rowOfKey(restored.key);
        if (restored.completed && row >= 0)
            m_model->setWrittenTick(row, *restored.completed);
        else
            RefreshList();
        SelectKey(restored.key);
    });
}

void TFrmMain::ShowMessage(const QString &text) {
    // A folder that cannot be written says so whenever there is nothing else to say.
    if (text.isEmpty() && m_readOnly) {
        m_ui->MessageBar1->showMessage(ReadOnlyFolderMessage(), false);
        m_ui->Undo1->setEnabled(false);
        return;
    }
    m_ui->MessageBar1->showMessage(text, m_library.CanUndo());
    m_ui->Undo1->setEnabled(m_library.CanUndo());
}

void TFrmMain::HideCompletedTasks1Click() {
    RunCommand([this] { RefreshList(); });
}

void TFrmMain::Summary1Click() {
    RunCommand([this] {
        TFrmSummary summary(m_library.store(), &m_summaryFolder);
        summary.exec();
    });
}

void TFrmMain::ExportArticle1Click() {
    RunCommand([this] {
        if (const int row = SelectedRow(); row >= 0)
            ShowMessage(m_delivery->exportOne(m_model->rows()[size_t(row)]));
    });
}

void TFrmMain::ExportShownArticles1Click() {
    RunCommand([this] { ShowMessage(m_delivery->exportMany(ShownArticles())); });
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
        if (const QModelIndex current = m_ui->TodoList->currentIndex(); current.isValid())
            m_ui->TodoList->scrollTo(current);
    });
    // The header flips its arrow on any click; it shows the sort the rows are really in.
    ShowSortIndicator();
}

void TFrmMain::ShowSortIndicator() {
    m_ui->TodoList->header()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
}

// ---- Events of the list ----

bool TFrmMain::eventFilter(QObject *watched, QEvent *event) {
    QTreeView *list = m_ui->TodoList;
    if (watched == list && event->type() == QEvent::KeyPress) {
        // Delete, whatever modifiers are held; every other key keeps its usual meaning.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            m_ui->DeleteTask1->trigger();
            return true;
        }
    } else if (watched == list->header()) {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            QTimer::singleShot(0, this, &TFrmMain::FormResize);
    } else if (watched == list->viewport()) {
        // The list follows the window's size; sizing to its client area keeps the columns
        // from spilling into a horizontal scroll bar.
        if (event->type() == QEvent::Resize)
            FormResize();
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_ui->EditTask1->trigger();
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
    const QModelIndex index = m_ui->TodoList->indexAt(pos);
    QString tip;
    MatchExcerpt excerpt;
    if (index.isValid()) {
        const int row = m_filter->mapToSource(index).row();
        const QString &key = m_model->rows()[size_t(row)].key;
        // A tip is no place for an error box: an unreadable body shows no tip.
        try {
            // A row found by its text shows where: the lines around the match.
            if (m_filter->isFiltering() && !m_filter->foundInTitles(row))
                excerpt = m_library.MatchForTip(key, m_filter->terms());
            tip = excerpt.markStart >= 0 ? excerpt.text : m_library.store().ReadBodyForTip(key);
        } catch (const PenwispError &) {
        }
    }
    ShowRowTip(m_ui->TodoList, index, tip, globalPos, excerpt.markStart, excerpt.markLength);
    return true;
}

// ---- Branding ----

void TFrmMain::ApplyBranding() {
    const QString iniPath = m_dataFolder + QStringLiteral("i.ini");
    const QString fontName = font().family();
    const BrandingOptions options = ExtractBrandingBlock(m_programPath, iniPath)
                                        ? ReadBrandingOptions(iniPath, fontName)
                                        : DefaultBrandingOptions(fontName);
    setWindowTitle(options.title);
    // Without a title a screen reader would name the window nothing; the caption stays empty.
    setAccessibleName(options.title.isEmpty() ? ApplicationTitleFromPath(m_programPath)
                                              : QString());
    m_ui->Link1->apply(options.links[0]);
    m_ui->Link2->apply(options.links[1]);
    Link3Carrier->apply(options.links[2]);
    Link1Url = options.links[0].url;
    Link2Url = options.links[1].url;
    Link3Url = options.links[2].url;
}

void TFrmMain::PassLink3(TFrmTask &editor) const {
    if (Link3Carrier)
        editor.Link3()->copyFrom(*Link3Carrier);
    editor.SetLink3Url(Link3Url);
}

// ---- Tray, reminder and closing ----

void TFrmMain::LoadSchedule() {
    const int minutes = m_settings.ReadInterval(5);
    // Intervals a 32-bit millisecond count cannot hold switch the reminder off.
    const bool fits = minutes >= 0 && minutes <= kLongestIntervalMinutes;
    Timer1->setInterval(fits ? qint64(minutes) * 60000 : 0);
    Timer1->setEnabled(m_settings.ReadReminderEnabled());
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
    return AskQuit(false);
}

bool TFrmMain::AskQuit(bool editing) {
    // Changes no place would keep as a draft are lost by a quit: No is then the default.
    if (editing && m_editor && !m_editor->DraftKept())
        return AskYesNo(nullptr,
                        tr("An article with unsaved changes is open, and they cannot be kept "
                           "as a draft.\n\nQuit and lose them?"),
                        false);
    return AskYesNo(nullptr,
                    editing ? tr("An article with unsaved changes is open; they are kept as a "
                                 "draft for the next start.\n\nAre you sure you want to quit?")
                            : tr("Are you sure you want to quit?"),
                    true);
}

void TFrmMain::FormClose() {
    m_closing = true;
    // A failed write-back is shown, and the closing completes all the same.
    Guarded([this] { SaveCompletionStates(); });
    if (TrayIcon)
        TrayIcon->hide();
}

void TFrmMain::CloseForGood() {
    m_closing = true;
    // A draft's question goes unanswered, which keeps the draft.
    if (m_draftQuestion)
        m_draftQuestion->reject();
    if (TrayIcon)
        TrayIcon->hide();
    close();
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

SessionEnd::Steps TFrmMain::SessionSteps() {
    SessionEnd::Steps steps;
    steps.closing = [this] { return m_closing; };
    steps.keepOpenArticle = [this] {
        if (m_editor)
            m_editor->KeepDraftNow();
        return !m_editor.isNull();
    };
    steps.closeOpenArticle = [this] {
        if (m_editor)
            m_editor->CloseKeepingDraft();
    };
    steps.askQuit = [this](bool editing) { return AskQuit(editing); };
    steps.writeTicks = [this] { Guarded([this] { SaveCompletionStates(); }); };
    steps.writeTicksQuietly = [this] {
        try {
            SaveCompletionStates();
        } catch (const PenwispError &) {
            // Nobody is left to tell: the session or the system is ending the program.
        }
    };
    steps.closeWindow = [this] { CloseForGood(); };
    return steps;
}

bool TFrmMain::PrepareSessionEnd(bool mayAsk) {
    return m_sessionEnd->prepare(mayAsk);
}

void TFrmMain::EndSession() {
    m_sessionEnd->end();
}

void TFrmMain::Activate() {
    RestoreWindow();
}

void TFrmMain::OfferDrafts() {
    for (const Draft &draft : m_library.DraftsToOffer()) {
        // A quit, a log-off or a signal ends the offers; every draft not answered stays.
        if (m_closing)
            return;
        //: How the question offering a draft gives the time it was kept (QDateTime format).
        const QString format = tr("d MMM yyyy HH:mm");
        const QString saved = QLocale().toString(draft.saved.toLocalTime(), format);
        QMessageBox box(QMessageBox::Question, tr("Unsaved Draft"),
                        tr("An unsaved draft of \u201C%1\u201D from %2 was found. Restore it?")
                            .arg(ArticleLibrary::QuotedTitle(draft.record.title), saved),
                        QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("DraftBox"));
        box.setTextFormat(Qt::PlainText);
        QPushButton *restore = box.addButton(tr("Restore"), QMessageBox::AcceptRole);
        QPushButton *discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(restore);
        m_draftQuestion = &box;
        box.exec();
        m_draftQuestion = nullptr;
        // Closed without an answer, the draft is offered again at the next start.
        if (box.clickedButton() == restore)
            RunCommand([&] { RunEditor(draft.record.key, &draft); });
        else if (box.clickedButton() == discard)
            m_library.DiscardDraft(draft);
    }
}

void TFrmMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    m_ui->TodoList->setFocus();
    // Asked once the window is there to be seen behind the question.
    QTimer::singleShot(0, this, &TFrmMain::OfferDrafts);
}
