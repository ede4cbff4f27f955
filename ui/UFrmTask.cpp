#include "UFrmTask.h"
#include "ui_UFrmTask.h"

#include "ArticleStore.h"
#include "ErrorBox.h"
#include "SettingsFile.h"
#include "Shell.h"
#include "WidgetSupport.h"
#include "WordCounter.h"

#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

// The words of one block of the body. A line separator inside a block is a line break of
// the body (MemoText makes it "\n"), so it separates words like one.
std::uint64_t BlockWords(const QTextBlock &block) {
    const QString text = block.text();
    std::uint64_t words = 0;
    for (const QStringView line : QStringView(text).split(QChar::LineSeparator))
        words += CountWords(line);
    return words;
}

// Blanks and control characters around a title do not make it a title.
bool IsBlankTitle(const QString &title) {
    return std::all_of(title.cbegin(), title.cend(), [](QChar c) { return c.unicode() <= 32; });
}

} // namespace

TFrmTask::TFrmTask(const QString &programFolder, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFrmTask>()), m_programFolder(programFolder) {
    ui->setupUi(this);
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    for (QPlainTextEdit *memo : {ui->Memo1, ui->Memo2}) {
        QFont font = memo->font();
        font.setPointSize(11);
        memo->setFont(font);
        IgnoreEscape(memo);
    }

    QLabel *link = ui->Link3;
    QFont linkFont = link->font();
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    QPalette linkPalette = link->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(linkPalette);
    link->installEventFilter(this);

    // A label rather than a status message, so screen readers can speak the count.
    m_wordCount = new QLabel(ui->StatusBar1);
    m_wordCount->setObjectName(QStringLiteral("WordCount"));
    m_wordCount->setMinimumWidth(50);
    ui->StatusBar1->addWidget(m_wordCount);

    // The OK button must not close by itself: a refused or failed save keeps the editor open.
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFrmTask::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &TFrmTask::CheckBox2Click);

    CountAllBodyWords();
    connect(ui->Memo1->document(), &QTextDocument::contentsChange, this,
            &TFrmTask::Memo1ContentsChange);

    FormCreate();

    // Connected last: only a change of the body itself may fill the panel.
    connect(ui->Memo1, &QPlainTextEdit::textChanged, this, &TFrmTask::Memo1Change);
}

TFrmTask::~TFrmTask() = default;

void TFrmTask::FormCreate() {
    ArticleFileName.clear();
    ui->CheckBox2->setChecked(SettingsFile(m_programFolder).ReadWordWrap());
}

void TFrmTask::LoadArticle(const QString &key) {
    ArticleFileName = key;
    ArticleRecord record = ArticleStore(m_programFolder).ReadArticle(key);
    ui->Edit1->setText(record.title);
    ui->CheckBox1->setChecked(record.completed);
    ui->Edit2->setText(record.niche);
    ui->Edit3->setText(record.keywords);
    // An empty body is no change, so such an article opens with a blank panel.
    if (record.body != MemoText(ui->Memo1))
        SetMemoText(ui->Memo1, std::move(record.body));
    SetMemoText(ui->Memo2, std::move(record.resourceBox));
}

QLabel *TFrmTask::Link3() const {
    return ui->Link3;
}

void TFrmTask::done(int result) {
    FormClose();
    QDialog::done(result);
}

bool TFrmTask::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->Link3) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton &&
                ui->Link3->rect().contains(mouse->position().toPoint()))
                Link3Click();
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmTask::showEvent(QShowEvent *event) {
    // The opener sets the caption and font without resizing; fit the label to them.
    ui->Link3->adjustSize();
    QDialog::showEvent(event);
}

void TFrmTask::BitBtn1Click() {
    if (IsBlankTitle(ui->Edit1->text())) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                        QStringLiteral("Please, enter a task title!"), QMessageBox::Ok, this);
        box.exec();
        ui->Edit1->setFocus();
        return;
    }

    ArticleRecord record;
    record.key = ArticleFileName;
    record.title = ui->Edit1->text();
    record.completed = ui->CheckBox1->isChecked();
    record.niche = ui->Edit2->text();
    record.keywords = ui->Edit3->text();
    record.body = MemoText(ui->Memo1);
    record.wordCount = static_cast<int>(CountWords(record.body));
    record.resourceBox = MemoText(ui->Memo2);

    const bool saved = Guarded([&] { ArticleStore(m_programFolder).SaveArticle(record); });
    // Kept even after a failure, so another OK rewrites this article instead of a new one.
    ArticleFileName = record.key;
    if (saved)
        accept();
}

void TFrmTask::CheckBox2Click() {
    const bool wrap = ui->CheckBox2->isChecked();
    for (QPlainTextEdit *memo : {ui->Memo1, ui->Memo2})
        SetMemoWrap(memo, wrap);
}

void TFrmTask::Memo1Change() {
    m_wordCount->setText(QStringLiteral("%1 words").arg(m_bodyWords));
}

void TFrmTask::Memo1ContentsChange(int position, int charsRemoved, int charsAdded) {
    Q_UNUSED(charsRemoved);
    const QTextDocument *document = ui->Memo1->document();
    const QTextBlock first = document->findBlock(position);
    QTextBlock last = document->findBlock(position + charsAdded);
    if (!last.isValid())
        last = document->lastBlock();
    // Blocks before `first` and after `last` are untouched; the old blocks between them are
    // as many as are left once the change in the number of blocks is taken off.
    const int from = first.blockNumber();
    const int to = last.blockNumber() + 1;
    const int oldTo = to - (document->blockCount() - int(m_blockWords.size()));
    if (!first.isValid() || oldTo < from || oldTo > int(m_blockWords.size())) {
        CountAllBodyWords();
        return;
    }
    for (int i = from; i < oldTo; ++i)
        m_bodyWords -= m_blockWords[i];
    m_blockWords.erase(m_blockWords.begin() + from, m_blockWords.begin() + oldTo);
    std::vector<std::uint64_t> counts;
    counts.reserve(to - from);
    for (QTextBlock block = first; block.isValid() && block.blockNumber() < to;
         block = block.next()) {
        counts.push_back(BlockWords(block));
        m_bodyWords += counts.back();
    }
    m_blockWords.insert(m_blockWords.begin() + from, counts.begin(), counts.end());
}

void TFrmTask::CountAllBodyWords() {
    m_blockWords.clear();
    m_bodyWords = 0;
    for (QTextBlock block = ui->Memo1->document()->firstBlock(); block.isValid();
         block = block.next()) {
        m_blockWords.push_back(BlockWords(block));
        m_bodyWords += m_blockWords.back();
    }
}

void TFrmTask::Link3Click() {
    OpenAddress(Link3Url);
}

void TFrmTask::FormClose() {
    Guarded([&] { SettingsFile(m_programFolder).WriteWordWrap(ui->CheckBox2->isChecked()); });
}
