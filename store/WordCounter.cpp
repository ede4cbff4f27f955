#include "WordCounter.h"

#include <array>
#include <bit>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define PENWISP_WORDS_SSE2 1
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
template <typename Char> std::uint64_t Count(const Char *p, const Char *end) {
    std::uint64_t count = 0;
    std::uint64_t previous = 0;
    for (; end - p >= 64; p += 64) {
        const std::uint64_t words = WordBits64(p);
        count += std::popcount(words & ~(words << 1 | previous));
        previous = words >> 63;
    }
    return count + CountStarts(p, end, unsigned(previous));
}

#else

template <typename Char> std::uint64_t Count(const Char *p, const Char *end) {
    return CountStarts(p, end, 0);
}

#endif

} // namespace

std::uint64_t CountWords(QByteArrayView text) {
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    return Count(p, p + text.size());
}

std::uint64_t CountWords(QStringView text) {
    const char16_t *p = text.utf16();
    return Count(p, p + text.size());
}
