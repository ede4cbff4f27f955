// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <span>

// An INI-style profile file with the semantics the article and settings files rely on:
// section and key names match without regard to case, values come back without the blanks
// around them and without one pair of enclosing quotes, a write replaces one line in place
// and leaves every other line byte for byte, and the file is replaced atomically.
//
// The file is read once, when the object is made; reads then come from memory. Set* change
// the memory only, Save() writes the whole file; Write* do both for one key.
//
// Only a regular file is read, and no more than kProfileFileLimit of it: anything else reads
// as an absent file. A value that the reading rules would change (blanks at either end, or a
// pair of quotes around it) is written inside one more pair of double quotes, so every value
// reads back exactly as written; a CR or LF in a value is written as a blank.
inline constexpr qsizetype kProfileFileLimit = 16 * 1024 * 1024;

class ProfileFile {
public:
    explicit ProfileFile(QString path);

    const QString &path() const { return m_path; }
    bool exists() const { return m_exists; }
    // Whether the file was longer than the limit, so only its start was read.
    bool cut() const { return m_cut; }

    QString ReadString(QStringView section, QStringView key, const QString &def) const;
    int ReadInteger(QStringView section, QStringView key, int def) const;
    bool ReadBool(QStringView section, QStringView key, bool def) const;

    void SetString(QStringView section, QStringView key, QStringView value);
    void SetInteger(QStringView section, QStringView key, int value);
    void SetBool(QStringView section, QStringView key, bool value);

    // The whole file as Save() would write it.
    QByteArray bytes() const;
    // Throws PenwispError("Unable to write to <path>") when the file cannot be replaced, and
    // for a cut file, whose unread rest a rewrite would lose.
    void Save();

    void WriteString(QStringView section, QStringView key, QStringView value);
    void WriteInteger(QStringView section, QStringView key, int value);
    void WriteBool(QStringView section, QStringView key, bool value);

private:
    struct Line {
        QByteArray text; // without its line end
        QByteArray eol;  // "\r\n", "\n", "\r" or empty for a last line without a break
    };
    struct Span {
        qsizetype header = -1; // index of the section line
        qsizetype end = -1;    // one past the section's last line
    };

    std::optional<Span> FindSection(QStringView section) const;
    qsizetype FindKey(const Span &span, QStringView key) const;

    QString m_path;
    bool m_exists = false;
    bool m_cut = false;
    QByteArray m_bom;  // a UTF-8 byte-order mark the file began with, if any
    QByteArray m_data; // the file as read; lines read from it point into it
    QList<Line> m_lines;
};

// A profile file's bytes as ProfileFile reads them: no more than kProfileFileLimit + 1 of them,
// and nothing for a missing or unreadable file or anything but a regular file.
std::optional<QByteArray> ReadProfileBytes(const QString &path);

// The values of several keys of one section, each as ReadString gives it and nothing for a key
// the section lacks, from the bytes of a file as read (no more than kProfileFileLimit + 1 of
// them are needed). One pass over the bytes and no lines kept: the list reads a task file per
// article, thousands of them, for five keys each.
void ReadProfileValues(QByteArrayView file, QStringView section, std::span<const QStringView> keys,
                       std::span<std::optional<QString>> values);
// The same values as the bytes they are stored as (DecodeText gives ReadProfileValues' text),
// pointing into `file`: a caller that only tests a value spares making a string of it.
void ReadProfileRawValues(QByteArrayView file, QStringView section,
                          std::span<const QStringView> keys,
                          std::span<std::optional<QByteArrayView>> values);

// The integer conversion of stored texts: optional blanks, an optional sign, then decimal
// digits within the signed 32-bit range or at most eight hexadecimal digits after "$", "x",
// "X", "0x" or "0X". Anything else gives no value.
std::optional<int> ParseProfileInteger(QStringView text);
