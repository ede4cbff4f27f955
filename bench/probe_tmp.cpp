/*
 * Times the steps of an article list refresh against the whole of it, on a temporary folder filled
 * with generated articles. Each of five rounds lists the keys, reads the fields for those keys,
 * moves the rows into the window's own model and lets events settle, then times RefreshList with
 * its events. A bare list-and-read gives the floor.
 */
#include "BenchSupport.h"
#include "ArticleStore.h"
#include "UFrmMain.h"
#include "ArticleListModel.h"
#include <QApplication>
#include <QTemporaryDir>
#include <QTreeView>
int main(int argc, char **argv) {
    // The platform plugin is chosen while QApplication is constructed, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString pf = dir.path() + "/";
    const int n = argc > 1 ? atoi(argv[1]) : 10000;
    PutArticles(pf, n);
    QFile::copy(QStringLiteral(PENWISP_PROGRAM), pf + "penwisp");
    const ArticleStore store(pf);
    TFrmMain window(pf + "penwisp");
    window.show();
    QCoreApplication::processEvents(); QCoreApplication::processEvents();
    auto *view = window.findChild<QTreeView *>(QStringLiteral("TodoList"));
    auto *model = qobject_cast<ArticleListModel *>(view->model());
    for (int r = 0; r < 5; ++r) {
        QStringList keys; std::vector<ListFields> rows;
        double f = TimeMs([&] { ListAndReadBare(pf, {""}); });
        double a = TimeMs([&] { keys = store.ListArticleKeys(); });
        double b = TimeMs([&] { rows = store.ReadListFields(keys); });
        double c = TimeMs([&] { model->setRows(std::move(rows)); });
        double d = TimeMs([&] { QCoreApplication::processEvents(); QCoreApplication::processEvents(); });
        double e = TimeMs([&] { window.RefreshList(); QCoreApplication::processEvents(); QCoreApplication::processEvents(); });
        std::printf("floor %.1f list %.1f read %.1f setRows %.1f settle %.1f | refresh %.1f\n", f, a, b, c, d, e);
    }
}
