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

private:
    void BuildSummary();
    void BitBtn1Click();
    void CheckBox2Click();

    Ui::TFrmSummary *ui;
    QString m_programFolder;
};
