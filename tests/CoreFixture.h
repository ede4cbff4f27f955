// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every suite shares, QtCore and QtTest only: a home and XDG folders of its own, a
// temporary program folder, folder snapshots, file and error helpers, random seeds.

#include "ArticleStore.h"
#include "Errors.h"
#include "SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>

#include <sys/resource.h>
#include <sys/types.h>

// Every suite runs with a home and XDG folders of its own, made before the application and
// removed at exit, so nothing a test does (a delete into the trash, a draft, a setting)
// reaches the files of the user who runs it.
inline const bool kUserFoldersIsolated = [] {
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/penwisp-test-home-XXXXXX"));
    if (!home.isValid())
        qFatal("no temporary home folder");
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_STATE_HOME", path + "/.local/state");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return true;
}();

// Whether every check must run: tools/setup sets PENWISP_REQUIRE_ALL_TOOLS=1, so there a
// missing tool or permission fails the check that needs it instead of skipping it.
inline bool allToolsRequired() {
    return qEnvironmentVariableIntValue("PENWISP_REQUIRE_ALL_TOOLS") == 1;
}

// Skips the test for want of a tool or permission, or fails it where every check must run.
#define SKIP_UNLESS_REQUIRED(message)                                                              \
    do {                                                                                           \
        if (allToolsRequired())                                                                    \
            QFAIL(message);                                                                        \
        QSKIP(message);                                                                            \
    } while (false)

// A translation that wraps every text of the given contexts (of every context when none is
// given) in a mark, so a test can tell which texts went through the translation. Nothing inside
// the mark changes, so accelerators and %1 and %n placeholders go on working.
class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator(QString open, QString close, QStringList contexts = {},
                      QObject *parent = nullptr)
        : QTranslator(parent), m_open(std::move(open)), m_close(std::move(close)),
          m_contexts(std::move(contexts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        if (!sourceText || !*sourceText)
            return {};
        if (!m_contexts.isEmpty() && !m_contexts.contains(QLatin1String(context)))
            return {};
        return m_open + QString::fromUtf8(sourceText) + m_close;
    }

private:
    QString m_open;
    QString m_close;
    QStringList m_contexts;
};

// A temporary program folder, ending with a separator as the program's own does.
class ProgramFolder {
public:
    ProgramFolder() { QVERIFY(m_dir.isValid()); }
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString articles() const { return path() + QStringLiteral("Articles/"); }
    QString file(const QString &name) const { return path() + name; }
    // The folder's store and settings file, as the main window owns them for its windows.
    const ArticleStore &store() const { return m_store; }
    const SettingsFile &settings() const { return m_settings; }

    // Writes bytes exactly as given, making folders on the way.
    void put(const QString &relative, const QByteArray &bytes) const;
    // An article as its three files: the task file and the body and resource box beside it.
    void putArticle(const QString &key, const QByteArray &task, const QByteArray &body,
                    const QByteArray &resourceBox) const;
    QByteArray get(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    ArticleStore m_store{path()};
    SettingsFile m_settings{path()};
};

// A full disk, even for root: writes beyond the limit fail instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
    bool m_ok = false;
};

// The message of the error a call throws, or "<no error>".
QString messageOf(const std::function<void()> &run);

// One entry of a folder snapshot. The time of last change is kept only when asked for, so
// a file rewritten with the same bytes also shows as changed.
struct FileState {
    bool folder = false;
    qint64 size = 0;
    QByteArray sha1;
    QDateTime modified;
    bool operator==(const FileState &) const = default;
};
using FolderSnapshot = QMap<QString, FileState>;

// The files and folders under a folder, so a test can tell that nothing changed and nothing
// was left behind. Contents are hashed: a folder may hold files of hundreds of megabytes.
FolderSnapshot snapshot(const QString &folder, bool withTimes = false);

// The entries added, removed or changed from one snapshot to the other, to name in a failure.
QStringList changedEntries(const FolderSnapshot &before, const FolderSnapshot &after);

// The file's inode number, 0 when there is no such file: a file replaced by a rename gets a
// new one, a file rewritten in place keeps its own.
ino_t inodeOf(const QString &path);

// Every byte of a literal, NUL bytes included.
template <qsizetype N> QByteArray Bytes(const char (&literal)[N]) {
    return QByteArray(literal, N - 1);
}

// The seed of a test's random input: PENWISP_TEST_SEED when set, to replay a failure, else a
// fresh one. Printed either way, so the log of a failed run holds the seed that replays it.
quint32 testSeed();
