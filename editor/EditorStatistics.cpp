#include "EditorStatistics.h"

#include "DocumentPhraseCount.h"
#include "DocumentWordCount.h"
#include "KeywordDensity.h"
#include "MemoText.h"
#include "Readability.h"
#include "SpellDictionary.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Typing restarts the wait; the figures follow within this long after it stops.
constexpr int kQuietMs = 250;
// More highlights than this cost the memo's painting more than they tell.
constexpr qsizetype kHighlightsShown = 2000;

const QKeySequence kTableKey(Qt::CTRL | Qt::Key_K);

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

void SetColour(QLabel *label, const QColor &colour) {
    label->setStyleSheet(colour.isValid() ? QStringLiteral("color: %1").arg(colour.name())
                                          : QString());
}

QString Percent(double value) {
    return QString::number(value, 'f', 1) + QStringLiteral(" %");
}

QString Score(double value) {
    return QString::number(std::round(value * 10) / 10, 'f', 1);
}

QString ReadingTime(std::uint64_t words) {
    const std::uint64_t seconds = ReadingSeconds(words);
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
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

EditorStatistics::EditorStatistics(QPlainTextEdit *body, QLineEdit *title, QLineEdit *keywords,
                                   const DocumentWordCount *bodyWords, QStatusBar *statusBar,
                                   QWidget *editor)
    : QObject(editor), m_body(body), m_title(title), m_keywords(keywords), m_bodyWords(bodyWords),
      m_editor(editor), m_bodyPhrases(new DocumentPhraseCount(body->document())) {
    setObjectName(QStringLiteral("Statistics"));
    // Labels rather than status messages, so screen readers reach them.
    const auto panel = [&](const QString &objectName, const QString &accessibleName) {
        auto *label = new QLabel(statusBar);
        label->setObjectName(objectName);
        label->setAccessibleName(accessibleName);
        label->setToolTip(accessibleName + QStringLiteral(": click or press Ctrl+K for details"));
        label->setCursor(Qt::PointingHandCursor);
        statusBar->addWidget(label);
        label->installEventFilter(this);
        return label;
    };
    m_keywordPanel = panel(QStringLiteral("KeywordDensity"), QStringLiteral("Keyword density"));
    m_readabilityPanel = panel(QStringLiteral("Readability"), QStringLiteral("Readability"));

    buildTable(editor);

    auto *shortcut = new QShortcut(kTableKey, editor);
    connect(shortcut, &QShortcut::activated, this, &EditorStatistics::showTable);
    // The text fields take Ctrl+K to delete to the end of the line; here it opens the table.
    for (QWidget *field : {static_cast<QWidget *>(body), static_cast<QWidget *>(title),
                           static_cast<QWidget *>(keywords)})
        field->installEventFilter(this);

    m_due.setSingleShot(true);
    m_due.setInterval(kQuietMs);
    connect(&m_due, &QTimer::timeout, this, &EditorStatistics::update);
    connect(body, &QPlainTextEdit::textChanged, this, &EditorStatistics::schedule);
    connect(title, &QLineEdit::textChanged, this, &EditorStatistics::schedule);
    connect(keywords, &QLineEdit::textChanged, this, &EditorStatistics::schedule);
}

void EditorStatistics::buildTable(QWidget *editor) {
    m_table = new QWidget(editor, Qt::Tool);
    m_table->setObjectName(QStringLiteral("TextStatistics"));
    m_table->setWindowTitle(QStringLiteral("Keywords and Readability"));
    auto *layout = new QVBoxLayout(m_table);
    layout->setContentsMargins(6, 6, 6, 6);

    m_phrases = new QTableWidget(0, 6, m_table);
    m_phrases->setObjectName(QStringLiteral("KeywordTable"));
    m_phrases->setAccessibleName(QStringLiteral("Keyword phrases"));
    m_phrases->setHorizontalHeaderLabels(
        {QStringLiteral("Phrase"), QStringLiteral("Count"), QStringLiteral("Density"),
         QStringLiteral("Band"), QStringLiteral("In title"), QStringLiteral("In first paragraph")});
    m_phrases->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_phrases->setSelectionMode(QAbstractItemView::SingleSelection);
    m_phrases->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_phrases->verticalHeader()->hide();
    m_phrases->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_phrases->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_phrases, 2);

    m_figures = new QTableWidget(0, 2, m_table);
    m_figures->setObjectName(QStringLiteral("ReadabilityTable"));
    m_figures->setAccessibleName(QStringLiteral("Readability figures"));
    m_figures->setHorizontalHeaderLabels({QStringLiteral("Readability"), QString()});
    m_figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_figures->setSelectionMode(QAbstractItemView::NoSelection);
    m_figures->verticalHeader()->hide();
    m_figures->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_figures->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(m_figures, 3);
    m_table->resize(480, 440);
    m_table->installEventFilter(this);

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
    return QObject::eventFilter(watched, event);
}

void EditorStatistics::setLanguage(const QString &language) {
    const bool english = IsEnglish(language);
    if (english != m_english) {
        m_english = english;
        schedule();
    }
}

void EditorStatistics::schedule() {
    m_due.start();
}

void EditorStatistics::update() {
    m_due.stop();
    const QString body = MemoText(m_body);
    const std::uint64_t words = m_bodyWords->words();
    if (m_matchedKeywords != m_keywords->text()) {
        m_matchedKeywords = m_keywords->text();
        m_bodyPhrases->setPhrases(SplitKeyPhrases(*m_matchedKeywords));
    }
    const QList<PhraseReport> reports =
        ReportKeywords(m_bodyPhrases->matcher(), m_title->text(), m_bodyPhrases->firstParagraph(),
                       m_bodyPhrases->counts(), words);
    const bool dark = IsDark(m_editor);

    // The keyword panel: one phrase and its density, or how many are where they should be.
    QString panel;
    DensityBand band = DensityBand::Unjudged;
    if (reports.size() == 1) {
        panel = reports[0].phrase + QLatin1Char(' ') + Percent(reports[0].density);
        band = reports[0].band;
    } else if (!reports.isEmpty()) {
        band = WorstBand(reports);
        const auto good = std::count_if(reports.cbegin(), reports.cend(),
                                        [](const auto &r) { return r.band == DensityBand::Good; });
        panel = band == DensityBand::Unjudged
                    ? QStringLiteral("Keywords: %1 phrases").arg(reports.size())
                    : QStringLiteral("Keywords: %1 of %2 in range").arg(good).arg(reports.size());
    }
    m_keywordPanel->setText(panel);
    SetColour(m_keywordPanel, BandColour(band, dark));

    const TextFigures figures = MeasureText(body);
    QString readability;
    if (figures.sentences > 0) {
        readability = QStringLiteral("LIX %1").arg(std::lround(Lix(figures)));
        if (m_english)
            readability =
                QStringLiteral("Flesch %1 \u00b7 ").arg(std::lround(FleschReadingEase(figures))) +
                readability;
    }
    m_readabilityPanel->setText(readability);

    // The table.
    const QSignalBlocker quiet(m_phrases);
    m_phrases->setRowCount(int(reports.size()));
    int chosenRow = -1;
    for (int row = 0; row < reports.size(); ++row) {
        const PhraseReport &r = reports[row];
        const QColor colour = BandColour(r.band, dark);
        m_phrases->setItem(row, 0, Cell(r.phrase));
        m_phrases->setItem(row, 1, Cell(QString::number(r.occurrences), Qt::AlignRight));
        m_phrases->setItem(row, 2, Cell(Percent(r.density), Qt::AlignRight));
        m_phrases->setItem(row, 3,
                           Cell(r.band == DensityBand::Unjudged ? QStringLiteral("under 100 words")
                                                                : DensityBandName(r.band)));
        if (colour.isValid())
            m_phrases->item(row, 3)->setForeground(colour);
        m_phrases->setItem(row, 4, Cell(r.inTitle ? QStringLiteral("yes") : QStringLiteral("no")));
        m_phrases->setItem(row, 5,
                           Cell(r.inFirstParagraph ? QStringLiteral("yes") : QStringLiteral("no")));
        if (r.phrase == m_chosen)
            chosenRow = row;
    }
    if (chosenRow >= 0)
        m_phrases->selectRow(chosenRow);
    else
        m_chosen.clear();

    QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("Words"), QString::number(words)},
        {QStringLiteral("Sentences"), QString::number(figures.sentences)},
        {QStringLiteral("Average sentence length"),
         QStringLiteral("%1 words").arg(Score(AverageSentenceLength(figures)))},
        {QStringLiteral("Reading time (238 words a minute)"), ReadingTime(words)},
        {QStringLiteral("LIX"), Score(Lix(figures))},
        {QStringLiteral("Coleman\u2013Liau index"), Score(ColemanLiau(figures))}};
    if (m_english)
        rows.append({QStringLiteral("Flesch Reading Ease"), Score(FleschReadingEase(figures))});
    m_figures->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        m_figures->setItem(row, 0, Cell(rows[row].first));
        m_figures->setItem(row, 1, Cell(rows[row].second, Qt::AlignRight));
    }
    if (m_table->isVisible())
        highlightChosen(body, false);
}

void EditorStatistics::showTable() {
    if (m_due.isActive() || !m_matchedKeywords)
        update();
    if (!m_table->isVisible()) {
        placeTable();
        m_table->show();
    }
    m_table->raise();
}

void EditorStatistics::placeTable() {
    // Beside the editor, on the side with room.
    const QRect frame = m_editor->frameGeometry();
    QRect place(frame.topRight() + QPoint(8, 0), m_table->size());
    if (const QScreen *screen = m_editor->screen()) {
        const QRect room = screen->availableGeometry();
        if (place.right() > room.right())
            place.moveRight(frame.left() - 8);
        if (place.left() < room.left())
            place.moveLeft(room.left());
    }
    m_table->move(place.topLeft());
}

void EditorStatistics::highlightChosen(QStringView body, bool moveCursor) {
    const PhraseMatcher &matcher = m_bodyPhrases->matcher();
    const qsizetype index = [&] {
        for (qsizetype k = 0; k < matcher.phrases().size(); ++k) {
            if (matcher.phrases()[k].text == m_chosen)
                return k;
        }
        return qsizetype(-1);
    }();
    if (index < 0) {
        clearHighlight();
        return;
    }
    const QList<PhraseMatcher::Occurrence> found = matcher.find(body, index, kHighlightsShown);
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
