// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleStore.h"
#include "SearchQuery.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Where the index of a data folder lives: the user's cache ($XDG_CACHE_HOME, else ~/.cache)
// under penwisp/, one database per data folder, named by a hash of the folder's path.
QString IndexPathFor(const QString &dataFolder);

// The five-word sequences of a folded text, by the word counter's words: one hash per
// sequence, in order, and where each word starts and ends in the text.
struct FiveWordSequences {
    std::vector<quint64> hashes;                        // hashes[i] covers words i to i + 4
    std::vector<std::pair<qsizetype, qsizetype>> words; // start, end
};
FiveWordSequences FiveWordSequencesOf(QStringView folded);

// The share of a body's distinct five-word sequences that also occur in another text.
double SharedShare(const std::vector<quint64> &body, const std::vector<quint64> &other);

// The body and resource box matches of a search, by article: for each term of the query, the
// articles holding it, and how many completed articles hold every term in their title, niche,
// keywords, body or resource box.
class BodyMatches {
public:
    bool holds(size_t term, const QString &key) const { return holdsId(term, idOf(key)); }
    // The article's id in the index, -1 for none; the same while generation() is.
    qint32 idOf(const QString &key) const { return m_ids.value(key, -1); }
    bool holdsId(size_t term, qint32 id) const {
        return term < m_hits.size() && id >= 0 && size_t(id) < m_hits[term]->size() &&
               (*m_hits[term])[size_t(id)];
    }
    // Whether any article holds the term: when none does, no row needs its id looked up.
    bool anyHolds(size_t term) const { return term < m_any.size() && m_any[term]; }
    quint64 generation() const { return m_generation; }
    int completedMatching = 0;

private:
    friend class ArticleIndex;
    quint64 m_generation = 0;
    QHash<QString, qint32> m_ids;
    std::vector<std::shared_ptr<const std::vector<char>>> m_hits; // per term, by article id
    std::vector<char> m_any;                                      // per term
};

struct SimilarArticle {
    QString key;
    QString title;
    double share = 0; // of the body's five-word sequences that also occur in this article
};

struct IndexedArticle {
    QString title;
    QString niche;
    QString keywords;
    bool completed = false;
    QString body;        // folded
    QString resourceBox; // folded
};

// A full-text index of every article of a data folder (SQLite with FTS5), kept in the cache.
// The article files are the only truth: the index can be deleted at any time, and one found
// damaged or unreadable is rebuilt without a word. It catches up with the files on a thread of
// its own (new, changed and removed articles found by their files' sizes and times), and the
// program tells it at once of what it writes itself. Every method may be called from any
// thread; nothing here throws.
class ArticleIndex {
public:
    ArticleIndex(const ArticleStore &store, QString path);
    ~ArticleIndex();
    ArticleIndex(const ArticleIndex &) = delete;
    ArticleIndex &operator=(const ArticleIndex &) = delete;

    const QString &path() const { return m_path; }

    // Called on the index's thread whenever a catch-up has ended.
    void setCaughtUp(std::function<void()> caughtUp);
    // Compares the index with the files, on the index's thread; returns at once. A catch-up
    // asked for while one runs follows it.
    void StartCatchUp();
    // Waits for the catch-up running or asked for to end.
    void WaitForCatchUp();
    // Whether the index has caught up once since it was opened (or rebuilt), so searches can
    // use it.
    bool ready() const { return m_ready; }

    // An article the program has just written, ticked, deleted or brought back: the index
    // takes what its files hold now.
    void Update(const QString &key);

    // Nothing while the index is not ready.
    std::optional<BodyMatches> Match(const std::vector<SearchTerm> &terms) const;
    // The articles with five-word sequences in common with the body, the most similar first;
    // each share exact. Articles sharing too little to be found by the sampled sequences the
    // index keeps are left out; they share a few percent at most.
    std::vector<SimilarArticle> SimilarArticles(QStringView body, const QString &excludeKey) const;
    // The stretches of the body made of five-word sequences that also occur in the article
    // (start and length in the body's characters, in order, none overlapping): what the
    // writer repeated.
    std::vector<std::pair<qsizetype, qsizetype>> RepeatedPassages(QStringView body,
                                                                  const QString &key) const;
    // The articles whose focus keyphrase (the first phrase of their keywords) is the phrase,
    // case and accents aside.
    std::vector<SimilarArticle> ArticlesWithFocusKeyphrase(QStringView phrase,
                                                           const QString &excludeKey) const;

    // What the index holds: its keys, sorted, and one article's fields.
    QStringList Keys() const;
    std::optional<IndexedArticle> Indexed(const QString &key) const;

private:
    struct Prepared;
    void Run();
    void CatchUp();
    bool Open();
    void Close();
    void Broken();
    void LoadMemory();
    Prepared Prepare(const QString &key) const;
    void Write(const Prepared &article, const QByteArray *expectedStamp);
    void RemoveLocked(qint64 id);
    // Sampled sequences and their articles' ids, into the gram table.
    void WriteGrams(const std::vector<std::pair<qint64, qint64>> &grams);
    std::vector<char> Hits(const SearchTerm &term) const;
    // A statement of the connection's, prepared at its first use and kept.
    struct sqlite3_stmt *Kept(const char *sql) const;

    ArticleStore m_store;
    QString m_path;
    mutable std::mutex m_mutex; // the database and everything below
    sqlite3 *m_db = nullptr;
    mutable std::unordered_map<const char *, struct sqlite3_stmt *> m_kept;
    std::vector<std::pair<qint64, qint64>> *m_deferredGrams = nullptr; // a build's, for its end
    QHash<QString, qint32> m_ids;                                      // key to article id
    std::vector<QByteArray> m_stamps;       // by article id: the stamp the index holds
    QHash<qint32, QString> m_completedText; // folded title, niche and keywords of completed
    qint32 m_maxId = 0;
    mutable quint64 m_generation = 0; // steps on with every change
    mutable quint64 m_cacheGeneration = 0;
    mutable QHash<QString, std::shared_ptr<const std::vector<char>>> m_hitCache;
    std::mutex m_pendingMutex;
    std::set<QString> m_pending; // written by the program while a catch-up ran
    std::function<void()> m_caughtUp;

    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_stop{false};
    std::mutex m_runMutex;
    std::condition_variable m_runChanged;
    bool m_running = false;
    bool m_again = false;
    std::thread m_thread;
};
