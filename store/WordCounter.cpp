#include "WordCounter.h"

#include <array>

namespace {

constexpr std::array<std::uint8_t, 256> MakeWordTable() {
    std::array<std::uint8_t, 256> table{};
    for (unsigned c = 0; c < 256; ++c)
        table[c] = IsWordSeparator(c) ? 0 : 1;
    return table;
}

constexpr auto kIsWord = MakeWordTable();

// A word starts wherever a word character follows a separator (or the start): counting
// those starts needs no branch per character.
template <typename Char, typename ToIndex>
std::uint64_t CountStarts(const Char *p, const Char *end, ToIndex index) {
    std::uint64_t count = 0;
    unsigned previous = 0;
    for (; p != end; ++p) {
        const unsigned current = kIsWord[index(*p)];
        count += current & ~previous;
        previous = current;
    }
    return count;
}

} // namespace

std::uint64_t CountWords(QByteArrayView text) {
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    return CountStarts(p, p + text.size(), [](unsigned char c) { return c; });
}

std::uint64_t CountWords(QStringView text) {
    const char16_t *p = text.utf16();
    // Every unit above 255 is a word character, like 255 itself.
    return CountStarts(p, p + text.size(), [](char16_t c) { return c > 255 ? 255u : unsigned(c); });
}
