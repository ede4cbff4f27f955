#include "UFrmSchedule.h"

namespace Ui {
class TFrmSchedule {};
} // namespace Ui

TFrmSchedule::TFrmSchedule(const QString &programFolder, QWidget *parent)
    : QDialog(parent), ui(new Ui::TFrmSchedule), m_programFolder(programFolder) {}
TFrmSchedule::~TFrmSchedule() {
    delete ui;
}
