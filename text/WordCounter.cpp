// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordCounter.h"

#include <array>
#include <bit>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define PENWISP_WORDS_SSE2 1
#endif

// AVX2 is chosen at run time, so the program still runs on a processor without it.
#if defined(PENWISP_WORDS_SSE2) && (defined(__x86_64__) || defined(__i386__)) &&                   \
    (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PENWISP_WORDS_AVX2 1
#define PENWISP_AVX2 __attribute__((target("avx2,popcnt")))
#endif

namespace {

constexpr std::array<std::uint8_t, 256> MakeWordTable() {
    std::array<std::uint8_t, 256> table{};
    for (unsigned c = 0; c < 256; ++c)
        table[c] = IsWordSeparator(c) ? 0 : 1;
    return table;
}

constexpr auto kIsWord = MakeWordTable();

// Units above 255 are all word characters, like 255 itself.
constexpr unsigned ByteOf(unsigned char c) {
    return c;
}
constexpr unsigned ByteOf(char16_t c) {
    return c > 255 ? 255u : unsigned(c);
}

// A word starts wherever a word character follows a separator (or the start): counting
// those starts needs no branch per character. `previous` is 1 when the character before p
// belongs to a word.
template <typename Char>
std::uint64_t CountStarts(const Char *p, const Char *end, unsigned previous) {
    std::uint64_t count = 0;
    for (; p != end; ++p) {
        const unsigned current = kIsWord[ByteOf(*p)];
        count += current & ~previous;
        previous = current;
    }
    return count;
}

#ifdef PENWISP_WORDS_SSE2

// The vector test below, one byte at a time. It pairs codes that differ only in their lowest
// bit, so it is checked against the table, the one definition of a separator.
constexpr bool VectorSeparator(unsigned c) {
    const unsigned pair = c & 0xFE;
    return c <= 32 || pair == '(' || pair == '.' || pair == ':' || c == ',' || c == '?' ||
           c == '\\';
}

constexpr bool VectorTestMatchesTable() {
    for (unsigned c = 0; c < 256; ++c)
        if (VectorSeparator(c) == bool(kIsWord[c]))
            return false;
    return true;
}
static_assert(VectorTestMatchesTable());

// Bit i set when byte i of v is a word character.
inline std::uint64_t WordBits16(__m128i v) {
    const __m128i pair = _mm_and_si128(v, _mm_set1_epi8(char(0xFE)));
    __m128i sep = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(32)), v);
    sep = _mm_or_si128(sep, _mm_cmpeq_epi8(pair, _mm_set1_epi8('(')));
    sep = _mm_or_si128(sep, _mm_cmpeq_epi8(pair, _mm_set1_epi8('.')));
    sep = _mm_or_si128(sep, _mm_cmpeq_epi8(pair, _mm_set1_epi8(':')));
    sep = _mm_or_si128(sep, _mm_cmpeq_epi8(v, _mm_set1_epi8(',')));
    sep = _mm_or_si128(sep, _mm_cmpeq_epi8(v, _mm_set1_epi8('?')));
    sep = _mm_or_si128(sep, _mm_cmpeq_epi8(v, _mm_set1_epi8('\\')));
    return ~unsigned(_mm_movemask_epi8(sep)) & 0xFFFFu;
}

inline __m128i Load(const void *p) {
    return _mm_loadu_si128(static_cast<const __m128i *>(p));
}

// Sixteen UTF-16 units as sixteen bytes, each unit above 255 as 255.
inline __m128i Narrow(const char16_t *p) {
    const auto clamp = [](__m128i v) {
        // Units from 0x8000 up are negative to the saturating pack: make them 0x00FF first.
        const __m128i high = _mm_srai_epi16(v, 15);
        return _mm_or_si128(_mm_andnot_si128(high, v), _mm_srli_epi16(high, 8));
    };
    return _mm_packus_epi16(clamp(Load(p)), clamp(Load(p + 8)));
}

inline std::uint64_t WordBits64(const unsigned char *p) {
    return WordBits16(Load(p)) | WordBits16(Load(p + 16)) << 16 | WordBits16(Load(p + 32)) << 32 |
           WordBits16(Load(p + 48)) << 48;
}

inline std::uint64_t WordBits64(const char16_t *p) {
    return WordBits16(Narrow(p)) | WordBits16(Narrow(p + 16)) << 16 |
           WordBits16(Narrow(p + 32)) << 32 | WordBits16(Narrow(p + 48)) << 48;
}

// Blocks of 64 characters become 64 bits; the starts of words among them are the word bits
// whose lower neighbour is clear.
template <typename Char> std::uint64_t CountSse2(const Char *p, const Char *end) {
    std::uint64_t count = 0;
    std::uint64_t previous = 0;
    for (; end - p >= 64; p += 64) {
        const std::uint64_t words = WordBits64(p);
        count += std::popcount(words & ~(words << 1 | previous));
        previous = words >> 63;
    }
    return count + CountStarts(p, end, unsigned(previous));
}

#endif

#ifdef PENWISP_WORDS_AVX2

// A byte is a separator when the entry of its low half and that of its high half share a bit:
// two table look-ups per 32 bytes instead of a compare per separator. Bit 1: codes 0 to 31;
// bit 2: blank ( ) , . / ; bit 4: : ; ? ; bit 8: backslash. Bytes from 128 up find no bit.
constexpr std::array<std::uint8_t, 16> kLowNibble = {3, 1, 1, 1, 1,  1, 1, 1,
                                                     3, 3, 5, 5, 11, 1, 3, 7};
constexpr std::array<std::uint8_t, 16> kHighNibble = {1, 1, 2, 4, 0, 8, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0};

constexpr bool NibbleTestMatchesTable() {
    for (unsigned c = 0; c < 256; ++c)
        if (((kLowNibble[c & 15] & kHighNibble[c >> 4]) != 0) == bool(kIsWord[c]))
            return false;
    return true;
}
static_assert(NibbleTestMatchesTable());

PENWISP_AVX2 inline __m256i Nibbles(const std::array<std::uint8_t, 16> &table) {
    return _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(table.data())));
}

// Bit i set when byte i of v is a word character.
PENWISP_AVX2 inline std::uint32_t WordBits32(__m256i v, __m256i low, __m256i high) {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i lowBits = _mm256_shuffle_epi8(low, _mm256_and_si256(v, nibble));
    const __m256i highBits =
        _mm256_shuffle_epi8(high, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
    const __m256i words =
        _mm256_cmpeq_epi8(_mm256_and_si256(lowBits, highBits), _mm256_setzero_si256());
    return std::uint32_t(_mm256_movemask_epi8(words));
}

PENWISP_AVX2 inline __m256i Load32(const unsigned char *p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
}

// Thirty-two UTF-16 units as thirty-two bytes, each unit above 255 as 255.
PENWISP_AVX2 inline __m256i Load32(const char16_t *p) {
    const __m256i most = _mm256_set1_epi16(255);
    const __m256i a =
        _mm256_min_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)), most);
    const __m256i b =
        _mm256_min_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 16)), most);
    // The pack works within each half of the register: put the four quarters back in order.
    return _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
}

template <typename Char> PENWISP_AVX2 std::uint64_t CountAvx2(const Char *p, const Char *end) {
    const __m256i low = Nibbles(kLowNibble);
    const __m256i high = Nibbles(kHighNibble);
    std::uint64_t count = 0;
    std::uint64_t previous = 0;
    for (; end - p >= 64; p += 64) {
        const std::uint64_t words = WordBits32(Load32(p), low, high) |
                                    std::uint64_t(WordBits32(Load32(p + 32), low, high)) << 32;
        count += std::uint64_t(__builtin_popcountll(words & ~(words << 1 | previous)));
        previous = words >> 63;
    }
    return count + CountStarts(p, end, unsigned(previous));
}

bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    }();
    return has;
}

#endif

template <typename Char> std::uint64_t CountBy(WordCountPath path, const Char *p, const Char *end) {
    switch (path) {
#ifdef PENWISP_WORDS_AVX2
    case WordCountPath::Avx2:
        return CountAvx2(p, end);
#endif
#ifdef PENWISP_WORDS_SSE2
    case WordCountPath::Sse2:
        return CountSse2(p, end);
#endif
    default:
        return CountStarts(p, end, 0);
    }
}

WordCountPath WidestPath() {
#ifdef PENWISP_WORDS_AVX2
    if (HasAvx2())
        return WordCountPath::Avx2;
#endif
#ifdef PENWISP_WORDS_SSE2
    return WordCountPath::Sse2;
#else
    return WordCountPath::Table;
#endif
}

} // namespace

bool WordCountPathAvailable(WordCountPath path) {
    switch (path) {
    case WordCountPath::Table:
        return true;
    case WordCountPath::Sse2:
#ifdef PENWISP_WORDS_SSE2
        return true;
#else
        return false;
#endif
    case WordCountPath::Avx2:
#ifdef PENWISP_WORDS_AVX2
        return HasAvx2();
#else
        return false;
#endif
    }
    return false;
}

std::uint64_t CountWordsBy(WordCountPath path, QByteArrayView text) {
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    return CountBy(path, p, p + text.size());
}

std::uint64_t CountWordsBy(WordCountPath path, QStringView text) {
    const char16_t *p = text.utf16();
    return CountBy(path, p, p + text.size());
}

std::uint64_t CountWords(QByteArrayView text) {
    return CountWordsBy(WidestPath(), text);
}

std::uint64_t CountWords(QStringView text) {
    return CountWordsBy(WidestPath(), text);
}
