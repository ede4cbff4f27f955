// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class SettingsFile;
namespace Ui {
class TFrmSchedule;
}

// Chooses how often the reminder brings the main window to the front.
class TFrmSchedule : public QDialog {
    Q_OBJECT

public:
    explicit TFrmSchedule(const SettingsFile &settings, QWidget *parent = nullptr);
    ~TFrmSchedule() override;

private:
    // An option's caption: English counts come out right without a translation loaded, so
    // the single hour has a text of its own.
    static QString OptionText(int minutes);

    void FormCreate();
    void BitBtn1Click();

    std::unique_ptr<Ui::TFrmSchedule> m_ui;
    const SettingsFile &m_settings;
};
