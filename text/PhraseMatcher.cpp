// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhraseMatcher.h"

#include "WordCounter.h"
#include "WordStartFilter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace {

bool IsSeparatorUnit(char16_t c) {
    return IsWordSeparator(c);
}

// The end of the phrase's occurrence starting at the word start s, or -1.
qsizetype MatchAt(const char16_t *p, qsizetype n, qsizetype s, const KeyPhrase &phrase) {
    qsizetype i = s;
    for (std::size_t w = 0; w < phrase.words.size(); ++w) {
        if (w > 0) {
            if (i >= n || !IsSeparatorUnit(p[i]))
                return -1;
            while (i < n && IsSeparatorUnit(p[i]))
                ++i;
        }
        for (const char32_t c : phrase.words[w]) {
            if (i >= n || FoldedAt(p, n, i) != c)
                return -1;
        }
        if (i < n && !IsSeparatorUnit(p[i]))
            return -1;
    }
    return i;
}

// Phrases in plain ASCII, the usual case, are compared four units at a time: a word of the
// text that starts like a phrase is most often the phrase itself, so this is where a dense
// article spends its time. Any unit from 128 up sends the comparison to MatchAt, which folds
// every character (the Kelvin sign is a k).
struct AsciiPhrase {
    // Each word's units, lower case, in groups of four (the last one padded with zeros).
    std::vector<std::vector<std::uint64_t>> chunks;
    std::vector<std::size_t> lengths;
};

constexpr std::uint64_t kLanes = 0x0001000100010001u;

inline std::uint64_t Load4(const char16_t *p) {
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// Four units below 128, A to Z made lower case; each 16-bit lane on its own.
inline std::uint64_t Lower4(std::uint64_t x) {
    const std::uint64_t aboveA = x + (0x80 - 'A') * kLanes;
    const std::uint64_t aboveZ = x + (0x80 - 'Z' - 1) * kLanes;
    const std::uint64_t upper = aboveA & ~aboveZ & (0x80 * kLanes);
    return x + (upper >> 2);
}

inline char16_t LowerUnit(char16_t c) {
    return c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c;
}

// The end of the phrase's occurrence at s, -1 for none, or -2 when a unit from 128 up was met
// and MatchAt must decide.
qsizetype MatchAtAscii(const char16_t *p, qsizetype n, qsizetype s, const AsciiPhrase &phrase) {
    qsizetype i = s;
    for (std::size_t w = 0; w < phrase.lengths.size(); ++w) {
        if (w > 0) {
            if (i >= n || !IsSeparatorUnit(p[i]))
                return -1;
            while (i < n && IsSeparatorUnit(p[i]))
                ++i;
        }
        const auto length = qsizetype(phrase.lengths[w]);
        if (n - i < length)
            return -1;
        const std::vector<std::uint64_t> &chunks = phrase.chunks[w];
        qsizetype j = 0;
        for (; j + 4 <= length; j += 4) {
            const std::uint64_t x = Load4(p + i + j);
            if (x & (0xFF80 * kLanes))
                return -2;
            if (Lower4(x) != chunks[std::size_t(j / 4)])
                return -1;
        }
        for (; j < length; ++j) {
            const char16_t c = p[i + j];
            if (c >= 128)
                return -2;
            if (LowerUnit(c) != char16_t(chunks[std::size_t(j / 4)] >> (16 * (j % 4))))
                return -1;
        }
        i += length;
        if (i < n && !IsSeparatorUnit(p[i]))
            return p[i] >= 128 ? -2 : -1;
    }
    return i;
}

std::optional<AsciiPhrase> MakeAsciiPhrase(const KeyPhrase &phrase) {
    AsciiPhrase ascii;
    for (const std::u32string &word : phrase.words) {
        std::vector<std::uint64_t> chunks((word.size() + 3) / 4, 0);
        for (std::size_t j = 0; j < word.size(); ++j) {
            if (word[j] >= 128)
                return std::nullopt;
            chunks[j / 4] |= std::uint64_t(word[j]) << (16 * (j % 4));
        }
        ascii.chunks.push_back(std::move(chunks));
        ascii.lengths.push_back(word.size());
    }
    return ascii;
}

using ByteSet = std::array<bool, 256>;

// The bytes of units whose case-folded form is the code point c.
ByteSet UnitsFoldingTo(char32_t c) {
    // Letters from 256 up that fold into Latin-1 (the Kelvin sign, the long s, ...).
    static const ByteSet foldedFromAbove = [] {
        ByteSet set{};
        for (char32_t u = 256; u <= 0xFFFF; ++u) {
            const char32_t f = QChar::toCaseFolded(u);
            if (f < 256)
                set[f] = true;
        }
        return set;
    }();
    ByteSet set{};
    for (char32_t b = 0; b < 255; ++b)
        set[b] = QChar::toCaseFolded(b) == c;
    set[255] = c >= 255 || foldedFromAbove[c] || QChar::toCaseFolded(char32_t(255)) == c;
    return set;
}

void Add(WordStartFilter::Table &lo, WordStartFilter::Table &hi, const ByteSet &set,
         std::uint8_t bit) {
    for (unsigned b = 0; b < 256; ++b) {
        if (set[b]) {
            lo[b & 15] |= bit;
            hi[b >> 4] |= bit;
        }
    }
}

} // namespace

struct PhraseMatcher::Tables {
    WordStartFilter filter;
    std::vector<char32_t> firstFolded;
    std::vector<std::optional<AsciiPhrase>> ascii;
    std::array<std::vector<qsizetype>, 8> groupPhrases; // the phrases of each group's bit
};

namespace {

std::unique_ptr<PhraseMatcher::Tables> MakeTables(const QList<KeyPhrase> &phrases) {
    auto t = std::make_unique<PhraseMatcher::Tables>();
    ByteSet separators{};
    for (unsigned b = 0; b < 256; ++b)
        separators[b] = b < 255 && IsWordSeparator(b);
    // Separators in four exact rectangles of (high, low) four bits: 0x00-0x1F, then
    // 0x20 ( ) , . / in row 2, : ; ? in row 3 and \ in row 5.
    for (unsigned b = 0; b < 256; ++b) {
        if (!separators[b])
            continue;
        const unsigned hi = b >> 4;
        const std::uint8_t bit = hi < 2 ? 1 : hi == 2 ? 2 : hi == 3 ? 4 : 8;
        if (hi < 2) {
            t->filter.sepHi[hi] |= bit;
            for (auto &lo : t->filter.sepLo)
                lo |= bit;
        } else {
            t->filter.sepHi[hi] |= bit;
            t->filter.sepLo[b & 15] |= bit;
        }
    }

    // Phrases starting with the same letter share a group, so two groups never share a bit
    // until there are more than eight first letters.
    std::map<char32_t, int> groups;
    for (const KeyPhrase &phrase : phrases) {
        const std::u32string &word = phrase.words.front();
        const char32_t c0 = word[0];
        const char32_t c1 = word.size() > 1 ? word[1] : 0;
        t->firstFolded.push_back(c0);
        t->ascii.push_back(MakeAsciiPhrase(phrase));
        const auto [it, added] = groups.emplace(c0, int(groups.size()));
        const auto bit = std::uint8_t(1u << (it->second % 8));
        t->groupPhrases[it->second % 8].push_back(qsizetype(t->firstFolded.size() - 1));
        if (added)
            Add(t->filter.firstLo, t->filter.firstHi, UnitsFoldingTo(c0), bit);
        // The second and third units differ between the phrases of a group: each adds its own.
        ByteSet second{};
        if (c0 > 0xFFFF)
            second[255] = true; // the low half of a surrogate pair
        else if (word.size() > 1)
            second = UnitsFoldingTo(c1);
        else
            second.fill(true);
        Add(t->filter.secondLo, t->filter.secondHi, second, bit);
        if (c0 <= 0xFFFF && word.size() == 1)
            t->filter.oneUnitGroups |= bit;
        ByteSet third{};
        if (c0 <= 0xFFFF && c1 <= 0xFFFF && word.size() > 2) {
            third = UnitsFoldingTo(word[2]);
        } else {
            third.fill(true);
            t->filter.shortGroups |= bit;
        }
        Add(t->filter.thirdLo, t->filter.thirdHi, third, bit);
    }
    return t;
}

// Calls candidate(s) for every word start s from `from` on that passes the tables' test.
template <typename Candidate>
void ScanScalar(const char16_t *p, qsizetype n, qsizetype from, const WordStartFilter &t,
                Candidate &&candidate) {
    for (qsizetype s = std::max<qsizetype>(from, 0); s < n; ++s) {
        if ((s > 0 && !t.separator(p[s - 1])) || t.separator(p[s]))
            continue;
        const std::uint8_t second = s + 1 < n ? t.second(p[s + 1]) : t.oneUnitGroups;
        const std::uint8_t third = s + 2 < n ? t.third(p[s + 2]) : t.shortGroups;
        if (const std::uint8_t groups = t.first(p[s]) & second & third)
            candidate(s, groups);
    }
}

} // namespace

PhraseMatcher::PhraseMatcher(QList<KeyPhrase> phrases) : m_phrases(std::move(phrases)) {
    m_phrases.removeIf([](const KeyPhrase &phrase) { return phrase.words.empty(); });
    for (const KeyPhrase &phrase : m_phrases)
        m_longest = std::max(m_longest, phrase.words.size());
    m_tables = MakeTables(m_phrases);
}

PhraseMatcher::~PhraseMatcher() = default;
PhraseMatcher::PhraseMatcher(PhraseMatcher &&) noexcept = default;
PhraseMatcher &PhraseMatcher::operator=(PhraseMatcher &&) noexcept = default;

// found(phrase, start, end) is called for each occurrence in order and returns whether to go on.
template <typename Found> void PhraseMatcher::scan(QStringView text, Found &&found) const {
    if (m_phrases.isEmpty())
        return;
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    std::vector<qsizetype> free(m_phrases.size(), 0); // where each phrase may next start
    bool goOn = true;
    auto candidate = [&](qsizetype s, std::uint8_t groups) {
        if (!goOn)
            return;
        for (; groups; groups &= groups - 1) {
            for (const qsizetype k : m_tables->groupPhrases[std::countr_zero(groups)]) {
                if (s < free[k])
                    continue;
                const std::optional<AsciiPhrase> &ascii = m_tables->ascii[k];
                qsizetype end = ascii ? MatchAtAscii(p, n, s, *ascii) : -2;
                if (end == -2)
                    end = MatchAt(p, n, s, m_phrases[k]);
                if (end < 0)
                    continue;
                free[k] = end;
                if (!found(k, s, end)) {
                    goOn = false;
                    return;
                }
            }
        }
    };
    const CandidateSink sink{&candidate, [](void *context, qsizetype s, std::uint8_t groups) {
                                 (*static_cast<decltype(candidate) *>(context))(s, groups);
                             }};
    const qsizetype scalarFrom = ScanWordStartsVector(p, n, m_tables->filter, sink) - 2;
    if (goOn)
        ScanScalar(p, n, scalarFrom, m_tables->filter, candidate);
}

std::vector<std::uint64_t> PhraseMatcher::count(QStringView text) const {
    std::vector<std::uint64_t> counts(m_phrases.size(), 0);
    scan(text, [&](qsizetype k, qsizetype, qsizetype) {
        ++counts[k];
        return true;
    });
    return counts;
}

QList<PhraseMatcher::Occurrence> PhraseMatcher::find(QStringView text, qsizetype phrase,
                                                     qsizetype limit) const {
    QList<Occurrence> found;
    if (limit <= 0)
        return found;
    scan(text, [&](qsizetype k, qsizetype start, qsizetype end) {
        if (k == phrase)
            found.append({start, end - start});
        return found.size() < limit;
    });
    return found;
}

QList<PhraseMatcher::Openings> PhraseMatcher::openings(QStringView paragraph) const {
    // The paragraph's last words, last first, one fewer than the longest phrase has.
    QList<qsizetype> starts;
    std::vector<std::u32string> tail;
    for (qsizetype i = paragraph.size(); tail.size() + 1 < m_longest;) {
        while (i > 0 && IsSeparatorUnit(paragraph[i - 1].unicode()))
            --i;
        if (i == 0)
            break;
        const qsizetype end = i;
        while (i > 0 && !IsSeparatorUnit(paragraph[i - 1].unicode()))
            --i;
        starts.append(i);
        tail.push_back(FoldedWord(paragraph.mid(i, end - i)));
    }
    QList<Openings> found;
    for (qsizetype k = 0; k < m_phrases.size() && !tail.empty(); ++k) {
        const std::vector<std::u32string> &words = m_phrases[k].words;
        Openings o{k, {}};
        for (std::size_t j = std::min(tail.size(), words.size() - 1); j > 0; --j) {
            bool same = true;
            for (std::size_t w = 0; w < j && same; ++w)
                same = tail[j - 1 - w] == words[w];
            if (same)
                o.at.append({starts[qsizetype(j - 1)], j});
        }
        if (!o.at.isEmpty())
            found.append(std::move(o));
    }
    return found;
}

qsizetype PhraseMatcher::runsOn(QStringView text, qsizetype phrase, std::size_t &next) const {
    const std::vector<std::u32string> &words = m_phrases[phrase].words;
    for (qsizetype i = 0; next < words.size();) {
        while (i < text.size() && IsSeparatorUnit(text[i].unicode()))
            ++i;
        if (i == text.size())
            return -2;
        const qsizetype start = i;
        while (i < text.size() && !IsSeparatorUnit(text[i].unicode()))
            ++i;
        if (FoldedWord(text.mid(start, i - start)) != words[next])
            return -1;
        if (++next == words.size())
            return i;
    }
    return -1;
}
