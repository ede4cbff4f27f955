// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class StagedFile;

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
    qint64 bytes = 0;  // how many of the file's first bytes the text covers, its mark included
};
TextFileStart ReadTextFileStart(const QString &path, qsizetype maxBytes);

// The text of a file past its first `from` bytes (a TextFileStart's `bytes`), read a part at
// a time so a file of hundreds of megabytes neither fills the memory nor holds up the window
// for long at once. The parts joined are what ReadTextFile gives past the start, decoded by
// what the whole file holds: a file that is no valid UTF-8 anywhere reads as Windows-1252
// throughout. Throws the "Cannot open file" message when the file cannot be read.
class TextFileRest {
public:
    TextFileRest(const QString &path, qint64 from);
    ~TextFileRest();
    TextFileRest(const TextFileRest &) = delete;
    TextFileRest &operator=(const TextFileRest &) = delete;

    bool atEnd() const { return m_phase == Phase::Done; }
    // The next part's text, empty while the file's encoding is still being settled.
    QString read();
    // How far the reading has come, in bytes, of all it has to read.
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

private:
    enum class Phase { Checking, Reading, Done };
    enum class Decoding { Utf8, Cp1252, Utf16LE, Utf16BE };
    QByteArray readAt(qint64 at, qint64 most);

    QString m_path;
    int m_fd = -1;
    Phase m_phase = Phase::Reading;
    Decoding m_encoding = Decoding::Utf8;
    qint64 m_mark = 0, m_at = 0, m_from = 0, m_size = 0;
    qint64 m_done = 0, m_total = 0;
    bool m_afterCr = false; // the text so far ends with a CR, whose LF must not break again
};

// The bytes of a text as every text file is written: UTF-8 without a byte-order mark, every
// line break as CR LF.
QByteArray TextFileBytes(const QString &text);
// Written as TextFileBytes gives it; the old file stays whole until the new one is complete.
void WriteTextFile(const QString &path, const QString &text);

// WriteTextFile for a text given in parts: the bytes are those of the parts joined, and the
// file at path is replaced only by commit(). Failures throw the "Cannot create file" message;
// a writer dropped before commit() leaves the file at path as it was.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString &path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    void write(QStringView text);
    void commit();

private:
    void flush();

    QString m_path;
    std::unique_ptr<StagedFile> m_staged;
    QByteArray m_bytes;
    QString m_pending;      // a high surrogate at the end, encoded with what follows it
    bool m_afterCr = false; // the text so far ends with a CR
};
