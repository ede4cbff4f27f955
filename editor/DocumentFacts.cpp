// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFacts.h"

#include "BlockData.h"
#include "MemoText.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

DocumentFacts::DocumentFacts(QTextDocument *document)
    : QObject(document), m_document(document), m_context(MakeCheckContext({}, {})) {
    markAll();
    connect(document, &QTextDocument::contentsChange, this, &DocumentFacts::onContentsChange);
}

void DocumentFacts::markAll() {
    for (QTextBlock block = m_document->firstBlock(); block.isValid(); block = block.next())
        BlockData::of(block).markFactsStale(m_tally);
}

void DocumentFacts::setContext(const QString &language, const QString &keywords) {
    if (language == m_language && keywords == m_keywords)
        return;
    m_language = language;
    m_keywords = keywords;
    CheckContext context = MakeCheckContext(language, keywords);
    // A line's facts depend on the language and the focus keyphrase's words alone: the
    // field's other phrases, or the focus typed another way, change nothing in them.
    const bool same = context.language == m_context.language &&
                      context.keyphraseWords == m_context.keyphraseWords;
    m_context = std::move(context);
    if (same)
        return;
    ++m_contextGeneration;
    markAll();
}

void DocumentFacts::onContentsChange(int position, int charsRemoved, int charsAdded) {
    Q_UNUSED(charsRemoved);
    // Blocks that went have taken their facts with them; the blocks now covering the change
    // are read at the next look.
    auto [block, last] = ChangedBlocks(m_document, position, charsAdded);
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next())
        BlockData::of(block).markFactsStale(m_tally);
}

void DocumentFacts::measure(BlockData &data) const {
    const QString text = MemoBlockText(data.block());
    const BlockFacts &before = data.facts();
    // The lines read before in this context, by their hashes.
    QHash<std::size_t, qsizetype> known;
    if (before.context == m_contextGeneration && before.lines.size() > 1) {
        for (qsizetype i = 0; i < before.lines.size(); ++i)
            known.insert(before.hashes[i], i);
    }
    BlockFacts facts;
    facts.context = m_contextGeneration;
    for (qsizetype start = 0;;) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        const QStringView view = QStringView(text).mid(start, end - start);
        const std::size_t hash = qHash(view);
        const qsizetype old = known.value(hash, -1);
        ParagraphFacts line = old >= 0 && before.lines[old].length == view.size()
                                  ? before.lines[old]
                                  : factsOf(view, m_context);
        facts.hashes.append(hash);
        facts.text += line.figures;
        facts.lines.append(std::move(line));
        if (end == text.size())
            break;
        start = end + 1;
    }
    data.setFacts(std::move(facts));
}

void DocumentFacts::measureStale() {
    const QSet<BlockData *> stale = std::exchange(m_tally->stale, {});
    for (BlockData *data : stale) {
        measure(*data);
        m_resummarize.insert(data);
    }
}

const TextFigures &DocumentFacts::text() {
    measureStale();
    return m_tally->text;
}

FactsSpan DocumentFacts::lines() {
    measureStale();
    if (m_tally->reordered) {
        m_lines.clear();
        m_lineBlocks.clear();
        m_summaries.clear();
        m_firstLine.clear();
        m_resummarize.clear();
        for (QTextBlock block = m_document->firstBlock(); block.isValid(); block = block.next()) {
            const BlockData *data = BlockData::find(block);
            if (!data)
                continue; // never met: every block is marked when it comes
            const QList<ParagraphFacts> &lines = data->facts().lines;
            m_firstLine.insert(data, qsizetype(m_lines.size()));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines[i].length > 0) {
                    m_lines.push_back(&lines[i]);
                    m_lineBlocks.emplace_back(data, int(i));
                    m_summaries.push_back(summarize(lines[i]));
                }
            }
        }
        m_tally->reordered = false;
    }
    return FactsSpan(m_lines);
}

std::span<const ParagraphSummary> DocumentFacts::summaries() {
    lines();
    // Read again in place: the same lines, as many of them empty as before.
    for (const BlockData *data : std::exchange(m_resummarize, {})) {
        auto at = std::size_t(m_firstLine.value(data));
        for (const ParagraphFacts &line : data->facts().lines) {
            if (line.length > 0)
                m_summaries[at++] = summarize(line);
        }
    }
    return m_summaries;
}

std::pair<QTextBlock, int> DocumentFacts::placeOf(qsizetype line) const {
    // Where it starts is found now: a line before it in its block may have changed its length
    // without putting the lines out of order.
    const auto &[data, index] = m_lineBlocks[std::size_t(line)];
    const QList<ParagraphFacts> &lines = data->facts().lines;
    int start = 0;
    for (int i = 0; i < index; ++i)
        start += int(lines[i].length) + 1;
    return {data->block(), start};
}

const QList<ParagraphFacts> &DocumentFacts::linesOf(const QTextBlock &block) {
    BlockData &data = BlockData::of(block);
    if (m_tally->stale.remove(&data)) {
        measure(data);
        m_resummarize.insert(&data);
    }
    return data.facts().lines;
}
