#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole-file reads and atomic whole-file writes of the program's text files. Failures throw
// PenwispError with the "Cannot open file" or "Cannot create file" message.
QByteArray ReadWholeFile(const QString &path);
// Decoded, cut at the first NUL, with "\n" between lines.
QString ReadTextFile(const QString &path);
// The file's lines, split on CR LF, CR or LF, cut at the first NUL.
QStringList ReadTextFileLines(const QString &path);

// The text of no more than the file's first maxBytes bytes, as ReadTextFile gives it: a line
// the limit cuts is left out, unless it is the first, which is then cut after its last whole
// character.
struct TextFileStart {
    QString text;
    bool whole = true; // false when the text goes on past the limit
};
TextFileStart ReadTextFileStart(const QString &path, qsizetype maxBytes);
// Written as UTF-8 without a byte-order mark, every line break as CR LF; the old file stays
// whole until the new one is complete.
void WriteTextFile(const QString &path, const QString &text);
