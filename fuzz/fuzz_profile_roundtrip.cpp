// SPDX-License-Identifier: GPL-3.0-or-later
// Writing one key into any existing profile file: the value reads back exactly as written
// (only a CR or LF becomes a blank), every other key reads as before, and every other line
// stays byte for byte.

#include "Errors.h"
#include "FuzzSupport.h"
#include "ProfileFile.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace fuzz;

// A section or key name the file can hold: no brackets, equals signs or line breaks, no
// blanks around it, not empty.
QString Name(FuzzedDataProvider &in, const QString &fallback) {
    QString name = QString::fromUtf8(in.ConsumeRandomLengthString(24));
    name.removeIf(
        [](QChar c) { return c == u'[' || c == u']' || c == u'=' || c == u'\r' || c == u'\n'; });
    while (!name.isEmpty() && (name.front() == u' ' || name.front() == u'\t'))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'\t'))
        name.chop(1);
    return name.isEmpty() ? fallback : name;
}

QString ExpectedReadBack(QString value) {
    return value.replace(u'\r', u' ').replace(u'\n', u' ');
}

bool SameLine(const RefLine &before, const RefLine &after, bool beforeIsLast) {
    // The last line gains a break when a line is added after it.
    return before.text == after.text &&
           (before.eol == after.eol ||
            (beforeIsLast && before.eol.isEmpty() && after.eol == "\r\n"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int kind = in.ConsumeIntegralInRange(0, 2); // text, integer, flag
    const QString section = Name(in, QStringLiteral("S"));
    const QString key = Name(in, QStringLiteral("K"));
    const QString value = QString::fromUtf8(in.ConsumeRandomLengthString(200));
    const int number = in.ConsumeIntegral<int>();
    const bool flag = in.ConsumeBool();
    const bool fileExists = in.ConsumeBool();
    const std::string rest = in.ConsumeRemainingBytesAsString();
    const QByteArray before =
        fileExists ? QByteArray(rest.data(), qsizetype(rest.size())) : QByteArray();

    const QString path = ScratchFolder() + QStringLiteral("roundtrip.ini");
    QFile::remove(path);
    if (fileExists)
        PutFile(path, before);

    QString expected;
    try {
        ProfileFile profile(path);
        if (kind == 0) {
            profile.WriteString(section, key, value);
            expected = ExpectedReadBack(value);
        } else if (kind == 1) {
            profile.WriteInteger(section, key, number);
            expected = QString::number(number);
        } else {
            profile.WriteBool(section, key, flag);
            expected = flag ? QStringLiteral("1") : QStringLiteral("0");
        }
    } catch (const PenwispError &e) {
        Fail("write failed", e.message());
    }
    const QByteArray after = GetFile(path).value_or(QByteArray());
    const QList<RefLine> a = RefProfileLines(before), b = RefProfileLines(after);
    const auto context = [&] { return Show(section) + " " + Show(key) + " " + Show(value); };

    const ProfileFile reread(path);
    const QString got = reread.ReadString(section, key, QStringLiteral("<absent>"));
    FUZZ_CHECK(got == expected, "value does not read back", context() + ": " + Show(got));
    FUZZ_CHECK(RefRead(b, section, key) == expected, "reference reads another value", context());
    if (kind == 1)
        FUZZ_CHECK(reread.ReadInteger(section, key, ~number) == number, "integer differs",
                   context());
    if (kind == 2)
        FUZZ_CHECK(reread.ReadBool(section, key, !flag) == flag, "flag differs", context());

    // Every other key reads as before.
    const QList<RefEntry> entries = RefProfileEntries(before);
    for (qsizetype i = 0; i < entries.size() && i < 24; ++i) {
        const RefEntry &e = entries[i];
        if (RefSameName(e.section, section) && RefSameName(e.key, key))
            continue;
        const std::optional<QString> old = RefRead(a, e.section, e.key);
        FUZZ_CHECK(reread.ReadString(e.section, e.key, QStringLiteral("<absent>")) ==
                       old.value_or(QStringLiteral("<absent>")),
                   "another key changed",
                   context() + " changed " + Show(e.section) + " " + Show(e.key));
    }

    // The byte-order mark stays, and the lines differ by at most one replaced line and two
    // added ones (a new section and its key).
    FUZZ_CHECK(before.startsWith("\xEF\xBB\xBF") == after.startsWith("\xEF\xBB\xBF"),
               "byte-order mark changed", context());
    qsizetype prefix = 0;
    while (prefix < a.size() && prefix < b.size() &&
           SameLine(a[prefix], b[prefix], prefix + 1 == a.size()))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           SameLine(a[a.size() - 1 - suffix], b[b.size() - 1 - suffix], suffix == 0))
        ++suffix;
    const qsizetype removed = a.size() - prefix - suffix, added = b.size() - prefix - suffix;
    FUZZ_CHECK(removed <= 1 && added <= 2 && added >= removed, "other lines changed",
               context() + QStringLiteral(": %1 lines replaced by %2").arg(removed).arg(added));
    return 0;
}
