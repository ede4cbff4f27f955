#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class ArticleStore;
namespace Ui {
class TFrmSummary;
}

// The plain-text report of every article, which the writer can read, edit and save.
class TFrmSummary : public QDialog {
    Q_OBJECT

public:
    // lastFolder, when given, is where the Save dialog starts and where it notes the folder a
    // summary was saved to; the main window keeps it for the run.
    explicit TFrmSummary(const ArticleStore &store, QString *lastFolder = nullptr,
                         QWidget *parent = nullptr);
    ~TFrmSummary() override;

private:
    void BuildSummary();
    void BitBtn1Click();
    void CheckBox2Click();

    std::unique_ptr<Ui::TFrmSummary> ui;
    const ArticleStore &m_store;
    QString *m_lastFolder;
};
