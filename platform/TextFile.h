// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole-file reads and atomic whole-file writes of the program's text files. Failures throw
// PenwispError with the "Cannot open file" or "Cannot create file" message.
//
// A text file is UTF-8 (a byte-order mark skipped), Windows-1252 where it is no valid UTF-8,
// or UTF-16 where it starts with a UTF-16 byte-order mark (as Windows Notepad's "Unicode").
// A NUL character is read as U+FFFD: it ends nothing, so a text read and written back is
// never shortened.
QByteArray ReadWholeFile(const QString &path);
// Decoded, with "\n" between lines.
QString ReadTextFile(const QString &path);

// The text of no more than the file's first maxBytes bytes, as ReadTextFile gives it: a line
// the limit cuts is left out, unless it is the first, which is then cut after its last whole
// character.
struct TextFileStart {
    QString text;
    bool whole = true; // false when the text goes on past the limit
};
TextFileStart ReadTextFileStart(const QString &path, qsizetype maxBytes);

// The bytes of a text as every text file is written: UTF-8 without a byte-order mark, every
// line break as CR LF.
QByteArray TextFileBytes(const QString &text);
// Written as TextFileBytes gives it; the old file stays whole until the new one is complete.
void WriteTextFile(const QString &path, const QString &text);
