#include "UFrmMain.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // The window may be hidden in the tray when asked to close, so the program ends when
    // the main window says it has closed rather than when the last visible one goes.
    QApplication::setQuitOnLastWindowClosed(false);
    TFrmMain window(QCoreApplication::applicationFilePath());
    QObject::connect(&window, &TFrmMain::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    return app.exec();
}
