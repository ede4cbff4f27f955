#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class TFrmSummary;
}

// The plain-text report of every article, which the writer can read, edit and save.
class TFrmSummary : public QDialog {
    Q_OBJECT

public:
    explicit TFrmSummary(const QString &programFolder, QWidget *parent = nullptr);
    ~TFrmSummary() override;

protected:
private:
    void BuildSummary();
    void BitBtn1Click();
    void CheckBox2Click();
    // The memo's text exactly as the writer sees it, with "\n" between lines.

    Ui::TFrmSummary *ui;
    QString m_programFolder;
};
