// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorBox.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowError(const QString &message) {
    QMessageBox box(QMessageBox::Critical,
                    ApplicationTitleFromPath(QCoreApplication::applicationFilePath()),
                    ErrorBoxText(message), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // A file name holding markup is shown as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
