#include "UFrmSummary.h"

namespace Ui {
class TFrmSummary {};
} // namespace Ui

TFrmSummary::TFrmSummary(const QString &programFolder, QWidget *parent)
    : QDialog(parent), ui(new Ui::TFrmSummary), m_programFolder(programFolder) {}
TFrmSummary::~TFrmSummary() {
    delete ui;
}
