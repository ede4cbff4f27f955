#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class TFrmSchedule;
}

// Chooses how often the reminder brings the main window to the front.
class TFrmSchedule : public QDialog {
    Q_OBJECT

public:
    explicit TFrmSchedule(const QString &programFolder, QWidget *parent = nullptr);
    ~TFrmSchedule() override;

private:
    void FormCreate();
    void BitBtn1Click();

    Ui::TFrmSchedule *ui;
    QString m_programFolder;
};
