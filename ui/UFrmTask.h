// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleEdit.h"
#include "ArticleStore.h"
#include "MemoText.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <memory>

class DocumentWordCount;
class DraftStore;
class EditorSpelling;
class EditorStatistics;
class LinkLabel;
class QLabel;
class SettingsFile;
struct Draft;
namespace Ui {
class TFrmTask;
}

// The editor of one article: title, completion mark, niche, keywords, resource box, body.
class TFrmTask : public QDialog {
    Q_OBJECT

public:
    // The store and the settings file belong to the opener and outlive the editor.
    TFrmTask(const ArticleStore &store, const SettingsFile &settings, QWidget *parent = nullptr);
    ~TFrmTask() override;

    // Fills the editor from a stored article. Throws PenwispError when a text file is missing.
    void LoadArticle(const QString &key);
    // Fills the editor from a draft: over its stored article when it has one (OK then saves
    // over that article), as a new article otherwise.
    void LoadDraft(const Draft &draft);
    // Keeps the fields as a draft in `drafts` a moment after typing stops, until OK saves them
    // or the writer discards them. The opener lends the store; without one nothing is kept.
    void KeepDrafts(const DraftStore &drafts);
    // What a pause in typing runs: the fields copied here and written as the draft on a thread
    // of its own (whatever is on the status bar comes once it is written).
    void KeepDraftAfterPause();
    // Writes the draft now, when anything changed, after one being written, for a session
    // that may end.
    // Saves go to the full-text index at once.
    // The checklist compares the article with the others in it.
    void KeepIndex(ArticleIndex &index);
    void KeepDraftNow();
    // Writes the draft now and closes without a question, for a session that ends.
    void CloseKeepingDraft();
    // OK shows this message and keeps the editor open: the article cannot be saved.
    void RefuseSaving(const QString &message) { m_refusal = message; }
    // Whether the changes are being kept as a draft: false once no place took the last one.
    bool DraftKept() const { return m_draftKept; }

    LinkLabel *Link3() const;
    // The key of the article being edited; empty for a new article until its first save.
    const QString &ArticleFileName() const { return m_edit.key(); }
    // The address Link3 opens, set by the opener with Link3's caption and font.
    const QString &Link3Url() const { return m_link3Url; }
    void SetLink3Url(const QString &url) { m_link3Url = url; }

    // Every way of closing passes here, so the word-wrap choice is stored once for all.
    void done(int result) override;
    // Cancel, Escape and the close box: changes are thrown away only when the writer says so.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void BitBtn1Click();
    void CheckBox2Click();
    void Memo1Change();
    void Link3Click();
    void FormClose();

    // The article as the fields hold it now: the one-line fields alone; all of them; all with
    // the body's word count, as a save needs.
    ArticleRecord LineFields() const;
    ArticleRecord Fields() const;
    ArticleRecord SavedFields() const;
    void ShowFields(ArticleRecord record);
    // Shows a stored article as the one a change is measured from.
    void ShowOpened(ArticleRecord record);
    bool HasChanges() const;
    void ShowDraftKept(const ArticleEdit::DraftKept &kept);

    std::unique_ptr<Ui::TFrmTask> m_ui;
    const SettingsFile &m_settings;
    ArticleEdit m_edit; // the key, the version loaded and the draft
    QString m_link3Url;
    QLabel *m_wordCount = nullptr;
    QLabel *m_draftNote = nullptr;
    bool m_draftKept = true;
    QString m_refusal; // why OK cannot save, when it cannot
    DocumentWordCount *m_bodyWords = nullptr;
    // The one-line fields as opened, to tell whether anything changed; the memos know it.
    ArticleRecord m_opened;
    QTimer m_draftTimer;
    // The memos' copies a pause in typing takes for its draft, each into memory kept from before.
    MemoTextCopies m_bodyCopies, m_boxCopies;
    EditorSpelling *m_spelling = nullptr;
    EditorStatistics *m_statistics = nullptr;
};
