// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

// The one error type of the core library. Handlers catch it before it could reach Qt's
// event loop and hand message() to ShowError.
class PenwispError : public std::exception {
public:
    explicit PenwispError(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The texts of the file and conversion errors, with the path or value filled in.
QString UnableToWriteMessage(const QString &path);
QString CannotCreateFileMessage(const QString &path, const QString &reason);
QString CannotOpenFileMessage(const QString &path, const QString &reason);
QString InvalidIntegerMessage(const QString &value);
// What a command that would write says in a data folder that cannot be written.
QString ReadOnlyFolderMessage();

// The application title: the program file's name up to its first full stop, the first
// character as it is and every later one in lower case.
QString ApplicationTitleFromPath(const QString &programPath);

// The text the error box shows: a full stop is added when the last character sorts after it.
QString ErrorBoxText(const QString &message);
