// SPDX-License-Identifier: GPL-3.0-or-later
// The integer conversion of stored texts against a plain reference of its rules.

#include "FuzzSupport.h"
#include "ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace fuzz;
    if (size == 0)
        return 0;
    // The first byte chooses how the rest becomes text: one character a byte reaches every
    // ASCII mix quickly, UTF-8 brings in look-alike digits and signs.
    const auto *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype n = qsizetype(size - 1);
    const QString text = data[0] & 1 ? QString::fromUtf8(rest, n) : QString::fromLatin1(rest, n);

    const std::optional<int> got = ParseProfileInteger(text);
    const std::optional<int> expected = RefParseInteger(text);
    FUZZ_CHECK(got == expected, "ParseProfileInteger differs from the reference",
               Show(text) + ": " + (got ? QString::number(*got) : QStringLiteral("none")) +
                   " != " + (expected ? QString::number(*expected) : QStringLiteral("none")));
    return 0;
}
