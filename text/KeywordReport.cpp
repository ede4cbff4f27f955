// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordReport.h"

#include "WordCounter.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

// Turns phrase counts into one report entry per phrase, in the matcher's order. The overload that
// takes the whole body finds its first paragraph and counts the phrases, then passes both to the
// overload that works from counts kept elsewhere. Density and band are computed separately from
// the same three numbers, so bodyWords must belong to the same body as the counts.
double KeywordDensity(std::uint64_t occurrences, std::size_t phraseWords, std::uint64_t bodyWords) {
    if (bodyWords == 0)
        return 0;
    return 100.0 * double(occurrences) * double(phraseWords) / double(bodyWords);
}

namespace {

// The judged density is the plain one of a single word, count / words x 100, weighted by the
// phrase's length, x (0.7 + phrase words / 3) = x (21 + 10 n) / 30, so a longer phrase is not
// judged too often too early. Compared on whole numbers, so a boundary never depends on
// rounding: judged >= 0.5 is 20 x count x (21 + 10 n) >= 3 x words, judged <= 3 is
// 10 x count x (21 + 10 n) <= 9 x words, judged <= 4 the same <= 12 x words.
std::uint64_t Weight(std::size_t phraseWords) {
    return 21 + 10 * std::uint64_t(phraseWords);
}

} // namespace

DensityBand DensityBandOf(std::uint64_t occurrences, std::size_t phraseWords,
                          std::uint64_t bodyWords) {
    if (bodyWords < kWordsToJudgeDensity)
        return DensityBand::Unjudged;
    const std::uint64_t weighted = 10 * occurrences * Weight(phraseWords);
    if (occurrences < 2 || 2 * weighted < 3 * bodyWords)
        return DensityBand::Low;
    if (weighted <= 9 * bodyWords)
        return DensityBand::Good;
    if (weighted <= 12 * bodyWords)
        return DensityBand::High;
    return DensityBand::Stuffing;
}

KeywordCountRange GoodKeywordCounts(std::size_t phraseWords, std::uint64_t bodyWords) {
    const std::uint64_t unit = 20 * Weight(phraseWords);
    KeywordCountRange r;
    r.lowest = std::max<std::uint64_t>(2, (3 * bodyWords + unit - 1) / unit);
    r.highest = 9 * bodyWords / (10 * Weight(phraseWords));
    return r;
}

QString DensityBandName(DensityBand band) {
    switch (band) {
    case DensityBand::Low:
        //: A keyword phrase's density band: used too rarely for the length of the body
        return QCoreApplication::translate("DensityBand", "low");
    case DensityBand::Good:
        return QCoreApplication::translate("DensityBand", "good");
    case DensityBand::High:
        return QCoreApplication::translate("DensityBand", "high");
    case DensityBand::Stuffing:
        //: A keyword phrase's density band: used so often it reads as keyword stuffing
        return QCoreApplication::translate("DensityBand", "stuffing");
    case DensityBand::Unjudged:
        break;
    }
    return QString();
}

QStringView FirstParagraph(QStringView body) {
    qsizetype start = 0;
    while (start < body.size()) {
        qsizetype end = body.indexOf(u'\n', start);
        if (end < 0)
            end = body.size();
        const QStringView line = body.mid(start, end - start);
        // The result is a view into the body, so it is valid only as long as the body's text is.
        if (CountWords(line) > 0)
            return line;
        start = end + 1;
    }
    return {};
}

QList<PhraseReport> ReportKeywords(const PhraseMatcher &matcher, QStringView title,
                                   QStringView body, std::uint64_t bodyWords) {
    return ReportKeywords(matcher, title, FirstParagraph(body), matcher.count(body), bodyWords);
}

QList<PhraseReport> ReportKeywords(const PhraseMatcher &matcher, QStringView title,
                                   QStringView firstParagraph,
                                   const std::vector<std::uint64_t> &counts,
                                   std::uint64_t bodyWords) {
    const std::vector<std::uint64_t> inTitle = matcher.count(title);
    // Only this paragraph is searched, so an occurrence that runs on into the next one does not
    // set inFirstParagraph.
    const std::vector<std::uint64_t> inOpening = matcher.count(firstParagraph);
    QList<PhraseReport> reports;
    for (qsizetype k = 0; k < matcher.phrases().size(); ++k) {
        const KeyPhrase &phrase = matcher.phrases()[k];
        PhraseReport r;
        r.phrase = phrase.text;
        r.phraseWords = phrase.words.size();
        // Not bounds-checked: counts needs an element for each of the matcher's phrases, in their
        // order.
        r.occurrences = counts[k];
        r.density = KeywordDensity(r.occurrences, r.phraseWords, bodyWords);
        r.band = DensityBandOf(r.occurrences, r.phraseWords, bodyWords);
        r.inTitle = inTitle[k] > 0;
        r.inFirstParagraph = inOpening[k] > 0;
        reports.append(std::move(r));
    }
    return reports;
}
