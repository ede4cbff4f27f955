#include "UFrmSchedule.h"
#include "ui_UFrmSchedule.h"

#include "ErrorBox.h"
#include "SettingsFile.h"
#include "WidgetSupport.h"

namespace {

struct Option {
    const char *text;
    int minutes;
};

// Option 0 switches the reminder off.
constexpr Option kOptions[] = {
    {"Disable Pop Up", 0},           {"Pop Up Every 15 Minutes", 15},
    {"Pop Up Every 30 Minutes", 30}, {"Pop Up Every 1 Hour", 60},
    {"Pop Up Every 6 Hours", 360},   {"Pop Up Every 12 Hours", 720},
    {"Pop Up Every 24 Hours", 1440},
};

} // namespace

TFrmSchedule::TFrmSchedule(const SettingsFile &settings, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFrmSchedule>()), m_settings(settings) {
    ui->setupUi(this);
    setFixedSize(size());
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    SetUpDialogButtons(this, ui->BitBtn1, QStyle::SP_DialogOkButton, ui->BitBtn2);
    for (const Option &option : kOptions)
        ui->ComboBox1->addItem(QString::fromLatin1(option.text), option.minutes);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFrmSchedule::BitBtn1Click);

    CenterOnScreen(this);

    FormCreate();
    ui->BitBtn1->setFocus();
}

TFrmSchedule::~TFrmSchedule() = default;

void TFrmSchedule::FormCreate() {
    ui->ComboBox1->setCurrentIndex(0);
    Guarded([this] {
        const int stored = m_settings.ReadInterval(0);
        // Only an exact match selects an option; any other stored value leaves option 0.
        const int index = ui->ComboBox1->findData(stored);
        if (index >= 0)
            ui->ComboBox1->setCurrentIndex(index);
    });
}

void TFrmSchedule::BitBtn1Click() {
    Guarded([this] {
        m_settings.WriteInterval(ui->ComboBox1->currentData().toInt());
        m_settings.WriteReminderEnabled(ui->ComboBox1->currentIndex() != 0);
    });
    // The main window re-reads whatever the file holds, so a failed write still closes.
    accept();
}
