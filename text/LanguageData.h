// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LanguageReadability.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

// The word lists and rules of one language, read from the files in text/languages/<code>/
// (built in as resources under :/languages/<code>/). Every file is optional: a check whose
// list is missing is not available for the language. See docs/DESIGN.md for the files.
class LanguageData {
public:
    // The lists of a language given as "en", "en_US", "de-DE" and the like; null when the
    // program has none for it. Read once, kept for the rest of the run.
    static const LanguageData *For(QStringView language);
    // The code the files are kept under: the part before '_', '-' or '.', in lower case.
    static QString CodeOf(QStringView language);

    // Read from a folder holding the files; public for the tests.
    static LanguageData Read(const QString &folder, const QString &code);

    enum Flag : std::uint16_t {
        FunctionWord = 1 << 0,
        Auxiliary = 1 << 1, // a form of the passive's auxiliary (be, get)
        IrregularParticiple = 1 << 2,
        NotParticiple = 1 << 3,  // looks like a regular participle but is none
        BetweenWord = 1 << 4,    // may stand between the auxiliary and the participle
        Abbreviation = 1 << 5,   // its full stop ends no sentence
        PassiveMarker = 1 << 6,  // makes a passive with a verb after it (Spanish "se")
        NotAfterMarker = 1 << 7, // after the marker, no passive verb ("se llama", "se lo")
    };
    struct Entry {
        std::u32string word;
        std::uint16_t flags = 0;
        std::vector<std::uint32_t> transitions; // the transition phrases it begins
    };
    struct Transition {
        std::vector<std::int32_t> words; // entry ids
        bool clauseStart = false;        // counts only opening a sentence or after , ; :
    };
    // The entry id of a word (case-folded, its marks dropped), or -1.
    std::int32_t idOf(const std::u32string &word) const;
    const Entry &entry(std::int32_t id) const { return m_entries[std::size_t(id)]; }
    const Transition &transition(std::uint32_t i) const { return m_transitions[i]; }

    const QString &code() const { return m_code; }
    bool hasFunctionWords() const { return m_hasFunctionWords; }
    bool hasTransitions() const { return !m_transitions.empty(); }
    bool hasPassive() const { return m_passive != PassiveRule::None; }
    bool hasFlesch() const { return m_hasFlesch; }
    // The language's Flesch Reading Ease (rules.ini `flesch`: english, amstad, kandel-moles,
    // fernandez-huerta, martins) and the syllable rule it counts with.
    FleschAdaptation fleschAdaptation() const { return m_flesch; }
    SyllableRule syllableRule() const { return SyllableRuleOf(m_flesch); }

    // The passive rule (rules.ini `passive`): which hook judges a sentence, and its knobs.
    enum class PassiveRule { None, AuxiliaryParticiple };
    PassiveRule passiveRule() const { return m_passive; }
    // Whether a word (folded, marks dropped) is a past participle by the language's rules.
    bool isParticiple(const std::u32string &word, std::int32_t id) const;
    // Whether a word may stand between auxiliary and participle (a listed word, or one with
    // an adverb ending).
    bool isBetweenWord(const std::u32string &word, std::int32_t id) const;
    // Whether the participle may come anywhere in the auxiliary's clause, before it too
    // (German: "wird ... gelagert", "gelagert werden", "..., dass er gelesen wird").
    bool participleAnywhereInClause() const { return m_participleAnywhere; }
    // Whether a word written with a capital is never a participle (German nouns: "Geschäft").
    bool participleInLowerCase() const { return m_participleLowerCase; }
    // Whether a word after a passive marker (rules.ini `passive-se`) makes the passive with
    // it: a verb ending in one of `passive-se-suffixes`, not in passive-se-not.txt.
    bool isMarkedPassiveVerb(const std::u32string &word, std::int32_t id) const;

private:
    std::int32_t add(const std::u32string &word, std::uint16_t flags);

    QString m_code;
    // Open addressing over the entries (a power of two slots, at most half full): a lookup
    // per word of the body, so it must be cheap.
    // Each slot keeps the high half of its word's hash, so a probe rarely reads an entry.
    struct Slot {
        std::uint32_t check = 0;
        std::int32_t id = -1;
    };
    void place(std::int32_t id);
    std::vector<Slot> m_slots;
    std::size_t m_longest = 0;
    std::vector<Entry> m_entries;
    std::vector<Transition> m_transitions;
    bool m_hasFunctionWords = false;
    bool m_hasFlesch = false;
    FleschAdaptation m_flesch = FleschAdaptation::English;
    PassiveRule m_passive = PassiveRule::None;
    std::vector<std::u32string> m_participleSuffixes;
    std::vector<std::u32string> m_participlePrefixes;
    std::vector<std::u32string> m_adverbSuffixes;
    // rules.ini `participle-patterns`: prefix*ending pairs, either part possibly empty; when
    // given, they take the place of the suffixes and prefixes. `participle-not-endings`: the
    // endings no participle has (German "-ten" of the declined "gekauften", French "-ais").
    std::vector<std::pair<std::u32string, std::u32string>> m_participlePatterns;
    std::vector<std::u32string> m_participleNotEndings;
    std::vector<std::u32string> m_markedVerbSuffixes;
    std::size_t m_participleMinLetters = 0;
    bool m_participleAnywhere = false;
    bool m_participleLowerCase = false;
};

// A word as the lists hold it: case-folded, the marks before and after it dropped (quotes,
// brackets, "!"), a typographic apostrophe made plain. Appended to `out`, which is cleared.
void NormalizeWord(QStringView word, std::u32string &out);
