// SPDX-License-Identifier: GPL-3.0-or-later
// The phrase matcher's filter of word starts, thirty-two units at a time with AVX2.

#include "WordStartFilter.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#include <bit>

namespace {

// Tests text for possible phrase starts in blocks of 32 units and hands each one to the sink with
// the bits of the phrase groups that may begin there; the sink still has to compare the phrase
// itself. The result is the number of units covered, and the caller's scalar scan resumes two
// units before it, because a start is reported only once its third unit has been seen. Each
// 16-byte table is copied into both 128-bit lanes, since the byte shuffle looks up within its own
// lane.
__attribute__((target("avx2"))) inline __m256i Table(const WordStartFilter::Table &t) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(&t)));
}

__attribute__((target("avx2"))) qsizetype ScanAvx2(const char16_t *p, qsizetype n,
                                                   const WordStartFilter &t, CandidateSink sink) {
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
    // Whole blocks only, so no load reads past the text.
    for (; n - i >= 32; i += 32) {
        const auto *v = reinterpret_cast<const __m256i *>(p + i);
        // Units above 255 all become 255. The pack below reads signed values, so without the cap a
        // unit from 0x8000 up would turn into 0.
        const __m256i a = _mm256_min_epu16(_mm256_loadu_si256(v), cap);
        const __m256i b = _mm256_min_epu16(_mm256_loadu_si256(v + 1), cap);
        // The pack interleaves the lanes of a and b; 0xD8 puts the quarters back in text order.
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
        const __m256i lo = _mm256_and_si256(bytes, lowBits);
        // The shift works on 16-bit lanes, so the mask must drop the bits that come in from the
        // neighbouring byte.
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
        // alignr shifts within each lane, so the permute first supplies the 16 bytes before each
        // lane, the earliest from the previous block.
        const __m256i secondBefore =
            _mm256_alignr_epi8(second, _mm256_permute2x128_si256(previousSecond, second, 0x21), 15);
        const __m256i passed = _mm256_and_si256(_mm256_and_si256(firstBefore, secondBefore), third);
        const auto separators = ~std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(sep, zero)));
        const auto triples = ~std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(passed, zero)));
        // Bit j: unit j - 3 separates, so a word starts at j - 2.
        const std::uint32_t separatorBefore = separators << 3 | previousSeparators >> 29;
        // In the block at 32, a word starting at 40 shows at j = 10: its third unit is 42 and the
        // separator at 39 is bit 7, moved up by 3. In the first block bits 0 and 1 are clear, so
        // no negative start is reported.
        std::uint32_t starts = triples & separatorBefore;
        if (starts) {
            alignas(32) std::uint8_t groups[32];
            _mm256_store_si256(reinterpret_cast<__m256i *>(groups), passed);
            for (; starts; starts &= starts - 1) {
                const int j = std::countr_zero(starts);
                sink.take(sink.context, i + j - 2, groups[j]);
            }
        }
        previousFirst = first;
        previousSecond = second;
        previousSeparators = separators;
    }
    return i;
}

} // namespace

qsizetype ScanWordStartsVector(const char16_t *p, qsizetype n, const WordStartFilter &filter,
                               CandidateSink sink) {
    // Asked once, at the first call; AVX2 instructions must not run on a processor without them. A
    // result of 0 leaves the whole text to the scalar scan.
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    return hasAvx2 ? ScanAvx2(p, n, filter, sink) : 0;
}

#else

qsizetype ScanWordStartsVector(const char16_t *, qsizetype, const WordStartFilter &,
                               CandidateSink) {
    return 0;
}

#endif
