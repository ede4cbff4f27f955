// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <cstdint>

// The number of maximal runs of word characters. Separators are the codes 0 to 32 and
// ( ) , . / : ; ? \ ; every other character, all above 127 included, belongs to a word.
std::uint64_t CountWords(QStringView text);
// The same over UTF-8 or single-byte text: every byte of a multi-byte character is >= 128,
// so a character never splits a word.
std::uint64_t CountWords(QByteArrayView text);

// Whether the character with this code separates words.
constexpr bool IsWordSeparator(char32_t c) {
    return c <= 32 || c == '(' || c == ')' || c == ',' || c == '.' || c == '/' || c == ':' ||
           c == ';' || c == '?' || c == '\\';
}

// The ways CountWords can count: a character at a time through a table, sixteen at a time
// (SSE2), thirty-two at a time (AVX2). CountWords takes the widest the processor has; the
// tests and the fuzz target hold every path to the table loop.
enum class WordCountPath { Table, Sse2, Avx2 };
bool WordCountPathAvailable(WordCountPath path);
// Counted by the given path, which must be available.
std::uint64_t CountWordsBy(WordCountPath path, QStringView text);
std::uint64_t CountWordsBy(WordCountPath path, QByteArrayView text);
