#include "UFrmMain.h"
#include "ui_UFrmMain.h"

#include "ArticleListModel.h"
#include "Branding.h"
#include "ErrorBox.h"
#include "ProfileFile.h"
#include "ReminderTimer.h"
#include "SettingsFile.h"
#include "Shell.h"
#include "TextCodec.h"
#include "UFrmSchedule.h"
#include "UFrmSummary.h"
#include "UFrmTask.h"
#include "WidgetSupport.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCollator>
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

#include <numeric>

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

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Colours are $00BBGGRR; a negative value names a system colour by its low byte.
QColor ColorFromValue(int value, const QPalette &palette) {
    if (value >= 0)
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    static const QPalette::ColorRole kSystemColors[] = {QPalette::Button,
                                                        QPalette::Window,
                                                        QPalette::Highlight,
                                                        QPalette::Mid,
                                                        QPalette::Window,
                                                        QPalette::Base,
                                                        QPalette::Dark,
                                                        QPalette::WindowText,
                                                        QPalette::Text,
                                                        QPalette::HighlightedText,
                                                        QPalette::Window,
                                                        QPalette::Window,
                                                        QPalette::Mid,
                                                        QPalette::Highlight,
                                                        QPalette::HighlightedText,
                                                        QPalette::Button,
                                                        QPalette::Dark,
                                                        QPalette::PlaceholderText,
                                                        QPalette::ButtonText,
                                                        QPalette::WindowText,
                                                        QPalette::Light,
                                                        QPalette::Shadow,
                                                        QPalette::Midlight,
                                                        QPalette::ToolTipText,
                                                        QPalette::ToolTipBase,
                                                        QPalette::Window,
                                                        QPalette::Link,
                                                        QPalette::Highlight,
                                                        QPalette::Mid,
                                                        QPalette::Highlight,
                                                        QPalette::Window};
    const int index = value & 0xFF;
    const int count = int(std::size(kSystemColors));
    return palette.color(index < count ? kSystemColors[index] : QPalette::WindowText);
}

void SetTextColor(QLabel *label, const QColor &color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void ApplyLink(QLabel *label, const LinkDescriptor &link) {
    label->setText(link.text);
    QFont font = label->font();
    if (!link.fontName.isEmpty())
        font.setFamily(LinkFontName(link.fontName));
    SetTextColor(label, ColorFromValue(link.color, label->palette()));
    if (link.size > 0)
        font.setPointSize(link.size);
    else if (link.size < 0)
        font.setPixelSize(-link.size);
    font.setBold(link.bold);
    font.setItalic(link.italic);
    font.setUnderline(link.underline);
    font.setStrikeOut(link.strikeOut);
    label->setFont(font);
    label->move(link.left, link.top);
    label->adjustSize();
}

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
    : QMainWindow(parent), ui(new Ui::TFrmMain), m_programPath(programPath),
      m_programFolder(QFileInfo(programPath).absolutePath() + QLatin1Char('/')),
      m_store(m_programFolder), m_model(new ArticleListModel(this)), PopupMenu1(new QMenu(this)),
      Timer1(new ReminderTimer(this)) {
    ui->setupUi(this);
    setWindowIcon(QIcon(kIcon));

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
    ui->Link1->installEventFilter(this);
    ui->Link2->installEventFilter(this);
    for (QLabel *link : {ui->Link1, ui->Link2}) {
        SetTextColor(link, Qt::blue);
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
    }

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
    connect(Timer1, &ReminderTimer::timeout, this, &TFrmMain::Timer1Timer);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TFrmMain::CommitData);

    resize(533, 479);
    CenterOnScreen(this);
    FormCreate();
}

TFrmMain::~TFrmMain() {
    delete ui;
}

void TFrmMain::FormCreate() {
    // A failing step skips the rest; the window opens all the same.
    Guarded([this] {
        TrayIcon = new QSystemTrayIcon(QIcon(kIcon), this);
        TrayIcon->setToolTip(QStringLiteral("Penwisp"));
        connect(TrayIcon, &QSystemTrayIcon::activated, this, &TFrmMain::TrayIconMessage);
        TrayIcon->show();
        Link3Carrier = std::make_unique<QLabel>();
        RefreshList();
        LoadSchedule();
        ApplyBranding();
        NicheSortFlag = false;
        WordCountSortFlag = false;
        TitleSortFlag = false;
    });
}

const QString &TFrmMain::linkUrl(int link) const {
    return link == 1 ? Link1Url : link == 2 ? Link2Url : Link3Url;
}

// ---- The list ----

void TFrmMain::RefreshList() {
    const bool hideCompleted = ui->HideCompletedTasks1->isChecked();
    const QStringList keys = m_store.ListArticleKeys();
    std::vector<ArticleRow> rows;
    rows.reserve(keys.size());
    for (const QString &key : keys) {
        ListFields fields = m_store.ReadListFields(key);
        if (hideCompleted && fields.completed)
            continue;
        rows.push_back({fields.completed, std::move(fields.title), std::move(fields.niche),
                        std::move(fields.wordCount), key});
    }
    m_model->setRows(std::move(rows));
}

void TFrmMain::SaveCompletionStates() {
    for (const ArticleRow &row : m_model->rows())
        m_store.WriteCompleted(row.key, row.completed);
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

void TFrmMain::NewTask1Click() {
    Guarded([this] {
        SaveCompletionStates();
        TFrmTask editor(m_programFolder);
        PassLink3(editor);
        editor.exec();
        RefreshList();
    });
}

void TFrmMain::asks2Click() {
    NewTask1Click();
}

void TFrmMain::EditTask1Click() {
    Guarded([this] {
        SaveCompletionStates();
        const QString key = SelectedKey();
        if (key.isEmpty())
            return;
        TFrmTask editor(m_programFolder);
        editor.LoadArticle(key);
        PassLink3(editor);
        editor.exec();
        RefreshList();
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
        TFrmSummary summary(m_programFolder);
        summary.exec();
    });
}

void TFrmMain::Schedule1Click() {
    Guarded([this] {
        {
            TFrmSchedule schedule(m_programFolder);
            schedule.exec();
        }
        LoadSchedule();
    });
}

// ---- Sorting ----

void TFrmMain::TodoListColumnClick(int column) {
    Guarded([this, column] {
        const std::vector<ArticleRow> &rows = m_model->rows();
        std::vector<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);

        if (column == ArticleListModel::TitleColumn || column == ArticleListModel::NicheColumn) {
            const bool byTitle = column == ArticleListModel::TitleColumn;
            bool &flag = byTitle ? TitleSortFlag : NicheSortFlag;
            const int multiplier = flag ? 1 : -1;
            QCollator collator;
            collator.setCaseSensitivity(Qt::CaseSensitive);
            std::vector<QCollatorSortKey> keys;
            keys.reserve(rows.size());
            for (const ArticleRow &row : rows)
                keys.push_back(collator.sortKey(byTitle ? row.title : row.niche));
            // CompareTitle / CompareNiche
            const auto compare = [&](int a, int b) {
                return multiplier * Sign(keys[a].compare(keys[b]));
            };
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return compare(a, b) < 0; });
            m_model->reorder(order);
            flag = !flag;
        } else if (column == ArticleListModel::WordCountColumn) {
            const int multiplier = WordCountSortFlag ? 1 : -1;
            std::vector<quint32> counts;
            counts.reserve(rows.size());
            for (const ArticleRow &row : rows) {
                const auto count = ParseProfileInteger(row.wordCount);
                if (!count)
                    throw PenwispError(InvalidIntegerMessage(row.wordCount));
                counts.push_back(quint32(*count));
            }
            // CompareWordCount: the opposite sense to the text columns.
            const auto compare = [&](int a, int b) {
                const int s = counts[a] > counts[b] ? -1 : counts[a] < counts[b] ? 1 : 0;
                return multiplier * s;
            };
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return compare(a, b) < 0; });
            m_model->reorder(order);
            WordCountSortFlag = !WordCountSortFlag;
        }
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
    } else if ((watched == ui->Link1 || watched == ui->Link2) &&
               event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == ui->Link1)
            Link1Click();
        else
            Link2Click();
        return true;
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
    ApplyLink(ui->Link1, options.links[0]);
    ApplyLink(ui->Link2, options.links[1]);
    ApplyLink(Link3Carrier.get(), options.links[2]);
    Link1Url = options.links[0].url;
    Link2Url = options.links[1].url;
    Link3Url = options.links[2].url;
}

void TFrmMain::PassLink3(TFrmTask &editor) const {
    if (QLabel *link = editor.Link3(); link && Link3Carrier) {
        link->setText(Link3Carrier->text());
        link->setFont(Link3Carrier->font());
        SetTextColor(link, Link3Carrier->palette().color(QPalette::WindowText));
        link->move(Link3Carrier->pos());
        link->adjustSize();
    }
    editor.Link3Url = Link3Url;
}

// ---- Tray, reminder and closing ----

void TFrmMain::LoadSchedule() {
    const SettingsFile settings(m_programFolder);
    const int minutes = settings.ReadInterval(5);
    // Intervals a 32-bit millisecond count cannot hold switch the reminder off.
    const bool fits = minutes >= 0 && minutes <= kLongestIntervalMinutes;
    Timer1->setInterval(fits ? qint64(minutes) * 60000 : 0);
    Timer1->setEnabled(settings.ReadReminderEnabled());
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
