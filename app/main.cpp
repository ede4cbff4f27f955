#include "DataFolder.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "UFrmMain.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

// Ends the program once the window has been painted the first time, for a benchmark that
// times start-up from outside. Only PENWISP_EXIT_AFTER_FIRST_PAINT=1 in the environment asks
// for it; nothing a user does sets it.
class ExitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    // Watches the whole application: a window covered by its children gets no paint of its
    // own, the first widget painted starts the pass that paints them all.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            // Queued: the rest of the window paints in the same pass first. Not quit(), which
            // asks the window to close, and the window may keep to the tray instead.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Ties the windows to the desktop entry: the launcher's icon and name on Wayland.
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopId));
    const QString programPath = QCoreApplication::applicationFilePath();
    const QString dataFolder = DataFolderFor(programPath);

    // A second start for the same folder brings the running window forward and leaves.
    const SingleInstance instance(QDir(dataFolder).absolutePath(),
                                  SingleInstance::DefaultRuntimeFolder());
    if (!instance.isPrimary())
        return 0;

    // The window may be hidden in the tray when asked to close, so the program ends when
    // the main window says it has closed rather than when the last visible one goes.
    QApplication::setQuitOnLastWindowClosed(false);
    TFrmMain window(programPath, dataFolder);
    QObject::connect(&window, &TFrmMain::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, &TFrmMain::Activate);
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &window,
                     &TFrmMain::EndSession);
    if (qEnvironmentVariableIntValue("PENWISP_EXIT_AFTER_FIRST_PAINT") == 1)
        app.installEventFilter(new ExitAfterFirstPaint(&app));
    window.show();
    return app.exec();
}
