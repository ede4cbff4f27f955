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
    // Set from the file's existence, before the open: a file that exists but cannot be opened
    // reports found and still gives an empty list.
    if (found)
        *found = file.exists();
    QStringList entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QString text = QString::fromUtf8(file.readAll());
    // The pieces are views into text, so each kept one is copied by toString before text goes
    // away. Trimming also takes off the '\r' of a CRLF line end.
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
        // Splits at the first '=', so a value may itself contain '='. A line with no '=' or
        // nothing before it is skipped, and a repeated key keeps its last value.
        if (eq > 0)
            rules[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return rules;
}

// Splits on spaces only and normalizes each piece, so "-ed -en" gives "ed" and "en". A piece
// without a letter or digit vanishes, and the result may be empty.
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

// The size test comes first so the subtraction cannot wrap around. An empty tail matches every
// word.
bool EndsWith(const std::u32string &s, const std::u32string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A non-spacing mark counts as part of the word, so a letter written as base plus combining accent
// is not cut short at its end.
bool IsWordCharacter(char32_t c) {
    return c < 128 ? (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                   : QChar::isLetterOrNumber(c) || QChar::category(c) == QChar::Mark_NonSpacing;
}

} // namespace

// Folds case and strips whatever surrounds the word, keeping what is inside it. For “Don’t!” in
// curly quotes, the opening quote is skipped, d o n ' t are stored with kept at 5, then '!' and
// the closing quote are stored too but cut off by the last resize, leaving "don't". Text without a
// letter or digit gives an empty out. List entries and the words looked up must both pass through
// here, or they will not compare equal.
void NormalizeWord(QStringView word, std::u32string &out) {
    // Folding keeps a code point a code point, so the word never grows past its units.
    out.resize(std::size_t(word.size()));
    char32_t *const folded = out.data();
    std::size_t n = 0;
    std::size_t kept = 0; // length up to its last letter or digit
    // There is no step in the loop header: the ASCII branch moves i by one unit, and NextCodePoint
    // has to move it past the code point it reads, which may take two units.
    for (qsizetype i = 0; i < word.size();) {
        char32_t c = word[i].unicode();
        bool wordCharacter;
        if (c < 128) {
            ++i;
            if (c >= 'A' && c <= 'Z')
                c += 32;
            wordCharacter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        } else {
            c = QChar::toCaseFolded(NextCodePoint(word, i));
            // The typographic apostrophe becomes the plain one, so both spellings of a contraction
            // match the same entry.
            if (c == 0x2019)
                c = '\'';
            wordCharacter = IsWordCharacter(c);
        }
        if (n == 0 && !wordCharacter)
            continue;
        folded[n++] = c;
        if (wordCharacter)
            kept = n;
    }
    out.resize(kept);
}

namespace {

// Two code points a step: a lookup per word of the body, so the hash's chain must be short.
std::size_t HashOf(const std::u32string &word) {
    // The length seeds the hash, and an odd last code point is mixed in on its own after the
    // pairs. The closing shift folds high bits into the low ones, which choose the slot.
    constexpr std::uint64_t k = 0x9e3779b97f4a7c15u;
    std::uint64_t h = word.size() * k;
    std::size_t i = 0;
    for (; i + 1 < word.size(); i += 2)
        h = (h ^ (std::uint64_t(word[i]) | std::uint64_t(word[i + 1]) << 32)) * k;
    if (i < word.size())
        h = (h ^ word[i]) * k;
    return std::size_t(h ^ (h >> 31));
}

} // namespace

// Returns the word's id, its index in m_entries. A word already present keeps its id and gains the
// new flags, so one word can stand in several lists; flags of 0 just gives it an id.
std::int32_t LanguageData::add(const std::u32string &word, std::uint16_t flags) {
    std::int32_t id = idOf(word);
    if (id < 0) {
        id = std::int32_t(m_entries.size());
        m_entries.emplace_back();
        m_entries.back().word = word;
        m_longest = std::max(m_longest, word.size());
        // The table stays at most half full, so probing always meets an empty slot and stops. The
        // 33rd word makes 66 > 64, and the size doubles from 64 until it reaches at least 132,
        // which is 256. It must remain a power of two, because the hash is masked with size - 1.
        if (2 * m_entries.size() > m_slots.size()) {
            std::size_t count = 64;
            while (count < 4 * m_entries.size())
                count *= 2;
            // Every entry is placed again, since its slot depends on the table size. The new word
            // is already in m_entries, so this loop places it as well.
            m_slots.assign(count, Slot());
            for (std::size_t e = 0; e < m_entries.size(); ++e)
                place(std::int32_t(e));
        } else {
            place(id);
        }
    }
    m_entries[std::size_t(id)].flags |= flags;
    return id;
}

// Takes the first free slot from the hash's position on, wrapping at the end. It does not look for
// duplicates: add calls it only for words idOf did not find, or after emptying the table.
void LanguageData::place(std::int32_t id) {
    const std::size_t hash = HashOf(m_entries[std::size_t(id)].word);
    std::size_t i = hash & (m_slots.size() - 1);
    while (m_slots[i].id >= 0)
        i = (i + 1) & (m_slots.size() - 1);
    m_slots[i] = {std::uint32_t(hash >> 32), id};
}

// Gives -1 for an unknown word. Anything longer than the longest entry is turned away before
// hashing, and the stored upper hash bits spare most string comparisons. The probing must follow
// the same steps as place.
std::int32_t LanguageData::idOf(const std::u32string &word) const {
    if (m_slots.empty() || word.size() > m_longest)
        return -1;
    const std::size_t mask = m_slots.size() - 1;
    const std::size_t hash = HashOf(word);
    const auto check = std::uint32_t(hash >> 32);
    for (std::size_t i = hash & mask; m_slots[i].id >= 0; i = (i + 1) & mask) {
        if (m_slots[i].check == check && m_entries[std::size_t(m_slots[i].id)].word == word)
            return m_slots[i].id;
    }
    return -1;
}

LanguageData LanguageData::Read(const QString &folder, const QString &code) {
    LanguageData d;
    d.m_code = code;
    const auto path = [&](const char *name) { return folder + u'/' + QLatin1String(name); };
    std::u32string word;
    // An entry is normalized whole, not split, so a blank inside it stays part of the one word.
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
        // A phrase is kept as the ids of its words. Flags of 0 leave alone what other lists said
        // about a word.
        for (const std::u32string &w : WordsOf(entry))
            t.words.push_back(d.add(w, 0));
        // Must come before front(), which is undefined on an empty vector.
        if (t.words.empty())
            continue;
        // The phrase is listed under its first word, so a reader of the text need only try the
        // phrases that can start there. The index is taken before the push_back below, so it is
        // the position the phrase will get.
        d.m_entries[std::size_t(t.words.front())].transitions.push_back(
            std::uint32_t(d.m_transitions.size()));
        d.m_transitions.push_back(std::move(t));
    }

    const std::map<QString, QString> rules = RulesOf(path("rules.ini"));
    // A missing key gives an empty string, which equals none of the names compared below and turns
    // into 0 as a number.
    const auto rule = [&](const char *key) {
        const auto at = rules.find(QLatin1String(key));
        return at == rules.end() ? QString() : at->second;
    };
    static const std::pair<const char16_t *, FleschAdaptation> kFlesch[] = {
        {u"english", FleschAdaptation::English},
        {u"amstad", FleschAdaptation::Amstad},
        {u"kandel-moles", FleschAdaptation::KandelMoles},
        {u"fernandez-huerta", FleschAdaptation::FernandezHuerta},
        {u"martins", FleschAdaptation::Martins}};
    for (const auto &[name, adaptation] : kFlesch) {
        if (rule("flesch") == name) {
            d.m_hasFlesch = true;
            d.m_flesch = adaptation;
        }
    }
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
        d.m_participleLowerCase = rule("participle-lowercase") == u"yes";
        d.m_participleNotEndings = WordsOf(rule("participle-not-endings"));
        // Split by hand: the word rules would drop a leading or trailing '*'.
        for (QStringView pattern :
             QStringView(rule("participle-patterns")).split(u' ', Qt::SkipEmptyParts)) {
            // "ge*t" becomes the prefix "ge" and the suffix "t". Either side may be empty, and a
            // pattern without '*' is ignored.
            const qsizetype star = pattern.indexOf(u'*');
            if (star < 0)
                continue;
            std::u32string prefix, suffix;
            NormalizeWord(pattern.left(star), prefix);
            NormalizeWord(pattern.mid(star + 1), suffix);
            d.m_participlePatterns.emplace_back(std::move(prefix), std::move(suffix));
        }
        const QString marker = rule("passive-se");
        if (!marker.isEmpty()) {
            NormalizeWord(marker, word);
            d.add(word, PassiveMarker);
            addAll("passive-se-not.txt", NotAfterMarker);
            d.m_markedVerbSuffixes = WordsOf(rule("passive-se-suffixes"));
        }
    }
    return d;
}

// The order decides: a listed irregular participle wins over every other test, then come the
// exclusions, and only then the word's shape. The word must be normalized and id must be its own,
// or negative if it has none.
bool LanguageData::isParticiple(const std::u32string &word, std::int32_t id) const {
    const std::uint16_t flags = id >= 0 ? m_entries[std::size_t(id)].flags : 0;
    if (flags & IrregularParticiple)
        return true;
    if (flags & NotParticiple || word.size() < m_participleMinLetters)
        return false;
    for (const std::u32string &ending : m_participleNotEndings) {
        if (EndsWith(word, ending))
            return false;
    }
    // When there are patterns they alone decide, and the prefix and suffix lists are not
    // consulted.
    if (!m_participlePatterns.empty()) {
        for (const auto &[prefix, suffix] : m_participlePatterns) {
            // Strictly longer, so the '*' stands for at least one code point and the two ends
            // cannot overlap: with "ge*t", "gesagt" passes at 6 > 3, while "get" fails at 3 > 3.
            if (word.size() > prefix.size() + suffix.size() &&
                word.compare(0, prefix.size(), prefix) == 0 && EndsWith(word, suffix))
                return true;
        }
        return false;
    }
    // No prefixes listed means no prefix is required; otherwise one of them must match as well as
    // a suffix.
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

// Judges the verb alone; that the marker stands before it is for the caller to check. The ending
// needs at least two code points ahead of it, and function words are ruled out whatever their
// ending.
bool LanguageData::isMarkedPassiveVerb(const std::u32string &word, std::int32_t id) const {
    if (id >= 0 && m_entries[std::size_t(id)].flags & (NotAfterMarker | FunctionWord))
        return false;
    for (const std::u32string &suffix : m_markedVerbSuffixes) {
        if (word.size() > suffix.size() + 1 && EndsWith(word, suffix))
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

// Cuts a locale name down to its language: "pt-BR" and "pt_PT.UTF-8" both give "pt".
QString LanguageData::CodeOf(QStringView language) {
    qsizetype end = 0;
    while (end < language.size() && language[end] != u'_' && language[end] != u'-' &&
           language[end] != u'.')
        ++end;
    return language.left(end).toString().toLower();
}

// Each language is read once, on first request, and kept in the static map, from which nothing is
// erased, so the returned pointer stays valid and the caller must not delete it. The lock is held
// while reading, so a second thread waits instead of loading the same data again.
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
        // A language without a folder is stored as a null pointer, so later calls return null
        // without looking for the folder again.
        if (QDir(folder).exists())
            data = std::make_unique<LanguageData>(Read(folder, code));
        at = loaded.emplace(code, std::move(data)).first;
    }
    return at->second.get();
}
