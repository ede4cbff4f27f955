#pragma once

#include <QDialog>
#include <QString>

class QLabel;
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

    void done(int result) override;

private:
    void BitBtn1Click();
    void CheckBox2Click();
    void Memo1Change();
    void Link3Click();
    void FormClose();

    Ui::TFrmTask *ui;
    QString m_programFolder;
};
