// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleIndex.h"

#include "AtomicFile.h"
#include "KeyPhrases.h"
#include "Parallel.h"
#include "SearchFold.h"
#include "TextFile.h"
#include "WordCounter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <unordered_map>
#include <unordered_set>

namespace {

// Steps on whenever what the index keeps, or how, changes: an index of another format is
// rebuilt. The folding and the hashes belong to it too.
constexpr int kFormat = 1;
// One five-word sequence in this many is kept for the similar-articles search (those whose
// hash ends in three zero bits): an article repeating a tenth of an 800-word body shares 80
// sequences, and all 80 escape the sample once in fifty thousand times.
constexpr quint64 kSampleMask = 7;
// Bodies with fewer distinct sequences than this are also looked up phrase by phrase, since
// the sample would miss what little they share.
constexpr size_t kPhraseLookups = 200;
// Articles read and written per transaction while catching up; a build from nothing takes
// kFreshBatch, after a first batch of kBatch so the writing starts soon.
constexpr qsizetype kBatch = 256;
constexpr qsizetype kFreshBatch = 8192;
// What FTS5 holds in memory before it writes a segment (its own default is 1 MB): a build's
// whole transaction, so each makes one segment and there are fewer to merge.
constexpr qint64 kFreshHashBytes = 256 << 20;
// Set back by CatchUp once a build from nothing has written its sequences, since the larger figure
// suits that build alone.
constexpr qint64 kHashBytes = 1 << 20;
// Sampled sequences written or deleted by one statement.
constexpr int kGramRows = 32;
// Candidates whose share is worked out exactly.
constexpr size_t kCandidates = 40;
// Between a body and a resource box in the packed text.
constexpr QChar kPartSeparator(0x1F);

// Thrown by Check with SQLite's result code and caught within the index's own methods. The code is
// kept so that Damaged can tell a broken file from a statement that merely could not run.
struct DbFailure {
    int code;
};

// Takes the result of preparing, binding, stepping and executing alike, so a row waiting
// (SQLITE_ROW) and a finished statement (SQLITE_DONE) count as success beside SQLITE_OK.
void Check(sqlite3 *db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        (void)db;
        throw DbFailure{rc};
    }
}

// Holds one prepared statement for a scope. It either owns the statement and finalizes it, or
// borrows one from Kept and only resets it, so the kept one can be used again.
class Statement {
public:
    // If preparing fails, Check throws and the destructor does not run; SQLite leaves the pointer
    // null then, so nothing is left to finalize.
    Statement(sqlite3 *db, const char *sql) : m_db(db) {
        Check(db, sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr));
    }
    // One the connection keeps, reset for the next use when done with.
    Statement(sqlite3 *db, sqlite3_stmt *kept) : m_db(db), m_stmt(kept), m_kept(true) {}
    // Resetting a kept statement matters when a caller returns or throws between rows: a SELECT
    // left half read would hold its read open and refuse new bindings.
    ~Statement() {
        if (m_kept)
            reset();
        else
            sqlite3_finalize(m_stmt);
    }
    // A copy would finalize or reset the same statement a second time.
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Parameters count from 1, while the columns read below count from 0. Returning the statement
    // lets the calls be chained.
    Statement &bind(int i, qint64 value) {
        Check(m_db, sqlite3_bind_int64(m_stmt, i, value));
        return *this;
    }
    Statement &bind(int i, const QString &text) {
        // This buffer dies when bind returns, but SQLite reads the text at the step, hence
        // SQLITE_TRANSIENT, which makes SQLite take its own copy.
        const QByteArray utf8 = text.toUtf8();
        Check(m_db,
              sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement &bind(int i, const QByteArray &blob) {
        Check(m_db,
              sqlite3_bind_blob(m_stmt, i, blob.constData(), int(blob.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while there is a row.
    bool step() {
        const int rc = sqlite3_step(m_stmt);
        Check(m_db, rc);
        return rc == SQLITE_ROW;
    }
    // For statements whose rows nobody reads. The bindings are cleared afterwards, so each use
    // must bind its parameters again; one left out is NULL, which Write uses to have an id chosen.
    void run() {
        step();
        reset();
    }
    void reset() {
        // The result is ignored because sqlite3_reset repeats the error of the last step, which
        // Check has already reported.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    // SQLite's pointer holds only until the next step or reset, so the text is copied out; blob
    // does the same.
    QString text(int column) const {
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)),
            sqlite3_column_bytes(m_stmt, column));
    }
    QByteArray blob(int column) const {
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, column)),
                          sqlite3_column_bytes(m_stmt, column));
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    // True for a statement that belongs to the index's m_kept, which Close finalizes.
    bool m_kept = false;
};

// Whether a failure says the file is damaged or unreadable, rather than that one statement
// could not run.
bool Damaged(int code) {
    // The low byte is the primary code, the bits above it an extended one: SQLITE_IOERR_READ is
    // 266, and 266 & 0xFF is 10, SQLITE_IOERR.
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
        return true;
    }
    // What is left, such as SQLITE_BUSY or SQLITE_FULL, lets Update roll back and keep the file.
    return false;
}

// Runs several statements parted by semicolons, stops at the first that fails and drops any rows.
// A failure after BEGIN leaves the transaction open for the caller to roll back or close.
void Exec(sqlite3 *db, const char *sql) {
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

// A file's part of an article's stamp: whether it is a regular file, its size and its times.
struct FileStamp {
    // The four fields share one type so that the struct has no padding: its raw bytes are stored
    // and compared, and stray padding would make equal stamps differ.
    qint64 kind = 0; // 0 none, 1 regular file, 2 anything else
    qint64 size = 0;
    // In nanoseconds, so two writes within one second can still be told apart.
    qint64 modified = 0;
    // The status change time also moves when a tool puts the modified time back after an edit.
    qint64 changed = 0;
};

// Declared ahead because StampOf calls it before its definition.
FileStamp StampAt(int folder, const char *name);

FileStamp StampOf(const QString &path) {
    // With AT_FDCWD a relative path is taken from the working directory; an absolute one ignores
    // the folder argument.
    return StampAt(AT_FDCWD, QFile::encodeName(path).constData());
}

struct ArticleStamp {
    // The task file must stay first: TextsUnchanged skips exactly one FileStamp to compare the
    // other two.
    FileStamp files[3]; // task file, body, resource box
    QByteArray bytes() const {
        // Three stamps of four 8-byte numbers make 96 bytes, the blob kept in the article table.
        return QByteArray(reinterpret_cast<const char *>(files), sizeof files);
    }
};

ArticleStamp StampOf(const ArticleStore &store, const QString &key) {
    return {{StampOf(store.TaskFilePath(key)), StampOf(store.BodyFilePath(key)),
             StampOf(store.ResourceBoxFilePath(key))}};
}

FileStamp StampAt(int folder, const char *name) {
    struct stat info;
    // The flags are 0, so a symbolic link is followed and its target stamped. A failed look, for
    // whatever cause, gives the all-zero stamp of a file that is not there.
    if (::fstatat(folder, name, &info, 0) != 0)
        return {};
    return {S_ISREG(info.st_mode) ? 1 : 2, qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

// The same, each file looked up by its name in the open Articles folder: no path to walk.
ArticleStamp StampAt(int folder, const QString &key) {
    // The name grows in one buffer: "a.tsk", then "a.tsk.des", then "a.tsk.des2". These must be
    // the files the store's path functions name, since Prepare stamps by path and CatchUp compares
    // the two results.
    QByteArray name = QFile::encodeName(key);
    ArticleStamp stamp;
    stamp.files[0] = StampAt(folder, name.constData());
    name += ".des";
    stamp.files[1] = StampAt(folder, name.constData());
    name += '2';
    stamp.files[2] = StampAt(folder, name.constData());
    return stamp;
}

// Whether two stamps differ only in their task file.
bool TextsUnchanged(const QByteArray &a, const QByteArray &b) {
    // The size test comes first so that the memcmp stays within both arrays; an empty stored
    // stamp, from an article with no row, gives false. Then 32 bytes are skipped and 64 compared.
    return a.size() == b.size() && a.size() == qsizetype(sizeof(ArticleStamp)) &&
           std::memcmp(a.constData() + sizeof(FileStamp), b.constData() + sizeof(FileStamp),
                       2 * sizeof(FileStamp)) == 0;
}

// Folds and simplifies the first key phrase just as ArticlesWithFocusKeyphrase treats its
// argument, so that a plain SQL equality finds it. No phrase gives an empty string, which the
// article_focus index leaves out.
QString FocusOf(const QString &keywords) {
    const FirstKeyPhrases first = SplitFirstKeyPhrases(keywords, 1);
    return first.phrases.isEmpty() ? QString()
                                   : SearchFolded(first.phrases.front().text).simplified();
}

QString ReadPart(const QString &path, const FileStamp &stamp) {
    // A folder or a pipe under the file's name is never opened.
    if (stamp.kind != 1)
        return {};
    try {
        return ReadTextFile(path);
    } catch (...) {
        // Unreadable text is no text to find; the list still shows the article.
        return {};
    }
}

// Spreads the input over all 64 bits, so that the low three suit the sampling and the top 31 the
// table key. Each step can be undone, so different inputs keep different results.
quint64 Mix(quint64 z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Works through the UTF-16 units in order, with the multiplication wrapping at 64 bits. What it
// returns decides the stored sequences, so a change here needs a new kFormat.
quint64 WordHash(QStringView word) {
    quint64 h = 0xCBF29CE484222325u;
    for (const QChar c : word)
        h = (h ^ c.unicode()) * 0x100000001B3u;
    return h;
}

// The count must be from 1 to 63: with 0 the right shift would be by 64, which is undefined.
quint64 Rotated(quint64 h, int by) {
    return (h << by) | (h >> (64 - by));
}

// The key a sampled sequence has in the gram table: 31 bits, so SQLite keeps it in four bytes.
qint64 GramKey(quint64 hash) {
    // The top bits are taken because the low three are zero in every sampled hash. Two sequences
    // may share a key, so a match here only nominates an article, and SharedShare compares the
    // full hashes.
    return qint64(hash >> 33);
}

std::vector<quint64> Distinct(std::vector<quint64> hashes) {
    // std::unique drops only neighbours that are equal, so the sort has to come first.
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    return hashes;
}

// Must give the same keys for the same body each time: RemoveLocked works them out again to know
// which rows to delete.
std::vector<qint64> SampledGrams(const std::vector<quint64> &distinct) {
    std::vector<qint64> grams;
    for (const quint64 h : distinct)
        if ((h & kSampleMask) == 0)
            grams.push_back(GramKey(h));
    std::sort(grams.begin(), grams.end());
    // Different hashes can have the same top 31 bits; without this, SimilarArticles would look one
    // key up twice and count its articles double.
    grams.erase(std::unique(grams.begin(), grams.end()), grams.end());
    return grams;
}

// Inside the quotes FTS5 takes words such as OR as text, and the words must stand side by side. A
// quote within is doubled: say "hi" becomes "say ""hi""".
QString FtsString(const QString &words) {
    QString quoted = words;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Text of punctuation alone gives the tokenizer no word to look up, so callers skip the query.
bool HasWordCharacter(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

QString IndexPathFor(const QString &dataFolder) {
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is ignored like an empty one, as it would make the index's place
    // depend on the working directory.
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    // Resolving links lets two paths to one folder share an index. The result is empty when the
    // folder does not exist, and then the path is hashed as given.
    const QString folder = QFileInfo(dataFolder).canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash((folder.isEmpty() ? dataFolder : folder).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return cache + QStringLiteral("/penwisp/index-") + QString::fromLatin1(hash) +
           QStringLiteral(".sqlite");
}

// Keeps two lists in step: hashes[i] stands for words[i] to words[i + 4]. SimilarArticles and
// RepeatedPassages rely on that to get from a matching hash back to its text.
FiveWordSequences FiveWordSequencesOf(QStringView folded) {
    FiveWordSequences sequences;
    std::vector<quint64> wordHashes;
    const qsizetype n = folded.size();
    for (qsizetype i = 0; i < n;) {
        while (i < n && IsWordSeparator(folded[i].unicode()))
            ++i;
        const qsizetype start = i;
        while (i < n && !IsWordSeparator(folded[i].unicode()))
            ++i;
        // Separators at the end of the text leave start at n with no word after it.
        if (i > start) {
            // Start and end offsets into the folded text, the end being one past the last
            // character.
            sequences.words.emplace_back(start, i);
            wordHashes.push_back(WordHash(folded.mid(start, i - start)));
        }
    }
    // Seven words give three sequences, fewer than five none; adding to i avoids the unsigned wrap
    // of size() - 5. The differing rotations make word order count, where a plain exclusive or
    // would be the same for any order.
    for (size_t i = 0; i + 5 <= wordHashes.size(); ++i)
        sequences.hashes.push_back(
            Mix(wordHashes[i] ^ Rotated(wordHashes[i + 1], 13) ^ Rotated(wordHashes[i + 2], 26) ^
                Rotated(wordHashes[i + 3], 39) ^ Rotated(wordHashes[i + 4], 52)));
    return sequences;
}

// The share is of the first argument's distinct sequences, so swapping the two changes it: if 4 of
// the body's 10 are in the other it is 0.4, however long the other is.
double SharedShare(const std::vector<quint64> &body, const std::vector<quint64> &other) {
    const std::vector<quint64> mine = Distinct(body);
    // A text under five words has no sequences, and the division below would be by zero.
    if (mine.empty())
        return 0;
    const std::unordered_set<quint64> theirs(other.begin(), other.end());
    const auto shared =
        std::count_if(mine.begin(), mine.end(), [&](quint64 h) { return theirs.count(h) > 0; });
    return double(shared) / double(mine.size());
}

// What Write needs of one article, read and worked out beforehand without m_mutex, so that the
// files are not read while searches wait for the lock.
struct ArticleIndex::Prepared {
    QString key;
    // Also false when the task file could not be read; Write then takes the article out of the
    // index.
    bool present = false; // a task file that is a regular file
    QByteArray stamp;
    bool completed = false;
    QString title, niche, keywords, focus;
    QString body, resourceBox; // folded
    QByteArray packed;         // both, for the table
    std::vector<qint64> grams; // the body's sampled sequences
};

// Opens nothing yet: the database is first opened by CatchUp, on the index's thread.
ArticleIndex::ArticleIndex(const ArticleStore &store, QString path)
    : m_store(store), m_path(std::move(path)) {}

ArticleIndex::~ArticleIndex() {
    // Set before the join so that the thread leaves at its next check. m_mutex is taken only after
    // the join, since the thread needs it to finish and holding it here would block both.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard lock(m_mutex);
    Close();
}

void ArticleIndex::setCaughtUp(std::function<void()> caughtUp) {
    std::lock_guard lock(m_mutex);
    m_caughtUp = std::move(caughtUp);
}

// Starts the thread, or asks a running one for another round. Update also calls this from the
// index's own thread; m_running is true then, so the thread never tries to join itself.
void ArticleIndex::StartCatchUp() {
    std::lock_guard lock(m_runMutex);
    if (m_running) {
        m_again = true;
        return;
    }
    // A finished thread stays joinable until joined, and assigning over a joinable std::thread
    // ends the program.
    if (m_thread.joinable())
        m_thread.join();
    m_running = true;
    m_again = false;
    m_thread = std::thread([this] { Run(); });
}

// Also waits for rounds asked for meanwhile. The caught-up callback must not call it: m_running is
// still true there, so the thread would wait for itself.
void ArticleIndex::WaitForCatchUp() {
    std::unique_lock lock(m_runMutex);
    m_runChanged.wait(lock, [this] { return !m_running; });
}

void ArticleIndex::Run() {
    for (;;) {
        CatchUp();
        std::function<void()> caughtUp;
        {
            std::lock_guard lock(m_mutex);
            // Copied under the lock and called outside it, so the callback may use the index's
            // methods, which take m_mutex themselves.
            caughtUp = m_caughtUp;
        }
        if (caughtUp && !m_stop)
            caughtUp();
        std::lock_guard lock(m_runMutex);
        // Checked and cleared under the mutex StartCatchUp uses. A request therefore either sets
        // m_again before this test or finds m_running false and starts a new thread; none falls
        // between.
        if (!m_again || m_stop) {
            m_running = false;
            m_runChanged.notify_all();
            return;
        }
        m_again = false;
    }
}

// Opens the index or creates its tables; called with m_mutex held. On false m_db may still be set
// and a transaction open, so the caller must follow with Broken or Close.
bool ArticleIndex::Open() {
    const QFileInfo info(m_path);
    // Whatever stands in the index's place is the index's: a folder or anything else goes.
    if (info.isDir() && !info.isSymLink())
        QDir(m_path).removeRecursively();
    else if (info.exists() && !info.isFile())
        QFile::remove(m_path);
    if (MakeOwnerOnlyFolder(info.absolutePath()))
        return false;
    // A file cut short: the header names more pages than there are. With a journal beside it
    // the pages may still be in the journal, which SQLite then reads.
    if (QFile file(m_path); file.open(QIODevice::ReadOnly) && file.size() >= 100 &&
                            QFileInfo(m_path + QStringLiteral("-wal")).size() == 0) {
        // The header's numbers are big-endian. The page size is at byte 16, where 1 stands for
        // 65536, which two bytes cannot hold: 0x10 0x00 is 4096.
        const QByteArray header = file.read(100);
        const quint32 pageSize = (quint32(quint8(header[16])) << 8 | quint8(header[17])) == 1
                                     ? 65536
                                     : (quint32(quint8(header[16])) << 8 | quint8(header[17]));
        // The page count in four bytes from offset 28. With 4096-byte pages a count of 10 needs
        // 40960 bytes, so a file of 20000 is taken as cut short.
        const quint32 pages = quint32(quint8(header[28])) << 24 |
                              quint32(quint8(header[29])) << 16 | quint32(quint8(header[30])) << 8 |
                              quint8(header[31]);
        if (header.startsWith("SQLite format 3") && qint64(pageSize) * pages > file.size())
            return false;
    }
    const QByteArray path = QFile::encodeName(m_path);
    // With SQLITE_OPEN_NOMUTEX SQLite does not guard the connection itself, so m_mutex must be
    // held wherever m_db or a statement is used.
    if (sqlite3_open_v2(path.constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return false;
    try {
        sqlite3_busy_timeout(m_db, 2000);
        // The journal keeps every transaction whole through a kill; after a power cut the
        // last ones may be lost, which the next catch-up finds by the files' times.
        Exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                   "PRAGMA cache_size=-16000;");
        // Made first so that the SELECT below also works on a new, empty file.
        Exec(m_db, "CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY, value) WITHOUT ROWID");
        // Stays -1 when there is no format row, which is how a new file is told from one of
        // another format.
        qint64 format = -1;
        QString folder;
        bool unfinished = false;
        {
            Statement read(m_db, "SELECT name, value FROM meta");
            while (read.step()) {
                if (read.text(0) == QLatin1String("format"))
                    format = read.integer(1);
                else if (read.text(0) == QLatin1String("folder"))
                    folder = read.text(1);
                else if (read.text(0) == QLatin1String("unfinished"))
                    unfinished = true;
            }
        }
        const QString ours = m_store.ArticlesFolder();
        // The unfinished mark means a build from nothing ended before its sampled sequences were
        // written, so its gram table cannot be relied on.
        if (format == kFormat && folder == ours && !unfinished) {
            // The tables are there: reading each one shows a damaged page at once.
            Exec(m_db, "SELECT count(*) FROM article; SELECT count(*) FROM content; "
                       "SELECT count(*) FROM gram; SELECT count(*) FROM text_data; "
                       "SELECT count(*) FROM text_idx;");
            return true;
        }
        if (format != -1)
            return false; // another format or folder: made anew
        // Tables and meta rows come in one transaction. If the program is killed before the
        // commit, the next Open finds neither and starts again.
        Exec(m_db, "BEGIN");
        // The texts are in the table folded and packed, for the full-text index's deletes
        // and the exact similarity of candidates; the full-text index keeps no copy.
        Exec(m_db,
             "CREATE TABLE article(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, stamp BLOB "
             "NOT NULL, completed INTEGER NOT NULL, title TEXT NOT NULL, niche TEXT NOT NULL, "
             "keywords TEXT NOT NULL, focus TEXT NOT NULL);"
             "CREATE TABLE content(id INTEGER PRIMARY KEY, packed BLOB NOT NULL);"
             "CREATE INDEX article_focus ON article(focus) WHERE focus <> '';"
             "CREATE VIRTUAL TABLE text USING fts5(body, resource, content='', columnsize=0, "
             "tokenize='unicode61 remove_diacritics 0');"
             "CREATE TABLE gram(hash INTEGER NOT NULL, article INTEGER NOT NULL, "
             "PRIMARY KEY(hash, article)) WITHOUT ROWID;");
        Statement meta(m_db, "INSERT INTO meta(name, value) VALUES(?, ?)");
        meta.bind(1, QStringLiteral("format")).bind(2, qint64(kFormat)).run();
        meta.bind(1, QStringLiteral("folder")).bind(2, ours).run();
        Exec(m_db, "COMMIT");
        return true;
    } catch (const DbFailure &) {
        return false;
    }
}

// Prepares a text once and hands out the same statement afterwards. One text must therefore not be
// in use twice at the same time, as the second use would disturb the first one's rows and
// bindings.
sqlite3_stmt *ArticleIndex::Kept(const char *sql) const {
    // A new entry starts null and stays so if preparing throws, so the next call tries again.
    sqlite3_stmt *&kept = m_kept[sql];
    if (!kept)
        Check(m_db, sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &kept, nullptr));
    return kept;
}

// Needs m_mutex held, and may be called with nothing open. The kept statements go first, because
// sqlite3_close_v2 puts off the real closing while any of them lives.
void ArticleIndex::Close() {
    for (const auto &[sql, statement] : m_kept)
        sqlite3_finalize(statement);
    m_kept.clear();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_ids.clear();
    m_stamps.clear();
    m_completedText.clear();
    m_maxId = 0;
    // Tells Match that its cached hits belong to tables that are gone.
    ++m_generation;
}

// Discards the index and its file, with m_mutex held; the next CatchUp finds m_db null and builds
// it again from the articles.
void ArticleIndex::Broken() {
    Close();
    // From here Match and SimilarArticles give nothing and Update queues its keys, until a
    // catch-up has finished.
    m_ready = false;
    // The journal and its shared memory file must go too, or SQLite could apply old pages to the
    // new database.
    for (const char *suffix : {"", "-wal", "-shm"}) {
        const QString path = m_path + QLatin1String(suffix);
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

// Fills the copies in memory from the article table, replacing what they held. Update also uses it
// after a rollback, to undo what Write had already changed in them.
void ArticleIndex::LoadMemory() {
    m_ids.clear();
    m_stamps.clear();
    m_completedText.clear();
    m_maxId = 0;
    Statement read(m_db, "SELECT id, key, completed, title, niche, keywords, stamp FROM article");
    // A program quitting waits for this thread: it stops here too.
    while (!m_stop && read.step()) {
        const qint32 id = qint32(read.integer(0));
        m_ids.insert(read.text(1), id);
        if (id >= 0) {
            // The vector is indexed by article id; ids not in use have an empty stamp.
            if (size_t(id) >= m_stamps.size())
                m_stamps.resize(size_t(id) + 1);
            m_stamps[size_t(id)] = read.blob(6);
        }
        m_maxId = std::max(m_maxId, id);
        // Match counts the completed articles itself, so the searchable text of just those is kept
        // in memory.
        if (read.integer(2))
            m_completedText.insert(id, SearchFieldsText(read.text(3), read.text(4), read.text(5)));
    }
    ++m_generation;
}

// Uses neither the database nor the lock, so several threads can run it at once for different
// articles.
ArticleIndex::Prepared ArticleIndex::Prepare(const QString &key) const {
    Prepared article;
    article.key = key;
    // Taken before the files are read. If one changes in between, the stored stamp is already out
    // of date and the next catch-up reads the article again; the other order would hide the
    // change.
    const ArticleStamp stamp = StampOf(m_store, key);
    article.stamp = stamp.bytes();
    article.present = stamp.files[0].kind == 1;
    if (!article.present)
        return article;
    try {
        const ListFields fields = m_store.ReadListFields(key);
        article.completed = fields.completed;
        article.title = fields.title;
        article.niche = fields.niche;
        article.keywords = fields.keywords;
        article.focus = FocusOf(fields.keywords);
    } catch (...) {
        // Write keeps no row for it, so later catch-ups see an unknown key and try again.
        article.present = false;
        return article;
    }
    article.body = SearchFolded(ReadPart(m_store.BodyFilePath(key), stamp.files[1]));
    article.resourceBox = SearchFolded(ReadPart(m_store.ResourceBoxFilePath(key), stamp.files[2]));
    // The separator goes in even when either part is empty. Level 1 favours speed over size.
    article.packed = qCompress((article.body + kPartSeparator + article.resourceBox).toUtf8(), 1);
    article.grams = SampledGrams(Distinct(FiveWordSequencesOf(article.body).hashes));
    return article;
}

// Takes pairs of sequence key and article id. With 70 pairs, two statements write 32 rows each and
// the single-row statement the last 6.
void ArticleIndex::WriteGrams(const std::vector<std::pair<qint64, qint64>> &grams) {
    // Many rows a statement: a row's own cost is small beside a statement's.
    static const std::string many = [] {
        std::string sql = "INSERT OR IGNORE INTO gram(hash, article) VALUES(?, ?)";
        for (int i = 1; i < kGramRows; ++i)
            sql += ", (?, ?)";
        return sql;
    }();
    Statement insertMany(m_db, Kept(many.c_str()));
    size_t at = 0;
    for (; at + kGramRows <= grams.size(); at += kGramRows) {
        // Row i fills parameters 2i + 1 and 2i + 2, so the last row, 31, fills 63 and 64.
        for (int i = 0; i < kGramRows; ++i)
            insertMany.bind(2 * i + 1, grams[at + size_t(i)].first)
                .bind(2 * i + 2, grams[at + size_t(i)].second);
        insertMany.run();
    }
    Statement insert(m_db, Kept("INSERT OR IGNORE INTO gram(hash, article) VALUES(?, ?)"));
    for (; at < grams.size(); ++at)
        insert.bind(1, grams[at].first).bind(2, grams[at].second).run();
}

// Removes an article from all four tables. The caller holds m_mutex and has a transaction open, so
// that a failure part way can be undone as a whole.
void ArticleIndex::RemoveLocked(qint64 id) {
    Statement read(m_db, Kept("SELECT packed FROM content WHERE id = ?"));
    read.bind(1, id);
    if (!read.step())
        return;
    const QString packed = QString::fromUtf8(qUncompress(read.blob(0)));
    const qsizetype split = packed.indexOf(kPartSeparator);
    const QString body = split < 0 ? packed : packed.left(split);
    const QString resource = split < 0 ? QString() : packed.mid(split + 1);
    // The full-text table keeps no text of its own, so its delete command must be given exactly
    // what was inserted; other text would leave it inconsistent. That is why the packed copy is
    // unpacked first.
    Statement drop(m_db,
                   Kept("INSERT INTO text(text, rowid, body, resource) VALUES('delete', ?, ?, ?)"));
    drop.bind(1, id).bind(2, body).bind(3, resource).run();
    // The gram table is ordered by hash, so finding an article's rows by its id would mean reading
    // the whole table. The keys are worked out again from the stored body instead.
    const std::vector<qint64> grams = SampledGrams(Distinct(FiveWordSequencesOf(body).hashes));
    static const std::string many = [] {
        std::string sql = "DELETE FROM gram WHERE article = ? AND hash IN (?";
        for (int i = 1; i < kGramRows; ++i)
            sql += ", ?";
        return sql + ")";
    }();
    Statement dropMany(m_db, Kept(many.c_str()));
    size_t at = 0;
    for (; at + kGramRows <= grams.size(); at += kGramRows) {
        // The id is parameter 1 and the hashes 2 to 33. run clears the bindings, so the id is
        // bound again in each round.
        dropMany.bind(1, id);
        for (int i = 0; i < kGramRows; ++i)
            dropMany.bind(i + 2, grams[at + size_t(i)]);
        dropMany.run();
    }
    Statement gram(m_db, Kept("DELETE FROM gram WHERE hash = ? AND article = ?"));
    for (; at < grams.size(); ++at)
        gram.bind(1, grams[at]).bind(2, id).run();
    Statement row(m_db, Kept("DELETE FROM article WHERE id = ?"));
    row.bind(1, id).run();
    Statement content(m_db, Kept("DELETE FROM content WHERE id = ?"));
    content.bind(1, id).run();
}

// Brings the tables and the copies in memory to the state of one prepared article, inside the
// caller's transaction and lock. CatchUp passes the stamp it saw at the start; Update passes null
// and writes regardless.
void ArticleIndex::Write(const Prepared &article, const QByteArray *expectedStamp) {
    qint64 id = -1;
    // Stays empty when the key has no row, which equals the empty stamp CatchUp expects for a new
    // article.
    QByteArray stored;
    {
        Statement read(m_db, Kept("SELECT id, stamp FROM article WHERE key = ?"));
        read.bind(1, article.key);
        if (read.step()) {
            id = read.integer(0);
            stored = read.blob(1);
        }
    }
    // The program wrote it meanwhile: what it told the index is newer than this.
    if (expectedStamp && stored != *expectedStamp)
        return;
    // With body and resource box untouched, the list's fields are enough: the full-text and gram
    // rows, the costly part, stay as they are.
    if (id >= 0 && article.present && TextsUnchanged(stored, article.stamp)) {
        Statement update(m_db,
                         Kept("UPDATE article SET stamp = ?, completed = ?, title = ?, niche = ?, "
                              "keywords = ?, focus = ? WHERE id = ?"));
        update.bind(1, article.stamp).bind(2, qint64(article.completed)).bind(3, article.title);
        update.bind(4, article.niche).bind(5, article.keywords).bind(6, article.focus);
        update.bind(7, id).run();
    } else {
        // The old texts leave before the new ones enter, and the article keeps its id.
        if (id >= 0)
            RemoveLocked(id);
        if (!article.present) {
            if (id >= 0) {
                // The tables no longer hold the article, so it leaves the copies too. Its slot in
                // m_stamps is only emptied, since the other ids are positions in that vector.
                m_ids.remove(article.key);
                m_completedText.remove(qint32(id));
                if (size_t(id) < m_stamps.size())
                    m_stamps[size_t(id)].clear();
            }
            ++m_generation;
            return;
        }
        Statement insert(m_db, Kept("INSERT INTO article(id, key, stamp, completed, title, niche, "
                                    "keywords, focus) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"));
        // For a new article the parameter stays NULL and SQLite chooses the id.
        if (id >= 0)
            insert.bind(1, id);
        insert.bind(2, article.key).bind(3, article.stamp).bind(4, qint64(article.completed));
        insert.bind(5, article.title).bind(6, article.niche).bind(7, article.keywords);
        insert.bind(8, article.focus).run();
        // Read at once, because the inserts below change it. The same id then ties the article,
        // content, text and gram rows together.
        id = sqlite3_last_insert_rowid(m_db);
        Statement content(m_db, Kept("INSERT INTO content(id, packed) VALUES(?, ?)"));
        content.bind(1, id).bind(2, article.packed).run();
        Statement text(m_db, Kept("INSERT INTO text(rowid, body, resource) VALUES(?, ?, ?)"));
        text.bind(1, id).bind(2, article.body).bind(3, article.resourceBox).run();
        std::vector<std::pair<qint64, qint64>> grams;
        // In a build from nothing the pairs go to CatchUp's list and the local one stays empty, so
        // the WriteGrams call below writes nothing.
        auto &to = m_deferredGrams ? *m_deferredGrams : grams;
        for (const qint64 g : article.grams)
            to.emplace_back(g, id);
        WriteGrams(grams);
    }
    // The copies change before the caller commits, so after a failed commit they have to be loaded
    // again.
    m_ids.insert(article.key, qint32(id));
    m_maxId = std::max(m_maxId, qint32(id));
    if (size_t(id) >= m_stamps.size())
        m_stamps.resize(size_t(id) + 1);
    m_stamps[size_t(id)] = article.stamp;
    if (article.completed)
        m_completedText.insert(qint32(id),
                               SearchFieldsText(article.title, article.niche, article.keywords));
    else
        m_completedText.remove(qint32(id));
    ++m_generation;
}

// Opens the index if need be, compares stamps, writes what differs in batches and then runs the
// queued updates. m_mutex is held for short stretches only, so searches and updates get in
// between.
void ArticleIndex::CatchUp() {
    try {
        {
            std::lock_guard lock(m_mutex);
            // Null on the first run and after Broken.
            if (!m_db) {
                if (!Open()) {
                    // Damaged, unreadable or of another kind: made anew from the files.
                    Broken();
                    if (!Open()) {
                        Close();
                        return; // no index here; the search keeps to the list's fields
                    }
                }
                LoadMemory();
            }
        }
        if (m_stop)
            return;
        // What the index holds, as it was when the look began; each key's stamp is compared
        // as soon as its files are looked at, on several threads.
        QHash<QString, qint32> ids;
        std::vector<QByteArray> known;
        {
            std::lock_guard lock(m_mutex);
            // Copied so that the files can be looked at without the lock. Updates may change the
            // index meanwhile; Write notices by the expected stamp.
            ids = m_ids;
            known = m_stamps;
        }
        const QStringList keys = m_store.ListArticleKeys(&m_stop);
        // A listing broken off may be short, and articles missing from it would pass for deleted
        // ones.
        if (m_stop)
            return;
        // Bytes rather than vector<bool>, whose packed bits share memory: threads writing
        // neighbouring entries would overwrite each other.
        std::vector<char> differs(size_t(keys.size()));
        std::vector<char> seen(known.size());
        {
            // If the folder cannot be opened the descriptor is negative, and the stamps are taken
            // by full path instead.
            const int folder = ::open(QFile::encodeName(m_store.ArticlesFolder()).constData(),
                                      O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const auto closeFolder = qScopeGuard([folder] {
                if (folder >= 0)
                    ::close(folder);
            });
            InParallelChunks(keys.size(), 512, [&](qsizetype begin, qsizetype end) {
                for (qsizetype i = begin; i < end && !m_stop; ++i) {
                    const QByteArray stamp =
                        (folder >= 0 ? StampAt(folder, keys[i]) : StampOf(m_store, keys[i]))
                            .bytes();
                    const qint32 id = ids.value(keys[i], -1);
                    if (id >= 0 && size_t(id) < known.size()) {
                        seen[size_t(id)] = 1;
                        differs[size_t(i)] = known[size_t(id)] != stamp;
                    } else {
                        differs[size_t(i)] = 1;
                    }
                }
            });
        }
        // After a stop some entries of seen were never set, and the loop further down would take
        // those articles as removed.
        if (m_stop)
            return;
        QStringList changed;
        // Runs in step with changed: expected[i] is the stamp the index held for changed[i].
        std::vector<QByteArray> expected;
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (differs[size_t(i)]) {
                changed.append(keys[i]);
                const qint32 id = ids.value(keys[i], -1);
                expected.push_back(id >= 0 && size_t(id) < known.size() ? known[size_t(id)]
                                                                        : QByteArray());
            }
        // Articles the index holds but the listing did not show. Prepare looks at their files
        // again, and Write removes those whose task file is gone.
        for (auto it = ids.cbegin(); it != ids.cend(); ++it)
            if (size_t(it.value()) < seen.size() && !seen[size_t(it.value())]) {
                changed.append(it.key());
                expected.push_back(known[size_t(it.value())]);
            }
        // An index made from nothing takes larger transactions: fewer full-text segments to
        // merge.
        const bool fresh = ids.isEmpty() && changed.size() > kBatch;
        // Its sampled sequences go in at the end, in order: one at a time they would land all
        // over the table. Until then the index is marked unfinished, and made anew if opened
        // so.
        std::vector<std::pair<qint64, qint64>> grams;
        if (fresh) {
            std::lock_guard lock(m_mutex);
            // Runs outside a transaction, so the mark is on file before the first batch is
            // committed.
            Exec(m_db, "INSERT OR REPLACE INTO meta(name, value) VALUES('unfinished', 1); "
                       "PRAGMA cache_size=-65536;");
            Statement(m_db, "INSERT INTO text(text, rank) VALUES('hashsize', ?)")
                .bind(1, kFreshHashBytes)
                .run();
            // Points at a local list, so finishFresh must clear it on every way out. Declared
            // after grams, the guard runs before the list is destroyed.
            m_deferredGrams = &grams;
        }
        const auto finishFresh = qScopeGuard([&] {
            std::lock_guard lock(m_mutex);
            m_deferredGrams = nullptr;
        });
        // With 10000 articles a build from nothing takes batches of 256, 8192 and 1552, as prepare
        // cuts the last one to what is left.
        const auto batchAt = [&](qsizetype begin) {
            return fresh && begin > 0 ? kFreshBatch : kBatch;
        };
        const auto prepare = [&](qsizetype begin) {
            std::vector<Prepared> prepared(
                size_t(std::min(changed.size(), begin + batchAt(begin)) - begin));
            InParallelChunks(qsizetype(prepared.size()), 16, [&](qsizetype from, qsizetype to) {
                for (qsizetype i = from; i < to && !m_stop; ++i)
                    prepared[size_t(i)] = Prepare(changed[begin + i]);
            });
            return prepared;
        };
        // The next batch is read while this one is written.
        std::future<std::vector<Prepared>> next;
        if (!changed.isEmpty())
            next = std::async(std::launch::async, prepare, 0);
        for (qsizetype begin = 0; begin < changed.size() && !m_stop;) {
            // Also rethrows here whatever the reading thread threw.
            const std::vector<Prepared> prepared = next.get();
            const qsizetype end = begin + qsizetype(prepared.size());
            // Started before the lock is taken, so reading overlaps the writing below.
            if (end < changed.size())
                next = std::async(std::launch::async, prepare, end);
            // Held for one batch and released at the end of the round, which gives waiting
            // searches and updates their turn.
            std::lock_guard lock(m_mutex);
            // Between batches a search or an update may have found the file damaged and closed it;
            // it has then also asked for another round.
            if (!m_db)
                return;
            Exec(m_db, "BEGIN");
            for (size_t i = 0; i < prepared.size(); ++i)
                Write(prepared[i], &expected[size_t(begin) + i]);
            Exec(m_db, "COMMIT");
            begin = end;
        }
        // After a stop a batch may still be being read, and it uses the locals of this method.
        if (next.valid())
            next.wait();
        if (m_stop)
            return;
        if (fresh) {
            // By key, then by article: the order of the gram table's primary key, so rows are
            // added at its end.
            std::sort(grams.begin(), grams.end());
            std::lock_guard lock(m_mutex);
            if (!m_db)
                return;
            Exec(m_db, "BEGIN");
            WriteGrams(grams);
            Statement(m_db, "INSERT INTO text(text, rank) VALUES('hashsize', ?)")
                .bind(1, kHashBytes)
                .run();
            // The mark goes in the same transaction that brings the sequences, so an index without
            // the mark has them.
            Exec(m_db, "DELETE FROM meta WHERE name = 'unfinished'; COMMIT; "
                       "PRAGMA cache_size=-16000;");
        }
        std::set<QString> pending;
        {
            std::lock_guard lock(m_mutex);
            // Swapping the queue and setting m_ready under both locks pairs with Update, which
            // looks at m_ready again while holding m_pendingMutex. A key is either in the queue
            // taken here or written by Update itself.
            std::lock_guard pendingLock(m_pendingMutex);
            pending.swap(m_pending);
            m_ready = m_db != nullptr;
        }
        // Done after the locks are released, because Update takes them itself.
        for (const QString &key : pending)
            Update(key);
    } catch (const DbFailure &) {
        std::lock_guard lock(m_mutex);
        // Whatever the code was, the index is dropped here and Run goes round again to rebuild it.
        Broken();
        // Taken while m_mutex is held, the same order as in Update and Match when they call
        // StartCatchUp; taking the two the other way round elsewhere could deadlock.
        std::lock_guard run(m_runMutex);
        m_again = true;
    }
}

// Brings one article up to date after its files changed or went. Before the first catch-up has
// ended it only queues the key.
void ArticleIndex::Update(const QString &key) {
    if (!m_ready) {
        // The catch-up under way takes it when it is done; nothing waits on it meanwhile.
        std::lock_guard lock(m_pendingMutex);
        m_pending.insert(key);
        // Looked at again under the lock: if the catch-up finished in between, nobody will empty
        // the queue, so the update goes on here.
        if (!m_ready)
            return;
    }
    // The files are read before the lock is taken, so a search does not wait for them.
    const Prepared article = Prepare(key);
    std::lock_guard lock(m_mutex);
    if (!m_db)
        return;
    try {
        Exec(m_db, "BEGIN");
        Write(article, nullptr);
        Exec(m_db, "COMMIT");
    } catch (const DbFailure &failure) {
        if (Damaged(failure.code)) {
            // Made again from the files on the index's thread.
            Broken();
            StartCatchUp();
            return;
        }
        // Busy or full: the article keeps its old stamp, so the next catch-up takes it.
        try {
            // Called directly, not through Exec: if BEGIN itself failed there is nothing to roll
            // back, and that error is of no interest.
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            // Write may have changed the copies in memory before the failure; this matches them to
            // the tables again.
            LoadMemory();
        } catch (const DbFailure &) {
            Broken();
            StartCatchUp();
        }
    }
}

// Gives one flag per article id from 0 to m_maxId, set where the body or the resource box holds
// the term. Needs m_mutex held.
std::vector<char> ArticleIndex::Hits(const SearchTerm &term) const {
    std::vector<char> hits(size_t(m_maxId) + 1);
    if (!HasWordCharacter(term.folded))
        return hits;
    QString query = FtsString(term.folded);
    // The star after the closing quote makes the last word a prefix: "good wri" * also finds "good
    // writing".
    if (term.kind == SearchTerm::Prefix)
        query += QStringLiteral(" *");
    Statement find(m_db, Kept("SELECT rowid FROM text WHERE text MATCH ?"));
    find.bind(1, query);
    while (find.step()) {
        const qint64 id = find.integer(0);
        if (id >= 0 && id < qint64(hits.size()))
            hits[size_t(id)] = 1;
    }
    return hits;
}

// Finds the articles each term hits and counts the completed ones that hold all terms. An empty
// result tells the caller to search the list's fields alone.
std::optional<BodyMatches> ArticleIndex::Match(const std::vector<SearchTerm> &terms) const {
    // Not before it has caught up, and without waiting for the catch-up's lock.
    if (!m_ready)
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    // Asked again under the lock, since the index may have been discarded while this waited.
    if (!m_ready || !m_db)
        return std::nullopt;
    try {
        // Every change to the index steps m_generation, so hits cached for an earlier state are
        // dropped here.
        if (m_cacheGeneration != m_generation) {
            m_hitCache.clear();
            m_cacheGeneration = m_generation;
        }
        BodyMatches matches;
        // The ids are copied under the same lock as the hits, so the positions in the flags still
        // belong to the right keys after the index moves on.
        matches.m_ids = m_ids;
        matches.m_generation = m_generation;
        for (const SearchTerm &term : terms) {
            // The kind goes in front so that a word and the same letters as a prefix have separate
            // entries.
            const QString cacheKey = QString::number(int(term.kind)) + term.folded;
            auto found = m_hitCache.constFind(cacheKey);
            if (found == m_hitCache.cend())
                found = m_hitCache.insert(cacheKey,
                                          std::make_shared<const std::vector<char>>(Hits(term)));
            // Shared with the cache, so the result keeps its flags when the cache is cleared.
            matches.m_hits.push_back(*found);
            matches.m_any.push_back(std::find((*found)->begin(), (*found)->end(), char(1)) !=
                                    (*found)->end());
        }
        for (auto it = m_completedText.cbegin(); it != m_completedText.cend(); ++it) {
            // Each term may be found in a different place, one in the title and another in the
            // body. With no terms, all completed articles count.
            bool all = true;
            for (size_t t = 0; t < terms.size() && all; ++t)
                all =
                    HeldIn(terms[t], it.value()) || (size_t(it.key()) < matches.m_hits[t]->size() &&
                                                     (*matches.m_hits[t])[size_t(it.key())]);
            matches.completedMatching += all;
        }
        return matches;
    } catch (const DbFailure &failure) {
        // A damaged file is made again; anything else (a query FTS5 would not take) only
        // leaves the search to the list's fields this time.
        if (Damaged(failure.code)) {
            auto *self = const_cast<ArticleIndex *>(this);
            self->Broken();
            self->StartCatchUp();
        }
        return std::nullopt;
    }
}

// Works in two stages: sampled keys, and phrases for a short body, nominate articles; the best 40
// are then unpacked and compared exactly. The result is ordered by share, highest first.
std::vector<SimilarArticle> ArticleIndex::SimilarArticles(QStringView body,
                                                          const QString &excludeKey) const {
    const QString folded = SearchFolded(body);
    const FiveWordSequences sequences = FiveWordSequencesOf(folded);
    const std::vector<quint64> mine = Distinct(sequences.hashes);
    std::vector<SimilarArticle> similar;
    if (mine.empty())
        return similar;
    std::lock_guard lock(m_mutex);
    if (!m_ready || !m_db)
        return similar;
    try {
        // Is -1 for a key the index does not hold, and the erase below then finds nothing to
        // remove.
        const qint32 excluded = m_ids.value(excludeKey, -1);
        std::unordered_map<qint64, int> counts;
        {
            Statement find(m_db, Kept("SELECT article FROM gram WHERE hash = ?"));
            for (const qint64 g : SampledGrams(mine)) {
                find.bind(1, g);
                while (find.step())
                    ++counts[find.integer(0)];
                // A statement must be reset before it takes the next binding.
                find.reset();
            }
        }
        if (mine.size() < kPhraseLookups) {
            // Too few sequences for the sample: each one looked up as a phrase.
            QStringList phrases;
            // The full list is used, not the distinct one, because its positions lead to the
            // words; repeated phrases are removed below.
            for (size_t i = 0; i < sequences.hashes.size(); ++i) {
                const qsizetype from = sequences.words[i].first;
                const qsizetype to = sequences.words[i + 4].second;
                const QString words = QStringView(folded).mid(from, to - from).toString();
                if (HasWordCharacter(words))
                    phrases.append(FtsString(words));
            }
            phrases.removeDuplicates();
            if (!phrases.isEmpty()) {
                Statement find(m_db, Kept("SELECT rowid FROM text WHERE text MATCH ?"));
                // Limits the search to the body column. An article adds one to its count here,
                // however many of the phrases it holds.
                find.bind(1, QStringLiteral("body : (") + phrases.join(QStringLiteral(" OR ")) +
                                 QLatin1Char(')'));
                while (find.step())
                    ++counts[find.integer(0)];
            }
        }
        counts.erase(excluded);
        std::vector<std::pair<int, qint64>> ranked;
        for (const auto &[id, count] : counts)
            ranked.emplace_back(count, id);
        // Highest count first, and for equal counts the higher id, so the cut does not depend on
        // the map's order.
        std::sort(ranked.begin(), ranked.end(), std::greater<>());
        if (ranked.size() > kCandidates)
            ranked.resize(kCandidates);
        Statement read(m_db, Kept("SELECT key, title, packed FROM article JOIN content USING(id) "
                                  "WHERE id = ?"));
        for (const auto &[count, id] : ranked) {
            read.bind(1, id);
            if (read.step()) {
                const QString packed = QString::fromUtf8(qUncompress(read.blob(2)));
                const qsizetype split = packed.indexOf(kPartSeparator);
                const double share = SharedShare(
                    mine, FiveWordSequencesOf(split < 0 ? packed : packed.left(split)).hashes);
                // A candidate nominated by a shared 31-bit key alone has no full hash in common
                // and is left out here.
                if (share > 0)
                    similar.push_back({read.text(0), read.text(1), share});
            }
            read.reset();
        }
    } catch (const DbFailure &) {
        return {};
    }
    // Stable, so equal shares keep the order of their counts.
    std::stable_sort(
        similar.begin(), similar.end(),
        [](const SimilarArticle &a, const SimilarArticle &b) { return a.share > b.share; });
    return similar;
}

// Returns start and length pairs in the unfolded body, in ascending order, for the stretches whose
// five-word sequences also occur in the other article.
std::vector<std::pair<qsizetype, qsizetype>>
ArticleIndex::RepeatedPassages(QStringView body, const QString &key) const {
    std::vector<std::pair<qsizetype, qsizetype>> passages;
    // Indexed takes and releases m_mutex itself and returns a copy, so the comparison runs without
    // the lock.
    const std::optional<IndexedArticle> other = Indexed(key);
    if (!other)
        return passages;
    const std::vector<quint64> theirs = FiveWordSequencesOf(other->body).hashes;
    const std::unordered_set<quint64> shared(theirs.begin(), theirs.end());
    // Holds, for each position in the folded text, where it came from in the body; folding can
    // change lengths.
    std::vector<qsizetype> origins;
    const QString folded = SearchFolded(body, origins);
    const FiveWordSequences mine = FiveWordSequencesOf(folded);
    const auto original = [&](qsizetype at) {
        // An end offset may lie one past the last folded character, which has no entry and stands
        // for the end of the body.
        return at < qsizetype(origins.size()) ? origins[size_t(at)] : body.size();
    };
    for (size_t i = 0; i < mine.hashes.size(); ++i) {
        if (!shared.count(mine.hashes[i]))
            continue;
        const qsizetype start = original(mine.words[i].first);
        const qsizetype end = original(mine.words[i + 4].second);
        // Neighbouring matches overlap: words 0 to 4 and words 1 to 5 become one passage of words
        // 0 to 5. Without the joining, one copied paragraph would come back as many pieces.
        if (!passages.empty() && start <= passages.back().first + passages.back().second)
            passages.back().second = std::max(passages.back().second, end - passages.back().first);
        else
            passages.emplace_back(start, end - start);
    }
    return passages;
}

std::vector<SimilarArticle>
ArticleIndex::ArticlesWithFocusKeyphrase(QStringView phrase, const QString &excludeKey) const {
    std::vector<SimilarArticle> found;
    const QString focus = SearchFolded(phrase).simplified();
    std::lock_guard lock(m_mutex);
    // An empty phrase would equal the empty focus of the articles that have no key phrases.
    if (focus.isEmpty() || !m_ready || !m_db)
        return found;
    try {
        Statement find(m_db, Kept("SELECT key, title FROM article WHERE focus = ? AND key <> ? "
                                  "ORDER BY key"));
        find.bind(1, focus).bind(2, excludeKey);
        while (find.step())
            found.push_back({find.text(0), find.text(1), 0});
    } catch (const DbFailure &) {
        return {};
    }
    return found;
}

// Does not wait for a catch-up, so during one it gives the keys held so far. Sorted because the
// hash has no fixed order.
QStringList ArticleIndex::Keys() const {
    std::lock_guard lock(m_mutex);
    QStringList keys = m_ids.keys();
    keys.sort();
    return keys;
}

// Gives the article as the index last stored it, with body and resource box folded, not as
// written. It asks only for an open database, so it may answer while a catch-up is still running.
std::optional<IndexedArticle> ArticleIndex::Indexed(const QString &key) const {
    std::lock_guard lock(m_mutex);
    if (!m_db)
        return std::nullopt;
    try {
        Statement read(m_db, Kept("SELECT title, niche, keywords, completed, packed FROM article "
                                  "JOIN content USING(id) WHERE key = ?"));
        read.bind(1, key);
        if (!read.step())
            return std::nullopt;
        IndexedArticle article{read.text(0),         read.text(1), read.text(2),
                               read.integer(3) != 0, {},           {}};
        const QString packed = QString::fromUtf8(qUncompress(read.blob(4)));
        // Splits at the first separator, as RemoveLocked and SimilarArticles do; without one the
        // whole text is the body.
        const qsizetype split = packed.indexOf(kPartSeparator);
        article.body = split < 0 ? packed : packed.left(split);
        article.resourceBox = split < 0 ? QString() : packed.mid(split + 1);
        return article;
    } catch (const DbFailure &) {
        return std::nullopt;
    }
}
