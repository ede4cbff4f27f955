// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetFixture.h"

#include "ArticleListModel.h"
#include "MemoEdit.h"
#include "MemoText.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeView>

// Lets widget tests reach a window's list model, answer its dialogs, edit its memo at random and
// catch the addresses it opens. A dialog watcher has to be armed before the call that opens the
// dialog, because a modal exec() blocks the test; the watcher's timer then fires inside the
// dialog's own event loop. watchMessageBox builds on whenModal and returns a shared record that
// the test reads once the dialog is closed.
ArticleListModel *listModel(const QWidget &window) {
    QAbstractItemModel *shown = child<QTreeView>(window, "TodoList")->model();
    // Only one proxy layer is peeled off; a second one would fail the cast below and end the run.
    if (auto *proxy = qobject_cast<QAbstractProxyModel *>(shown))
        shown = proxy->sourceModel();
    auto *model = qobject_cast<ArticleListModel *>(shown);
    if (!model)
        qFatal("the article list has no model of its own");
    return model;
}

QObject *modalWatchers() {
    // Created on the first call, which must come after the application exists, since qApp becomes
    // its parent.
    static QObject *const watchers = new QObject(qApp);
    return watchers;
}

void cancelModalWatchers() {
    qDeleteAll(modalWatchers()->children());
}

ModalWatch whenModal(std::function<void(QWidget *)> fn, int timeoutMs) {
    auto *poll = new QTimer(modalWatchers());
    auto fired = std::make_shared<bool>(false);
    poll->setInterval(10);
    // Counted from arming, and tested only on ticks that find no new modal, so a dialog found late
    // is still answered.
    const QDeadlineTimer deadline(timeoutMs);
    // Tracked, as a new dialog may take the address of one that is gone.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget *w = QApplication::activeModalWidget();
        if (w && w != before && w->isVisible()) {
            // Stopped before fn runs, as fn may enter an event loop where another tick would call
            // it again.
            poll->stop();
            poll->deleteLater();
            *fired = true;
            fn(w);
            // With w as context, the check is dropped if the dialog is destroyed within the two
            // seconds.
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

std::shared_ptr<const SeenBox> watchMessageBox(std::function<void(QMessageBox *)> respond) {
    auto seen = std::make_shared<SeenBox>();
    whenModal([seen, respond](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            qWarning("expected a message box, got %s", w->metaObject()->className());
            static_cast<QDialog *>(w)->reject();
            return;
        }
        // Everything is copied before respond runs, since the answer may close the box; seen stays
        // false if no message box came.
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

std::shared_ptr<const SeenBox> watchMessageBox(QMessageBox::StandardButton answer) {
    return watchMessageBox([answer](QMessageBox *box) {
        QAbstractButton *button =
            answer == QMessageBox::NoButton ? box->buttons().value(0) : box->button(answer);
        button->click();
    });
}

void randomMemoEdit(QPlainTextEdit *memo, QRandomGenerator &random, const QStringList &pieces,
                    int maxRemoved) {
    QTextCursor cursor = memo->textCursor();
    // The count includes the final block separator: "abc" counts 4, so length is 3 and positions
    // run from 0 to 3.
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
        // Clipped to the end: with length 10, at 8 and a draw of 5, two characters go.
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

// Range offsets count within their block: start 4, length 3 in "one teh" gives "teh". Results
// follow document order, repeats included.
QStringList markedTexts(MemoEdit *memo) {
    QStringList texts;
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        const QString text = MemoBlockText(block);
        for (const SpellRange &r : memo->marksOf(block))
            texts.append(text.mid(r.start, r.length));
    }
    return texts;
}

void saveScreenshot(QWidget &w, const QString &name) {
    const QString dir = qEnvironmentVariable("PENWISP_SCREENSHOT_DIR");
    // A failed save fails the test, but QVERIFY returns only from this helper.
    if (!dir.isEmpty())
        QVERIFY(w.grab().save(dir + QLatin1Char('/') + name));
}

OpenedUrls::OpenedUrls() {
    // The handler is invoked by name, so open must remain a slot taking a QUrl.
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

// Handlers are registered process-wide, so they are removed before this object goes.
OpenedUrls::~OpenedUrls() {
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}
