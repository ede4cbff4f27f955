// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the fuzz targets: a scratch folder, file helpers, a loud failure, and plain
// reference implementations of the documented rules. The references are written for
// clarity, not speed, and share no code with the program, so a fault in either shows as a
// difference.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace fuzz {

[[noreturn]] inline void Fail(const char *what, const QString &detail = {}) {
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s\n%s\n", what, qPrintable(detail));
    std::abort();
}

// The detail is built only when the check fails: building it for every input would cost
// more than the checks.
#define FUZZ_CHECK(ok, ...)                                                                        \
    do {                                                                                           \
        if (!(ok))                                                                                 \
            ::fuzz::Fail(__VA_ARGS__);                                                             \
    } while (false)

// Quoted for a failure message: every character outside printable ASCII as \u{...}.
inline QString Show(const QString &s) {
    QString out = QStringLiteral("\"");
    for (const QChar c : s) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += c;
        else
            out += QStringLiteral("\\u{%1}").arg(c.unicode(), 0, 16);
    }
    return out + QLatin1Char('"');
}

inline QString Show(const QStringList &list) {
    QStringList shown;
    for (const QString &s : list)
        shown.append(Show(s));
    return QLatin1Char('[') + shown.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// A folder for the run, in memory where the system offers one: the atomic writer syncs every
// file, which on a disk would cost milliseconds per input.
inline const QString &ScratchFolder() {
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/penwisp-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/penwisp-fuzz-XXXXXX"));
    static const QString path = dir.path() + QLatin1Char('/');
    if (!dir.isValid())
        Fail("no scratch folder");
    return path;
}

inline void PutFile(const QString &path, QByteArrayView bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(bytes.data(), bytes.size()) != bytes.size())
        Fail("cannot write scratch file", path);
}

inline std::optional<QByteArray> GetFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// ---- Text: decoding and lines ----

// Windows-1252, with its five unassigned codes kept as the C1 controls of the same value.
inline char16_t RefCp1252(unsigned char b) {
    switch (b) {
    case 0x80:
        return 0x20AC; // euro sign
    case 0x82:
        return 0x201A;
    case 0x83:
        return 0x0192;
    case 0x84:
        return 0x201E;
    case 0x85:
        return 0x2026;
    case 0x86:
        return 0x2020;
    case 0x87:
        return 0x2021;
    case 0x88:
        return 0x02C6;
    case 0x89:
        return 0x2030;
    case 0x8A:
        return 0x0160;
    case 0x8B:
        return 0x2039;
    case 0x8C:
        return 0x0152;
    case 0x8E:
        return 0x017D;
    case 0x91:
        return 0x2018;
    case 0x92:
        return 0x2019;
    case 0x93:
        return 0x201C;
    case 0x94:
        return 0x201D;
    case 0x95:
        return 0x2022;
    case 0x96:
        return 0x2013;
    case 0x97:
        return 0x2014;
    case 0x98:
        return 0x02DC;
    case 0x99:
        return 0x2122;
    case 0x9A:
        return 0x0161;
    case 0x9B:
        return 0x203A;
    case 0x9C:
        return 0x0153;
    case 0x9E:
        return 0x017E;
    case 0x9F:
        return 0x0178;
    default:
        return b;
    }
}

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF, no cut
// sequence. Nothing when the bytes are not such text.
inline std::optional<QString> RefUtf8(QByteArrayView bytes) {
    QString out;
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = at(i);
        int extra;
        char32_t cp;
        char32_t lowest;
        if (b < 0x80) {
            extra = 0, cp = b, lowest = 0;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, lowest = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, lowest = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, lowest = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + extra >= n)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = at(i + k);
            if ((c & 0xC0) != 0x80)
                return std::nullopt;
            cp = cp << 6 | (c & 0x3F);
        }
        if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        if (cp >= 0x10000) {
            out += QChar(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
            out += QChar(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out += QChar(char16_t(cp));
        }
        i += extra + 1;
    }
    return out;
}

// Valid UTF-8 is read as UTF-8, every character kept; anything else as Windows-1252, byte
// for byte.
inline QString RefDecode(QByteArrayView bytes) {
    if (auto text = RefUtf8(bytes))
        return *text;
    QString out;
    for (const char c : bytes)
        out += QChar(RefCp1252(static_cast<unsigned char>(c)));
    return out;
}

// 0 for a file of bytes, else 1 for UTF-16 little endian or 2 for big endian, by its mark.
inline int RefUtf16Kind(QByteArrayView bytes) {
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE)
        return 1;
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFE && uchar(bytes[1]) == 0xFF)
        return 2;
    return 0;
}

// A text file's text: UTF-16 after a UTF-16 mark (units as they stand, an odd last byte
// U+FFFD), else the bytes decoded after a UTF-8 mark is dropped; every NUL as U+FFFD.
inline QString RefFileText(QByteArrayView bytes) {
    QString out;
    if (const int kind = RefUtf16Kind(bytes)) {
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const uchar first = uchar(bytes[i]), second = uchar(bytes[i + 1]);
            out += QChar(kind == 1 ? char16_t(first | second << 8) : char16_t(first << 8 | second));
        }
        if (bytes.size() % 2)
            out += QChar(0xFFFD);
    } else {
        if (bytes.size() >= 3 && bytes.first(3) == QByteArrayView("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        out = RefDecode(bytes);
    }
    for (QChar &c : out)
        if (c == QChar(0))
            c = QChar(0xFFFD);
    return out;
}

// CR LF, a lone CR and a lone LF each end a line; a final break adds no line.
inline QStringList RefSplitLines(const QString &text) {
    QStringList lines;
    QString current;
    bool open = false; // characters or nothing since the last break, but not yet ended
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            open = false;
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open)
        lines.append(current);
    return lines;
}

inline QString RefJoin(const QStringList &lines, const QString &end, bool endLast) {
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (endLast || i + 1 < lines.size())
            out += end;
    }
    return out;
}

// ---- Profile file ----

inline bool RefIsBlank(char c) {
    return c == ' ' || c == '\t';
}

inline QByteArray RefTrim(QByteArray s) {
    qsizetype from = 0, to = s.size();
    while (from < to && RefIsBlank(s[from]))
        ++from;
    while (to > from && RefIsBlank(s[to - 1]))
        --to;
    return s.mid(from, to - from);
}

struct RefLine {
    QByteArray text;
    QByteArray eol;
};

inline QList<RefLine> RefProfileLines(QByteArray data) {
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QList<RefLine> lines;
    RefLine line;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n') {
            line.text += c;
            continue;
        }
        line.eol = QByteArray(1, c);
        if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') {
            line.eol += '\n';
            ++i;
        }
        lines.append(line);
        line = {};
    }
    if (!line.text.isEmpty())
        lines.append(line);
    return lines;
}

// "[name" up to the first "]", blanks around dropped; nothing for other lines.
inline std::optional<QByteArray> RefSectionName(const QByteArray &line) {
    const QByteArray t = RefTrim(line);
    if (!t.startsWith('['))
        return std::nullopt;
    const qsizetype close = t.indexOf(']');
    return RefTrim(close < 0 ? t.mid(1) : t.mid(1, close - 1));
}

struct RefEntry {
    QString section; // decoded name as stored
    QString key;
    QByteArray raw; // the value's bytes after "="
};

// Every key line under a section header, in file order.
inline QList<RefEntry> RefProfileEntries(const QByteArray &data) {
    QList<RefEntry> entries;
    std::optional<QString> section;
    for (const RefLine &line : RefProfileLines(data)) {
        if (const auto name = RefSectionName(line.text)) {
            section = RefDecode(*name);
            continue;
        }
        const qsizetype eq = line.text.indexOf('=');
        if (section && eq >= 0)
            entries.append(
                {*section, RefDecode(RefTrim(line.text.left(eq))), line.text.mid(eq + 1)});
    }
    return entries;
}

inline bool RefSameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

inline QString RefValue(const QByteArray &raw) {
    QByteArray v = RefTrim(raw);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return RefDecode(v);
}

// The key lines of the first section of that name, keys decoded, values raw.
using RefSection = QList<QPair<QString, QByteArray>>;
inline RefSection RefFindSection(const QList<RefLine> &lines, const QString &section) {
    RefSection found;
    bool inFirst = false;
    for (const RefLine &line : lines) {
        if (const auto name = RefSectionName(line.text)) {
            if (inFirst)
                break;
            inFirst = RefSameName(RefDecode(*name), section);
            continue;
        }
        const qsizetype eq = line.text.indexOf('=');
        if (inFirst && eq >= 0)
            found.append({RefDecode(RefTrim(line.text.left(eq))), line.text.mid(eq + 1)});
    }
    return found;
}

// What reading a key gives: the first line of that key counts.
inline std::optional<QString> RefRead(const RefSection &section, const QString &key) {
    for (const auto &[name, raw] : section)
        if (RefSameName(name, key))
            return RefValue(raw);
    return std::nullopt;
}

inline std::optional<QString> RefRead(const QList<RefLine> &lines, const QString &section,
                                      const QString &key) {
    return RefRead(RefFindSection(lines, section), key);
}

inline std::optional<QString> RefRead(const QByteArray &data, const QString &section,
                                      const QString &key) {
    return RefRead(RefProfileLines(data), section, key);
}

// ---- Integers ----

inline int RefHexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Optional blanks, an optional sign, then decimal digits within the signed 32-bit range or
// one to eight hexadecimal digits after "$", "x", "X", "0x" or "0X", the sign wrapping
// around in 32 bits.
inline std::optional<int> RefParseInteger(const QString &text) {
    std::u16string s(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
    size_t i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negative = s[i++] == u'-';
    std::u16string rest = s.substr(i);
    size_t prefix = 0;
    if (rest.rfind(u"0x", 0) == 0 || rest.rfind(u"0X", 0) == 0)
        prefix = 2;
    else if (!rest.empty() && (rest[0] == u'$' || rest[0] == u'x' || rest[0] == u'X'))
        prefix = 1;
    if (prefix) {
        const std::u16string digits = rest.substr(prefix);
        if (digits.empty() || digits.size() > 8)
            return std::nullopt;
        uint32_t v = 0;
        for (const char16_t c : digits) {
            if (RefHexDigit(c) < 0)
                return std::nullopt;
            v = v * 16 + uint32_t(RefHexDigit(c));
        }
        if (negative)
            v = ~v + 1;
        return static_cast<int>(v);
    }
    if (rest.empty())
        return std::nullopt;
    for (const char16_t c : rest)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Compare magnitudes as digit strings, leading zeros aside.
    size_t z = 0;
    while (z + 1 < rest.size() && rest[z] == u'0')
        ++z;
    const std::u16string magnitude = rest.substr(z);
    const std::u16string limit = negative ? u"2147483648" : u"2147483647";
    if (magnitude.size() > limit.size() || (magnitude.size() == limit.size() && magnitude > limit))
        return std::nullopt;
    long long v = 0;
    for (const char16_t c : magnitude)
        v = v * 10 + (c - u'0');
    return static_cast<int>(negative ? -v : v);
}

} // namespace fuzz
