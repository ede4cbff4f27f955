// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BlockFacts.h"
#include "Checklist.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <span>
#include <vector>

class QTextBlock;
class QTextDocument;

// What the checklist and the readability figures need of a document's whole text, kept per
// block the way DocumentPhraseCount keeps phrases: an edit only marks the blocks it touched,
// and the next look reads those again (factsOf, a line at a time) and adds the blocks' figures
// up, so the look after a pause in typing costs a paragraph's reading rather than the body's.
class DocumentFacts : public QObject {
    Q_OBJECT

public:
    explicit DocumentFacts(QTextDocument *document);

    // The language and the keywords the facts depend on; another language or focus keyphrase
    // reads every block again.
    void setContext(const QString &language, const QString &keywords);
    const CheckContext &context() const { return m_context; }

    // MeasureText of the document's text, as MemoText gives it.
    const TextFigures &text();
    // The facts of every line of the text that holds a character, in order, as factsOfBody
    // gives them less its empty lines, which add nothing to any check.
    FactsSpan lines();
    // The summaries of lines(), in the same order, kept in one array: a block read again
    // summarizes its own lines anew.
    std::span<const ParagraphSummary> summaries();
    // The block holding a line of lines() and where the line starts in it.
    std::pair<QTextBlock, int> placeOf(qsizetype line) const;
    // The facts of a block's lines, read now if the block changed since.
    const QList<ParagraphFacts> &linesOf(const QTextBlock &block);

private:
    void onContentsChange(int position, int charsRemoved, int charsAdded);
    void measure(BlockData &data) const;
    void measureStale();
    void markAll();

    QTextDocument *m_document;
    CheckContext m_context;
    std::uint64_t m_contextGeneration = 1;
    QString m_language, m_keywords;
    // Shared with every block's data, which may outlive this object while the document frees
    // its blocks.
    std::shared_ptr<FactsTally> m_tally = std::make_shared<FactsTally>();
    // The lines in order, made again only when blocks came, went or changed their number of
    // lines; with each, its block's data and its place among the block's lines.
    std::vector<const ParagraphFacts *> m_lines;
    std::vector<std::pair<const BlockData *, int>> m_lineBlocks;
    std::vector<ParagraphSummary> m_summaries;
    QHash<const BlockData *, qsizetype> m_firstLine; // where a block's lines start in lines()
    QSet<const BlockData *> m_resummarize; // blocks read again since their lines were summarized
};
