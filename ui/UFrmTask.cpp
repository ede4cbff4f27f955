// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmTask.h"
#include "ui_UFrmTask.h"

#include "ArticleDelivery.h"
#include "ArticleStore.h"
#include "DocumentWordCount.h"
#include "Drafts.h"
#include "EditorSpelling.h"
#include "EditorStatistics.h"
#include "ErrorBox.h"
#include "LinkLabel.h"
#include "MemoText.h"
#include "SettingsFile.h"
#include "Shell.h"
#include "WidgetSupport.h"
#include "WordCounter.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <algorithm>
#include <limits>

namespace {

// A draft is kept this long after the last change: never on the keystroke itself.
constexpr int kDraftDelayMs = 2000;

// Blanks and control characters around a title do not make it a title.
bool IsBlankTitle(const QString &title) {
    return std::all_of(title.cbegin(), title.cend(), [](QChar c) { return c.unicode() <= 32; });
}

} // namespace

TFrmTask::TFrmTask(const ArticleStore &store, const SettingsFile &settings, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFrmTask>()), m_settings(settings), m_edit(store) {
    m_ui->setupUi(this);
    SetUpDialogButtons(this, m_ui->BitBtn1, QStyle::SP_DialogOkButton, m_ui->BitBtn2);

    // A line edit cuts what it is given at 32,767 characters by default: a long keyword
    // list would lose its end at the next OK.
    for (QLineEdit *edit : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3})
        edit->setMaxLength(std::numeric_limits<int>::max());
    for (QPlainTextEdit *memo : {m_ui->Memo1, m_ui->Memo2}) {
        QFont font = memo->font();
        font.setPointSize(11);
        memo->setFont(font);
        IgnoreAltText(memo);
    }

    // A label rather than a status message, so screen readers can speak the count.
    m_wordCount = new QLabel(m_ui->StatusBar1);
    m_wordCount->setObjectName(QStringLiteral("WordCount"));
    m_wordCount->setMinimumWidth(50);
    m_ui->StatusBar1->addWidget(m_wordCount);
    // Where the drafts go when they cannot go where they usually do, or that they go nowhere.
    m_draftNote = new QLabel(m_ui->StatusBar1);
    m_draftNote->setObjectName(QStringLiteral("DraftNote"));
    //: What screen readers call the status bar's note on whether unsaved changes are kept as a
    //: draft
    m_draftNote->setAccessibleName(tr("Draft"));
    m_draftNote->hide();
    m_ui->StatusBar1->addWidget(m_draftNote);

    // The OK button must not close by itself: a refused or failed save keeps the editor open.
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TFrmTask::BitBtn1Click);
    // Ctrl+S and Ctrl+Enter save from any field, the memos included, as OK does; OK keeps its
    // designed caption and names the keys in its tip.
    auto *save = new QAction(this);
    save->setObjectName(QStringLiteral("SaveArticle"));
    save->setShortcuts({QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_Return),
                        QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    save->setShortcutContext(Qt::WindowShortcut);
    addAction(save);
    connect(save, &QAction::triggered, this, &TFrmTask::BitBtn1Click);
    m_ui->BitBtn1->setToolTip(
        //: Tool tip of the editor's OK button; %1 and %2 are its keys, as in "Ctrl+S"
        tr("Save the article (%1 or %2)")
            .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText),
                 QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText)));
    connect(m_ui->CheckBox2, &QCheckBox::toggled, this, &TFrmTask::CheckBox2Click);
    connect(m_ui->Link3, &LinkLabel::clicked, this, &TFrmTask::Link3Click);

    // Counted from each edit, so a keystroke in a long body recounts one line.
    m_bodyWords = new DocumentWordCount(m_ui->Memo1->document());
    // Keyword density and readability, then spelling, in the status bar after the count.
    m_statistics = new EditorStatistics(m_ui->Memo1, m_ui->Edit1, m_ui->Edit3, m_bodyWords,
                                        m_ui->StatusBar1, this);
    m_spelling = new EditorSpelling({m_ui->Memo1, m_ui->Memo2}, m_settings, m_ui->StatusBar1, this);
    m_statistics->setLanguage(m_spelling->language());
    connect(m_spelling, &EditorSpelling::failed, this, &ShowError);
    // The article as the fields hold it, ready to paste where it is published.
    auto *copyHtml = new QAction(tr("Copy Article as HTML"), this);
    copyHtml->setObjectName(QStringLiteral("CopyArticleAsHtml"));
    connect(copyHtml, &QAction::triggered, this,
            [this] { CopyArticle(Fields(), DeliveryFormat::Html); });
    auto *copyMarkdown = new QAction(tr("Copy Article as Markdown"), this);
    copyMarkdown->setObjectName(QStringLiteral("CopyArticleAsMarkdown"));
    connect(copyMarkdown, &QAction::triggered, this,
            [this] { CopyArticle(Fields(), DeliveryFormat::Markdown); });
    m_spelling->setEditorActions({copyHtml, copyMarkdown});
    connect(m_spelling, &EditorSpelling::languageChanged, m_statistics,
            &EditorStatistics::setLanguage);

    FormCreate();

    // Connected last: only a change of the body itself may fill the panel.
    connect(m_ui->Memo1, &QPlainTextEdit::textChanged, this, &TFrmTask::Memo1Change);

    // Any change starts the countdown to the next draft afresh.
    m_draftTimer.setSingleShot(true);
    m_draftTimer.setInterval(kDraftDelayMs);
    connect(&m_draftTimer, &QTimer::timeout, this, &TFrmTask::KeepDraftAfterPause);
    m_edit.OnDraftKept([this](const ArticleEdit::DraftKept &kept) { ShowDraftKept(kept); });
    const auto changed = [this] { m_draftTimer.start(); };
    for (QLineEdit *edit : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(m_ui->CheckBox1, &QCheckBox::toggled, this, changed);
    for (QPlainTextEdit *memo : {m_ui->Memo1, m_ui->Memo2})
        connect(memo->document(), &QTextDocument::contentsChanged, this, changed);
}

TFrmTask::~TFrmTask() = default;

void TFrmTask::FormCreate() {
    m_ui->CheckBox2->setChecked(m_settings.ReadWordWrap());
}

void TFrmTask::LoadArticle(const QString &key) {
    ShowOpened(m_edit.Load(key));
}

void TFrmTask::ShowOpened(ArticleRecord record) {
    ShowFields(std::move(record));
    // What the fields show now is what a change is measured from.
    m_opened.title = m_ui->Edit1->text();
    m_opened.completed = m_ui->CheckBox1->isChecked();
    m_opened.niche = m_ui->Edit2->text();
    m_opened.keywords = m_ui->Edit3->text();
    m_draftTimer.stop();
}

void TFrmTask::LoadDraft(const Draft &draft) {
    // Against the stored article, if it is still there: that is what OK would replace, and
    // what Cancel would keep.
    if (std::optional<ArticleRecord> stored = m_edit.RestoreDraft(draft))
        ShowOpened(std::move(*stored));
    const bool bodyDiffers = draft.record.body != MemoText(m_ui->Memo1);
    const bool boxDiffers = draft.record.resourceBox != MemoText(m_ui->Memo2);
    ShowFields(draft.record);
    m_ui->Memo1->document()->setModified(bodyDiffers);
    m_ui->Memo2->document()->setModified(boxDiffers);
}

void TFrmTask::KeepDrafts(const DraftStore &drafts) {
    m_edit.KeepDraftsIn(&drafts);
}

void TFrmTask::KeepIndex(ArticleIndex &index) {
    m_edit.KeepIndexIn(&index);
    m_statistics->setLibrary(&index, m_edit.key());
}

void TFrmTask::KeepDraftNow() {
    m_draftTimer.stop();
    // The session is ending: a failure has no one left to tell.
    if (HasChanges())
        m_draftKept = !m_edit.KeepDraft(Fields()).error;
}

void TFrmTask::CloseKeepingDraft() {
    KeepDraftNow();
    QDialog::reject();
}

void TFrmTask::ShowFields(ArticleRecord record) {
    m_ui->Edit1->setText(record.title);
    m_ui->CheckBox1->setChecked(record.completed);
    m_ui->Edit2->setText(record.niche);
    m_ui->Edit3->setText(record.keywords);
    // An empty body is no change, so such an article opens with a blank panel.
    if (record.body != MemoText(m_ui->Memo1))
        SetMemoText(m_ui->Memo1, std::move(record.body));
    SetMemoText(m_ui->Memo2, std::move(record.resourceBox));
    for (QPlainTextEdit *memo : {m_ui->Memo1, m_ui->Memo2})
        memo->document()->setModified(false);
}

ArticleRecord TFrmTask::SavedFields() const {
    ArticleRecord record = Fields();
    record.wordCount = static_cast<int>(CountWords(record.body));
    return record;
}

ArticleRecord TFrmTask::LineFields() const {
    ArticleRecord record;
    record.key = m_edit.key();
    record.title = m_ui->Edit1->text();
    record.completed = m_ui->CheckBox1->isChecked();
    record.niche = m_ui->Edit2->text();
    record.keywords = m_ui->Edit3->text();
    return record;
}

ArticleRecord TFrmTask::Fields() const {
    ArticleRecord record = LineFields();
    record.body = MemoText(m_ui->Memo1);
    record.resourceBox = MemoText(m_ui->Memo2);
    return record;
}

bool TFrmTask::HasChanges() const {
    // A memo knows whether it was edited, undoing back to where it started included;
    // comparing its text instead would be fooled by what the memo makes of odd characters.
    return m_ui->Edit1->text() != m_opened.title ||
           m_ui->CheckBox1->isChecked() != m_opened.completed ||
           m_ui->Edit2->text() != m_opened.niche || m_ui->Edit3->text() != m_opened.keywords ||
           m_ui->Memo1->document()->isModified() || m_ui->Memo2->document()->isModified();
}

void TFrmTask::KeepDraftAfterPause() {
    // Typing back what was there leaves nothing worth restoring.
    if (!HasChanges()) {
        m_edit.DiscardDraft();
        return;
    }
    // Only the copy of the fields is the typing's to wait for; the memos' texts are made from
    // their copies with the draft.
    m_edit.KeepDraftLater(LineFields(), [body = m_bodyCopies.Take(m_ui->Memo1->document()),
                                         box = m_boxCopies.Take(m_ui->Memo2->document())](
                                            ArticleRecord &record) mutable {
        record.body = MemoTextOf(std::move(body));
        record.resourceBox = MemoTextOf(std::move(box));
    });
}

void TFrmTask::ShowDraftKept(const ArticleEdit::DraftKept &kept) {
    m_draftKept = !kept.error;
    // Said once, in the status bar: a box at every pause in typing would stop the writing.
    QString note;
    if (kept.error)
        note = tr("Unsaved changes are not being kept as a draft");
    else if (!kept.elsewhere.isEmpty())
        note = tr("Unsaved changes are kept as a draft in %1")
                   .arg(QDir::toNativeSeparators(kept.elsewhere));
    if (note.isEmpty() || note == m_draftNote->text())
        return;
    m_draftNote->setText(note);
    m_draftNote->setAccessibleDescription(note);
    m_draftNote->setToolTip(kept.error.value_or(QString()));
    m_draftNote->show();
}

void TFrmTask::reject() {
    m_draftTimer.stop();
    if (HasChanges() && !AskYesNo(this, tr("Discard the changes to this article?"), false)) {
        m_draftTimer.start();
        return;
    }
    m_edit.DiscardDraft();
    QDialog::reject();
}

LinkLabel *TFrmTask::Link3() const {
    return m_ui->Link3;
}

void TFrmTask::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TFrmTask::showEvent(QShowEvent *event) {
    // The opener sets the caption and font without resizing; fit the label to them.
    m_ui->Link3->adjustSize();
    QDialog::showEvent(event);
}

void TFrmTask::BitBtn1Click() {
    if (!m_refusal.isEmpty()) {
        ShowError(m_refusal);
        return;
    }
    if (IsBlankTitle(m_ui->Edit1->text())) {
        //: Caption of the box that refuses an article without a title
        QMessageBox box(QMessageBox::Information, tr("Information"),
                        tr("Please, enter a task title!"), QMessageBox::Ok, this);
        box.exec();
        m_ui->Edit1->setFocus();
        return;
    }
    ArticleEdit::Saved saved = m_edit.Save(SavedFields());
    if (saved.result == ArticleEdit::SaveResult::ChangedOutside) {
        if (!AskYesNo(this,
                      tr("This article was changed outside Penwisp after you opened it. "
                         "Replace it with your version?"),
                      false))
            return;
        saved = m_edit.Save(SavedFields(), true);
    }
    m_draftTimer.stop();
    if (saved.result == ArticleEdit::SaveResult::Failed) {
        ShowError(saved.error);
        m_draftTimer.start(); // under the key the failed save made, if it made one
        return;
    }
    accept();
}

void TFrmTask::CheckBox2Click() {
    const bool wrap = m_ui->CheckBox2->isChecked();
    for (QPlainTextEdit *memo : {m_ui->Memo1, m_ui->Memo2})
        SetMemoWrap(memo, wrap);
}

void TFrmTask::Memo1Change() {
    //: The running word count of the article's body, in the status bar.
    m_wordCount->setText(tr("%n words", nullptr, int(m_bodyWords->words())));
}

void TFrmTask::Link3Click() {
    OpenAddress(m_link3Url);
}

void TFrmTask::FormClose() {
    // Where nothing can be saved the word-wrap choice lasts for this editor only.
    if (m_refusal.isEmpty())
        Guarded([&] { m_settings.WriteWordWrap(m_ui->CheckBox2->isChecked()); });
}
