// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileFile.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "QuickRead.h"
#include "TextCodec.h"

#include <QFile>

#include <vector>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView Trimmed(QByteArrayView s) {
    while (!s.isEmpty() && IsBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && IsBlank(s.back()))
        s.chop(1);
    return s;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<QByteArrayView> SectionName(QByteArrayView line) {
    line = Trimmed(line);
    if (line.isEmpty() || line.front() != '[')
        return std::nullopt;
    line = line.sliced(1);
    const qsizetype close = line.indexOf(']');
    return Trimmed(close < 0 ? line : line.first(close));
}

// Splits "key=value" into its trimmed key and the raw value; nothing for other lines.
std::optional<std::pair<QByteArrayView, QByteArrayView>> KeyValue(QByteArrayView line) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return std::make_pair(Trimmed(line.first(eq)), line.sliced(eq + 1));
}

bool NameMatches(QByteArrayView stored, QStringView wanted) {
    // Names are nearly always ASCII, and those compare as they stand: decoding each name met
    // on the way to a key would cost more than the rest of a read.
    if (IsAscii(stored)) {
        if (stored.size() != wanted.size())
            return false;
        // ASCII against ASCII folds A-Z alone, compared here without a call per name; a
        // wanted name beyond ASCII folds as Qt folds it.
        for (qsizetype i = 0; i < stored.size(); ++i) {
            const char16_t w = wanted[i].unicode();
            if (w >= 0x80)
                return QLatin1StringView(stored).compare(wanted, Qt::CaseInsensitive) == 0;
            const auto lower = [](char16_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
            if (lower(char16_t(stored[i])) != lower(w))
                return false;
        }
        return true;
    }
    return DecodeText(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

QByteArrayView UnquotedBytes(QByteArrayView raw) {
    QByteArrayView v = Trimmed(raw);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    return v;
}

QString UnquotedValue(QByteArrayView raw) {
    return DecodeText(UnquotedBytes(raw));
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// Whether reading would change the value: blanks around it are dropped, and so is a pair of
// quotes around the whole of it.
bool ReadingChanges(QByteArrayView v) {
    if (v.isEmpty())
        return false;
    return IsBlank(v.front()) || IsBlank(v.back()) ||
           (v.size() >= 2 && IsQuote(v.front()) && v.back() == v.front());
}

QByteArray KeyLine(QStringView key, QStringView value) {
    // A value never adds lines to the file.
    QString flat = value.toString();
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QByteArray stored = flat.toUtf8();
    // One more pair of quotes, which reading drops, keeps such a value as typed.
    if (ReadingChanges(stored))
        stored = '"' + stored + '"';
    return key.toUtf8() + '=' + stored;
}

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

std::optional<int> ParseProfileInteger(QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }
    const QStringView rest = s.sliced(i);
    qsizetype hexStart = -1;
    if (rest.startsWith(QLatin1Char('$')) || rest.startsWith(QLatin1Char('x')) ||
        rest.startsWith(QLatin1Char('X')))
        hexStart = 1;
    else if (rest.startsWith(QLatin1String("0x")) || rest.startsWith(QLatin1String("0X")))
        hexStart = 2;

    if (hexStart > 0) {
        const QStringView digits = rest.sliced(hexStart);
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        quint32 value = 0;
        for (const QChar c : digits) {
            const int d = HexDigit(c);
            if (d < 0)
                return std::nullopt;
            value = value << 4 | quint32(d);
        }
        // Eight digits with the top bit set read as a negative number; the sign then applies
        // with 32-bit wrap-around.
        return int(negative ? 0u - value : value);
    }

    if (rest.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : rest) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > qint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(value);
}

void ReadProfileRawValues(QByteArrayView file, QStringView section,
                          std::span<const QStringView> keys,
                          std::span<std::optional<QByteArrayView>> values) {
    for (std::optional<QByteArrayView> &value : values)
        value.reset();
    // The bytes a ProfileFile would hold: the start up to the limit, a byte-order mark left out.
    QByteArrayView data = file.first(std::min(file.size(), kProfileFileLimit));
    if (data.startsWith(kUtf8Bom))
        data = data.sliced(sizeof kUtf8Bom - 1);
    // The lines as the constructor splits them: CR LF, a lone CR or a lone LF ends one.
    const char *p = data.data();
    const char *const end = p + data.size();
    bool inSection = false;
    size_t missing = std::min(keys.size(), values.size());
    while (p != end && missing > 0) {
        const char *eol = p;
        while (eol != end && *eol != '\r' && *eol != '\n')
            ++eol;
        const QByteArrayView line(p, eol - p);
        p = eol;
        if (p != end)
            p += (*p == '\r' && p + 1 != end && p[1] == '\n') ? 2 : 1;

        // The first section of that name holds the values; the next header of any name ends it.
        if (const auto name = SectionName(line)) {
            if (inSection)
                break;
            inSection = NameMatches(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        const auto kv = KeyValue(line);
        if (!kv)
            continue;
        // The first line of each key counts, as FindKey finds it.
        for (size_t k = 0; k < keys.size() && k < values.size(); ++k) {
            if (!values[k] && NameMatches(kv->first, keys[k])) {
                values[k] = UnquotedBytes(kv->second);
                --missing;
            }
        }
    }
}

void ReadProfileValues(QByteArrayView file, QStringView section, std::span<const QStringView> keys,
                       std::span<std::optional<QString>> values) {
    std::vector<std::optional<QByteArrayView>> raw(values.size());
    ReadProfileRawValues(file, section, keys, raw);
    for (size_t k = 0; k < values.size(); ++k) {
        if (raw[k])
            values[k] = DecodeText(*raw[k]);
        else
            values[k].reset();
    }
}

std::optional<QByteArray> ReadProfileBytes(const QString &path) {
    // One byte past the limit tells a cut file from one exactly at it.
    QString reason;
    if (std::optional<QByteArray> quick = ReadFileQuickly(path, kProfileFileLimit + 1, &reason))
        return quick;
    if (!reason.isEmpty()) // not a regular file, or unreadable: as if absent
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kProfileFileLimit + 1);
}

ProfileFile::ProfileFile(QString path) : m_path(std::move(path)) {
    std::optional<QByteArray> bytes = ReadProfileBytes(m_path);
    if (!bytes)
        return;
    m_data = std::move(*bytes);
    if (m_data.size() > kProfileFileLimit) {
        m_cut = true;
        m_data.truncate(kProfileFileLimit);
    }
    const QByteArray &data = m_data;
    m_exists = true;
    // Editors that save UTF-8 with a byte-order mark would otherwise hide the first section;
    // the mark is kept and written back.
    if (data.startsWith(kUtf8Bom))
        m_bom = kUtf8Bom;
    qsizetype start = m_bom.size();
    const qsizetype n = data.size();
    m_lines.reserve(data.count('\n') + 1);
    while (start < n) {
        qsizetype i = start;
        while (i < n && data[i] != '\r' && data[i] != '\n')
            ++i;
        // Lines refer into m_data instead of copying it: a rebuild of the list reads every
        // task file of the store.
        Line line{QByteArray::fromRawData(data.constData() + start, i - start), {}};
        if (i < n) {
            const qsizetype eolLength =
                (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n') ? 2 : 1;
            line.eol = QByteArray::fromRawData(data.constData() + i, eolLength);
            i += eolLength;
        }
        m_lines.append(std::move(line));
        start = i;
    }
}

std::optional<ProfileFile::Span> ProfileFile::FindSection(QStringView section) const {
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = SectionName(m_lines[i].text);
        if (!name || !NameMatches(*name, section))
            continue;
        Span span{i, i + 1};
        while (span.end < m_lines.size() && !SectionName(m_lines[span.end].text))
            ++span.end;
        return span;
    }
    return std::nullopt;
}

qsizetype ProfileFile::FindKey(const Span &span, QStringView key) const {
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const auto kv = KeyValue(m_lines[i].text);
        if (kv && NameMatches(kv->first, key))
            return i;
    }
    return -1;
}

QString ProfileFile::ReadString(QStringView section, QStringView key, const QString &def) const {
    const auto span = FindSection(section);
    if (!span)
        return def;
    const qsizetype at = FindKey(*span, key);
    if (at < 0)
        return def;
    return UnquotedValue(KeyValue(m_lines[at].text)->second);
}

int ProfileFile::ReadInteger(QStringView section, QStringView key, int def) const {
    return ParseProfileInteger(ReadString(section, key, QString())).value_or(def);
}

bool ProfileFile::ReadBool(QStringView section, QStringView key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void ProfileFile::SetString(QStringView section, QStringView key, QStringView value) {
    const QByteArray keyLine = KeyLine(key, value);
    const auto span = FindSection(section);
    if (!span) {
        if (!m_lines.isEmpty() && m_lines.back().eol.isEmpty())
            m_lines.back().eol = "\r\n";
        m_lines.append({'[' + section.toUtf8() + ']', "\r\n"});
        m_lines.append({keyLine, "\r\n"});
        return;
    }
    if (const qsizetype at = FindKey(*span, key); at >= 0) {
        m_lines[at].text = keyLine;
        return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay.
    qsizetype last = span->end - 1;
    while (last > span->header && Trimmed(m_lines[last].text).isEmpty())
        --last;
    if (m_lines[last].eol.isEmpty())
        m_lines[last].eol = "\r\n";
    m_lines.insert(last + 1, {keyLine, "\r\n"});
}

void ProfileFile::SetInteger(QStringView section, QStringView key, int value) {
    SetString(section, key, QString::number(value));
}

void ProfileFile::SetBool(QStringView section, QStringView key, bool value) {
    SetString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray ProfileFile::bytes() const {
    QByteArray data = m_bom;
    for (const Line &line : std::as_const(m_lines))
        data += line.text + line.eol;
    return data;
}

void ProfileFile::Save() {
    if (m_cut || WriteFileAtomically(m_path, bytes()))
        throw PenwispError(UnableToWriteMessage(m_path));
    m_exists = true;
}

void ProfileFile::WriteString(QStringView section, QStringView key, QStringView value) {
    SetString(section, key, value);
    Save();
}

void ProfileFile::WriteInteger(QStringView section, QStringView key, int value) {
    SetInteger(section, key, value);
    Save();
}

void ProfileFile::WriteBool(QStringView section, QStringView key, bool value) {
    SetBool(section, key, value);
    Save();
}
