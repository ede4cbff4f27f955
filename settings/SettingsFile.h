// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// "Config.cfg" in the data folder. Every call opens the file, reads or writes one key and
// lets it go; nothing is cached. Writes throw PenwispError("Unable to write to <path>").
class SettingsFile {
public:
    explicit SettingsFile(const QString &dataFolder);

    const QString &path() const { return m_path; }

    bool ReadWordWrap() const;
    void WriteWordWrap(bool wrap) const;
    int ReadInterval(int def) const;
    void WriteInterval(int minutes) const;
    bool ReadReminderEnabled() const;
    void WriteReminderEnabled(bool enabled) const;
    // Section Spelling: whether the editor checks spelling (on unless turned off) and the
    // dictionary's language, such as en_US (empty until the writer picks one).
    bool ReadSpellingEnabled() const;
    void WriteSpellingEnabled(bool enabled) const;
    QString ReadSpellingLanguage() const;
    void WriteSpellingLanguage(const QString &language) const;

private:
    QString m_path;
};
