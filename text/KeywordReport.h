// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PhraseMatcher.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

enum class DensityBand { Unjudged, Low, Good, High, Stuffing };

constexpr std::uint64_t kWordsToJudgeDensity = 100;

// Occurrences times words in the phrase over words in the body, in percent; 0 for no body.
double KeywordDensity(std::uint64_t occurrences, std::size_t phraseWords, std::uint64_t bodyWords);
// The band judges the density weighted by the phrase's length: count / words x 100 x
// (0.7 + phrase words / 3). Under 0.5, or a single occurrence, is low; up to 3 good; up to 4
// high; more is stuffing. Judged on the exact ratio, so a boundary never depends on rounding.
DensityBand DensityBandOf(std::uint64_t occurrences, std::size_t phraseWords,
                          std::uint64_t bodyWords);
// The counts of a phrase that are good for a body of this many words (lowest > highest when
// none is).
struct KeywordCountRange {
    std::uint64_t lowest = 0;
    std::uint64_t highest = 0;
};
KeywordCountRange GoodKeywordCounts(std::size_t phraseWords, std::uint64_t bodyWords);
// The band as the writer reads it in the keyword table, in the writer's language; empty for
// Unjudged.
QString DensityBandName(DensityBand band);

// The first line of the body that holds a word: a line is a paragraph in the memo.
QStringView FirstParagraph(QStringView body);

struct PhraseReport {
    QString phrase;
    std::size_t phraseWords = 0;
    std::uint64_t occurrences = 0;
    double density = 0; // percent
    DensityBand band = DensityBand::Unjudged;
    bool inTitle = false;
    bool inFirstParagraph = false;
};

// Every phrase of the matcher over an article; bodyWords is CountWords(body), which the
// editor already keeps, so the body is read once here.
QList<PhraseReport> ReportKeywords(const PhraseMatcher &matcher, QStringView title,
                                   QStringView body, std::uint64_t bodyWords);
// The same from counts kept elsewhere: the occurrences of each phrase in the body, in the
// order of the matcher's phrases, and the body's FirstParagraph.
QList<PhraseReport> ReportKeywords(const PhraseMatcher &matcher, QStringView title,
                                   QStringView firstParagraph,
                                   const std::vector<std::uint64_t> &bodyCounts,
                                   std::uint64_t bodyWords);
