#include "UFrmTask.h"

#include <QLabel>

namespace Ui {
class TFrmTask {};
} // namespace Ui

TFrmTask::TFrmTask(const QString &programFolder, QWidget *parent)
    : QDialog(parent), ui(new Ui::TFrmTask), m_programFolder(programFolder) {
    new QLabel(this);
}
TFrmTask::~TFrmTask() {
    delete ui;
}
void TFrmTask::LoadArticle(const QString &key) {
    ArticleFileName = key;
}
QLabel *TFrmTask::Link3() const {
    return findChild<QLabel *>();
}
void TFrmTask::done(int result) {
    QDialog::done(result);
}
void TFrmTask::BitBtn1Click() {}
void TFrmTask::CheckBox2Click() {}
void TFrmTask::Memo1Change() {}
void TFrmTask::Link3Click() {}
void TFrmTask::FormClose() {}
