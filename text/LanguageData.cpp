// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageData.h"

#include "TextCodec.h"

#include <QChar>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// The entries of a list file: a line each, blanks around it dropped, blank lines and lines
// starting with '#' left out. A missing file is an empty list.
QStringList ListOf(const QString &path, bool *found = nullptr) {
    QFile file(path);
    if (found)
        *found = file.exists();
    QStringList entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QString text = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            entries.append(line.toString());
    }
    return entries;
}

// rules.ini: "key = value" lines; '#' and ';' start comments, [sections] are ignored.
std::map<QString, QString> RulesOf(const QString &path) {
    std::map<QString, QString> rules;
    for (const QString &line : ListOf(path)) {
        if (line.startsWith(u';') || line.startsWith(u'['))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            rules[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return rules;
}

std::vector<std::u32string> WordsOf(QStringView text) {
    std::vector<std::u32string> words;
    std::u32string word;
    for (QStringView part : text.split(u' ', Qt::SkipEmptyParts)) {
        NormalizeWord(part, word);
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

bool EndsWith(const std::u32string &s, const std::u32string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsWordCharacter(char32_t c) {
    return c < 128 ? (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                   : QChar::isLetterOrNumber(c) || QChar::category(c) == QChar::Mark_NonSpacing;
}

} // namespace

void NormalizeWord(QStringView word, std::u32string &out) {
    out.clear();
    qsizetype kept = 0; // length of out up to its last letter or digit
    for (qsizetype i = 0; i < word.size();) {
        char32_t c = word[i].unicode();
        if (c < 128) {
            ++i;
            if (c >= 'A' && c <= 'Z')
                c += 32;
        } else {
            c = QChar::toCaseFolded(NextCodePoint(word, i));
            if (c == 0x2019)
                c = '\'';
        }
        const bool wordCharacter = IsWordCharacter(c);
        if (out.empty() && !wordCharacter)
            continue;
        out.push_back(c);
        if (wordCharacter)
            kept = qsizetype(out.size());
    }
    out.resize(std::size_t(kept));
}

namespace {

std::size_t HashOf(const std::u32string &word) {
    std::uint64_t h = 0xcbf29ce484222325u;
    for (const char32_t c : word)
        h = (h ^ c) * 0x100000001b3u;
    return std::size_t(h ^ (h >> 29));
}

} // namespace

std::int32_t LanguageData::add(const std::u32string &word, std::uint16_t flags) {
    std::int32_t id = idOf(word);
    if (id < 0) {
        id = std::int32_t(m_entries.size());
        m_entries.emplace_back();
        m_entries.back().word = word;
        m_longest = std::max(m_longest, word.size());
        if (2 * m_entries.size() > m_slots.size()) {
            std::size_t count = 64;
            while (count < 4 * m_entries.size())
                count *= 2;
            m_slots.assign(count, -1);
            for (std::size_t e = 0; e < m_entries.size(); ++e) {
                std::size_t i = HashOf(m_entries[e].word) & (m_slots.size() - 1);
                while (m_slots[i] >= 0)
                    i = (i + 1) & (m_slots.size() - 1);
                m_slots[i] = std::int32_t(e);
            }
        } else {
            std::size_t i = HashOf(word) & (m_slots.size() - 1);
            while (m_slots[i] >= 0)
                i = (i + 1) & (m_slots.size() - 1);
            m_slots[i] = id;
        }
    }
    m_entries[std::size_t(id)].flags |= flags;
    return id;
}

std::int32_t LanguageData::idOf(const std::u32string &word) const {
    if (m_slots.empty() || word.size() > m_longest)
        return -1;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = HashOf(word) & mask; m_slots[i] >= 0; i = (i + 1) & mask) {
        if (m_entries[std::size_t(m_slots[i])].word == word)
            return m_slots[i];
    }
    return -1;
}

LanguageData LanguageData::Read(const QString &folder, const QString &code) {
    LanguageData d;
    d.m_code = code;
    const auto path = [&](const char *name) { return folder + u'/' + QLatin1String(name); };
    std::u32string word;
    const auto addAll = [&](const char *name, std::uint16_t flag, bool *found = nullptr) {
        for (const QString &entry : ListOf(path(name), found)) {
            NormalizeWord(entry, word);
            if (!word.empty())
                d.add(word, flag);
        }
    };
    addAll("function-words.txt", FunctionWord, &d.m_hasFunctionWords);
    addAll("abbreviations.txt", Abbreviation);

    for (QString entry : ListOf(path("transition-words.txt"))) {
        Transition t;
        if (entry.startsWith(u'^')) {
            t.clauseStart = true;
            entry.remove(0, 1);
        }
        for (const std::u32string &w : WordsOf(entry))
            t.words.push_back(d.add(w, 0));
        if (t.words.empty())
            continue;
        d.m_entries[std::size_t(t.words.front())].transitions.push_back(
            std::uint32_t(d.m_transitions.size()));
        d.m_transitions.push_back(std::move(t));
    }

    const std::map<QString, QString> rules = RulesOf(path("rules.ini"));
    const auto rule = [&](const char *key) {
        const auto at = rules.find(QLatin1String(key));
        return at == rules.end() ? QString() : at->second;
    };
    d.m_flesch = rule("flesch") == u"english";
    if (rule("passive") == u"auxiliary-participle") {
        d.m_passive = PassiveRule::AuxiliaryParticiple;
        addAll("passive-auxiliaries.txt", Auxiliary);
        addAll("irregular-participles.txt", IrregularParticiple);
        addAll("not-participles.txt", NotParticiple);
        addAll("passive-between.txt", BetweenWord);
        d.m_participleSuffixes = WordsOf(rule("participle-suffixes"));
        d.m_participlePrefixes = WordsOf(rule("participle-prefixes"));
        d.m_adverbSuffixes = WordsOf(rule("adverb-suffixes"));
        d.m_participleMinLetters = std::size_t(rule("participle-min-letters").toUInt());
        d.m_participleAnywhere = rule("participle-anywhere-in-clause") == u"yes";
    }
    return d;
}

bool LanguageData::isParticiple(const std::u32string &word, std::int32_t id) const {
    const std::uint16_t flags = id >= 0 ? m_entries[std::size_t(id)].flags : 0;
    if (flags & IrregularParticiple)
        return true;
    if (flags & NotParticiple || word.size() < m_participleMinLetters)
        return false;
    bool prefixed = m_participlePrefixes.empty();
    for (const std::u32string &prefix : m_participlePrefixes)
        prefixed = prefixed || word.compare(0, prefix.size(), prefix) == 0;
    if (!prefixed)
        return false;
    for (const std::u32string &suffix : m_participleSuffixes) {
        if (word.size() > suffix.size() && EndsWith(word, suffix))
            return true;
    }
    return false;
}

bool LanguageData::isBetweenWord(const std::u32string &word, std::int32_t id) const {
    if (id >= 0 && m_entries[std::size_t(id)].flags & BetweenWord)
        return true;
    for (const std::u32string &suffix : m_adverbSuffixes) {
        // "only" and "fly" are short: an adverb ending needs a stem before it.
        if (word.size() > suffix.size() + 2 && EndsWith(word, suffix))
            return true;
    }
    return false;
}

QString LanguageData::CodeOf(QStringView language) {
    qsizetype end = 0;
    while (end < language.size() && language[end] != u'_' && language[end] != u'-' &&
           language[end] != u'.')
        ++end;
    return language.left(end).toString().toLower();
}

const LanguageData *LanguageData::For(QStringView language) {
    static QMutex mutex;
    static std::map<QString, std::unique_ptr<LanguageData>> loaded;
    const QString code = CodeOf(language);
    if (code.isEmpty())
        return nullptr;
    QMutexLocker lock(&mutex);
    auto at = loaded.find(code);
    if (at == loaded.end()) {
        const QString folder = QStringLiteral(":/languages/") + code;
        std::unique_ptr<LanguageData> data;
        if (QDir(folder).exists())
            data = std::make_unique<LanguageData>(Read(folder, code));
        at = loaded.emplace(code, std::move(data)).first;
    }
    return at->second.get();
}
