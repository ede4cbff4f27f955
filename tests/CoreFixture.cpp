// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreFixture.h"

#include "Errors.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRandomGenerator>

#include <csignal>
#include <sys/stat.h>

// Fills and reads a temporary program folder, caps the size of files the process may write, and
// records folder trees for comparison. An article goes through put three times, its file names
// built from one key. A test takes a snapshot before and after an action and hands both to
// changedEntries, which matches them by path.
void ProgramFolder::put(const QString &relative, const QByteArray &bytes) const {
    const QString full = path() + relative;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

void ProgramFolder::putArticle(const QString &key, const QByteArray &task, const QByteArray &body,
                               const QByteArray &resourceBox) const {
    put(QStringLiteral("Articles/") + key, task);
    put(QStringLiteral("Articles/") + key + QStringLiteral(".des"), body);
    put(QStringLiteral("Articles/") + key + QStringLiteral(".des2"), resourceBox);
}

QByteArray ProgramFolder::get(const QString &relative) const {
    QFile f(path() + relative);
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    // Only the soft limit moves: with the hard one untouched, the destructor can raise it back
    // without privileges.
    limit.rlim_cur = bytes;
    m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    // The limit goes back before the handler, so no write meets the low limit while SIGXFSZ could
    // end the process.
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_savedHandler);
}

QString messageOf(const std::function<void()> &run) {
    try {
        // Exceptions of other types pass through to the caller.
        run();
    } catch (const PenwispError &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

FolderSnapshot snapshot(const QString &folder, bool withTimes) {
    FolderSnapshot entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        FileState state;
        state.folder = info.isDir();
        if (!state.folder) {
            state.size = info.size();
            QFile f(path);
            QCryptographicHash hash(QCryptographicHash::Sha1);
            // An unreadable file keeps the hash of empty input; its size still goes into the
            // entry.
            if (f.open(QIODevice::ReadOnly))
                hash.addData(&f);
            state.sha1 = hash.result();
            if (withTimes)
                state.modified = info.lastModified();
        }
        // Keys are relative: under "/tmp/a", "/tmp/a/b" becomes "/b", but under "/tmp/a/" it
        // becomes "b", so compare snapshots taken with the same spelling.
        entries.insert(path.mid(folder.size()), state);
    }
    return entries;
}

QStringList changedEntries(const FolderSnapshot &before, const FolderSnapshot &after) {
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            changed.append(it.key());
    // Adds only new keys, as changed ones are already listed.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            changed.append(it.key());
    return changed;
}

ino_t inodeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

quint32 testSeed() {
    bool given = false;
    // Text that is no number, such as "abc", counts as unset, while "0" is a valid seed.
    quint32 seed = qEnvironmentVariable("PENWISP_TEST_SEED").toUInt(&given);
    if (!given)
        seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u (PENWISP_TEST_SEED=%u replays it)", seed, seed);
    return seed;
}
