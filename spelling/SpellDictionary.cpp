// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpellDictionary.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "SpellWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <hunspell.hxx>

#include <algorithm>
#include <string>

namespace {

// Hunspell's own limit is a little above this; longer runs (codes, hashes) are not words.
constexpr qsizetype kLongestWord = 80;
// Answers remembered before the memory is let go and learnt again.
constexpr qsizetype kKnownWordsKept = 200000;

QByteArray ReadFirstLine(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine(256);
}

// The encoding an .aff file names on its SET line, upper case; without one, Hunspell's
// default ISO8859-1.
QByteArray AffEncoding(const QString &aff) {
    QFile file(aff);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (int lines = 0; lines < 200 && !file.atEnd(); ++lines) {
        const QByteArray line = file.readLine(1024).trimmed();
        if (line.startsWith("SET ") || line.startsWith("SET\t"))
            return line.mid(4).trimmed().toUpper();
    }
    return "ISO8859-1";
}

} // namespace

QStringList DictionaryFolders() {
    QStringList folders;
    for (const char *name : {"hunspell", "myspell/dicts", "myspell"})
        folders +=
            QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                      QString::fromLatin1(name), QStandardPaths::LocateDirectory);
    return folders;
}

QList<DictionaryFile> FindDictionaries(const QStringList &folders) {
    QList<DictionaryFile> found;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QFileInfo &info :
             dir.entryInfoList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name)) {
            const QString language = info.completeBaseName();
            const QString aff = dir.filePath(language + QStringLiteral(".aff"));
            if (language.startsWith(QLatin1String("hyph_")) || !QFileInfo(aff).isFile())
                continue;
            const bool known = std::any_of(found.cbegin(), found.cend(),
                                           [&](const auto &d) { return d.language == language; });
            if (!known)
                found.append({language, aff, info.filePath()});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return a.language < b.language; });
    return found;
}

QString ChooseLanguage(const QList<DictionaryFile> &installed, const QString &stored,
                       const QString &localeName) {
    const auto has = [&](const QString &language) {
        return !language.isEmpty() &&
               std::any_of(installed.cbegin(), installed.cend(),
                           [&](const auto &d) { return d.language == language; });
    };
    if (has(stored))
        return stored;
    // The C locale says nothing of a language; the program itself speaks English.
    if (localeName.isEmpty() || localeName == QLatin1String("C") ||
        localeName == QLatin1String("POSIX"))
        return ChooseLanguage(installed, QString(), QStringLiteral("en_US"));
    if (has(localeName))
        return localeName;
    const QString prefix = localeName.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_');
    for (const DictionaryFile &d : installed) {
        if (prefix.size() > 1 && d.language.startsWith(prefix))
            return d.language;
    }
    if (has(QStringLiteral("en_US")))
        return QStringLiteral("en_US");
    return installed.isEmpty() ? QString() : installed.front().language;
}

QString LanguageTitle(const QString &language) {
    const QLocale locale(language);
    if (locale.language() == QLocale::C)
        return language;
    // Qt names languages and territories in English only; the names pass through the
    // translation so that a translation can give them in its own language.
    const auto translated = [](const QString &english, const char *context) {
        return QCoreApplication::translate(context, english.toUtf8().constData());
    };
    const QString name = translated(QLocale::languageToString(locale.language()), "Language");
    // A code naming no known territory (en_TEST) gets the language alone.
    const QString territory = language.section(QLatin1Char('_'), 1);
    if (territory.isEmpty() || QLocale::codeToTerritory(territory) == QLocale::AnyTerritory)
        //: A spelling dictionary's language and its code, as in "German (de)"
        return QCoreApplication::translate("SpellDictionary", "%1 (%2)").arg(name, language);
    //: A spelling dictionary's language, territory and code, as in "German, Austria (de_AT)"
    return QCoreApplication::translate("SpellDictionary", "%1, %2 (%3)")
        .arg(name, translated(QLocale::territoryToString(locale.territory()), "Territory"),
             language);
}

bool IsEnglish(const QString &language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_")) ||
           language.startsWith(QLatin1String("en-"));
}

SpellDictionary::SpellDictionary(const DictionaryFile &file) : m_file(file) {
    const QByteArray encoding = AffEncoding(file.aff);
    m_utf8 = encoding == "UTF-8";
    const bool latin1 = encoding == "ISO8859-1" || encoding == "ISO-8859-1";
    // A .dic file starts with its word count.
    bool counted = false;
    ReadFirstLine(file.dic).trimmed().toLong(&counted);
    m_valid = counted && (m_utf8 || latin1);
    if (m_valid)
        m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(file.aff).constData(),
                                                QFile::encodeName(file.dic).constData());
}

SpellDictionary::~SpellDictionary() = default;

bool SpellDictionary::isCorrect(QStringView word) {
    if (!m_valid || word.size() > kLongestWord)
        return true;
    const QString key = SpellingForm(word);
    const auto known = m_known.constFind(key);
    if (known != m_known.cend())
        return *known;
    const QByteArray bytes = m_utf8 ? key.toUtf8() : key.toLatin1();
    // A word Latin-1 cannot hold is not in a Latin-1 dictionary.
    const bool correct = (m_utf8 || QString::fromLatin1(bytes) == key) &&
                         m_hunspell->spell(std::string(bytes.constData(), bytes.size()));
    if (m_known.size() >= kKnownWordsKept)
        m_known.clear();
    m_known.insert(key, correct);
    return correct;
}

QStringList SpellDictionary::suggestions(QStringView word, int limit) {
    QStringList found;
    if (!m_valid || word.size() > kLongestWord)
        return found;
    const QString form = SpellingForm(word);
    const QByteArray bytes = m_utf8 ? form.toUtf8() : form.toLatin1();
    // Every suggestion the dictionary has, so the likeliest can be put first before the list
    // is cut: Hunspell's own first few are often not the likeliest slip.
    for (const std::string &s : m_hunspell->suggest(std::string(bytes.constData(), bytes.size())))
        found.append(m_utf8 ? QString::fromUtf8(s.data(), qsizetype(s.size()))
                            : QString::fromLatin1(s.data(), qsizetype(s.size())));
    found = OrderSuggestions(word, std::move(found));
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

void SpellDictionary::addWord(const QString &word) {
    if (!m_valid)
        return;
    const QByteArray bytes = m_utf8 ? word.toUtf8() : word.toLatin1();
    m_hunspell->add(std::string(bytes.constData(), bytes.size()));
    m_known.clear();
}

QString PersonalWordListPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/penwisp/personal-words.txt");
}

QStringList ReadPersonalWords() {
    QFile file(PersonalWordListPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty() && !words.contains(word))
            words.append(word);
    }
    return words;
}

void AddPersonalWord(const QString &word) {
    QStringList words = ReadPersonalWords();
    if (words.contains(word))
        return;
    words.append(word);
    const QString path = PersonalWordListPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw PenwispError(UnableToWriteMessage(path));
    if (WriteFileAtomically(path, (words.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()))
        throw PenwispError(UnableToWriteMessage(path));
}
