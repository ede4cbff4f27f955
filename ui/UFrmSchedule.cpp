// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmSchedule.h"
#include "ui_UFrmSchedule.h"

#include "ErrorBox.h"
#include "SettingsFile.h"
#include "WidgetSupport.h"

namespace {

// The minutes each option stands for, in the list's order; option 0 switches the reminder off.
constexpr int kOptionMinutes[] = {0, 15, 30, 60, 360, 720, 1440};

} // namespace

QString TFrmSchedule::OptionText(int minutes) {
    if (minutes == 0)
        //: The reminder option that switches it off.
        return tr("Disable Pop Up");
    if (minutes < 60)
        //: A reminder interval; %Ln is 15 or 30.
        return tr("Pop Up Every %Ln Minutes", nullptr, minutes);
    if (minutes == 60)
        //: The one-hour reminder interval; %Ln is always 1.
        return tr("Pop Up Every %Ln Hour", nullptr, 1);
    //: A reminder interval; %Ln is 6, 12 or 24.
    return tr("Pop Up Every %Ln Hours", nullptr, minutes / 60);
}

TFrmSchedule::TFrmSchedule(const SettingsFile &settings, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFrmSchedule>()), m_settings(settings) {
    m_ui->setupUi(this);
    setFixedSize(size());
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    SetUpDialogButtons(this, m_ui->BitBtn1, QStyle::SP_DialogOkButton, m_ui->BitBtn2);
    for (const int minutes : kOptionMinutes)
        m_ui->ComboBox1->addItem(OptionText(minutes), minutes);

    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TFrmSchedule::BitBtn1Click);

    CenterOnScreen(this);

    FormCreate();
    m_ui->BitBtn1->setFocus();
}

TFrmSchedule::~TFrmSchedule() = default;

void TFrmSchedule::FormCreate() {
    m_ui->ComboBox1->setCurrentIndex(0);
    Guarded([this] {
        const int stored = m_settings.ReadInterval(0);
        // Only an exact match selects an option; any other stored value leaves option 0.
        const int index = m_ui->ComboBox1->findData(stored);
        if (index >= 0)
            m_ui->ComboBox1->setCurrentIndex(index);
    });
}

void TFrmSchedule::BitBtn1Click() {
    Guarded([this] {
        m_settings.WriteInterval(m_ui->ComboBox1->currentData().toInt());
        m_settings.WriteReminderEnabled(m_ui->ComboBox1->currentIndex() != 0);
    });
    // The main window re-reads whatever the file holds, so a failed write still closes.
    accept();
}
