#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
namespace Ui {
class TFrmTask;
}

// The editor of one article: title, completion mark, niche, keywords, resource box, body.
class TFrmTask : public QDialog {
    Q_OBJECT

public:
    explicit TFrmTask(const QString &programFolder, QWidget *parent = nullptr);
    ~TFrmTask() override;

    // Fills the editor from a stored article. Throws PenwispError when a text file is missing.
    void LoadArticle(const QString &key);

    QLabel *Link3() const;
    QString ArticleFileName; // empty for a new article until its first save
    QString Link3Url;

    // Every way of closing passes here, so the word-wrap choice is stored once for all.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void BitBtn1Click();
    void CheckBox2Click();
    void Memo1Change();
    // Keeps the body's word count up to date from each edit, so a keystroke in a long body
    // recounts one line rather than the whole text.
    void Memo1ContentsChange(int position, int charsRemoved, int charsAdded);
    void CountAllBodyWords();
    void Link3Click();
    void FormClose();

    std::unique_ptr<Ui::TFrmTask> ui;
    QLabel *m_wordCount = nullptr;
    // Words of each block of Memo1's document, in order, and their sum: always the count of
    // the whole body, as the separators between blocks never join words.
    std::vector<std::uint64_t> m_blockWords;
    std::uint64_t m_bodyWords = 0;
    QString m_programFolder;
};
