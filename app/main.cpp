// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleListModel.h"
#include "DataFolder.h"
#include "ErrorBox.h"
#include "ExitAfterFirstPaint.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "UFrmMain.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[]) {
    // Answered before the application starts, so it needs no display.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--version") == 0) {
            std::printf("penwisp %s\n", PENWISP_VERSION);
            return 0;
        }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(PENWISP_VERSION));
    // Ties the windows to the desktop entry: the launcher's icon and name on Wayland.
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopId));
    const QString programPath = QCoreApplication::applicationFilePath();
    const QString dataFolder = DataFolderFor(programPath);

    // A second start for the same folder brings the running window forward and leaves.
    const SingleInstance instance(QDir(dataFolder).absolutePath(),
                                  SingleInstance::DefaultSocketFolder());
    if (!instance.isPrimary()) {
        if (!instance.refusal())
            return 0;
        std::fprintf(stderr, "%s\n", qUtf8Printable(*instance.refusal()));
        ShowError(*instance.refusal());
        return 1;
    }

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
    // For benchmarks only: the time to the first paint, or to the last row of the list.
    const bool lastRow = qEnvironmentVariableIntValue("PENWISP_EXIT_AFTER_LAST_ROW") == 1;
    if (lastRow || qEnvironmentVariableIntValue("PENWISP_EXIT_AFTER_FIRST_PAINT") == 1) {
        auto *exit = new ExitAfterFirstPaint(&app);
        const auto *list = window.findChild<ArticleListModel *>();
        if (lastRow && list && list->readingRows())
            exit->alsoAwait(list, &ArticleListModel::lastRowListed);
        app.installEventFilter(exit);
    }
    window.show();
    return app.exec();
}
