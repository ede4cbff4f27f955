// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a profile file: reading must not crash, must agree with the reference reader
// for every key the file holds and for absent ones, reading several keys in one pass must agree
// with reading them one by one, and the file must be left as it was.

#include "FuzzSupport.h"
#include "ProfileFile.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace fuzz;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = ScratchFolder() + QStringLiteral("read.ini");
    PutFile(path, bytes);

    const ProfileFile profile(path);
    FUZZ_CHECK(profile.exists(), "file not seen");
    const QString def = QStringLiteral("<default>");

    QList<QPair<QString, QString>> names{{QStringLiteral("Task"), QStringLiteral("Title")},
                                         {QStringLiteral("Options"), QStringLiteral("Link1Top")},
                                         {QString(), QString()}};
    const QList<RefLine> lines = RefProfileLines(bytes);
    const QList<RefEntry> entries = RefProfileEntries(bytes);
    for (qsizetype i = 0; i < entries.size() && i < 24; ++i) {
        names.append({entries[i].section, entries[i].key});
        names.append({entries[i].section.toUpper(), entries[i].key.toLower()});
    }

    for (const auto &[section, key] : names) {
        const std::optional<QString> expected = RefRead(lines, section, key);
        const QString got = profile.ReadString(section, key, def);
        FUZZ_CHECK(got == expected.value_or(def), "ReadString differs from the reference",
                   Show(section) + " " + Show(key) + ": " + Show(got) +
                       " != " + Show(expected.value_or(def)));
        const std::optional<int> number = expected ? RefParseInteger(*expected) : std::nullopt;
        FUZZ_CHECK(profile.ReadInteger(section, key, -12345) == number.value_or(-12345),
                   "ReadInteger differs from the reference", Show(section) + " " + Show(key));
        FUZZ_CHECK(profile.ReadBool(section, key, true) == (number.value_or(1) != 0),
                   "ReadBool differs from the reference", Show(section) + " " + Show(key));
    }

    // The list's one pass for several keys of a section gives what ReadString gives each.
    for (qsizetype n = 0; n < names.size() && n < 8; ++n) {
        const QString &section = names[n].first;
        QList<QStringView> keys;
        for (const auto &[otherSection, key] : names)
            keys.append(key);
        QList<std::optional<QString>> values(keys.size());
        ReadProfileValues(bytes, section, keys, values);
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const QString got = values[k].value_or(def);
            FUZZ_CHECK(got == profile.ReadString(section, keys[k], def),
                       "ReadProfileValues differs from ReadString",
                       Show(section) + " " + Show(keys[k].toString()) + ": " + Show(got));
        }
    }

    FUZZ_CHECK(GetFile(path) == bytes, "reading changed the file");
    return 0;
}
