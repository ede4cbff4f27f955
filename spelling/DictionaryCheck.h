// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Hunspell trusts its files: a table count in the billions makes it allocate until it throws,
// a stray byte in a UTF-8 dictionary sends it reading past its buffers. A dictionary is checked
// here before Hunspell sees it, against what real dictionaries hold, and refused otherwise.

// The largest files taken. Real .aff files run from a few KB (en_US) to a megabyte or two for
// languages with thousands of affix rules and aliases; a .dic from under a megabyte (en_US) to
// some MB. Hunspell holds a .dic in memory at several times its size, so these leave room for
// the largest while keeping a hostile file from taking gigabytes.
inline constexpr qsizetype kLargestAffFile = 8 * 1024 * 1024;
inline constexpr qsizetype kLargestDicFile = 48 * 1024 * 1024;
// The longest line of either file; the longest real ones (KEY, TRY, long morphology) are a
// few hundred bytes.
inline constexpr qsizetype kLongestDictionaryLine = 4096;
// The most entries a table may announce, and the most words a .dic may; the real ones have
// at most some tens of thousands and a few million.
inline constexpr qint64 kMostTableEntries = 200000;
inline constexpr qint64 kMostDictionaryWords = 10000000;

// Why Hunspell must not be given these files, or nothing when it may. The reason is for a log
// and a test's failure message, in English.
std::optional<QString> DictionaryProblem(QByteArrayView aff, QByteArrayView dic);

// The encoding an .aff file's first SET line names, as Hunspell reads it: "UTF-8", or
// "ISO8859-1" for it or for none; empty for any other.
QByteArray AffEncoding(QByteArrayView aff);
// "UTF-8" or "ISO8859-1" for a SET line's name of either; empty for any other.
QByteArray DictionaryEncoding(QByteArrayView name);
