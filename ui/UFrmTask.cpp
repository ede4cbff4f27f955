#include "UFrmTask.h"
#include "ui_UFrmTask.h"

#include "ArticleStore.h"
#include "DocumentWordCount.h"
#include "EditorSpelling.h"
#include "EditorStatistics.h"
#include "ErrorBox.h"
#include "LinkLabel.h"
#include "MemoDocumentLayout.h"
#include "SettingsFile.h"
#include "Shell.h"
#include "WidgetSupport.h"
#include "WordCounter.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

// Blanks and control characters around a title do not make it a title.
bool IsBlankTitle(const QString &title) {
    return std::all_of(title.cbegin(), title.cend(), [](QChar c) { return c.unicode() <= 32; });
}

} // namespace

TFrmTask::TFrmTask(const ArticleStore &store, const SettingsFile &settings, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFrmTask>()), m_store(store), m_settings(settings) {
    ui->setupUi(this);
    SetUpDialogButtons(this, ui->BitBtn1, QStyle::SP_DialogOkButton, ui->BitBtn2);

    for (QPlainTextEdit *memo : {ui->Memo1, ui->Memo2}) {
        UseMemoDocumentLayout(memo); // so underlines cost no repaint of the whole memo
        QFont font = memo->font();
        font.setPointSize(11);
        memo->setFont(font);
        IgnoreEscape(memo);
    }

    // A label rather than a status message, so screen readers can speak the count.
    m_wordCount = new QLabel(ui->StatusBar1);
    m_wordCount->setObjectName(QStringLiteral("WordCount"));
    m_wordCount->setMinimumWidth(50);
    ui->StatusBar1->addWidget(m_wordCount);

    // The OK button must not close by itself: a refused or failed save keeps the editor open.
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFrmTask::BitBtn1Click);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &TFrmTask::CheckBox2Click);
    connect(ui->Link3, &LinkLabel::clicked, this, &TFrmTask::Link3Click);

    // Counted from each edit, so a keystroke in a long body recounts one line.
    m_bodyWords = new DocumentWordCount(ui->Memo1->document());
    // Keyword density and readability, then spelling, in the status bar after the count.
    m_statistics =
        new EditorStatistics(ui->Memo1, ui->Edit1, ui->Edit3, m_bodyWords, ui->StatusBar1, this);
    m_spelling = new EditorSpelling({ui->Memo1, ui->Memo2}, m_settings, ui->StatusBar1, this);
    m_statistics->setLanguage(m_spelling->language());
    connect(m_spelling, &EditorSpelling::languageChanged, m_statistics,
            &EditorStatistics::setLanguage);

    FormCreate();

    // Connected last: only a change of the body itself may fill the panel.
    connect(ui->Memo1, &QPlainTextEdit::textChanged, this, &TFrmTask::Memo1Change);
}

TFrmTask::~TFrmTask() = default;

void TFrmTask::FormCreate() {
    ArticleFileName.clear();
    ui->CheckBox2->setChecked(m_settings.ReadWordWrap());
}

void TFrmTask::LoadArticle(const QString &key) {
    ArticleFileName = key;
    ArticleRecord record = m_store.ReadArticle(key);
    ui->Edit1->setText(record.title);
    ui->CheckBox1->setChecked(record.completed);
    ui->Edit2->setText(record.niche);
    ui->Edit3->setText(record.keywords);
    // An empty body is no change, so such an article opens with a blank panel.
    if (record.body != MemoText(ui->Memo1))
        SetMemoText(ui->Memo1, std::move(record.body));
    SetMemoText(ui->Memo2, std::move(record.resourceBox));
}

LinkLabel *TFrmTask::Link3() const {
    return ui->Link3;
}

void TFrmTask::done(int result) {
    FormClose();
    QDialog::done(result);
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

    const bool saved = Guarded([&] { m_store.SaveArticle(record); });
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
    m_wordCount->setText(QStringLiteral("%1 words").arg(m_bodyWords->words()));
}

void TFrmTask::Link3Click() {
    OpenAddress(Link3Url);
}

void TFrmTask::FormClose() {
    Guarded([&] { m_settings.WriteWordWrap(ui->CheckBox2->isChecked()); });
}
