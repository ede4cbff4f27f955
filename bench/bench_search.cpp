// Finding an article among 100,000: a key typed into the search bar filters the list, and
// costs at most a fifth of a RefreshList of the same articles. Each round times a RefreshList,
// then the first key after it (which also folds every row's text for the search), then the
// keys of a two-word query typed and erased; rounds are interleaved, so a busy machine shifts
// both sides. The median and range of each are printed, and the ratios of the medians.
//
//   bench_search [articles] [rounds]     default 100000 articles, 5 rounds
// The fixture goes to the temporary folder; TMPDIR=/dev/shm makes it quicker to make.
#include "BenchSupport.h"

#include "ArticleListModel.h"
#include "UFrmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <vector>

namespace {

const char *const kWords[] = {"morning",  "routine",     "healthy",
                              "ideas",    "marketing",   "traffic",
                              "search",   "engine",      "keyword",
                              "niche",    "author",      "website",
                              "visitors", "guide",       "simple",
                              "proven",   "Secrets",     "Top",
                              "Why",      "How",         "10",
                              "2024",     "caf\xC3\xA9", "best",
                              "tips",     "for",         "the",
                              "a",        "your",        "garden",
                              "budget",   "travel",      "\xC3\x89t\xC3\xA9",
                              "recipes",  "money"};
constexpr unsigned kWordCount = sizeof kWords / sizeof *kWords;

const char *const kNiches[] = {"Health",  "Finance", "Travel", "Pets",     "Garden", "Cooking",
                               "Fitness", "Dating",  "Crafts", "Money",    "Cars",   "Beauty",
                               "Golf",    "Fishing", "Music",  "Parenting"};
constexpr unsigned kNicheCount = sizeof kNiches / sizeof *kNiches;

QByteArray Words(SplitMix &random, int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += kWords[random.below(kWordCount)];
    }
    return text;
}

// A program folder of articles as the program writes them: a title of two to seven words,
// a niche, three keywords, a word count, and two short text files.
struct Fixture {
    QTemporaryDir dir;

    explicit Fixture(int count) {
        if (!dir.isValid())
            qFatal("no temporary folder");
        const QString articles = dir.path() + "/Articles/";
        QDir().mkpath(articles);
        SplitMix random;
        for (int i = 0; i < count; ++i) {
            const QString task =
                articles + QStringLiteral("2019%1.tsk").arg(i * 7919LL, 13, 10, QLatin1Char('0'));
            Put(task, "[Task]\r\nTitle=" + Words(random, 2 + int(random.below(6))) +
                          "\r\nCompleted=" + QByteArray::number(random.below(3) == 0) +
                          "\r\nNiche=" + kNiches[random.below(kNicheCount)] +
                          "\r\nKeyWords=" + Words(random, 3) +
                          "\r\nWordCount=" + QByteArray::number(300 + random.below(1500)) + "\r\n");
            Put(task + ".des", Words(random, 12) + "\r\n");
            Put(task + ".des2", "About the author.\r\n");
        }
    }
    QString programPath() const {
        const QString path = dir.path() + "/penwisp";
        if (!QFileInfo::exists(path))
            QFile::link(QCoreApplication::applicationFilePath(), path);
        return path;
    }
};

double TimeMs(const std::function<void()> &run) {
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

// Until the view has laid out and painted what changed, as the event loop would.
void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

struct Spread {
    double median, low, high;
};

Spread SpreadOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    return {median, times.front(), times.back()};
}

void Print(const char *figure, const Spread &s) {
    std::printf("%-44s median %9.2f ms   range %9.2f .. %9.2f ms\n", figure, s.median, s.low,
                s.high);
}

} // namespace

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;

    QElapsedTimer made;
    made.start();
    const Fixture fixture(count);
    std::printf("search: %d articles (fixture made in %.1f s), %d rounds\n", count,
                made.elapsed() / 1e3, rounds);
    std::fflush(stdout);

    TFrmMain window(fixture.programPath());
    window.show();
    Settle();
    auto *view = window.findChild<QTreeView *>(QStringLiteral("TodoList"));
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("SearchEdit1"));
    auto *pause = window.findChild<QTimer *>(QStringLiteral("SearchTimer1"));
    if (!view || !edit || !pause || view->model()->rowCount() != count)
        qFatal("the window is not as expected");
    // The pause after typing is the writer's, not the program's: the search runs at once.
    pause->setInterval(0);
    window.findChild<QAction *>(QStringLiteral("FindArticle1"))->trigger();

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
    std::vector<double> refreshes, firstKeys, keys;
    int shownAtEnd = -1;
    for (int round = 0; round < rounds; ++round) {
        refreshes.push_back(TimeMs([&] {
            window.RefreshList();
            Settle();
        }));
        for (qsizetype i = 0; i < query.size(); ++i) {
            const double ms = key(0, query.mid(i, 1));
            (i == 0 ? firstKeys : keys).push_back(ms);
        }
        shownAtEnd = view->model()->rowCount();
        for (qsizetype i = 0; i < query.size(); ++i)
            keys.push_back(key(Qt::Key_Backspace, QString()));
        if (view->model()->rowCount() != count)
            qFatal("the list did not come back whole");
    }
    std::printf("\"%s\" leaves %d of %d articles\n", qPrintable(query), shownAtEnd, count);

    const Spread refresh = SpreadOf(refreshes);
    const Spread first = SpreadOf(firstKeys);
    const Spread typed = SpreadOf(keys);
    Print("RefreshList", refresh);
    Print("a key typed into the search", typed);
    Print("the first key after a RefreshList", first);
    std::printf("ratio, a key typed / RefreshList (medians):          %6.3f  (goal <= 0.2)\n",
                typed.median / refresh.median);
    std::printf("ratio, the first key after it / RefreshList (medians): %6.3f  (goal <= 0.2)\n",
                first.median / refresh.median);
    return 0;
}
