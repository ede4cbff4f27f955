// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Checklist.h"
#include "KeywordReport.h"
#include "Readability.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <optional>

class DocumentFacts;
class DocumentPhraseCount;
class DocumentWordCount;
class QTextDocument;

// The figures of an article as the editor shows them: every keyword phrase's report, the
// body's readability and the checklist, worked out a moment after the text stops changing (or at
// update()), and changed() then. Knows nothing of the widgets that show them.
class StatisticsFigures : public QObject {
    Q_OBJECT

public:
    // The word count and the document belong to the editor; the phrase counts and the
    // readability facts are kept on the document, per block.
    StatisticsFigures(QTextDocument *body, const DocumentWordCount *bodyWords,
                      QObject *parent = nullptr);

    void setTitle(const QString &title);
    void setKeywords(const QString &keywords);
    // The checklist's word lists, its rules and Flesch Reading Ease are the language's.
    void setLanguage(const QString &language);
    bool isEnglish() const { return m_english; }
    // Flesch Reading Ease as the language adapts it; none without an adaptation or a sentence.
    std::optional<double> flesch() const;

    // How long the text must stay unchanged before the figures follow it.
    void setQuietTime(std::chrono::milliseconds quiet);

    // The figures worked out now; the wait after a change does it otherwise.
    void update();
    bool isPending() const { return m_due.isActive(); }
    // Whether update() has run since the figures were made.
    bool isCounted() const { return m_matchedKeywords.has_value(); }

    // At most kKeyPhrasesCounted of them; morePhrases() tells whether the field held more.
    const QList<PhraseReport> &phrases() const { return m_phrases; }
    bool morePhrases() const { return m_morePhrases; }
    const TextFigures &text() const { return m_text; }
    std::uint64_t words() const { return m_words; }
    const ChecklistResult &checklist() const { return m_checklist; }
    // The body's facts the checklist was made from, kept per block.
    DocumentFacts *facts() const { return m_bodyFacts; }
    // What the checklist was given besides the body.
    ChecklistInput checklistInput() const;

    // Where the phrase shown as this text occurs in the body, at most `limit` of them.
    QList<PhraseMatcher::Occurrence> find(const QString &phrase, QStringView body,
                                          qsizetype limit) const;

signals:
    void changed();

private:
    void schedule();

    const DocumentWordCount *m_bodyWords;
    DocumentPhraseCount *m_bodyPhrases; // owned by the body's document
    DocumentFacts *m_bodyFacts;         // owned by the body's document
    QString m_title;
    QString m_keywords;
    QString m_language;
    bool m_english = false;
    QTimer m_due;
    std::optional<QString> m_matchedKeywords; // the phrases the body's counts are kept for
    QList<PhraseReport> m_phrases;
    bool m_morePhrases = false;
    TextFigures m_text;
    std::uint64_t m_words = 0;
    std::uint64_t m_focusOccurrences = 0;
    ChecklistResult m_checklist;
};
