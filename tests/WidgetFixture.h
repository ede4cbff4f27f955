// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window suites share on top of the core fixture: named children, the article list's
// rows, watchers that answer dialogs, random memo edits, screenshots and opened addresses.

#include "ArticleListModel.h"
#include "CoreFixture.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class MemoEdit;
class QPlainTextEdit;
class QRandomGenerator;
class QWidget;

// A named child widget or object; a missing one ends the test run, as no test can go on.
template <typename T> T *child(const QObject &parent, const char *name) {
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// The rows behind a window's article list, in its order: every row a search may leave out
// of the view included.
ArticleListModel *listModel(const QWidget &window);

// The parent of every armed watcher, so a test can drop the ones it left armed.
QObject *modalWatchers();

// Drops watchers still waiting: call from cleanup(), so a watcher armed by a failed test
// cannot answer the next test's dialog with pointers into a finished function.
void cancelModalWatchers();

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
ModalWatch whenModal(std::function<void(QWidget *)> fn, int timeoutMs = 5000);

// What a watched message box showed.
struct SeenBox {
    bool seen = false;
    QString objectName, title, text, defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // their captions, in the box's order
};

// Records the next message box, then lets respond answer it.
std::shared_ptr<const SeenBox> watchMessageBox(std::function<void(QMessageBox *)> respond);

// Records the next message box and answers it with the given button, or its first.
std::shared_ptr<const SeenBox>
watchMessageBox(QMessageBox::StandardButton answer = QMessageBox::NoButton);

// One random edit of a memo, as the writer's keys and the edit commands make them: one of
// `pieces` inserted (two times in five), up to `maxRemoved` characters removed, an undo or a
// redo, at a random place.
void randomMemoEdit(QPlainTextEdit *memo, QRandomGenerator &random, const QStringList &pieces,
                    int maxRemoved);

// What the memo marks (MemoEdit::marksOf), mark by mark, in text order.
QStringList markedTexts(MemoEdit *memo);

// Saves a picture of the window when PENWISP_SCREENSHOT_DIR names a folder, to look at.
void saveScreenshot(QWidget &w, const QString &name);

// Catches the addresses the program asks the desktop to open, instead of a browser.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};
