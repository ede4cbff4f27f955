// SPDX-License-Identifier: GPL-3.0-or-later
#include "Errors.h"

#include <QCoreApplication>
#include <QFileInfo>

// Builds translated error texts, all under one context, and tidies text for the title and error
// box. The exception also stores its message as UTF-8, since what() returns a pointer into it;
// m_message must stay declared before m_utf8, which is converted from it.
PenwispError::PenwispError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

QString UnableToWriteMessage(const QString &path) {
    //: %1 is a file's path
    return QCoreApplication::translate("PenwispError", "Unable to write to %1").arg(path);
}

QString ReadOnlyFolderMessage() {
    return QCoreApplication::translate("PenwispError",
                                       "This folder is read-only: changes cannot be saved");
}

QString CannotCreateFileMessage(const QString &path, const QString &reason) {
    //: %1 is a file's path, %2 the reason, a sentence of its own
    return QCoreApplication::translate("PenwispError", "Cannot create file \"%1\". %2")
        .arg(path, reason);
}

QString CannotOpenFileMessage(const QString &path, const QString &reason) {
    //: %1 is a file's path, %2 the reason, a sentence of its own
    return QCoreApplication::translate("PenwispError", "Cannot open file \"%1\". %2")
        .arg(path, reason);
}

QString InvalidIntegerMessage(const QString &value) {
    return QCoreApplication::translate("PenwispError", "'%1' is not a valid integer value")
        .arg(value);
}

QString ApplicationTitleFromPath(const QString &programPath) {
    const QString name = QFileInfo(programPath).fileName();
    // "/opt/PenWisp.old.bin" gives "Penwisp"; ".hidden" has its stop at 0 and gives an empty
    // title.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString ErrorBoxText(const QString &message) {
    // back() needs a non-empty text. Letters and digits sort after '.', while '!' and ')' sort
    // before it and stay last.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
