// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryCheck.h"

#include <QList>
#include <QSet>

#include <array>

namespace {

using Fields = QList<QByteArrayView>;

// Hunspell parts a line at blanks and tabs.
Fields SplitFields(QByteArrayView line) {
    Fields fields;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            fields.append(line.sliced(start, i - start));
    }
    return fields;
}

// The lines of a file, a byte-order mark and each line's CR left out.
QList<QByteArrayView> SplitLines(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QList<QByteArrayView> lines;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}

// A count as Hunspell reads it with atoi, but only plain digits, and none that overflows.
std::optional<qint64> Count(QByteArrayView field) {
    if (field.isEmpty() || field.size() > 12)
        return std::nullopt;
    qint64 n = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// An alias's number as Hunspell reads it: one of the table's.
bool IsAlias(QByteArrayView field, qint64 aliases) {
    const auto n = Count(field);
    return n && *n >= 1 && *n <= aliases;
}

enum class FlagType { Char, Long, Number, Utf8 };

// The number of code points of valid UTF-8, or -1.
qsizetype CodePoints(QByteArrayView bytes) {
    if (!bytes.isValidUtf8())
        return -1;
    qsizetype n = 0;
    for (const char c : bytes)
        n += (uchar(c) & 0xC0) != 0x80;
    return n;
}

// Whether a field holds nothing but flags of the type (a run of them, or one when single).
bool IsFlags(QByteArrayView field, FlagType type, bool single) {
    if (field.isEmpty())
        return false;
    switch (type) {
    case FlagType::Char:
        return !single || field.size() == 1;
    case FlagType::Long:
        return single ? field.size() == 2 : field.size() % 2 == 0;
    case FlagType::Utf8: {
        const qsizetype n = CodePoints(field);
        // Hunspell keeps flags in 16 bits: a code point beyond them is no flag.
        for (const char c : field) {
            if (uchar(c) >= 0xF0)
                return false;
        }
        return single ? n == 1 : n >= 1;
    }
    case FlagType::Number: {
        // Numbers parted by commas.
        if (single && field.contains(','))
            return false;
        for (qsizetype start = 0; start <= field.size();) {
            qsizetype end = field.indexOf(',', start);
            if (end < 0)
                end = field.size();
            const auto n = Count(field.sliced(start, end - start));
            if (!n || *n < 1 || *n > 65000)
                return false;
            start = end + 1;
        }
        return true;
    }
    }
    return false;
}

// An affix's condition: letters and character classes [...] or [^...], each closed.
bool IsCondition(QByteArrayView condition) {
    bool inClass = false;
    for (qsizetype i = 0; i < condition.size(); ++i) {
        const char c = condition[i];
        if (c == '[') {
            if (inClass)
                return false;
            inClass = true;
            if (i + 1 < condition.size() && condition[i + 1] == '^')
                ++i;
        } else if (c == ']') {
            if (!inClass)
                return false;
            inClass = false;
        }
    }
    return !inClass;
}

struct Table {
    const char *keyword;
    int fields; // the least number of fields of each entry, the keyword included
};

// The tables Hunspell reads as a header with a count and that many lines that follow.
constexpr std::array kTables = {
    Table{"REP", 3},          Table{"ICONV", 3},
    Table{"OCONV", 3},        Table{"PHONE", 3},
    Table{"MAP", 2},          Table{"BREAK", 2},
    Table{"AF", 2},           Table{"AM", 2},
    Table{"COMPOUNDRULE", 2}, Table{"CHECKCOMPOUNDPATTERN", 3},
};

// Hunspell knows a header by its first letters alone: "REPLY 4" starts a REP table.
const Table *TableOf(QByteArrayView line) {
    for (const Table &table : kTables) {
        if (line.startsWith(table.keyword))
            return &table;
    }
    return nullptr;
}

bool StartsTableOrAffix(QByteArrayView line) {
    return TableOf(line) || line.startsWith("PFX") || line.startsWith("SFX");
}

class AffChecker {
public:
    explicit AffChecker(QByteArrayView aff) : m_lines(SplitLines(aff)) {}

    std::optional<QString> problem() {
        findSettings();
        if (m_error)
            return m_error;
        for (m_at = 0; m_at < m_lines.size() && !m_error;) {
            const QByteArrayView line = m_lines[m_at];
            const Fields fields = SplitFields(line);
            if (line.startsWith("PFX") || line.startsWith("SFX"))
                checkAffixes(fields);
            else if (const Table *table = TableOf(line))
                checkTable(*table, fields);
            else if (!fields.isEmpty() && StartsTableOrAffix(fields[0]))
                fail("a table line out of its place");
            else if (!fields.isEmpty() && (fields[0] == "KEY" || fields[0] == "TRY") &&
                     fields.size() < 2)
                fail("an empty KEY or TRY");
            else
                ++m_at;
        }
        return m_error;
    }

    bool utf8() const { return m_encoding == "UTF-8"; }
    FlagType flagType() const { return m_flagType; }
    // The numbers of flag and morphology aliases (AF, AM), 0 when there are none: where
    // there are, flags and morphology in the .dic and the affixes are their numbers. (-1 for
    // a header without a count, which the table's own check refuses.)
    qint64 flagAliases() const { return m_flagAliases; }
    qint64 morphAliases() const { return m_morphAliases; }

    // Flags of a .dic word or an affix after its slash.
    bool isFlagsField(QByteArrayView flags) const {
        if (m_flagAliases != 0)
            return IsAlias(flags, m_flagAliases);
        return flags.isEmpty() || IsFlags(flags, m_flagType, false);
    }

private:
    void fail(const char *what) {
        if (!m_error)
            m_error = QStringLiteral("line %1: %2").arg(m_at + 1).arg(QLatin1String(what));
    }

    // The encoding, the kind of flags and the alias tables' sizes, which the rest is checked
    // by. Hunspell takes a directive by its first letters ("SETTING" sets the encoding) and
    // fails on one given twice: each directive must stand alone, once.
    void findSettings() {
        QSet<QByteArray> directives;
        for (m_at = 0; m_at < m_lines.size(); ++m_at) {
            const QByteArrayView line = m_lines[m_at];
            if (line.size() > kLongestDictionaryLine)
                return fail("a line too long");
            const Fields fields = SplitFields(line);
            if (line.isEmpty() || line[0] < 'A' || line[0] > 'Z' || StartsTableOrAffix(line))
                continue;
            if (directives.contains(fields[0].toByteArray()))
                return fail("a directive given twice");
            directives.insert(fields[0].toByteArray());
            if (line.startsWith("SET") || line.startsWith("FLAG")) {
                if (fields.size() != 2 || (fields[0] != "SET" && fields[0] != "FLAG"))
                    return fail("SET or FLAG not as Hunspell reads it");
            }
            if (fields[0] == "SET") {
                m_encoding = DictionaryEncoding(fields[1]);
                if (m_encoding.isEmpty())
                    return fail("an encoding other than UTF-8 and ISO8859-1");
            } else if (fields[0] == "FLAG") {
                if (fields[1] == "long")
                    m_flagType = FlagType::Long;
                else if (fields[1] == "num")
                    m_flagType = FlagType::Number;
                else if (fields[1] == "UTF-8")
                    m_flagType = FlagType::Utf8;
                else
                    return fail("an unknown kind of flag");
            }
        }
        // The aliases' counts from their tables' headers (the first line of each), checked
        // with their tables below.
        for (const QByteArrayView line : std::as_const(m_lines)) {
            const Fields fields = SplitFields(line);
            if (fields.size() < 2 || !line.startsWith(fields[0]))
                continue;
            if (fields[0] == "AF" && m_flagAliases == 0)
                m_flagAliases = Count(fields[1]).value_or(-1);
            else if (fields[0] == "AM" && m_morphAliases == 0)
                m_morphAliases = Count(fields[1]).value_or(-1);
        }
    }

    // A header "KEYWORD count" and count lines that start with the keyword.
    void checkTable(const Table &table, const Fields &fields) {
        if (fields.size() < 2 || fields[0] != table.keyword)
            return fail("a table header not as Hunspell reads it");
        if (m_seen.contains(table.keyword))
            return fail("a table given twice");
        m_seen.insert(table.keyword);
        const auto count = Count(fields[1]);
        if (!count || *count < 1 || *count > kMostTableEntries ||
            *count > m_lines.size() - m_at - 1)
            return fail("a table count beyond its lines");
        for (qint64 i = 1; i <= *count; ++i) {
            const Fields entry = SplitFields(m_lines[m_at + i]);
            if (entry.size() < table.fields || entry[0] != table.keyword) {
                m_at += i;
                return fail("a table entry missing or short");
            }
            if (table.keyword == QByteArrayView("AF") &&
                (entry.size() != 2 || !IsFlags(entry[1], m_flagType, false))) {
                m_at += i;
                return fail("an alias that is not flags");
            }
        }
        m_at += *count + 1;
    }

    // "PFX flag Y|N count" and count lines "PFX flag strip affix[/flags] [condition ...]".
    void checkAffixes(const Fields &fields) {
        const QByteArrayView keyword = fields.value(0);
        if (fields.size() < 4 || (keyword != "PFX" && keyword != "SFX"))
            return fail("an affix header not as Hunspell reads it");
        if (!IsFlags(fields[1], m_flagType, true) || (fields[2] != "Y" && fields[2] != "N"))
            return fail("an affix header's flag or cross product");
        const auto count = Count(fields[3]);
        if (!count || *count < 1 || *count > kMostTableEntries ||
            *count > m_lines.size() - m_at - 1)
            return fail("an affix count beyond its lines");
        for (qint64 i = 1; i <= *count; ++i) {
            const Fields entry = SplitFields(m_lines[m_at + i]);
            const qsizetype slash = entry.value(3).indexOf('/');
            if (entry.size() < 4 || entry[0] != keyword || entry[1] != fields[1] ||
                (slash >= 0 && !isFlagsField(entry[3].sliced(slash + 1))) ||
                (entry.size() > 4 && !IsCondition(entry[4])) ||
                (m_morphAliases != 0 && entry.size() > 5 &&
                 (entry.size() > 6 || !IsAlias(entry[5], m_morphAliases)))) {
                m_at += i;
                return fail("an affix entry not as its header says");
            }
        }
        m_at += *count + 1;
    }

    QList<QByteArrayView> m_lines;
    qsizetype m_at = 0;
    std::optional<QString> m_error;
    QByteArray m_encoding = "ISO8859-1";
    FlagType m_flagType = FlagType::Char;
    qint64 m_flagAliases = 0;
    qint64 m_morphAliases = 0;
    QSet<QByteArray> m_seen; // the tables met
};

// A .dic line's word with its flags, and its morphology where it has any: from a tab, or from
// the blanks before the first field such as " po:noun".
std::pair<QByteArrayView, std::optional<QByteArrayView>> SplitDicLine(QByteArrayView line) {
    qsizetype end = -1;
    for (qsizetype colon = line.indexOf(':'); colon >= 0; colon = line.indexOf(':', colon + 1)) {
        if (colon > 3 && (line[colon - 3] == ' ' || line[colon - 3] == '\t')) {
            end = colon - 3;
            while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t'))
                --end;
            break;
        }
    }
    const qsizetype tab = line.indexOf('\t');
    qsizetype from = end;
    if (tab >= 0 && (end < 0 || tab < end))
        end = tab, from = tab;
    if (end < 0)
        return {line, std::nullopt};
    return {line.first(end), line.sliced(from + 1)};
}

std::optional<QString> DicProblem(QByteArrayView dic, const AffChecker &aff) {
    const QList<QByteArrayView> lines = SplitLines(dic);
    if (lines.isEmpty())
        return QStringLiteral(".dic: empty");
    const auto count = Count(SplitFields(lines[0]).value(0));
    // Hunspell makes room for as many words as the first line says.
    if (!count || *count < 1 || *count > kMostDictionaryWords || *count > lines.size() + 1000)
        return QStringLiteral(".dic: a word count beyond its lines");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayView line = lines[i];
        if (line.size() > kLongestDictionaryLine)
            return QStringLiteral(".dic line %1: too long").arg(i + 1);
        const auto [word, morphology] = SplitDicLine(line);
        // The flags after the first slash that is not escaped; a word may start with one.
        for (qsizetype j = 1; j < word.size(); ++j) {
            if (word[j] == '/' && word[j - 1] != '\\') {
                if (!aff.isFlagsField(word.sliced(j + 1)))
                    return QStringLiteral(".dic line %1: flags not of the .aff's kind").arg(i + 1);
                break;
            }
        }
        if (aff.morphAliases() != 0 && morphology &&
            !IsAlias(SplitFields(*morphology).value(0), aff.morphAliases()))
            return QStringLiteral(".dic line %1: no morphology alias").arg(i + 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> DictionaryProblem(QByteArrayView aff, QByteArrayView dic) {
    if (aff.size() > kLargestAffFile)
        return QStringLiteral(".aff: larger than any real one");
    if (dic.size() > kLargestDicFile)
        return QStringLiteral(".dic: larger than any real one");
    // Hunspell reads lines as C strings in places: a NUL would cut them short.
    if (aff.contains('\0') || dic.contains('\0'))
        return QStringLiteral("a NUL byte");
    AffChecker checker(aff);
    if (auto problem = checker.problem())
        return QStringLiteral(".aff ") + *problem;
    if (checker.utf8() && !aff.isValidUtf8())
        return QStringLiteral(".aff: not UTF-8, as its SET says");
    if (checker.utf8() && !dic.isValidUtf8())
        return QStringLiteral(".dic: not UTF-8, as its .aff's SET says");
    return DicProblem(dic, checker);
}

QByteArray DictionaryEncoding(QByteArrayView name) {
    if (name == "UTF-8")
        return "UTF-8";
    const QByteArray upper = name.toByteArray().toUpper();
    if (upper == "ISO8859-1" || upper == "ISO-8859-1")
        return "ISO8859-1";
    return {};
}

QByteArray AffEncoding(QByteArrayView aff) {
    const QList<QByteArrayView> lines = SplitLines(aff);
    for (const QByteArrayView line : lines) {
        if (line.startsWith("SET"))
            return DictionaryEncoding(SplitFields(line).value(1));
    }
    return "ISO8859-1";
}
