// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsFigures.h"

#include "DocumentFacts.h"
#include "DocumentPhraseCount.h"
#include "DocumentWordCount.h"
#include "SpellDictionary.h"

#include <QTextDocument>

#include <utility>

namespace {

// Typing restarts the wait; the figures follow within this long after it stops.
constexpr std::chrono::milliseconds kQuiet{250};

} // namespace

// Nothing is computed here: until the first update(), isCounted() is false and the figures keep
// their defaults.
StatisticsFigures::StatisticsFigures(QTextDocument *body, const DocumentWordCount *bodyWords,
                                     QObject *parent)
    : QObject(parent), m_bodyWords(bodyWords), m_bodyPhrases(new DocumentPhraseCount(body)),
      m_bodyFacts(new DocumentFacts(body)) {
    m_due.setSingleShot(true);
    m_due.setInterval(kQuiet);
    connect(&m_due, &QTimer::timeout, this, &StatisticsFigures::update);
    connect(body, &QTextDocument::contentsChanged, this, &StatisticsFigures::schedule);
}

void StatisticsFigures::setTitle(const QString &title) {
    // An unchanged title must not restart the wait, or repeated calls with the same text would
    // keep putting the figures off.
    if (title != m_title) {
        m_title = title;
        schedule();
    }
}

void StatisticsFigures::setKeywords(const QString &keywords) {
    if (keywords != m_keywords) {
        m_keywords = keywords;
        schedule();
    }
}

void StatisticsFigures::setLanguage(const QString &language) {
    if (language != m_language) {
        m_language = language;
        // isEnglish() follows at once, while flesch() and the checklist keep the old language
        // until update() passes the new one on.
        m_english = IsEnglish(language);
        schedule();
    }
}

void StatisticsFigures::setQuietTime(std::chrono::milliseconds quiet) {
    m_due.setInterval(quiet);
}

void StatisticsFigures::schedule() {
    // Starting a running timer restarts it, so a burst of changes ends in one update().
    m_due.start();
}

void StatisticsFigures::update() {
    // A direct call also cancels the pending wait, so the same change is not worked out twice and
    // isPending() is already false when changed() is emitted.
    m_due.stop();
    m_words = m_bodyWords->words();
    // The optional starts empty and so differs even from an empty field: the first update() always
    // sets the phrases. Later ones split again only after the keywords change.
    if (m_matchedKeywords != m_keywords) {
        m_matchedKeywords = m_keywords;
        FirstKeyPhrases split = SplitFirstKeyPhrases(*m_matchedKeywords, kKeyPhrasesCounted);
        m_morePhrases = split.more;
        m_bodyPhrases->setPhrases(std::move(split.phrases));
    }
    const std::vector<std::uint64_t> counts = m_bodyPhrases->counts();
    m_phrases = ReportKeywords(m_bodyPhrases->matcher(), m_title, m_bodyPhrases->firstParagraph(),
                               counts, m_words);
    // The checklist's focus is the field's first phrase, the matcher's first too.
    m_focusOccurrences = counts.empty() ? 0 : counts.front();
    // The context goes in before the text figures and summaries are read; checklistInput() also
    // needs m_focusOccurrences, set just above.
    m_bodyFacts->setContext(m_language, m_keywords);
    m_text = m_bodyFacts->text();
    m_checklist = assess(m_bodyFacts->summaries(), checklistInput());
    emit changed();
}

std::optional<double> StatisticsFigures::flesch() const {
    return FleschOf(m_bodyFacts->context(), m_text);
}

ChecklistInput StatisticsFigures::checklistInput() const {
    ChecklistInput in;
    in.title = m_title;
    in.keywords = m_keywords;
    in.focusOccurrences = m_focusOccurrences;
    // Points into m_bodyFacts rather than copying, so the input must not outlive it.
    in.context = &m_bodyFacts->context();
    return in;
}

QList<PhraseMatcher::Occurrence> StatisticsFigures::find(const QString &phrase, QStringView body,
                                                         qsizetype limit) const {
    // These are the phrases of the last update(); a keyword set since then is not found and gives
    // an empty list.
    const PhraseMatcher &matcher = m_bodyPhrases->matcher();
    for (qsizetype k = 0; k < matcher.phrases().size(); ++k) {
        if (matcher.phrases()[k].text == phrase)
            return matcher.find(body, k, limit);
    }
    return {};
}
