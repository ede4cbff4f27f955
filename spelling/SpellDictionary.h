// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class Hunspell;

// An installed Hunspell dictionary: a .dic file and the .aff file beside it.
struct DictionaryFile {
    QString language; // the file's base name, such as en_US
    QString aff;
    QString dic;
    friend bool operator==(const DictionaryFile &, const DictionaryFile &) = default;
};

// Where the desktop keeps spelling dictionaries: every "hunspell", "myspell/dicts" and
// "myspell" folder among the data folders (XDG_DATA_HOME, then XDG_DATA_DIRS).
QStringList DictionaryFolders();

// The dictionaries in these folders, by language; for a language in several folders, the
// first folder's.
QList<DictionaryFile> FindDictionaries(const QStringList &folders);

// The language to check in: the one stored if it is installed, else the locale's (en_GB),
// else one of the locale's language (en_US for en_GB), else en_US, else the first; empty
// when there is none. The C locale counts as en_US.
QString ChooseLanguage(const QList<DictionaryFile> &installed, const QString &stored,
                       const QString &localeName);

// "English, United States (en_US)", "English (en_TEST)"; the code alone when the language is
// unknown.
QString LanguageTitle(const QString &language);

// Whether a language is English, for the scores that only hold for English text.
bool IsEnglish(const QString &language);

// One Hunspell dictionary, loaded at construction (a tenth of a second for en_US). Answers
// for a word are remembered, so a word met again costs a lookup.
class SpellDictionary {
public:
    // Skipped hands the files to Hunspell unchecked: only for the tests of what happens when
    // Hunspell throws, which no checked dictionary makes it do.
    enum class Checks { Made, Skipped };
    explicit SpellDictionary(const DictionaryFile &file, Checks checks = Checks::Made);
    ~SpellDictionary();
    SpellDictionary(const SpellDictionary &) = delete;
    SpellDictionary &operator=(const SpellDictionary &) = delete;

    const DictionaryFile &file() const { return m_file; }
    // False when the files cannot be read, their encoding is unknown, they fail the checks of
    // DictionaryCheck.h, or Hunspell threw on them (in this run, then, the dictionary is not
    // loaded again); such a dictionary finds every word correct.
    bool isValid() const { return m_valid; }

    bool isCorrect(QStringView word);
    QStringList suggestions(QStringView word, int limit);
    // Accepted from now on, for this run of the program.
    void addWord(const QString &word);

private:
    // Runs a call into Hunspell; whatever it throws drops the dictionary. False when it threw.
    template <typename Call> bool guarded(Call call) noexcept;
    void load(Checks checks);

    DictionaryFile m_file;
    std::unique_ptr<Hunspell> m_hunspell;
    bool m_valid = false;
    bool m_utf8 = true; // else Latin-1
    QHash<QString, bool> m_known;
};

// The writer's own words, accepted in every language: one a line, UTF-8, in
// <XDG_DATA_HOME>/penwisp/personal-words.txt.
QString PersonalWordListPath();
// Only a regular file (or a link to one) is read, and only its first megabytes; a line that
// is no UTF-8 is read as Windows-1252.
QStringList ReadPersonalWords();
// Adds a word to the list (once) as a line appended to the file; the file (0600) and its
// folder (0700) are made when missing. A link is written through only to a regular file of
// the writer's, and never replaced. Throws PenwispError.
void AddPersonalWord(const QString &word);
