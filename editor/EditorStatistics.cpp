// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorStatistics.h"

#include "ArticleIndex.h"
#include "DocumentFacts.h"
#include "KeywordReport.h"
#include "MemoEdit.h"
#include "MemoText.h"
#include "Readability.h"
#include "StatisticsFigures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace {

// More highlights than this cost the memo's painting more than they tell.
constexpr qsizetype kHighlightsShown = 2000;

const QKeySequence kTableKey(Qt::CTRL | Qt::Key_K);
const QKeySequence kNextMarkKey(Qt::Key_F8);
const QKeySequence kPreviousMarkKey(Qt::SHIFT | Qt::Key_F8);

// Between the editor's frame and the table's when they stand side by side.
constexpr int kGap = 8;

bool IsDark(const QWidget *w) {
    return w->palette().color(QPalette::Window).lightness() < 128;
}

// Readable on the light and the dark palette alike.
QColor BandColour(DensityBand band, bool dark) {
    switch (band) {
    case DensityBand::Good:
        return dark ? QColor(0x81, 0xc7, 0x84) : QColor(0x2e, 0x7d, 0x32);
    case DensityBand::Low:
    case DensityBand::High:
        return dark ? QColor(0xff, 0xb7, 0x4d) : QColor(0xa8, 0x5d, 0x00);
    case DensityBand::Stuffing:
        return dark ? QColor(0xef, 0x73, 0x73) : QColor(0xc6, 0x28, 0x28);
    case DensityBand::Unjudged:
        break;
    }
    return QColor();
}

QColor LightColour(Light light, bool dark) {
    switch (light) {
    case Light::Green:
        return BandColour(DensityBand::Good, dark);
    case Light::Orange:
        return BandColour(DensityBand::High, dark);
    case Light::Red:
        return BandColour(DensityBand::Stuffing, dark);
    case Light::Grey:
        break;
    }
    return QColor();
}

// A round spot of the light's colour beside its word; grey when it has none.
QIcon LightIcon(Light light, bool dark) {
    QColor colour = LightColour(light, dark);
    if (!colour.isValid())
        colour = QColor(0x9e, 0x9e, 0x9e);
    QPixmap spot(12, 12);
    spot.fill(Qt::transparent);
    QPainter painter(&spot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 10, 10));
    return QIcon(spot);
}

// Checks whose marks one edit can move in other blocks: runs of sentences and sections.
bool MarksWholeText(CheckId id) {
    return id == CheckId::SubheadingDistribution || id == CheckId::ConsecutiveSentences ||
           id == CheckId::SimilarArticles;
}

// The row of a check the library answers, or -1.
int LibraryRow(int check) {
    return check == int(CheckId::SimilarArticles)       ? 0
           : check == int(CheckId::KeyphraseUsedBefore) ? 1
                                                        : -1;
}

// Ranges in text order without overlaps, as the memo paints them.
QList<SpellRange> Merged(QList<SpellRange> ranges) {
    std::sort(ranges.begin(), ranges.end(),
              [](const SpellRange &a, const SpellRange &b) { return a.start < b.start; });
    QList<SpellRange> merged;
    for (const SpellRange &r : ranges) {
        if (r.length <= 0)
            continue;
        if (!merged.isEmpty() && r.start <= merged.back().start + merged.back().length)
            merged.back().length =
                std::max(merged.back().length, r.start + r.length - merged.back().start);
        else
            merged.append(r);
    }
    return merged;
}

// The name says what the panel is; the description carries its figure, as a screen reader
// would otherwise hear the name alone. Setting it also tells the screen reader it changed.
// Left alone when it shows this already: a look after a pause changes little, and a label set
// again is laid out and painted again.
void SetFigure(QLabel *panel, const QString &figure) {
    if (panel->text() == figure)
        return;
    panel->setText(figure);
    panel->setAccessibleDescription(figure);
}

void SetColour(QLabel *label, const QColor &colour) {
    const QString sheet =
        colour.isValid() ? QStringLiteral("color: %1").arg(colour.name()) : QString();
    // A style sheet set again polishes the label again, even when it is the same.
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
}

// The writer's number format; figures this short read better without group separators.
QLocale Numbers() {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString Percent(double value) {
    //: A share of the body's words, such as "2.5 %"
    return EditorStatistics::tr("%1 %").arg(Numbers().toString(value, 'f', 1));
}

// Whether two shares read alike with one decimal, found without writing them out: the same
// number of tenths, neither near half a tenth, where the writing's own rounding decides.
bool SameTenths(double a, double b) {
    if (a == b)
        return true;
    const auto nearHalf = [](double tenths) {
        return std::abs(tenths - std::floor(tenths) - 0.5) < 1e-6;
    };
    const double x = a * 10, y = b * 10;
    return !nearHalf(x) && !nearHalf(y) && std::round(x) == std::round(y);
}

QString Score(double value) {
    return Numbers().toString(std::round(value * 10) / 10, 'f', 1);
}

QString Whole(std::uint64_t value) {
    return Numbers().toString(qulonglong(value));
}

QString Rounded(double value) {
    return Numbers().toString(qlonglong(std::lround(value)));
}

QString ReadingTime(std::uint64_t words) {
    const std::uint64_t seconds = ReadingSeconds(words);
    if (seconds < 60)
        //: Reading time in seconds
        return EditorStatistics::tr("%1 s").arg(Whole(seconds));
    //: Reading time in minutes and seconds
    return EditorStatistics::tr("%1 min %2 s").arg(Whole(seconds / 60), Whole(seconds % 60));
}

QString YesNo(bool yes) {
    return yes ? EditorStatistics::tr("yes") : EditorStatistics::tr("no");
}

// The band a list of phrases is shown in: the worst of them.
DensityBand WorstBand(const QList<PhraseReport> &reports) {
    const auto rank = [](DensityBand band) {
        return band == DensityBand::Good ? 0 : band == DensityBand::Stuffing ? 2 : 1;
    };
    DensityBand worst = DensityBand::Good;
    for (const PhraseReport &r : reports) {
        if (r.band == DensityBand::Unjudged)
            return DensityBand::Unjudged;
        if (rank(r.band) > rank(worst))
            worst = r.band;
    }
    return worst;
}

// Whether the keyword table's row of one report reads as the other's.
bool ShowAlike(const PhraseReport &a, const PhraseReport &b) {
    return a.phrase == b.phrase && a.occurrences == b.occurrences &&
           SameTenths(a.density, b.density) && a.band == b.band && a.inTitle == b.inTitle &&
           a.inFirstParagraph == b.inFirstParagraph;
}

QTableWidgetItem *Cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// A checklist row, read by a screen reader whole: the check, its light, its figure and its
// advice. Made from the row's cells when asked, so a changed figure sets one cell alone.
class CheckRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    QVariant data(int column, int role) const override {
        if (column != 0 || role != Qt::AccessibleTextRole || text(0).isEmpty())
            return QTreeWidgetItem::data(column, role);
        const QStringList details = text(2).split(u'\n');
        if (details.size() < 2)
            //: How a screen reader reads a checklist row: the check, its light and figure
            return EditorStatistics::tr("%1: %2. %3").arg(text(1), text(0), details.value(0));
        //: How a screen reader reads a checklist row: the check, its light, its figure and
        //: its advice
        return EditorStatistics::tr("%1: %2. %3. %4").arg(text(1), text(0), details[0], details[1]);
    }
};

// Sizes of cells measured once per text: a figure that changes with every key would
// otherwise be laid out again at each look, by the view asking its row's height (and the
// header its column's width) before anything is painted. Where the font's ten digits are
// equally wide, texts that differ only in their digits take the same room, so they share one
// measure; the figures a key changes are mostly numbers.
// With `wrapLast`, the last column's text wraps at the column's width: Qt's views measure a
// wrapped text as one line unless told its width.
// A cell's text is painted from lines laid out once per paragraph of it, where the style
// would shape the whole text three or four times at each paint (measuring it, eliding it,
// drawing it): a changed figure lays out its own line alone, the advice under it kept. The
// lines go where the style puts them, in its pen; the style paints the rest of the cell.
class RememberedText : public QStyledItemDelegate {
public:
    RememberedText(QAbstractItemView *view, QHeaderView *columns, bool wrapLast)
        : QStyledItemDelegate(view), m_view(view), m_columns(columns), m_wrapLast(wrapLast) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        if (!m_font || option.font != *m_font || m_sizes.size() > 1024) {
            m_sizes.clear();
            m_asked.clear();
            m_font = option.font;
            const QFontMetrics metrics(option.font);
            m_sameDigits = true;
            for (char16_t d = u'1'; d <= u'9'; ++d)
                m_sameDigits = m_sameDigits && metrics.horizontalAdvance(QChar(d)) ==
                                                   metrics.horizontalAdvance(u'0');
        }
        const int width = m_columns->sectionSize(index.column());
        const QString text = index.data(Qt::DisplayRole).toString();
        const bool icon = index.data(Qt::DecorationRole).isValid();
        // The cell asked again about the text it had: the view asks each of a row's cells
        // whenever one of them changes.
        Asked &asked = m_asked[{index.internalId(), index.row(), index.column()}];
        if (asked.width == width && asked.cellWidth == option.rect.width() && asked.icon == icon &&
            asked.text == text)
            return asked.size;
        asked = {text, width, option.rect.width(), icon, measure(option, index, text, width, icon)};
        return asked.size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        if (!paintsText(opt)) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            return;
        }
        // The style's text rectangle: the whole cell, less its margins, for a cell without an
        // icon or a check box whose selection covers it all.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        QTextOption textOption;
        textOption.setWrapMode(opt.features & QStyleOptionViewItem::WrapText
                                   ? QTextOption::WordWrap
                                   : QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        const QStringList paragraphs = opt.text.split(QChar::LineSeparator);
        forgetLayouts(opt.font);
        QList<const QTextLayout *> layouts;
        layouts.reserve(paragraphs.size());
        qreal height = 0;
        for (const QString &paragraph : paragraphs) {
            if (paragraph.isEmpty()) { // an empty line between two
                style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
                return;
            }
            const QTextLayout *layout = laidOut(paragraph, opt.font, textOption, textRect.width());
            layouts.append(layout);
            for (int i = 0; i < layout->lineCount(); ++i)
                height += layout->lineAt(i).height();
        }
        const QRect layoutRect =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                QSizeF(textRect.width(), height).toSize(), textRect);
        if (!fits(layouts, textRect, layoutRect.top())) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            return;
        }
        QStyleOptionViewItem bare = opt;
        bare.text.clear();
        bare.features &= ~QStyleOptionViewItem::HasDisplay;
        style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);

        QPalette::ColorGroup group =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->save();
        painter->setClipRect(opt.rect);
        painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        QPointF at(textRect.x(), layoutRect.top());
        for (const QTextLayout *layout : layouts) {
            layout->draw(painter, at);
            for (int i = 0; i < layout->lineCount(); ++i)
                at.ry() += layout->lineAt(i).height();
        }
        painter->restore();
    }

private:
    // The cell's size for this text, measured once for every text of its shape.
    QSize measure(const QStyleOptionViewItem &option, const QModelIndex &index, const QString &text,
                  int width, bool icon) const {
        QString key = text;
        if (m_sameDigits) {
            for (QChar &c : key) {
                if (c >= u'1' && c <= u'9')
                    c = u'0';
            }
        }
        // The column, its width, the cell's and whether it has an icon: all the measure
        // depends on besides the text and the font.
        const QChar room[] = {QChar(char16_t(index.column())), QChar(char16_t(width)),
                              QChar(char16_t(option.rect.width())), QChar(char16_t(icon))};
        key.append(room, 4);
        if (const auto found = m_sizes.constFind(key); found != m_sizes.cend())
            return *found;
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_wrapLast && index.column() == m_columns->count() - 1 && width > 0 &&
            !text.isEmpty()) {
            // The text's margins within the cell, as the style paints it.
            const int margin =
                m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, m_view) * 2 + 2;
            const QRect room(0, 0, std::max(1, width - 2 * margin), 1 << 20);
            const int height = QFontMetrics(option.font)
                                   .boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, text)
                                   .height() +
                               2 * margin;
            size.setHeight(std::max(size.height(), height));
        }
        m_sizes.insert(key, size);
        return size;
    }

    // Layouts of another font, or too many, forgotten before a cell takes any.
    void forgetLayouts(const QFont &font) const {
        if (!m_layoutFont || font != *m_layoutFont || m_layouts.size() > 256) {
            m_layouts.clear();
            m_layoutFont = font;
        }
    }

    // Whether the text goes where the style would put it: a cell of text alone, whose
    // selection the style paints over the whole cell, and plain paragraphs.
    static bool paintsText(const QStyleOptionViewItem &opt) {
        constexpr auto others =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
        return !opt.text.isEmpty() && (opt.features & QStyleOptionViewItem::HasDisplay) &&
               !(opt.features & others) && opt.showDecorationSelected &&
               !(opt.state & QStyle::State_Editing) && !opt.text.contains(u'\n') &&
               !opt.text.contains(QChar::ParagraphSeparator);
    }

    // Whether every line shows whole, so the style would draw the text as it is rather than
    // elide it: no line wider than the room, and room below each line for the next.
    static bool fits(const QList<const QTextLayout *> &layouts, const QRect &textRect, int top) {
        QList<QTextLine> lines;
        for (const QTextLayout *layout : layouts) {
            for (int i = 0; i < layout->lineCount(); ++i)
                lines.append(layout->lineAt(i));
        }
        qreal height = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            height += lines[i].height();
            if (lines[i].naturalTextWidth() > textRect.width())
                return false;
            if (i + 1 < lines.size()) {
                // The style takes the next line to be as tall as this one, and elides the
                // last line it shows when less than half the next one would.
                if (height + lines[i].height() > textRect.height())
                    return false;
                if (int(height + lines[i + 1].height() / 2) + top >
                    textRect.height() + textRect.top())
                    return false;
            }
        }
        return true;
    }

    // The paragraph laid out at this width, as the style lays out a cell's text; kept until
    // the next cell's paint forgets what it kept (forgetLayouts).
    const QTextLayout *laidOut(const QString &paragraph, const QFont &font,
                               const QTextOption &textOption, int width) const {
        const QChar room[] = {QChar(char16_t(width)), QChar(char16_t(textOption.wrapMode())),
                              QChar(char16_t(textOption.textDirection())),
                              QChar(char16_t(textOption.alignment().toInt()))};
        QString key = paragraph;
        key.append(room, 4);
        std::unique_ptr<QTextLayout> &kept = m_layouts[key];
        if (!kept) {
            kept = std::make_unique<QTextLayout>(paragraph, font);
            kept->setTextOption(textOption);
            // Drawing would otherwise drop the shaped glyphs.
            kept->setCacheEnabled(true);
            qreal height = 0;
            kept->beginLayout();
            for (QTextLine line = kept->createLine(); line.isValid(); line = kept->createLine()) {
                line.setLineWidth(width);
                line.setPosition(QPointF(0, height));
                height += line.height();
            }
            kept->endLayout();
        }
        return kept.get();
    }

    QAbstractItemView *m_view;
    QHeaderView *m_columns;
    bool m_wrapLast;
    mutable std::optional<QFont> m_font; // the font the sizes were measured in
    mutable bool m_sameDigits = false;
    mutable QHash<QString, QSize> m_sizes;
    // What each cell was last asked about and answered.
    struct Asked {
        QString text;
        int width = -1;
        int cellWidth = -1;
        bool icon = false;
        QSize size;
    };
    mutable std::map<std::tuple<quintptr, int, int>, Asked> m_asked;
    mutable std::optional<QFont> m_layoutFont; // the font the paragraphs were laid out in
    mutable std::unordered_map<QString, std::unique_ptr<QTextLayout>> m_layouts;
};

// The cell made or given this text; whether it changed.
bool SetCell(QTableWidget *table, int row, int column, const QString &text,
             Qt::Alignment alignment = Qt::AlignLeft) {
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        table->setItem(row, column, Cell(text, alignment));
        return true;
    }
    if (item->text() == text)
        return false;
    item->setText(text);
    return true;
}

// The column as wide as its widest text, as QHeaderView::ResizeToContents makes it, set only
// when that width changes: a header resizing to its contents measures the column and paints
// itself again at every changed cell. The header's own width is measured once (a negative
// `headerWidth`) until its font changes.
void FitColumn(QTableView *table, int column, int &headerWidth) {
    const QHeaderView *header = table->horizontalHeader();
    const QAbstractItemView *view = table; // where the contents' width is public
    if (headerWidth < 0)
        headerWidth = header->sectionSizeHint(column);
    const int width = std::clamp(std::max(view->sizeHintForColumn(column), headerWidth),
                                 header->minimumSectionSize(), header->maximumSectionSize());
    if (table->columnWidth(column) != width)
        table->setColumnWidth(column, width);
}

void SetItemText(QTreeWidgetItem *item, int column, const QString &text) {
    if (item->text(column) != text)
        item->setText(column, text);
}

} // namespace

QRect KeywordWindowPlace(const QRect &editorFrame, const QSize &windowFrame, const QRect &room,
                         const QPoint &textCursor) {
    QRect place(room.topLeft(), windowFrame.boundedTo(room.size()));
    place.moveTop(editorFrame.top());
    if (editorFrame.right() + kGap + place.width() <= room.right()) {
        place.moveLeft(editorFrame.right() + 1 + kGap);
    } else if (editorFrame.left() - kGap - place.width() >= room.left()) {
        place.moveRight(editorFrame.left() - 1 - kGap);
    } else {
        // No room beside it: over the editor, in the corner away from where the writer types.
        const QPoint middle = editorFrame.center();
        if (textCursor.y() <= middle.y())
            place.moveBottom(editorFrame.bottom());
        if (textCursor.x() <= middle.x())
            place.moveRight(editorFrame.right());
        else
            place.moveLeft(editorFrame.left());
    }
    // On the screen whatever the editor's place.
    if (place.right() > room.right())
        place.moveRight(room.right());
    if (place.bottom() > room.bottom())
        place.moveBottom(room.bottom());
    if (place.left() < room.left())
        place.moveLeft(room.left());
    if (place.top() < room.top())
        place.moveTop(room.top());
    return place;
}

EditorStatistics::EditorStatistics(MemoEdit *body, QLineEdit *title, QLineEdit *keywords,
                                   const DocumentWordCount *bodyWords, QStatusBar *statusBar,
                                   QWidget *editor)
    : QObject(editor), m_body(body), m_title(title), m_keywords(keywords), m_editor(editor),
      m_figures(new StatisticsFigures(body->document(), bodyWords, this)) {
    setObjectName(QStringLiteral("Statistics"));
    m_figures->setObjectName(QStringLiteral("StatisticsFigures"));
    // Labels rather than status messages, so screen readers reach them.
    const auto panel = [&](const QString &objectName, const QString &accessibleName) {
        auto *label = new QLabel(statusBar);
        label->setObjectName(objectName);
        label->setAccessibleName(accessibleName);
        //: The tooltip of a status bar panel; %1 is the panel's name
        label->setToolTip(tr("%1: click or press Ctrl+K for details").arg(accessibleName));
        label->setCursor(Qt::PointingHandCursor);
        statusBar->addWidget(label);
        label->installEventFilter(this);
        return label;
    };
    m_keywordPanel = panel(QStringLiteral("KeywordDensity"), tr("Keyword density"));
    m_readabilityPanel = panel(QStringLiteral("Readability"), tr("Readability"));

    buildTable(editor);

    // The editor's window shortcut reaches it from the table too, a tool window of the editor.
    auto *shortcut = new QShortcut(kTableKey, editor);
    connect(shortcut, &QShortcut::activated, this, &EditorStatistics::toggleTable);
    auto *next = new QShortcut(kNextMarkKey, editor);
    connect(next, &QShortcut::activated, this, [this] { goToMark(true); });
    auto *previous = new QShortcut(kPreviousMarkKey, editor);
    connect(previous, &QShortcut::activated, this, [this] { goToMark(false); });
    // The text fields take Ctrl+K to delete to the end of the line; here it opens the table.
    for (QWidget *field : {static_cast<QWidget *>(body), static_cast<QWidget *>(title),
                           static_cast<QWidget *>(keywords)})
        field->installEventFilter(this);

    m_figures->setTitle(title->text());
    m_figures->setKeywords(keywords->text());
    connect(m_figures, &StatisticsFigures::changed, this, &EditorStatistics::showFigures);
    connect(m_figures, &StatisticsFigures::changed, this, &EditorStatistics::checkLibrary);
    connect(title, &QLineEdit::textChanged, m_figures, &StatisticsFigures::setTitle);
    connect(keywords, &QLineEdit::textChanged, m_figures, &StatisticsFigures::setKeywords);
}

// A screen reader is told the table is a window: Qt gives a plain widget's window the role of
// a filler, which is read as no window at all.
QAccessibleInterface *TableWindowAccessible(const QString &, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->isWindow() && widget->objectName() == QLatin1String("TextStatistics"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

void EditorStatistics::buildTable(QWidget *editor) {
    [[maybe_unused]] static const bool described = [] {
        QAccessible::installFactory(TableWindowAccessible);
        return true;
    }();
    m_table = new QWidget(editor, Qt::Tool);
    m_table->setObjectName(QStringLiteral("TextStatistics"));
    m_table->setWindowTitle(tr("Keywords and Readability"));
    auto *layout = new QVBoxLayout(m_table);
    layout->setContentsMargins(6, 6, 6, 6);

    m_checklist = new QTreeWidget(m_table);
    m_checklist->setObjectName(QStringLiteral("Checklist"));
    m_checklist->setAccessibleName(tr("Checklist"));
    m_checklist->setColumnCount(3);
    m_checklist->setHeaderLabels(
        {//: The checklist's column of each check's light: Good, Improve, Problem
         tr("Light"),
         //: The checklist's column of the checks' names
         tr("Check"),
         //: The checklist's column of each check's figure and advice
         tr("What to do")});
    m_checklist->setRootIsDecorated(false);
    m_checklist->setItemDelegate(new RememberedText(m_checklist, m_checklist->header(), true));
    m_checklist->setTextElideMode(Qt::ElideNone);
    // Rows are as tall as their wrapped text at the column's width: measured again when it
    // changes.
    connect(m_checklist->header(), &QHeaderView::sectionResized, m_checklist,
            [this] { m_checklist->doItemsLayout(); });
    m_checklist->setWordWrap(true);
    m_checklist->setSelectionMode(QAbstractItemView::SingleSelection);
    m_checklist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The light and the check keep widths made for their longest texts: measured again at each
    // changed figure, they would measure every row (fitChecklist).
    m_checklist->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_checklist->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_checklist->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_checklist->header()->setStretchLastSection(true);
    //: The checklist's group of search engine checks
    auto *seo = new QTreeWidgetItem(m_checklist, {tr("SEO")});
    //: The checklist's group of readability checks
    auto *readability = new QTreeWidgetItem(m_checklist, {tr("Readability")});
    for (QTreeWidgetItem *group : {seo, readability}) {
        group->setFlags(Qt::ItemIsEnabled);
        group->setFirstColumnSpanned(true);
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
    }
    // SEO first, as the window's tables run: keywords, then readability.
    for (const CheckGroup wanted : {CheckGroup::Seo, CheckGroup::Readability}) {
        for (int k = 0; k < kCheckCount; ++k) {
            const auto id = CheckId(k);
            if (GroupOf(id) != wanted)
                continue;
            auto *row = new CheckRow(wanted == CheckGroup::Seo ? seo : readability);
            row->setText(1, CheckTitle(id));
            row->setData(0, Qt::UserRole, k);
            row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            m_checkRows[k] = row;
        }
    }
    m_checklist->expandAll();
    m_checklist->installEventFilter(this);
    fitChecklist();
    layout->addWidget(m_checklist, 7);

    m_phrases = new QTableWidget(0, 6, m_table);
    m_phrases->setObjectName(QStringLiteral("KeywordTable"));
    m_phrases->setAccessibleName(tr("Keyword phrases"));
    m_phrases->setHorizontalHeaderLabels({
        //: The column of keyword phrases
        tr("Phrase"),
        //: The column of how often each phrase occurs in the body
        tr("Count"),
        //: The column of each phrase's share of the body's words
        tr("Density"),
        //: The column of whether each phrase's density is low, good, high or stuffing
        tr("Band"),
        tr("In title"),
        tr("In first paragraph"),
    });
    m_phrases->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_phrases->setSelectionMode(QAbstractItemView::SingleSelection);
    m_phrases->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_phrases->verticalHeader()->hide();
    m_phrases->setItemDelegate(new RememberedText(m_phrases, m_phrases->horizontalHeader(), false));
    m_phrases->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_phrases->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_phrases, 2);

    m_phrasesLeftOut = new QLabel(m_table);
    m_phrasesLeftOut->setObjectName(QStringLiteral("PhrasesLeftOut"));
    //: Under the keyword table when the Keyword/Phrases field holds more phrases than that
    m_phrasesLeftOut->setText(
        tr("Only the first %n phrases are counted.", "", int(kKeyPhrasesCounted)));
    m_phrasesLeftOut->setWordWrap(true);
    m_phrasesLeftOut->hide();
    layout->addWidget(m_phrasesLeftOut);

    m_readability = new QTableWidget(0, 2, m_table);
    m_readability->setObjectName(QStringLiteral("ReadabilityTable"));
    m_readability->setAccessibleName(tr("Readability figures"));
    m_readability->setHorizontalHeaderLabels({tr("Readability"), QString()});
    m_readability->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_readability->setSelectionMode(QAbstractItemView::NoSelection);
    m_readability->verticalHeader()->hide();
    m_readability->setItemDelegate(
        new RememberedText(m_readability, m_readability->horizontalHeader(), false));
    m_readability->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Fitted to its texts by showReadability, only when their width changes.
    m_readability->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_readability->installEventFilter(this);
    layout->addWidget(m_readability, 3);
    m_table->resize(480, 720);
    m_table->installEventFilter(this);
    m_phrases->installEventFilter(this);

    connect(m_phrases, &QTableWidget::itemSelectionChanged, this, &EditorStatistics::choosePhrase);
    connect(m_checklist, &QTreeWidget::itemSelectionChanged, this, &EditorStatistics::chooseCheck);
}

void EditorStatistics::choosePhrase() {
    const int row = m_phrases->currentRow();
    const QTableWidgetItem *item = row >= 0 ? m_phrases->item(row, 0) : nullptr;
    const QString chosen = item && item->isSelected() ? item->text() : QString();
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    if (!chosen.isEmpty() && m_chosenCheck) {
        m_chosenCheck.reset();
        const QSignalBlocker quiet(m_checklist);
        m_checklist->clearSelection();
    }
    highlightChosen(true);
}

void EditorStatistics::chooseCheck() {
    const QList<QTreeWidgetItem *> selected = m_checklist->selectedItems();
    std::optional<CheckId> chosen;
    if (!selected.isEmpty())
        chosen = CheckId(selected.front()->data(0, Qt::UserRole).toInt());
    if (chosen == m_chosenCheck)
        return;
    m_chosenCheck = chosen;
    if (chosen && !m_chosen.isEmpty()) {
        m_chosen.clear();
        const QSignalBlocker quiet(m_phrases);
        m_phrases->clearSelection();
    }
    highlightChosen(true);
}

bool EditorStatistics::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->keyCombination() == kTableKey[0]) {
        event->ignore(); // leaves Ctrl+K to the shortcut
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == m_keywordPanel || watched == m_readabilityPanel) &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        showTable();
        return true;
    }
    // Closing the window leaves the row chosen in it.
    if (watched == m_table && event->type() == QEvent::Hide) {
        m_checklist->clearSelection();
        m_phrases->clearSelection();
        clearHighlight();
    }
    // Escape that no field of the table took closes the table alone; it never reaches the
    // editor, whose Escape closes the editor.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->keyCombination() == QKeyCombination(Qt::Key_Escape)) {
        hideTable();
        return true;
    }
    if (watched == m_phrases && event->type() == QEvent::FontChange && m_table->isVisible())
        fitColumns();
    if (watched == m_readability &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        m_figuresHeaderWidth = -1;
        FitColumn(m_readability, 1, m_figuresHeaderWidth);
    }
    if (watched == m_checklist && event->type() == QEvent::FontChange)
        fitChecklist();
    return QObject::eventFilter(watched, event);
}

void EditorStatistics::setLanguage(const QString &language) {
    m_figures->setLanguage(language);
}

bool EditorStatistics::isPending() const {
    return m_figures->isPending();
}

void EditorStatistics::update() {
    m_figures->setTitle(m_title->text());
    m_figures->setKeywords(m_keywords->text());
    m_figures->update();
}

void EditorStatistics::showFigures() {
    showPanels();
    // The window follows the figures while it is open; opening it brings it up to date.
    if (!m_table->isVisible())
        return;
    showTableContents();
    // New keywords or another language change what any check marks.
    const QString markedFor =
        m_keywords->text() + QLatin1Char('\n') + QString::number(m_figures->isEnglish());
    if (m_body->hasMarkSource() && markedFor != m_markedFor) {
        m_markedFor = markedFor;
        m_body->refreshMarks();
    }
    // Marks within a block follow its edits by themselves; those of runs and sections are
    // found again, and painted again only where they changed.
    if (m_chosenCheck && MarksWholeText(*m_chosenCheck)) {
        QHash<const BlockData *, QList<SpellRange>> marks = wholeTextMarks();
        if (marks != m_wholeTextMarks) {
            m_wholeTextMarks = std::move(marks);
            m_body->refreshMarks();
        }
    }
}

void EditorStatistics::showTableContents() {
    const bool changed = showPhrases();
    showReadability();
    showChecklist();
    if (changed)
        fitColumns();
}

void EditorStatistics::showPanels() {
    const QList<PhraseReport> &reports = m_figures->phrases();
    const TextFigures &figures = m_figures->text();
    const ChecklistResult &checklist = m_figures->checklist();
    const std::optional<double> flesch = m_figures->flesch();
    const bool dark = IsDark(m_editor);
    // Each panel is written out again only when what it shows changed.
    bool keywordsAlike =
        m_panelReports && m_panelReports->size() == reports.size() && m_panelDark == dark;
    for (qsizetype i = 0; keywordsAlike && i < reports.size(); ++i) {
        const PhraseReport &was = (*m_panelReports)[i];
        keywordsAlike = was.band == reports[i].band &&
                        (reports.size() != 1 || (was.phrase == reports[i].phrase &&
                                                 SameTenths(was.density, reports[i].density)));
    }
    m_panelReports = reports;
    const Light worst = checklist.checks.isEmpty() ? Light::Grey : checklist.worstReadability();
    const QList<double> readabilityFor = {
        double(dark),
        double(flesch.has_value()),
        flesch ? double(std::lround(*flesch)) : 0.0,
        double(std::lround(Lix(figures))),
        double(figures.sentences > 0),
        double(worst),
        double(checklist.checks.isEmpty() ? 0 : checklist.readabilityToImprove())};
    const bool readabilityAlike = m_panelDark == dark && m_readabilityPanelFor == readabilityFor;
    m_readabilityPanelFor = readabilityFor;
    m_panelDark = dark;
    if (!keywordsAlike)
        showKeywordPanel(dark);
    if (!readabilityAlike)
        showReadabilityPanel(dark);
}

void EditorStatistics::showKeywordPanel(bool dark) {
    const QList<PhraseReport> &reports = m_figures->phrases();
    // One phrase and its density, or how many are where they should be.
    QString panel;
    DensityBand band = DensityBand::Unjudged;
    if (reports.size() == 1) {
        //: The keyword panel for one phrase: the phrase and its density
        panel = tr("%1 %2").arg(reports[0].phrase, Percent(reports[0].density));
        band = reports[0].band;
    } else if (!reports.isEmpty()) {
        band = WorstBand(reports);
        const auto good = std::count_if(reports.cbegin(), reports.cend(),
                                        [](const auto &r) { return r.band == DensityBand::Good; });
        const int phrases = int(reports.size());
        if (band == DensityBand::Unjudged)
            //: The keyword panel when the body is too short to judge the phrases' density
            panel = tr("Keywords: %n phrases", "", phrases);
        else
            //: The keyword panel: %1 of the %n phrases are as dense as they should be
            panel = tr("Keywords: %1 of %n in range", "", phrases).arg(Whole(std::uint64_t(good)));
    }
    SetFigure(m_keywordPanel, panel);
    SetColour(m_keywordPanel, BandColour(band, dark));
}

void EditorStatistics::showReadabilityPanel(bool dark) {
    const TextFigures &figures = m_figures->text();
    const ChecklistResult &checklist = m_figures->checklist();
    const std::optional<double> flesch = m_figures->flesch();
    QString readability;
    if (flesch)
        //: Two readability scores, Flesch Reading Ease (as the language adapts it) and LIX
        readability = tr("Flesch %1 \u00b7 LIX %2").arg(Rounded(*flesch), Rounded(Lix(figures)));
    else if (figures.sentences > 0)
        //: The LIX readability score
        readability = tr("LIX %1").arg(Rounded(Lix(figures)));
    const Light worst = checklist.checks.isEmpty() ? Light::Grey : checklist.worstReadability();
    if (!readability.isEmpty() && worst != Light::Grey) {
        if (const int improve = checklist.readabilityToImprove(); improve > 0)
            //: The readability panel: its scores, then how many readability checks need work
            readability = tr("%1 \u00b7 %n to improve", "", improve).arg(readability);
        else
            //: The readability panel: its scores, every readability check passed
            readability = tr("%1 \u00b7 all good").arg(readability);
    }
    SetFigure(m_readabilityPanel, readability);
    SetColour(m_readabilityPanel, readability.isEmpty() ? QColor() : LightColour(worst, dark));
}

bool EditorStatistics::showPhrases() {
    const QList<PhraseReport> &reports = m_figures->phrases();
    const bool dark = IsDark(m_editor);
    const QSignalBlocker quiet(m_phrases);
    bool changed = m_phrases->rowCount() != reports.size();
    m_phrases->setRowCount(int(reports.size()));
    if (changed || dark != m_shownPhrasesDark)
        m_shownPhrases.clear();
    m_shownPhrasesDark = dark;
    int chosenRow = -1;
    for (int row = 0; row < reports.size(); ++row) {
        const PhraseReport &r = reports[row];
        if (r.phrase == m_chosen)
            chosenRow = row;
        if (row < m_shownPhrases.size() && ShowAlike(m_shownPhrases[row], r))
            continue;
        changed |= SetCell(m_phrases, row, 0, r.phrase);
        changed |= SetCell(m_phrases, row, 1, Whole(r.occurrences), Qt::AlignRight);
        changed |= SetCell(m_phrases, row, 2, Percent(r.density), Qt::AlignRight);
        changed |= SetCell(m_phrases, row, 3,
                           r.band == DensityBand::Unjudged
                               //: The band of a phrase in a body too short to judge
                               ? tr("under %n words", "", int(kWordsToJudgeDensity))
                               : DensityBandName(r.band));
        const QColor colour = BandColour(r.band, dark);
        QTableWidgetItem *bandCell = m_phrases->item(row, 3);
        const QBrush foreground = colour.isValid() ? QBrush(colour) : QBrush();
        if (bandCell->foreground() != foreground)
            bandCell->setForeground(foreground);
        changed |= SetCell(m_phrases, row, 4, YesNo(r.inTitle));
        changed |= SetCell(m_phrases, row, 5, YesNo(r.inFirstParagraph));
    }
    m_shownPhrases = reports;
    if (chosenRow >= 0) {
        if (m_phrases->currentRow() != chosenRow || !m_phrases->item(chosenRow, 0)->isSelected())
            m_phrases->selectRow(chosenRow);
    } else if (!m_chosen.isEmpty()) {
        m_chosen.clear();
        clearHighlight();
    }
    m_phrasesLeftOut->setVisible(m_figures->morePhrases());
    return changed;
}

void EditorStatistics::showReadability() {
    const TextFigures &figures = m_figures->text();
    const std::uint64_t words = m_figures->words();
    const std::optional<double> flesch = m_figures->flesch();
    // Each row's figure as it is shown (scores in tenths), so only a changed one is written
    // out again, and its name and figure as they read.
    using Texts = std::pair<QString, QString>;
    QList<std::pair<double, std::function<Texts()>>> rows = {
        {double(words), [&] { return Texts(tr("Words"), Whole(words)); }},
        {double(figures.sentences),
         [&] { return Texts(tr("Sentences"), Whole(figures.sentences)); }},
        {std::round(AverageSentenceLength(figures) * 10),
         [&] {
             return Texts(tr("Average sentence length"),
                          //: The average sentence length; %1 is a number with one decimal,
                          //: such as 12.5
                          tr("%1 words").arg(Score(AverageSentenceLength(figures))));
         }},
        {double(ReadingSeconds(words)),
         [&] { return Texts(tr("Reading time (238 words a minute)"), ReadingTime(words)); }},
        {std::round(Lix(figures) * 10), [&] { return Texts(tr("LIX"), Score(Lix(figures))); }},
        {std::round(ColemanLiau(figures) * 10),
         [&] { return Texts(tr("Coleman\u2013Liau index"), Score(ColemanLiau(figures))); }}};
    if (flesch)
        rows.append({std::round(*flesch * 10),
                     [&] { return Texts(tr("Flesch Reading Ease"), Score(*flesch)); }});
    QList<double> shown;
    for (const auto &row : rows)
        shown.append(row.first);
    // The figures' column fitted again only when one of its texts came or went, or changed
    // its width.
    const bool newRows = m_readability->rowCount() != shown.size();
    bool changed = newRows;
    m_readability->setRowCount(int(shown.size()));
    for (int row = 0; row < shown.size(); ++row) {
        if (!newRows && row < m_shownReadability.size() && m_shownReadability[row] == shown[row])
            continue;
        const Texts texts = rows[row].second();
        SetCell(m_readability, row, 0, texts.first);
        const QModelIndex cell = m_readability->model()->index(row, 1);
        const int width =
            m_readability->item(row, 1) ? m_readability->sizeHintForIndex(cell).width() : -1;
        if (SetCell(m_readability, row, 1, texts.second, Qt::AlignRight))
            changed |= width < 0 || m_readability->sizeHintForIndex(cell).width() != width;
    }
    m_shownReadability = std::move(shown);
    if (changed)
        FitColumn(m_readability, 1, m_figuresHeaderWidth);
}

void EditorStatistics::showChecklist() {
    const ChecklistResult &checklist = m_figures->checklist();
    if (checklist.checks.size() != kCheckCount)
        return;
    const bool dark = IsDark(m_editor);
    for (int k = 0; k < kCheckCount; ++k) {
        const int library = LibraryRow(k);
        const CheckResult &check =
            library >= 0 && m_libraryRows[library] ? *m_libraryRows[library] : checklist.checks[k];
        std::optional<ShownCheck> &shown = m_shownChecks[k];
        if (shown && shown->dark == dark && shown->light == check.light &&
            shown->figure == check.figure && shown->advice == check.advice)
            continue;
        shown = ShownCheck{dark, check.light, check.figure, check.advice};
        QTreeWidgetItem *row = m_checkRows[k];
        const QString word = LightWord(check.light);
        if (row->text(0) != word || row->data(0, Qt::UserRole + 1).toInt() != int(check.light)) {
            row->setText(0, word);
            row->setIcon(0, LightIcon(check.light, dark));
            const QColor colour = LightColour(check.light, dark);
            row->setForeground(0, colour.isValid() ? QBrush(colour) : QBrush());
            row->setData(0, Qt::UserRole + 1, int(check.light));
        }
        const QString details =
            check.advice.isEmpty() ? check.figure : check.figure + QLatin1Char('\n') + check.advice;
        SetItemText(row, 2, details);
    }
}

void EditorStatistics::showTable() {
    if (m_figures->isPending() || !m_figures->isCounted())
        update();
    if (!m_table->isVisible()) {
        showTableContents();
        fitColumns();
        placeTable();
        m_table->show();
        checkLibrary();
    }
    m_table->raise();
    // The keyboard goes with it, so its rows can be chosen without the mouse; Escape or Ctrl+K
    // there gives the editor the keyboard back.
    m_table->activateWindow();
    m_checklist->setFocus();
}

void EditorStatistics::hideTable() {
    m_table->hide();
    m_editor->activateWindow();
}

void EditorStatistics::toggleTable() {
    if (m_table->isVisible())
        hideTable();
    else
        showTable();
}

void EditorStatistics::placeTable() {
    const QScreen *screen = m_editor->screen();
    if (!screen)
        return;
    const QPoint cursor = m_body->viewport()->mapToGlobal(m_body->cursorRect().center());
    const QSize frame = frameMargins();
    const QRect place = KeywordWindowPlace(m_editor->frameGeometry(), m_table->size() + frame,
                                           screen->availableGeometry(), cursor);
    m_table->resize(place.size() - frame);
    m_table->move(place.topLeft());
}

QSize EditorStatistics::frameMargins() const {
    // A window's frame is known once it has been shown; until then the editor's, under the
    // same window manager, stands in for it.
    const QSize own = m_table->frameGeometry().size() - m_table->size();
    return own.isNull() ? m_editor->frameGeometry().size() - m_editor->size() : own;
}

void EditorStatistics::fitChecklist() {
    const QFontMetrics metrics(m_checklist->font());
    int widest = 0;
    for (const Light light : {Light::Grey, Light::Green, Light::Orange, Light::Red})
        widest = std::max(widest, metrics.horizontalAdvance(LightWord(light)));
    widest = std::max(widest, metrics.horizontalAdvance(m_checklist->headerItem()->text(0)));
    const int icon =
        m_checklist->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_checklist);
    // The checks' indent under their group, the icon, the gaps beside it and the cell's margins.
    m_checklist->setColumnWidth(0, m_checklist->indentation() + widest + icon +
                                       4 * metrics.averageCharWidth());
    m_checklist->resizeColumnToContents(1);
}

void EditorStatistics::fitColumns() {
    // The phrases take the room they need first: a larger font would otherwise squeeze them
    // to a letter and an ellipsis. The window grows for them within the screen; where even
    // that is too narrow, the phrase column keeps its width and the others scroll.
    QHeaderView *header = m_phrases->horizontalHeader();
    const QAbstractItemView *view = m_phrases; // where the contents' width is public
    int needed = 2 * m_phrases->frameWidth() +
                 m_phrases->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_phrases);
    for (int column = 0; column < m_phrases->columnCount(); ++column)
        needed += std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
    m_table->layout()->activate();
    // The checklist's advice keeps room for some words a line beside the light and the check,
    // whose names run long in some languages.
    const int advice = 36 * QFontMetrics(m_checklist->font()).averageCharWidth();
    const int checklistNeeds =
        m_checklist->columnWidth(0) + m_checklist->columnWidth(1) + advice +
        2 * m_checklist->frameWidth() +
        m_checklist->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_checklist);
    int phrasesLack = needed - m_phrases->width();
    const int lack = std::max(phrasesLack, checklistNeeds - m_checklist->width());
    if (lack > 0) {
        int width = m_table->width() + lack;
        if (const QScreen *screen = m_editor->screen())
            width = std::min(width, screen->availableGeometry().width() - frameMargins().width());
        if (width > m_table->width()) {
            // The table follows the window's width; a hidden window lays it out only when shown.
            phrasesLack -= width - m_table->width();
            m_table->resize(width, m_table->height());
        }
    }
    header->setSectionResizeMode(0, phrasesLack > 0 ? QHeaderView::ResizeToContents
                                                    : QHeaderView::Stretch);
}

void EditorStatistics::highlightChosen(bool moveCursor) {
    if (!m_chosenCheck && m_chosen.isEmpty()) {
        clearHighlight();
        return;
    }
    if (m_chosenCheck && MarksWholeText(*m_chosenCheck))
        m_wholeTextMarks = wholeTextMarks();
    m_body->setMarkSource([this](const QTextBlock &block) { return marksOf(block); });
    m_body->refreshMarks();
    m_markedFor = m_keywords->text() + QLatin1Char('\n') + QString::number(m_figures->isEnglish());
    if (moveCursor) {
        const int first = m_body->findMark(-1, true);
        if (first >= 0) {
            QTextCursor cursor(m_body->document());
            cursor.setPosition(first);
            m_body->setTextCursor(cursor);
            m_body->ensureCursorVisible();
        }
    }
}

void EditorStatistics::clearHighlight() {
    m_body->setMarkSource({});
    m_wholeTextMarks.clear();
}

void EditorStatistics::goToMark(bool forward) {
    const int at = m_body->findMark(m_body->textCursor().position(), forward);
    if (at < 0)
        return;
    QTextCursor cursor = m_body->textCursor();
    cursor.setPosition(at);
    m_body->setTextCursor(cursor);
    m_body->ensureCursorVisible();
}

QList<SpellRange> EditorStatistics::marksOf(const QTextBlock &block) {
    QString phrase = m_chosen;
    if (m_chosenCheck) {
        const CheckId id = *m_chosenCheck;
        if (MarksWholeText(id)) {
            // Found at the last look: a block edited since keeps those that still fit it.
            QList<SpellRange> ranges = m_wholeTextMarks.value(BlockData::find(block));
            const int length = block.length() - 1;
            ranges.removeIf([length](const SpellRange &r) { return r.start + r.length > length; });
            return ranges;
        }
        if (PointsAtKeyphrase(id)) {
            // The focus is the field's first phrase.
            if (m_figures->phrases().isEmpty())
                return {};
            phrase = m_figures->phrases().front().phrase;
        } else {
            const QList<ParagraphFacts> &lines = m_figures->facts()->linesOf(block);
            std::vector<const ParagraphFacts *> in;
            std::vector<int> starts;
            int start = 0;
            for (const ParagraphFacts &line : lines) {
                in.push_back(&line);
                starts.push_back(start);
                start += int(line.length) + 1;
            }
            QList<SpellRange> ranges;
            const ChecklistInput input = m_figures->checklistInput();
            for (const Highlight &h : highlightsOf(id, FactsSpan(in), input))
                ranges.append(
                    {starts[std::size_t(h.line)] + int(h.range.start), int(h.range.length)});
            return Merged(std::move(ranges));
        }
    }
    QList<SpellRange> ranges;
    for (const PhraseMatcher::Occurrence &o :
         m_figures->find(phrase, MemoBlockText(block), kHighlightsShown))
        ranges.append({int(o.start), int(o.length)});
    return ranges;
}

QHash<const BlockData *, QList<SpellRange>> EditorStatistics::wholeTextMarks() const {
    if (*m_chosenCheck == CheckId::SimilarArticles)
        return repeatedPassageMarks();
    QHash<const BlockData *, QList<SpellRange>> marks;
    DocumentFacts *facts = m_figures->facts();
    for (const Highlight &h :
         highlightsOf(*m_chosenCheck, facts->lines(), m_figures->checklistInput())) {
        const auto [block, start] = facts->placeOf(h.line);
        marks[BlockData::find(block)].append({start + int(h.range.start), int(h.range.length)});
    }
    for (QList<SpellRange> &ranges : marks)
        ranges = Merged(std::move(ranges));
    return marks;
}

struct EditorStatistics::LibraryAnswer {
    bool ready = false; // the index could answer
    QList<OtherArticle> similar;
    QString mostSimilar; // its key
    QList<OtherArticle> sameFocus;
    QString keywords; // as they were asked about
};

EditorStatistics::~EditorStatistics() {
    // The look reads the index, which outlives this window only while its own window lives.
    if (m_libraryLook.valid())
        m_libraryLook.wait();
}

void EditorStatistics::setLibrary(const ArticleIndex *index, const QString &key) {
    m_index = index;
    m_key = key;
    m_libraryRows[0].reset();
    m_libraryRows[1].reset();
    checkLibrary();
}

void EditorStatistics::checkLibrary() {
    if (!m_index || !m_table->isVisible())
        return;
    if (m_libraryLook.valid() &&
        m_libraryLook.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        m_libraryAgain = true;
        return;
    }
    m_libraryAgain = false;
    // A copy of the text: typing goes on while the look runs.
    const QString body = MemoText(m_body);
    const QString keywords = m_keywords->text();
    const ArticleIndex *index = m_index;
    const QString key = m_key;
    m_libraryLook = std::async(std::launch::async, [this, index, body, keywords, key] {
        LibraryAnswer answer;
        answer.keywords = keywords;
        answer.ready = index->ready();
        if (answer.ready) {
            const std::vector<SimilarArticle> similar = index->SimilarArticles(body, key);
            for (const SimilarArticle &other : similar)
                answer.similar.append({other.title, other.share});
            if (!similar.empty())
                answer.mostSimilar = similar.front().key;
            const FirstKeyPhrases focus = SplitFirstKeyPhrases(keywords, 1);
            if (!focus.phrases.isEmpty())
                for (const SimilarArticle &other :
                     index->ArticlesWithFocusKeyphrase(focus.phrases.front().text, key))
                    answer.sameFocus.append({other.title, 0});
        }
        QMetaObject::invokeMethod(
            this, [this, answer] { showLibraryAnswer(answer); }, Qt::QueuedConnection);
    });
}

void EditorStatistics::showLibraryAnswer(const LibraryAnswer &answer) {
    if (answer.ready) {
        m_libraryRows[0] = similarArticlesCheck(answer.similar);
        m_libraryRows[1] = keyphraseUsedBeforeCheck(answer.keywords, answer.sameFocus);
        m_similarKey = answer.mostSimilar;
    }
    showChecklist();
    if (m_chosenCheck == CheckId::SimilarArticles) {
        m_wholeTextMarks = repeatedPassageMarks();
        m_body->refreshMarks();
    }
    // Typed into meanwhile, or the index was not ready yet: another look.
    if (m_libraryAgain || !answer.ready)
        QTimer::singleShot(answer.ready ? 0 : 1000, this, &EditorStatistics::checkLibrary);
}

QHash<const BlockData *, QList<SpellRange>> EditorStatistics::repeatedPassageMarks() const {
    QHash<const BlockData *, QList<SpellRange>> marks;
    if (!m_index || m_similarKey.isEmpty())
        return marks;
    // The memo's text has a character for every position of the document.
    const QTextDocument *document = m_body->document();
    for (const auto &[start, length] : m_index->RepeatedPassages(MemoText(m_body), m_similarKey)) {
        for (int at = int(start); at < int(start + length);) {
            const QTextBlock block = document->findBlock(at);
            if (!block.isValid())
                break;
            const int end = std::min(int(start + length), block.position() + block.length() - 1);
            if (end > at)
                marks[BlockData::find(block)].append({at - block.position(), end - at});
            at = block.position() + block.length();
        }
    }
    return marks;
}
