#pragma once

#include "ArticleStore.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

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
    // Writes the draft now, when anything changed, for a session that may end.
    void KeepDraftNow();
    // Writes the draft now and closes without a question, for a session that ends.
    void CloseKeepingDraft();

    LinkLabel *Link3() const;
    QString ArticleFileName; // empty for a new article until its first save
    QString Link3Url;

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

    // The article as the fields hold it now.
    ArticleRecord Fields() const;
    void ShowFields(ArticleRecord record);
    bool HasChanges() const;
    void WriteDraft();

    std::unique_ptr<Ui::TFrmTask> ui;
    const ArticleStore &m_store;
    const SettingsFile &m_settings;
    const DraftStore *m_drafts = nullptr;
    QLabel *m_wordCount = nullptr;
    DocumentWordCount *m_bodyWords = nullptr;
    // The one-line fields as opened, to tell whether anything changed; the memos know it.
    ArticleRecord m_opened;
    // The stored article's files as loaded, to tell whether another program changed them.
    std::optional<ArticleVersion> m_loadedVersion;
    QTimer m_draftTimer;
    EditorSpelling *m_spelling = nullptr;
    EditorStatistics *m_statistics = nullptr;
};
