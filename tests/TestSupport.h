#pragma once

#include "ArticleListModel.h"
#include "ArticleStore.h"
#include "Errors.h"
#include "SettingsFile.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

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

// A named child widget or object; a missing one ends the test run, as no test can go on.
template <typename T> T *child(const QObject &parent, const char *name) {
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// The rows behind a window's article list, in its order: every row a search may leave out
// of the view included.
inline ArticleListModel *listModel(const QWidget &window) {
    QAbstractItemModel *shown = child<QTreeView>(window, "TodoList")->model();
    if (auto *proxy = qobject_cast<QAbstractProxyModel *>(shown))
        shown = proxy->sourceModel();
    auto *model = qobject_cast<ArticleListModel *>(shown);
    if (!model)
        qFatal("the article list has no model of its own");
    return model;
}

// The parent of every armed watcher, so a test can drop the ones it left armed.
inline QObject *modalWatchers() {
    static QObject *const watchers = new QObject(qApp);
    return watchers;
}

// Drops watchers still waiting: call from cleanup(), so a watcher armed by a failed test
// cannot answer the next test's dialog with pointers into a finished function.
inline void cancelModalWatchers() {
    qDeleteAll(modalWatchers()->children());
}

// A watcher armed by whenModal. A test that expects no dialog asks whether it ran, then drops
// it, rather than waiting for it to give up.
class ModalWatch {
public:
    ModalWatch(QTimer *poll, std::shared_ptr<bool> fired)
        : m_poll(poll), m_fired(std::move(fired)) {}
    bool fired() const { return *m_fired; }
    void cancel() { delete m_poll.data(); }

private:
    QPointer<QTimer> m_poll;
    std::shared_ptr<bool> m_fired;
};

// Runs fn on the next modal widget that appears; a safety net rejects it if fn leaves it
// open, so no test ever waits on a dialog.
inline ModalWatch whenModal(std::function<void(QWidget *)> fn, int timeoutMs = 5000) {
    auto *poll = new QTimer(modalWatchers());
    auto fired = std::make_shared<bool>(false);
    poll->setInterval(10);
    const QDeadlineTimer deadline(timeoutMs);
    // Tracked, as a new dialog may take the address of one that is gone.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget *w = QApplication::activeModalWidget();
        if (w && w != before && w->isVisible()) {
            poll->stop();
            poll->deleteLater();
            *fired = true;
            fn(w);
            QTimer::singleShot(2000, w, [w] {
                if (w->isVisible()) {
                    qWarning("dialog left open");
                    if (auto *d = qobject_cast<QDialog *>(w))
                        d->reject();
                    else
                        w->close();
                }
            });
        } else if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
            qWarning("no modal appeared");
        }
    });
    poll->start();
    return ModalWatch(poll, fired);
}

// What a watched message box showed.
struct SeenBox {
    bool seen = false;
    QString objectName, title, text, defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // their captions, in the box's order
};

// Records the next message box, then lets respond answer it.
inline std::shared_ptr<const SeenBox> watchMessageBox(std::function<void(QMessageBox *)> respond) {
    auto seen = std::make_shared<SeenBox>();
    whenModal([seen, respond](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            qWarning("expected a message box, got %s", w->metaObject()->className());
            static_cast<QDialog *>(w)->reject();
            return;
        }
        seen->seen = true;
        seen->objectName = box->objectName();
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen->buttons.append(button->text());
        if (box->defaultButton())
            seen->defaultButton = box->defaultButton()->text();
        respond(box);
    });
    return seen;
}

// Records the next message box and answers it with the given button, or its first.
inline std::shared_ptr<const SeenBox>
watchMessageBox(QMessageBox::StandardButton answer = QMessageBox::NoButton) {
    return watchMessageBox([answer](QMessageBox *box) {
        QAbstractButton *button =
            answer == QMessageBox::NoButton ? box->buttons().value(0) : box->button(answer);
        button->click();
    });
}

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
    void put(const QString &relative, const QByteArray &bytes) const {
        const QString full = path() + relative;
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // An article as its three files: the task file and the body and resource box beside it.
    void putArticle(const QString &key, const QByteArray &task, const QByteArray &body,
                    const QByteArray &resourceBox) const {
        put(QStringLiteral("Articles/") + key, task);
        put(QStringLiteral("Articles/") + key + QStringLiteral(".des"), body);
        put(QStringLiteral("Articles/") + key + QStringLiteral(".des2"), resourceBox);
    }
    QByteArray get(const QString &relative) const {
        QFile f(path() + relative);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

private:
    QTemporaryDir m_dir;
    ArticleStore m_store{path()};
    SettingsFile m_settings{path()};
};

// A full disk, even for root: writes beyond the limit fail instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
    bool m_ok = false;
};

// The message of the error a call throws, or "<no error>".
inline QString messageOf(const std::function<void()> &run) {
    try {
        run();
    } catch (const PenwispError &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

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
inline FolderSnapshot snapshot(const QString &folder, bool withTimes = false) {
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
            if (f.open(QIODevice::ReadOnly))
                hash.addData(&f);
            state.sha1 = hash.result();
            if (withTimes)
                state.modified = info.lastModified();
        }
        entries.insert(path.mid(folder.size()), state);
    }
    return entries;
}

// The entries added, removed or changed from one snapshot to the other, to name in a failure.
inline QStringList changedEntries(const FolderSnapshot &before, const FolderSnapshot &after) {
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            changed.append(it.key());
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            changed.append(it.key());
    return changed;
}

// The file's inode number, 0 when there is no such file: a file replaced by a rename gets a
// new one, a file rewritten in place keeps its own.
inline ino_t inodeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Every byte of a literal, NUL bytes included.
template <qsizetype N> QByteArray Bytes(const char (&literal)[N]) {
    return QByteArray(literal, N - 1);
}

// The seed of a test's random input: PENWISP_TEST_SEED when set, to replay a failure, else a
// fresh one. Printed either way, so the log of a failed run holds the seed that replays it.
inline quint32 testSeed() {
    bool given = false;
    quint32 seed = qEnvironmentVariable("PENWISP_TEST_SEED").toUInt(&given);
    if (!given)
        seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u (PENWISP_TEST_SEED=%u replays it)", seed, seed);
    return seed;
}

// One random edit of a memo, as the writer's keys and the edit commands make them: one of
// `pieces` inserted (two times in five), up to `maxRemoved` characters removed, an undo or a
// redo, at a random place.
inline void randomMemoEdit(QPlainTextEdit *memo, QRandomGenerator &random,
                           const QStringList &pieces, int maxRemoved) {
    QTextCursor cursor = memo->textCursor();
    const int length = memo->document()->characterCount() - 1;
    const int at = int(random.bounded(length + 1));
    switch (random.bounded(5)) {
    case 0:
    case 1:
        cursor.setPosition(at);
        cursor.insertText(pieces[random.bounded(int(pieces.size()))]);
        break;
    case 2:
        cursor.setPosition(at);
        cursor.setPosition(std::min(length, at + int(random.bounded(maxRemoved))),
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
    case 3:
        memo->undo();
        break;
    default:
        memo->redo();
        break;
    }
}

// Saves a picture of the window when PENWISP_SCREENSHOT_DIR names a folder, to look at.
inline void saveScreenshot(QWidget &w, const QString &name) {
    const QString dir = qEnvironmentVariable("PENWISP_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(w.grab().save(dir + QLatin1Char('/') + name));
}

// Catches the addresses the program asks the desktop to open, instead of a browser.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls() {
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedUrls() override {
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};
