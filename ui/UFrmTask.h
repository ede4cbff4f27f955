#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class ArticleStore;
class DocumentWordCount;
class EditorSpelling;
class EditorStatistics;
class LinkLabel;
class QLabel;
class SettingsFile;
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

    LinkLabel *Link3() const;
    QString ArticleFileName; // empty for a new article until its first save
    QString Link3Url;

    // Every way of closing passes here, so the word-wrap choice is stored once for all.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void BitBtn1Click();
    void CheckBox2Click();
    void Memo1Change();
    void Link3Click();
    void FormClose();

    std::unique_ptr<Ui::TFrmTask> ui;
    const ArticleStore &m_store;
    const SettingsFile &m_settings;
    QLabel *m_wordCount = nullptr;
    DocumentWordCount *m_bodyWords = nullptr;
    EditorSpelling *m_spelling = nullptr;
    EditorStatistics *m_statistics = nullptr;
};
