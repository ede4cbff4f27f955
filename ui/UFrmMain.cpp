#include "UFrmMain.h"
#include "ui_UFrmMain.h"

#include "ArticleListModel.h"
#include "Branding.h"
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
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>

#include <optional>

namespace {

const QString kIcon = QStringLiteral(":/penwisp.png");
// The sum of the fixed widths of the tick, niche and word-count columns.
constexpr int kFixedColumnsWidth = 75 + 120 + 75;
// The longest interval whose milliseconds fit in 32 bits.
constexpr int kLongestIntervalMinutes = 71582;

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

// Tips are plain text: a body that looks like markup is shown as written. Lines keep their
// breaks and wrap only where they would be wider than maxWidth.
QString PlainTipHtml(const QString &text, int maxWidth) {
    QString body = NormalizeLineBreaks(text);
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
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

} // namespace

TFrmMain::TFrmMain(const QString &programPath, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TFrmMain>()), m_programPath(programPath),
      m_programFolder(QFileInfo(programPath).absolutePath() + QLatin1Char('/')),
      m_store(m_programFolder), m_settings(m_programFolder), m_model(new ArticleListModel(this)),
      PopupMenu1(new QMenu(this)), Timer1(new ReminderTimer(this)) {
    ui->setupUi(this);
    setWindowIcon(QIcon(kIcon));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    QTreeView *list = ui->TodoList;
    list->setModel(m_model);
    list->setItemDelegate(new GridDelegate(list));
    list->setMouseTracking(true);
    list->viewport()->setMouseTracking(true);
    QHeaderView *header = list->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setMinimumSectionSize(0);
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
    // Hot tracking: the row under the pointer becomes the selected row.
    connect(list, &QAbstractItemView::entered, this, [this](const QModelIndex &index) {
        ui->TodoList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
    });
    connect(ui->Link1, &LinkLabel::clicked, this, &TFrmMain::Link1Click);
    connect(ui->Link2, &LinkLabel::clicked, this, &TFrmMain::Link2Click);
    connect(Timer1, &ReminderTimer::timeout, this, &TFrmMain::Timer1Timer);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TFrmMain::CommitData);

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
    // A tick that cannot be written does not keep the others from being written.
    std::optional<PenwispError> firstFailure;
    for (const ListFields &row : m_model->rows()) {
        try {
            m_store.WriteCompleted(row.key, row.completed);
        } catch (const PenwispError &e) {
            if (!firstFailure)
                firstFailure = e;
        }
    }
    if (firstFailure)
        throw *firstFailure;
}

QString TFrmMain::SelectedKey() const {
    const QModelIndexList selected = ui->TodoList->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return {};
    return m_model->rows()[selected.first().row()].key;
}

void TFrmMain::FormResize() {
    ui->TodoList->setColumnWidth(ArticleListModel::TitleColumn,
                                 ui->TodoList->viewport()->width() - kFixedColumnsWidth);
    ui->TodoList->setColumnWidth(ArticleListModel::KeyColumn, 0);
}

// ---- Commands ----

void TFrmMain::RunEditor(const QString &key) {
    TFrmTask editor(m_store, m_settings);
    if (!key.isEmpty())
        editor.LoadArticle(key);
    PassLink3(editor);
    editor.exec();
    RefreshList();
}

void TFrmMain::NewTask1Click() {
    Guarded([this] {
        SaveCompletionStates();
        RunEditor(QString());
    });
}

void TFrmMain::asks2Click() {
    NewTask1Click();
}

void TFrmMain::EditTask1Click() {
    Guarded([this] {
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
    Guarded([this] {
        const QString key = SelectedKey();
        if (key.isEmpty())
            return;
        m_store.DeleteArticle(key);
        RefreshList();
    });
}

void TFrmMain::DeleteTask2Click() {
    DeleteTask1Click();
}

void TFrmMain::HideCompletedTasks1Click() {
    Guarded([this] { RefreshList(); });
}

void TFrmMain::Summary1Click() {
    Guarded([this] {
        TFrmSummary summary(m_store);
        summary.exec();
    });
}

void TFrmMain::Schedule1Click() {
    Guarded([this] {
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
    });
}

// ---- Events of the list and the links ----

bool TFrmMain::eventFilter(QObject *watched, QEvent *event) {
    QTreeView *list = ui->TodoList;
    if (watched == list && event->type() == QEvent::KeyPress) {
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
            tip = m_store.ReadBodyForTip(m_model->rows()[index.row()].key);
        } catch (const PenwispError &) {
        }
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    const QRect cell = list->visualRect(index);
    const QRect row(0, cell.top(), list->viewport()->width(), cell.height());
    // No wider than the list's client area, less the tip's own frame.
    const int maxWidth = list->viewport()->width() - 2 * QToolTip::font().pointSize();
    QToolTip::showText(globalPos, PlainTipHtml(tip, maxWidth), list->viewport(), row);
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
    const QString iniPath = m_programFolder + QStringLiteral("i.ini");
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
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                    QStringLiteral("Are you sure you want to quit?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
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
    if (m_closing || !manager.allowsInteraction())
        return;
    const bool quit = FormCloseQuery();
    manager.release();
    if (!quit) {
        manager.cancel();
        return;
    }
    FormClose();
}
