// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes counted as words by every path the processor has (table loop, SSE2, AVX2), as
// bytes and as UTF-16 units, from each start offset within a vector: every path must agree
// with the table loop, and the table loop with the rule written out plainly.

#include "FuzzSupport.h"
#include "WordCounter.h"

#include <cstring>

namespace {

template <typename Unit> std::uint64_t RefCountWords(const Unit *p, size_t n) {
    std::uint64_t count = 0;
    bool inWord = false;
    for (size_t i = 0; i < n; ++i) {
        const unsigned c = p[i];
        const bool word = !(c <= 32 || (c < 128 && std::strchr("(),./:;?\\", int(c))));
        count += word && !inWord;
        inWord = word;
    }
    return count;
}

template <typename View, typename Unit> void CheckEveryPath(const Unit *p, size_t n) {
    using namespace fuzz;
    // Offsets that move the blocks against the vector widths and the 64-character blocks.
    for (const size_t start : {size_t(0), size_t(1), size_t(7), size_t(31), size_t(63)}) {
        if (start > n)
            break;
        const View text(p + start, qsizetype(n - start));
        const std::uint64_t table = CountWordsBy(WordCountPath::Table, text);
        FUZZ_CHECK(table == RefCountWords(p + start, n - start),
                   "the table loop differs from the rule", QString::number(start));
        for (const WordCountPath path : {WordCountPath::Sse2, WordCountPath::Avx2}) {
            if (!WordCountPathAvailable(path))
                continue;
            const std::uint64_t got = CountWordsBy(path, text);
            FUZZ_CHECK(got == table, "a vector path differs from the table loop",
                       QStringLiteral("path %1 from %2 of %3: %4 != %5")
                           .arg(int(path))
                           .arg(start)
                           .arg(n)
                           .arg(got)
                           .arg(table));
        }
        FUZZ_CHECK(CountWords(text) == table, "CountWords differs from the table loop");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    CheckEveryPath<QByteArrayView>(reinterpret_cast<const char *>(data), size);
    // The same bytes as little-endian UTF-16 units, so units above 255 and from 0x8000 up come.
    std::vector<char16_t> units(size / 2);
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(data[2 * i] | data[2 * i + 1] << 8);
    CheckEveryPath<QStringView>(units.data(), units.size());
    return 0;
}
