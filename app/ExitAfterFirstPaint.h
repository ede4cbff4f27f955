// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// Ends the program once its window has been painted the first time, for a benchmark that times
// start-up from outside. The program installs it only when PENWISP_EXIT_AFTER_FIRST_PAINT=1 or
// PENWISP_EXIT_AFTER_LAST_ROW=1 is in its environment; the benchmark's bare window, its floor,
// always does.
class ExitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    // The end waits also for this signal, once: the last row of a list read after the paint.
    template <typename Sender, typename Signal>
    void alsoAwait(const Sender *sender, Signal signal) {
        ++m_awaited;
        connect(
            sender, signal, this,
            [this] {
                --m_awaited;
                exitWhenDone();
            },
            Qt::SingleShotConnection);
    }
    // Watches the whole application: a window covered by its children gets no paint of its
    // own, the first widget painted starts the pass that paints them all.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            m_painted = true;
            exitWhenDone();
        }
        return false;
    }

private:
    void exitWhenDone() {
        // Queued: the rest of the window paints in the same pass first, as do the rows just
        // added. Not quit(), which asks the window to close, and the window may keep to the
        // tray instead.
        if (m_painted && m_awaited == 0)
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    }

    bool m_painted = false;
    int m_awaited = 0;
};
