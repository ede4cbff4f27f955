#include "ErrorBox.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowError(const QString &message) {
    QMessageBox box(QMessageBox::Critical,
                    ApplicationTitleFromPath(QCoreApplication::applicationFilePath()),
                    ErrorBoxText(message), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}
