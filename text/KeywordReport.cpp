// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordReport.h"

#include "WordCounter.h"

#include <QCoreApplication>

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

DensityBand DensityBandOf(std::uint64_t occurrences, std::size_t phraseWords,
                          std::uint64_t bodyWords) {
    // An empty body stops here too: further down, 0 occurrences in 0 words would pass 0 <= 0 and
    // come out as Good.
    if (bodyWords < kWordsToJudgeDensity)
        return DensityBand::Unjudged;
    // Percent p of the body: 1000 * words in phrases against 10 * p * body words, exactly.
    const std::uint64_t used = 1000 * occurrences * phraseWords;
    // Three uses of a two-word phrase in 1200 words give 6000 against 6000, exactly 0.5 %, which
    // is no longer Low.
    if (used < 5 * bodyWords)
        return DensityBand::Low;
    // The upper bounds belong to the lower band: in 200 words a one-word phrase is Good at 6 uses
    // (6000 <= 6000), High at 7 and Stuffing at 9 (9000 > 8000).
    if (used <= 30 * bodyWords)
        return DensityBand::Good;
    if (used <= 40 * bodyWords)
        return DensityBand::High;
    return DensityBand::Stuffing;
}

QString DensityBandName(DensityBand band) {
    switch (band) {
    case DensityBand::Low:
        //: A keyword phrase's density band: under 0.5 % of the body
        return QCoreApplication::translate("DensityBand", "low");
    case DensityBand::Good:
        return QCoreApplication::translate("DensityBand", "good");
    case DensityBand::High:
        return QCoreApplication::translate("DensityBand", "high");
    case DensityBand::Stuffing:
        //: A keyword phrase's density band: over 4 % of the body, read as keyword stuffing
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
