// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Readability.h"

#include <QStringView>

#include <cstdint>
#include <vector>

class LanguageData;

// One line read into words and sentences: the one reading behind both the readability figures
// (MeasureText) and the checklist's facts, so the two always agree.
struct ScannedWord {
    qsizetype start = 0;
    qsizetype end = 0;
    std::uint32_t letters = 0;
    std::uint32_t syllables = 0; // English estimate
    bool opens = false;          // holds a letter or digit, so it can open a sentence
    bool clauseBefore = false;   // , ; : or a bracket stands between it and the word before
};
struct ScannedSentence {
    qsizetype start = 0; // its first word's start
    qsizetype end = 0;   // past its end mark, or its last word
    std::uint32_t firstWord = 0;
    std::uint32_t words = 0;
    bool counts = false; // holds a word that opens it (marks alone, as "?!", make no sentence)
};
struct ScannedLine {
    std::vector<ScannedWord> words;
    std::vector<ScannedSentence> sentences;
};

// The line's words by the word counter's rules and its sentences (see Checklist.h for where a
// sentence ends). The language gives the abbreviations; null for none.
void ScanLine(QStringView line, const LanguageData *language, ScannedLine &out);
// Adds the line's words, letters, long words, syllables and sentences.
void AddFigures(TextFigures &figures, const ScannedLine &line);
