#pragma once

#include "ArticleListModel.h"
#include "ArticleStore.h"
#include "Errors.h"
#include "SettingsFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <QtTest>

#include <functional>

#include <csignal>
#include <sys/resource.h>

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

// The rows a window's article list shows, in its order.
inline ArticleListModel *listModel(const QWidget &window) {
    auto *model = qobject_cast<ArticleListModel *>(child<QTreeView>(window, "TodoList")->model());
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

// Runs fn on the next modal widget that appears; a safety net rejects it if fn leaves it
// open, so no test ever waits on a dialog.
inline void whenModal(std::function<void(QWidget *)> fn, int timeoutMs = 5000) {
    auto *poll = new QTimer(modalWatchers());
    poll->setInterval(10);
    const QDeadlineTimer deadline(timeoutMs);
    // Tracked, as a new dialog may take the address of one that is gone.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget *w = QApplication::activeModalWidget();
        if (w && w != before && w->isVisible()) {
            poll->stop();
            poll->deleteLater();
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
}

// Answers the next message box with its first button and hands back its text.
inline void answerMessageBox(QString *text, QString *title = nullptr,
                             QMessageBox::StandardButton answer = QMessageBox::NoButton) {
    whenModal([=](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            qWarning("expected a message box, got %s", w->metaObject()->className());
            static_cast<QDialog *>(w)->reject();
            return;
        }
        if (text)
            *text = box->text();
        if (title)
            *title = box->windowTitle();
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

// The files and folders under a folder, with their contents, so a test can tell that nothing
// changed and nothing was left behind.
inline QMap<QString, QByteArray> snapshot(const QString &folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files.insert(path.mid(folder.size()), it.fileInfo().isDir() || !f.open(QIODevice::ReadOnly)
                                                  ? QByteArray("<dir>")
                                                  : f.readAll());
    }
    return files;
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
