#include "KeywordDensity.h"

#include "TextCodec.h"
#include "WordCounter.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PENWISP_PHRASES_AVX2 1
#endif

namespace {

bool IsSeparatorUnit(char16_t c) {
    return IsWordSeparator(c);
}

// One code point of the text, case-folded; i moves past it.
inline char32_t FoldedAt(const char16_t *p, qsizetype n, qsizetype &i) {
    if (const char32_t c = p[i]; c < 128) {
        ++i;
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    }
    return QChar::toCaseFolded(NextCodePoint(QStringView(p, n), i));
}

std::u32string FoldedWord(QStringView word) {
    std::u32string folded;
    const char16_t *p = word.utf16();
    for (qsizetype i = 0; i < word.size();)
        folded += FoldedAt(p, word.size(), i);
    return folded;
}

std::vector<std::u32string> FoldedWords(QStringView phrase) {
    std::vector<std::u32string> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= phrase.size(); ++i) {
        const bool separator = i == phrase.size() || IsSeparatorUnit(phrase[i].unicode());
        if (separator && start >= 0) {
            words.push_back(FoldedWord(phrase.mid(start, i - start)));
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    return words;
}

bool IsBlank(QChar c) {
    return c.unicode() <= 32 || c.isSpace();
}

QStringView Trimmed(QStringView s) {
    while (!s.isEmpty() && IsBlank(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && IsBlank(s.back()))
        s.chop(1);
    return s;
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

// UTF-16 units as the filter sees them: one byte each, every unit from 255 up as 255.
inline unsigned ByteOf(char16_t c) {
    return c > 255 ? 255u : unsigned(c);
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

} // namespace

// A quick filter of word starts: each of the first three units of a word is looked up by its
// low and high four bits in two 16-entry tables, the bits of all the results ANDed. A bit
// stands for a group of phrases (those starting with the same letter), so eight groups
// are told apart in one byte; the test may let through words of no phrase (the tables can only
// say "maybe"), never miss one. Separators are found the same way. This is what lets one pass
// over the text serve every phrase, and only the words that pass are compared.
struct PhraseMatcher::Tables {
    std::array<std::uint8_t, 16> sepLo{}, sepHi{};
    std::array<std::uint8_t, 16> firstLo{}, firstHi{};
    std::array<std::uint8_t, 16> secondLo{}, secondHi{};
    std::array<std::uint8_t, 16> thirdLo{}, thirdHi{};
    std::uint8_t oneUnitGroups = 0; // groups with a first word one unit long
    std::uint8_t shortGroups = 0;   // groups with a first word at most two units long
    std::vector<char32_t> firstFolded;
    std::vector<std::optional<AsciiPhrase>> ascii;
    std::array<std::vector<qsizetype>, 8> groupPhrases; // the phrases of each group's bit

    static void Add(std::array<std::uint8_t, 16> &lo, std::array<std::uint8_t, 16> &hi,
                    const ByteSet &set, std::uint8_t bit) {
        for (unsigned b = 0; b < 256; ++b) {
            if (set[b]) {
                lo[b & 15] |= bit;
                hi[b >> 4] |= bit;
            }
        }
    }
    static std::uint8_t Look(const std::array<std::uint8_t, 16> &lo,
                             const std::array<std::uint8_t, 16> &hi, unsigned b) {
        return lo[b & 15] & hi[b >> 4];
    }
    bool separator(char16_t c) const { return Look(sepLo, sepHi, ByteOf(c)) != 0; }
    std::uint8_t first(char16_t c) const { return Look(firstLo, firstHi, ByteOf(c)); }
    std::uint8_t second(char16_t c) const { return Look(secondLo, secondHi, ByteOf(c)); }
    std::uint8_t third(char16_t c) const { return Look(thirdLo, thirdHi, ByteOf(c)); }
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
            t->sepHi[hi] |= bit;
            for (auto &lo : t->sepLo)
                lo |= bit;
        } else {
            t->sepHi[hi] |= bit;
            t->sepLo[b & 15] |= bit;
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
            PhraseMatcher::Tables::Add(t->firstLo, t->firstHi, UnitsFoldingTo(c0), bit);
        // The second and third units differ between the phrases of a group: each adds its own.
        ByteSet second{};
        if (c0 > 0xFFFF)
            second[255] = true; // the low half of a surrogate pair
        else if (word.size() > 1)
            second = UnitsFoldingTo(c1);
        else
            second.fill(true);
        PhraseMatcher::Tables::Add(t->secondLo, t->secondHi, second, bit);
        if (c0 <= 0xFFFF && word.size() == 1)
            t->oneUnitGroups |= bit;
        ByteSet third{};
        if (c0 <= 0xFFFF && c1 <= 0xFFFF && word.size() > 2) {
            third = UnitsFoldingTo(word[2]);
        } else {
            third.fill(true);
            t->shortGroups |= bit;
        }
        PhraseMatcher::Tables::Add(t->thirdLo, t->thirdHi, third, bit);
    }
    return t;
}

// Calls candidate(s) for every word start s from `from` on that passes the tables' test.
template <typename Candidate>
void ScanScalar(const char16_t *p, qsizetype n, qsizetype from, const PhraseMatcher::Tables &t,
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

#ifdef PENWISP_PHRASES_AVX2

__attribute__((target("avx2"))) inline __m256i Table(const std::array<std::uint8_t, 16> &t) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(&t)));
}

// Thirty-two units at a time; returns where it stopped, the rest left to ScanScalar.
template <typename Candidate>
__attribute__((target("avx2"))) qsizetype
ScanAvx2(const char16_t *p, qsizetype n, const PhraseMatcher::Tables &t, Candidate &candidate) {
    const __m256i sepLo = Table(t.sepLo), sepHi = Table(t.sepHi);
    const __m256i firstLo = Table(t.firstLo), firstHi = Table(t.firstHi);
    const __m256i secondLo = Table(t.secondLo), secondHi = Table(t.secondHi);
    const __m256i thirdLo = Table(t.thirdLo), thirdHi = Table(t.thirdHi);
    const __m256i lowBits = _mm256_set1_epi8(0x0F);
    const __m256i cap = _mm256_set1_epi16(0xFF);
    const __m256i zero = _mm256_setzero_si256();
    __m256i previousFirst = zero;
    __m256i previousSecond = zero;
    // Bit 31 stands for the unit before the block: before the text there is a separator.
    std::uint32_t previousSeparators = 1u << 31;
    qsizetype i = 0;
    for (; n - i >= 32; i += 32) {
        const auto *v = reinterpret_cast<const __m256i *>(p + i);
        const __m256i a = _mm256_min_epu16(_mm256_loadu_si256(v), cap);
        const __m256i b = _mm256_min_epu16(_mm256_loadu_si256(v + 1), cap);
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
        const __m256i lo = _mm256_and_si256(bytes, lowBits);
        const __m256i hi = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), lowBits);
        const __m256i sep =
            _mm256_and_si256(_mm256_shuffle_epi8(sepLo, lo), _mm256_shuffle_epi8(sepHi, hi));
        const __m256i first =
            _mm256_and_si256(_mm256_shuffle_epi8(firstLo, lo), _mm256_shuffle_epi8(firstHi, hi));
        const __m256i second =
            _mm256_and_si256(_mm256_shuffle_epi8(secondLo, lo), _mm256_shuffle_epi8(secondHi, hi));
        const __m256i third =
            _mm256_and_si256(_mm256_shuffle_epi8(thirdLo, lo), _mm256_shuffle_epi8(thirdHi, hi));
        // Byte j of these is the first-unit test of unit j - 2 and the second-unit test of
        // unit j - 1, so byte j of the AND passes a word starting at j - 2.
        const __m256i firstBefore =
            _mm256_alignr_epi8(first, _mm256_permute2x128_si256(previousFirst, first, 0x21), 14);
        const __m256i secondBefore =
            _mm256_alignr_epi8(second, _mm256_permute2x128_si256(previousSecond, second, 0x21), 15);
        const __m256i passed = _mm256_and_si256(_mm256_and_si256(firstBefore, secondBefore), third);
        const auto separators = ~std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(sep, zero)));
        const auto triples = ~std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(passed, zero)));
        // Bit j: unit j - 3 separates, so a word starts at j - 2.
        const std::uint32_t separatorBefore = separators << 3 | previousSeparators >> 29;
        std::uint32_t starts = triples & separatorBefore;
        if (starts) {
            alignas(32) std::uint8_t groups[32];
            _mm256_store_si256(reinterpret_cast<__m256i *>(groups), passed);
            for (; starts; starts &= starts - 1) {
                const int j = std::countr_zero(starts);
                candidate(i + j - 2, groups[j]);
            }
        }
        previousFirst = first;
        previousSecond = second;
        previousSeparators = separators;
    }
    return i;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

} // namespace

QList<KeyPhrase> SplitKeyPhrases(QStringView keywords) {
    QList<KeyPhrase> phrases;
    std::vector<std::vector<std::u32string>> seen;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= keywords.size(); ++i) {
        if (i < keywords.size()) {
            const char16_t c = keywords[i].unicode();
            if (c != ',' && c != ';' && c != '\n' && c != '\r' && c != QChar::LineSeparator &&
                c != QChar::ParagraphSeparator)
                continue;
        }
        QStringView text = Trimmed(keywords.mid(start, i - start));
        start = i + 1;
        if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
            text = Trimmed(text.mid(1, text.size() - 2));
        KeyPhrase phrase{text.toString(), FoldedWords(text)};
        if (phrase.words.empty() || std::find(seen.begin(), seen.end(), phrase.words) != seen.end())
            continue;
        seen.push_back(phrase.words);
        phrases.append(std::move(phrase));
    }
    return phrases;
}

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
    qsizetype scalarFrom = 0;
#ifdef PENWISP_PHRASES_AVX2
    if (HasAvx2())
        scalarFrom = ScanAvx2(p, n, *m_tables, candidate) - 2;
#endif
    if (goOn)
        ScanScalar(p, n, scalarFrom, *m_tables, candidate);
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

double KeywordDensity(std::uint64_t occurrences, std::size_t phraseWords, std::uint64_t bodyWords) {
    if (bodyWords == 0)
        return 0;
    return 100.0 * double(occurrences) * double(phraseWords) / double(bodyWords);
}

DensityBand DensityBandOf(std::uint64_t occurrences, std::size_t phraseWords,
                          std::uint64_t bodyWords) {
    if (bodyWords < kWordsToJudgeDensity)
        return DensityBand::Unjudged;
    // Percent p of the body: 1000 * words in phrases against 10 * p * body words, exactly.
    const std::uint64_t used = 1000 * occurrences * phraseWords;
    if (used < 5 * bodyWords)
        return DensityBand::Low;
    if (used <= 30 * bodyWords)
        return DensityBand::Good;
    if (used <= 40 * bodyWords)
        return DensityBand::High;
    return DensityBand::Stuffing;
}

QString DensityBandName(DensityBand band) {
    switch (band) {
    case DensityBand::Low:
        return QStringLiteral("low");
    case DensityBand::Good:
        return QStringLiteral("good");
    case DensityBand::High:
        return QStringLiteral("high");
    case DensityBand::Stuffing:
        return QStringLiteral("stuffing");
    case DensityBand::Unjudged:
        break;
    }
    return QString();
}

QStringView FirstParagraph(QStringView body) {
    qsizetype start = 0;
    while (start < body.size()) {
        qsizetype end = body.indexOf(u'\n', start);
        if (end < 0)
            end = body.size();
        const QStringView line = body.mid(start, end - start);
        if (CountWords(line) > 0)
            return line;
        start = end + 1;
    }
    return {};
}

QList<PhraseReport> ReportKeywords(const PhraseMatcher &matcher, QStringView title,
                                   QStringView body, std::uint64_t bodyWords) {
    return ReportKeywords(matcher, title, FirstParagraph(body), matcher.count(body), bodyWords);
}

QList<PhraseReport> ReportKeywords(const PhraseMatcher &matcher, QStringView title,
                                   QStringView firstParagraph,
                                   const std::vector<std::uint64_t> &counts,
                                   std::uint64_t bodyWords) {
    const std::vector<std::uint64_t> inTitle = matcher.count(title);
    const std::vector<std::uint64_t> inOpening = matcher.count(firstParagraph);
    QList<PhraseReport> reports;
    for (qsizetype k = 0; k < matcher.phrases().size(); ++k) {
        const KeyPhrase &phrase = matcher.phrases()[k];
        PhraseReport r;
        r.phrase = phrase.text;
        r.phraseWords = phrase.words.size();
        r.occurrences = counts[k];
        r.density = KeywordDensity(r.occurrences, r.phraseWords, bodyWords);
        r.band = DensityBandOf(r.occurrences, r.phraseWords, bodyWords);
        r.inTitle = inTitle[k] > 0;
        r.inFirstParagraph = inOpening[k] > 0;
        reports.append(std::move(r));
    }
    return reports;
}
