// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorStatistics.h"

#include "KeywordReport.h"
#include "MemoText.h"
#include "Readability.h"
#include "StatisticsFigures.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// More highlights than this cost the memo's painting more than they tell.
constexpr qsizetype kHighlightsShown = 2000;

const QKeySequence kTableKey(Qt::CTRL | Qt::Key_K);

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

// The name says what the panel is; the description carries its figure, as a screen reader
// would otherwise hear the name alone. Setting it also tells the screen reader it changed.
void SetFigure(QLabel *panel, const QString &figure) {
    panel->setText(figure);
    panel->setAccessibleDescription(figure);
}

void SetColour(QLabel *label, const QColor &colour) {
    label->setStyleSheet(colour.isValid() ? QStringLiteral("color: %1").arg(colour.name())
                                          : QString());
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

QTableWidgetItem *Cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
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

EditorStatistics::EditorStatistics(QPlainTextEdit *body, QLineEdit *title, QLineEdit *keywords,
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
    // The text fields take Ctrl+K to delete to the end of the line; here it opens the table.
    for (QWidget *field : {static_cast<QWidget *>(body), static_cast<QWidget *>(title),
                           static_cast<QWidget *>(keywords)})
        field->installEventFilter(this);

    m_figures->setTitle(title->text());
    m_figures->setKeywords(keywords->text());
    connect(m_figures, &StatisticsFigures::changed, this, &EditorStatistics::showFigures);
    connect(title, &QLineEdit::textChanged, m_figures, &StatisticsFigures::setTitle);
    connect(keywords, &QLineEdit::textChanged, m_figures, &StatisticsFigures::setKeywords);
}

void EditorStatistics::buildTable(QWidget *editor) {
    m_table = new QWidget(editor, Qt::Tool);
    m_table->setObjectName(QStringLiteral("TextStatistics"));
    m_table->setWindowTitle(tr("Keywords and Readability"));
    auto *layout = new QVBoxLayout(m_table);
    layout->setContentsMargins(6, 6, 6, 6);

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
    m_readability->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_readability->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(m_readability, 3);
    m_table->resize(480, 440);
    m_table->installEventFilter(this);
    m_phrases->installEventFilter(this);

    connect(m_phrases, &QTableWidget::itemSelectionChanged, this, [this] {
        const int row = m_phrases->currentRow();
        const QTableWidgetItem *item = row >= 0 ? m_phrases->item(row, 0) : nullptr;
        const QString chosen = item && item->isSelected() ? item->text() : QString();
        if (chosen != m_chosen) {
            m_chosen = chosen;
            highlightChosen(MemoText(m_body), true);
        }
    });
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
    if (watched == m_table && event->type() == QEvent::Hide)
        clearHighlight();
    // Escape that no field of the table took closes the table alone; it never reaches the
    // editor, whose Escape closes the editor.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->keyCombination() == QKeyCombination(Qt::Key_Escape)) {
        hideTable();
        return true;
    }
    if (watched == m_phrases && event->type() == QEvent::FontChange && m_table->isVisible())
        fitColumns();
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
    const QList<PhraseReport> &reports = m_figures->phrases();
    const TextFigures &figures = m_figures->text();
    const std::uint64_t words = m_figures->words();
    const bool english = m_figures->isEnglish();
    const bool dark = IsDark(m_editor);

    // The keyword panel: one phrase and its density, or how many are where they should be.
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
            //: The keyword panel: %1 of the %n phrases are between 0.5 and 3 % of the body
            panel = tr("Keywords: %1 of %n in range", "", phrases).arg(Whole(std::uint64_t(good)));
    }
    SetFigure(m_keywordPanel, panel);
    SetColour(m_keywordPanel, BandColour(band, dark));

    QString readability;
    if (figures.sentences > 0 && english)
        //: Two readability scores, Flesch Reading Ease and LIX
        readability = tr("Flesch %1 \u00b7 LIX %2")
                          .arg(Rounded(FleschReadingEase(figures)), Rounded(Lix(figures)));
    else if (figures.sentences > 0)
        //: The LIX readability score
        readability = tr("LIX %1").arg(Rounded(Lix(figures)));
    SetFigure(m_readabilityPanel, readability);

    // The table.
    const QSignalBlocker quiet(m_phrases);
    m_phrases->setRowCount(int(reports.size()));
    int chosenRow = -1;
    for (int row = 0; row < reports.size(); ++row) {
        const PhraseReport &r = reports[row];
        const QColor colour = BandColour(r.band, dark);
        m_phrases->setItem(row, 0, Cell(r.phrase));
        m_phrases->setItem(row, 1, Cell(Whole(r.occurrences), Qt::AlignRight));
        m_phrases->setItem(row, 2, Cell(Percent(r.density), Qt::AlignRight));
        m_phrases->setItem(row, 3,
                           Cell(r.band == DensityBand::Unjudged
                                    //: The band of a phrase in a body too short to judge
                                    ? tr("under %n words", "", int(kWordsToJudgeDensity))
                                    : DensityBandName(r.band)));
        if (colour.isValid())
            m_phrases->item(row, 3)->setForeground(colour);
        m_phrases->setItem(row, 4, Cell(YesNo(r.inTitle)));
        m_phrases->setItem(row, 5, Cell(YesNo(r.inFirstParagraph)));
        if (r.phrase == m_chosen)
            chosenRow = row;
    }
    if (chosenRow >= 0)
        m_phrases->selectRow(chosenRow);
    else
        m_chosen.clear();
    m_phrasesLeftOut->setVisible(m_figures->morePhrases());

    QList<std::pair<QString, QString>> rows = {
        {tr("Words"), Whole(words)},
        {tr("Sentences"), Whole(figures.sentences)},
        {tr("Average sentence length"),
         //: The average sentence length; %1 is a number with one decimal, such as 12.5
         tr("%1 words").arg(Score(AverageSentenceLength(figures)))},
        {tr("Reading time (238 words a minute)"), ReadingTime(words)},
        {tr("LIX"), Score(Lix(figures))},
        {tr("Coleman\u2013Liau index"), Score(ColemanLiau(figures))}};
    if (english)
        rows.append({tr("Flesch Reading Ease"), Score(FleschReadingEase(figures))});
    m_readability->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        m_readability->setItem(row, 0, Cell(rows[row].first));
        m_readability->setItem(row, 1, Cell(rows[row].second, Qt::AlignRight));
    }
    if (m_table->isVisible()) {
        fitColumns();
        highlightChosen(MemoText(m_body), false);
    }
}

void EditorStatistics::showTable() {
    if (m_figures->isPending() || !m_figures->isCounted())
        update();
    if (!m_table->isVisible()) {
        fitColumns();
        placeTable();
        m_table->show();
    }
    m_table->raise();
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
    int lack = needed - m_phrases->width();
    if (lack > 0) {
        int width = m_table->width() + lack;
        if (const QScreen *screen = m_editor->screen())
            width = std::min(width, screen->availableGeometry().width() - frameMargins().width());
        if (width > m_table->width()) {
            // The table follows the window's width; a hidden window lays it out only when shown.
            lack -= width - m_table->width();
            m_table->resize(width, m_table->height());
        }
    }
    header->setSectionResizeMode(0,
                                 lack > 0 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
}

void EditorStatistics::highlightChosen(QStringView body, bool moveCursor) {
    if (m_chosen.isEmpty()) {
        clearHighlight();
        return;
    }
    const QList<PhraseMatcher::Occurrence> found =
        m_figures->find(m_chosen, body, kHighlightsShown);
    QTextCharFormat marked;
    marked.setBackground(IsDark(m_editor) ? QColor(0x80, 0x60, 0x00) : QColor(0xff, 0xe0, 0x82));
    QList<QTextEdit::ExtraSelection> selections;
    for (const PhraseMatcher::Occurrence &o : found) {
        QTextCursor cursor(m_body->document());
        cursor.setPosition(int(o.start));
        cursor.setPosition(int(o.start + o.length), QTextCursor::KeepAnchor);
        selections.append({cursor, marked});
    }
    m_body->setExtraSelections(selections);
    if (moveCursor && !found.isEmpty()) {
        QTextCursor first(m_body->document());
        first.setPosition(int(found.front().start));
        m_body->setTextCursor(first);
        m_body->ensureCursorVisible();
    }
}

void EditorStatistics::clearHighlight() {
    if (!m_body->extraSelections().isEmpty())
        m_body->setExtraSelections({});
}
