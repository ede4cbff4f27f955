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
