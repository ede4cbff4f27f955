// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the phrase matcher: shared by its scalar and its vector scan, not for other users.

#include <QtGlobal>

#include <array>
#include <cstdint>

// A quick filter of word starts: each of the first three units of a word is looked up by its
// low and high four bits in two 16-entry tables, the bits of all the results ANDed. A bit
// stands for a group of phrases (those starting with the same letter), so eight groups
// are told apart in one byte; the test may let through words of no phrase (the tables can only
// say "maybe"), never miss one. Separators are found the same way. This is what lets one pass
// over the text serve every phrase, and only the words that pass are compared.
struct WordStartFilter {
    using Table = std::array<std::uint8_t, 16>;
    Table sepLo{}, sepHi{};
    Table firstLo{}, firstHi{};
    Table secondLo{}, secondHi{};
    Table thirdLo{}, thirdHi{};
    std::uint8_t oneUnitGroups = 0; // groups with a first word one unit long
    std::uint8_t shortGroups = 0;   // groups with a first word at most two units long

    // UTF-16 units as the filter sees them: one byte each, every unit from 255 up as 255.
    static unsigned ByteOf(char16_t c) { return c > 255 ? 255u : unsigned(c); }
    static std::uint8_t Look(const Table &lo, const Table &hi, unsigned b) {
        return lo[b & 15] & hi[b >> 4];
    }
    bool separator(char16_t c) const { return Look(sepLo, sepHi, ByteOf(c)) != 0; }
    std::uint8_t first(char16_t c) const { return Look(firstLo, firstHi, ByteOf(c)); }
    std::uint8_t second(char16_t c) const { return Look(secondLo, secondHi, ByteOf(c)); }
    std::uint8_t third(char16_t c) const { return Look(thirdLo, thirdHi, ByteOf(c)); }
};

// Told of each word start that passes the filter, with the groups it passes for.
struct CandidateSink {
    void *context = nullptr;
    void (*take)(void *context, qsizetype start, std::uint8_t groups) = nullptr;
};

// The filter run over the text many units at a time where the processor allows it, the word
// starts found passed to the sink in order. Returns where it stopped (0 when it could not run
// at all); the rest is left to the scalar scan, which must look again from two units before,
// since a word's start is only known from the units after it.
qsizetype ScanWordStartsVector(const char16_t *p, qsizetype n, const WordStartFilter &filter,
                               CandidateSink sink);
