// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleSearch.h"

#include "ArticleListModel.h"

namespace {

// Each word costs a pass over every row's text; more than this narrow the list no further in
// practice, while a long paste would otherwise hold the window for seconds.
constexpr qsizetype kWordsCompared = 32;

// A row holds every word, so a word another one holds asks nothing more of it.
void AddWord(QStringList &words, QStringView word) {
    for (const QString &kept : words)
        if (kept.contains(word))
            return;
    words.removeIf([word](const QString &kept) { return word.contains(kept); });
    words.append(word.toString());
}

void AppendFolded(QString &out, QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out.append(u >= 'A' && u <= 'Z' ? QChar(u + ('a' - 'A')) : c);
            continue;
        }
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // A letter with an accent is its letter and a mark: keep the letter. Hangul syllables
        // also decompose, into letters that are no accents.
        const bool hangul = u >= 0xAC00 && u <= 0xD7A3;
        if (!hangul && c.decompositionTag() == QChar::Canonical)
            AppendFolded(out, c.decomposition());
        else
            out.append(c.toCaseFolded());
    }
}

} // namespace

QString SearchFolded(QStringView text) {
    QString folded;
    folded.reserve(text.size());
    AppendFolded(folded, text);
    return folded;
}

ArticleFilterModel::ArticleFilterModel(ArticleListModel *articles, QObject *parent)
    : QSortFilterProxyModel(parent), m_articles(articles) {
    setSourceModel(articles);
}

void ArticleFilterModel::setQuery(const QString &typed) {
    // Any blank separates words, not only the space bar's.
    QStringList words;
    const QString folded = SearchFolded(typed);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= folded.size() && words.size() < kWordsCompared; ++i) {
        if (i == folded.size() || folded[i].isSpace()) {
            if (i > start)
                AddWord(words, QStringView(folded).mid(start, i - start));
            start = i + 1;
        }
    }
    if (words == m_words)
        return;
    m_words = std::move(words);
    // The whole mapping afresh in one layout change: a filter that drops rows here and there
    // would otherwise be taken out range by range, each rebuilding the mapping, which for a
    // hundred thousand rows takes minutes. The selection follows its article as in a sort.
    invalidate();
}

bool ArticleFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    if (m_words.isEmpty() || sourceParent.isValid())
        return true;
    const QString &text = m_articles->searchText(sourceRow);
    for (const QString &word : m_words)
        if (!text.contains(word))
            return false;
    return true;
}
