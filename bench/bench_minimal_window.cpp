// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: a Qt window of the program's size with nothing in it, built the same
// way as the program and ending, as the program does when a benchmark asks, after its first
// paint.
#include "ExitAfterFirstPaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(533, 479);
    app.installEventFilter(new ExitAfterFirstPaint(&app));
    window.show();
    return app.exec();
}
