// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// Ends the program once its window has been painted the first time, for a benchmark that times
// start-up from outside. The program installs it only when PENWISP_EXIT_AFTER_FIRST_PAINT=1 is
// in its environment; the benchmark's bare window, its floor, always does.
class ExitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    // Watches the whole application: a window covered by its children gets no paint of its
    // own, the first widget painted starts the pass that paints them all.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: the rest of the window paints in the same pass first. Not quit(), which
            // asks the window to close, and the window may keep to the tray instead.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};
