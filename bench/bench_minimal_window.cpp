// The floor of start-up: a Qt window of the program's size with nothing in it, built the same
// way as the program and ending, as the program does when a benchmark asks, after its first
// paint.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace {

class ExitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    // Watches the whole application: a window covered by its children gets no paint of its
    // own, the first widget painted starts the pass that paints them all.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(533, 479);
    app.installEventFilter(new ExitAfterFirstPaint(&app));
    window.show();
    return app.exec();
}
