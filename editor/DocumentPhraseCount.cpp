// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentPhraseCount.h"

#include "KeywordReport.h"
#include "MemoText.h"
#include "WordCounter.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype kAll = std::numeric_limits<qsizetype>::max();

// The phrase's occurrences in the text from `from` on: how many, and where the last one ends
// (`from` for none).
std::pair<std::uint64_t, qsizetype> CountFrom(const PhraseMatcher &matcher, QStringView text,
                                              qsizetype phrase, qsizetype from) {
    const QList<PhraseMatcher::Occurrence> found = matcher.find(text.mid(from), phrase, kAll);
    if (found.isEmpty())
        return {0, from};
    return {std::uint64_t(found.size()), from + found.back().start + found.back().length};
}

} // namespace

DocumentPhraseCount::DocumentPhraseCount(QTextDocument *document)
    : QObject(document), m_document(document) {
    connect(document, &QTextDocument::contentsChange, this, &DocumentPhraseCount::onContentsChange);
}

void DocumentPhraseCount::setPhrases(QList<KeyPhrase> phrases) {
    m_matcher = PhraseMatcher(std::move(phrases));
    m_tally = std::make_shared<PhraseTally>();
    m_tally->counts.assign(std::size_t(m_matcher.phrases().size()), 0);
    m_crossed.assign(m_tally->counts.size(), 0);
    if (m_matcher.phrases().isEmpty())
        return;
    for (QTextBlock block = m_document->firstBlock(); block.isValid(); block = block.next())
        BlockData::of(block).markPhrasesStale(m_tally);
}

void DocumentPhraseCount::onContentsChange(int position, int charsRemoved, int charsAdded) {
    Q_UNUSED(charsRemoved);
    if (!m_tally || m_matcher.phrases().isEmpty())
        return;
    // Blocks that went have taken their counts with them; the blocks now covering the change
    // are counted at the next counts().
    auto [block, last] = ChangedBlocks(m_document, position, charsAdded);
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next())
        BlockData::of(block).markPhrasesStale(m_tally);
}

std::vector<std::uint64_t> DocumentPhraseCount::counts() {
    if (!m_tally)
        return {};
    const QSet<BlockData *> stale = std::exchange(m_tally->stale, {});
    for (BlockData *data : stale)
        recount(*data);
    // A block changed may be where an occurrence from an earlier block would run on to.
    if (m_matcher.longestPhrase() > 1) {
        for (const BlockData *data : stale)
            reachBack(data->block(), stale);
    }
    if (m_tally->openChanged) {
        m_crossed = followCrossings();
        m_tally->openChanged = false;
    }
    std::vector<std::uint64_t> counts = m_tally->counts;
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] += std::uint64_t(m_crossed[k]);
    return counts;
}

QString DocumentPhraseCount::firstParagraph() const {
    for (QTextBlock block = m_document->firstBlock(); block.isValid(); block = block.next()) {
        const QString text = MemoBlockText(block);
        if (const QStringView paragraph = FirstParagraph(text); !paragraph.isEmpty())
            return paragraph.toString();
    }
    return QString();
}

void DocumentPhraseCount::recount(BlockData &data) const {
    const QString text = MemoBlockText(data.block());
    BlockPhrases phrases;
    const std::vector<std::uint64_t> counts = m_matcher.count(text);
    if (std::any_of(counts.begin(), counts.end(), [](std::uint64_t c) { return c > 0; }))
        phrases.counts.assign(counts.begin(), counts.end());
    phrases.words = CountWords(text);
    phrases.open = crossings(data.block(), text);
    data.setPhrases(std::move(phrases));
}

// The occurrences that could begin among the block's last words, and where each would end.
std::vector<OpenPhrase> DocumentPhraseCount::crossings(const QTextBlock &block,
                                                       QStringView text) const {
    std::vector<OpenPhrase> open;
    QList<QString> ahead; // the texts of the blocks after this one, read as needed
    for (const auto &[k, openings] : m_matcher.openings(text)) {
        OpenPhrase o;
        o.phrase = k;
        o.lastEnd = CountFrom(m_matcher, text, k, 0).second;
        for (const PhraseMatcher::Opening &opening : openings) {
            PhraseCrossing crossing{opening.start};
            std::size_t next = opening.words;
            QTextBlock later = block.next();
            for (int n = 1; later.isValid(); ++n, later = later.next()) {
                if (ahead.size() < n)
                    ahead.append(MemoBlockText(later));
                const qsizetype end = m_matcher.runsOn(ahead[n - 1], k, next);
                if (end >= 0) {
                    crossing.blocksAhead = n;
                    crossing.end = end;
                }
                if (end != -2)
                    break;
            }
            o.crossings.append(crossing);
        }
        open.push_back(std::move(o));
    }
    return open;
}

// Blocks before `from` whose crossings could reach it are followed again (those counted in
// this pass are already): the words between are fewer than the longest phrase has.
void DocumentPhraseCount::reachBack(const QTextBlock &from, const QSet<BlockData *> &fresh) const {
    std::uint64_t between = 0;
    for (QTextBlock block = from.previous(); block.isValid(); block = block.previous()) {
        BlockData *data = BlockData::find(block);
        if (!data)
            break;
        if (!data->phrases().open.empty() && !fresh.contains(data))
            data->setCrossings(crossings(block, MemoBlockText(block)));
        between += data->phrases().words;
        if (between + 1 >= m_matcher.longestPhrase())
            break;
    }
}

// The occurrences running on past a block's end, found in the order a single pass over the
// whole text finds them: one taken keeps a later one of its phrase from starting inside it,
// so the block it ends in is counted from its end.
std::vector<std::int64_t> DocumentPhraseCount::followCrossings() const {
    std::vector<std::int64_t> crossed(m_tally->counts.size(), 0);
    std::vector<std::pair<int, const BlockData *>> open;
    open.reserve(std::size_t(m_tally->open.size()));
    for (const BlockData *data : std::as_const(m_tally->open))
        open.emplace_back(data->block().position(), data);
    std::sort(open.begin(), open.end());

    // The phrase counted in the block from `from` on instead of from its start.
    const auto countFrom = [&](const QTextBlock &block, qsizetype k, qsizetype from) {
        const auto [count, end] = CountFrom(m_matcher, MemoBlockText(block), k, from);
        const BlockData *data = BlockData::find(block);
        crossed[std::size_t(k)] += std::int64_t(count) - (data ? data->phrases().count(k) : 0);
        return end;
    };
    for (qsizetype k = 0; k < m_matcher.phrases().size(); ++k) {
        // The block where the last occurrence taken ends: the blocks before it lie inside it.
        int landing = -1;
        qsizetype landingAt = 0;
        for (const auto &[position, data] : open) {
            const OpenPhrase *o = data->phrases().openFor(k);
            if (!o)
                continue;
            qsizetype free = o->lastEnd;
            if (landing > position)
                continue; // the whole block lies inside that occurrence
            if (landing == position)
                free = countFrom(data->block(), k, landingAt);
            landing = -1;
            for (const PhraseCrossing &c : o->crossings) {
                if (c.start < free || c.blocksAhead == 0)
                    continue;
                ++crossed[std::size_t(k)];
                QTextBlock end = data->block();
                for (int n = 0; n < c.blocksAhead; ++n)
                    end = end.next();
                landing = end.position();
                landingAt = c.end;
                // A block without a crossing of its own is not met again in this loop.
                const BlockData *endData = BlockData::find(end);
                if (!endData || !endData->phrases().openFor(k))
                    countFrom(end, k, c.end);
                break;
            }
        }
    }
    return crossed;
}
