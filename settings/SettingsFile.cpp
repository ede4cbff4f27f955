// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "ProfileFile.h"

namespace {
// Ties each setting to a section and key of one file, and to the value a read gives when the key
// is absent. The object holds only the path, so a read also sees what another instance wrote.
const QString kWordWrap = QStringLiteral("WordWrap");
// The spelling is part of the file format: under another one, values already saved would no longer
// be found.
const QString kTaskEddit = QStringLiteral("TaskEddit");
const QString kPopUp = QStringLiteral("PopUp");
const QString kInterval = QStringLiteral("Interval");
const QString kEnable = QStringLiteral("Enable");
const QString kSpelling = QStringLiteral("Spelling");
const QString kEnabled = QStringLiteral("Enabled");
const QString kLanguage = QStringLiteral("Language");
} // namespace

// The folder must end with a separator: "/data/" gives "/data/Config.cfg", while "/data" would
// give "/dataConfig.cfg".
SettingsFile::SettingsFile(const QString &dataFolder)
    : m_path(dataFolder + QStringLiteral("Config.cfg")) {}

bool SettingsFile::ReadWordWrap() const {
    return ProfileFile(m_path).ReadBool(kWordWrap, kTaskEddit, false);
}

void SettingsFile::WriteWordWrap(bool wrap) const {
    ProfileFile(m_path).WriteBool(kWordWrap, kTaskEddit, wrap);
}

int SettingsFile::ReadInterval(int def) const {
    return ProfileFile(m_path).ReadInteger(kPopUp, kInterval, def);
}

void SettingsFile::WriteInterval(int minutes) const {
    ProfileFile(m_path).WriteInteger(kPopUp, kInterval, minutes);
}

bool SettingsFile::ReadReminderEnabled() const {
    return ProfileFile(m_path).ReadBool(kPopUp, kEnable, false);
}

void SettingsFile::WriteReminderEnabled(bool enabled) const {
    ProfileFile(m_path).WriteBool(kPopUp, kEnable, enabled);
}

// Unlike the other switches, this one is on when its key is absent, so turning it off has to be
// written.
bool SettingsFile::ReadSpellingEnabled() const {
    return ProfileFile(m_path).ReadBool(kSpelling, kEnabled, true);
}

void SettingsFile::WriteSpellingEnabled(bool enabled) const {
    ProfileFile(m_path).WriteBool(kSpelling, kEnabled, enabled);
}

QString SettingsFile::ReadSpellingLanguage() const {
    return ProfileFile(m_path).ReadString(kSpelling, kLanguage, QString());
}

void SettingsFile::WriteSpellingLanguage(const QString &language) const {
    ProfileFile(m_path).WriteString(kSpelling, kLanguage, language);
}
