// SPDX-License-Identifier: GPL-3.0-or-later
// Finding an article among 100,000: a key typed into the search bar filters the list, and
// costs at most a fifth of a RefreshList of the same articles. Each round times a RefreshList,
// then the first key after it (which also folds every row's text for the search), then the
// keys of a two-word query typed and erased; rounds are interleaved, so a busy machine shifts
// both sides. The median and range of each are printed, and the ratios of the medians.
//
//   bench_search [articles] [rounds]     default 100000 articles, 5 rounds
// The fixture goes to the temporary folder; TMPDIR=/dev/shm makes it quicker to make.
#include "BenchSupport.h"

#include "ArticleIndex.h"
#include "ArticleListModel.h"
#include "UFrmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <vector>

namespace {

// A program folder of `count` articles as the program writes them, in the temporary folder.
struct Fixture {
    QTemporaryDir dir;

    explicit Fixture(int count) {
        if (!dir.isValid())
            qFatal("no temporary folder");
        PutArticles(dir.path() + QLatin1Char('/'), count);
    }
    QString programPath() const { return ProgramLink(dir.path() + QLatin1Char('/')); }
};

} // namespace

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepCacheInTemporaryFolder();
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;

    QElapsedTimer made;
    made.start();
    const Fixture fixture(count);
    std::printf("search: %d articles (fixture made in %.1f s), %d rounds\n", count,
                made.elapsed() / 1e3, rounds);
    std::fflush(stdout);

    // The full-text index as a later start finds it: built once before, so the window's
    // catch-up only looks at the files' sizes and times.
    {
        ArticleIndex index(ArticleStore(fixture.dir.path() + QLatin1Char('/')),
                           IndexPathFor(fixture.dir.path() + QLatin1Char('/')));
        index.StartCatchUp();
        index.WaitForCatchUp();
    }
    TFrmMain window(fixture.programPath());
    window.show();
    // The list reads a large folder in parts from the event loop; a RefreshList reads it whole.
    window.RefreshList();
    Settle();
    auto *view = window.findChild<QTreeView *>(QStringLiteral("TodoList"));
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("SearchEdit1"));
    auto *pause = window.findChild<QTimer *>(QStringLiteral("SearchTimer1"));
    if (!view || !edit || !pause || view->model()->rowCount() != count)
        qFatal("the window is not as expected");
    // The pause after typing is the writer's, not the program's: the search runs at once.
    pause->setInterval(0);
    window.findChild<QAction *>(QStringLiteral("FindArticle1"))->trigger();
    // The catch-ups the start and the search bar began, over before the rounds.
    QElapsedTimer caughtUp;
    caughtUp.start();
    while (caughtUp.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    const auto key = [&](int code, const QString &text) {
        return TimeMs([&] {
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
            QApplication::sendEvent(edit, &press);
            while (pause->isActive())
                QCoreApplication::processEvents();
            Settle();
        });
    };
    // "best cafe": two words, the second matching "café" in titles and keywords.
    const QString query = QStringLiteral("best cafe");
    // Each round: a RefreshList, the first key after it (which also folds every row's text for
    // the search), then the rest of the query typed and all of it erased, one key at a time.
    Samples refreshes, firstKeys, keys;
    int shownAtEnd = -1;
    for (int round = 0; round < rounds; ++round) {
        refreshes.ms.push_back(TimeMs([&] {
            window.RefreshList();
            Settle();
        }));
        Samples typed;
        for (qsizetype i = 0; i < query.size(); ++i) {
            const double ms = key(0, query.mid(i, 1));
            (i == 0 ? firstKeys.ms : typed.ms).push_back(ms);
        }
        shownAtEnd = view->model()->rowCount();
        if (round == 0)
            std::printf(
                "%s\n",
                qPrintable(window.findChild<QLabel *>(QStringLiteral("SearchCount1"))->text()));
        for (qsizetype i = 0; i < query.size(); ++i)
            typed.ms.push_back(key(Qt::Key_Backspace, QString()));
        if (view->model()->rowCount() != count)
            qFatal("the list did not come back whole");
        // One figure per round, so each key's figure sits beside the RefreshList of its round.
        keys.ms.push_back(typed.median());
    }
    std::printf("\"%s\" leaves %d of %d articles\n", qPrintable(query), shownAtEnd, count);
    report("a key typed into the search (median of round)", keys, refreshes, "<= 0.2");
    report("the first key after a RefreshList", firstKeys, refreshes, "<= 0.2");
    return 0;
}
