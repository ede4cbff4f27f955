// The figures a writer with years of articles notices: the list, its sorting, start-up,
// typing into a long body, opening a stray huge body, and memory. Each is measured against a
// baseline taken in the same run, rounds of both interleaved and the best of each kept, so a busy
// machine shifts both. The word counter, the summary and the branding scan have benchmarks of their
// own; this one runs them too, so one command prints every figure.
//
//   bench_perf                 every figure
//   bench_perf list|startup|typing|huge|others   one group
// Fixtures go to the temporary folder; TMPDIR=/dev/shm makes the 100,000 quicker to make.
#include "BenchSupport.h"

#include "ArticleListModel.h"
#include "UFrmMain.h"
#include "UFrmTask.h"
#include "WidgetSupport.h"
#include "WordCounter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeView>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char *const kWords[] = {"morning",     "routine",
                              "healthy",     "ideas",
                              "marketing",   "traffic",
                              "search",      "engine",
                              "keyword",     "niche",
                              "author",      "website",
                              "visitors",    "guide",
                              "simple",      "proven",
                              "Secrets",     "Top",
                              "Why",         "How",
                              "caf\xC3\xA9", "\xC3\x89t\xC3\xA9",
                              "10",          "2024",
                              "best",        "tips",
                              "for",         "the",
                              "a",           "your"};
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

QString Key(int i) {
    // Keys as the program makes them, 17 digits of date and time, so later articles have later
    // names, the gaps between them uneven.
    return QStringLiteral("2019%1.tsk").arg(i * 7919LL + i % 97, 13, 10, QLatin1Char('0'));
}

// A program folder with `count` articles as the program writes them: a task file of five
// keys and two short text files each.
struct Store {
    QTemporaryDir dir;
    QStringList taskPaths;

    explicit Store(int count) {
        if (!dir.isValid())
            qFatal("no temporary folder");
        const QString articles = folder() + "Articles/";
        QDir().mkpath(articles);
        SplitMix random;
        for (int i = 0; i < count; ++i) {
            const QString task = articles + Key(i);
            Put(task, "[Task]\r\nTitle=" + Words(random, 2 + int(random.below(6))) +
                          "\r\nCompleted=" + QByteArray::number(random.below(3) == 0) +
                          "\r\nNiche=" + kNiches[random.below(kNicheCount)] +
                          "\r\nKeyWords=" + Words(random, 3) +
                          "\r\nWordCount=" + QByteArray::number(300 + random.below(1500)) + "\r\n");
            Put(task + ".des", Words(random, 12) + "\r\n");
            Put(task + ".des2", "About the author.\r\n");
            taskPaths.append(task);
        }
    }
    QString folder() const { return dir.path() + QLatin1Char('/'); }
    // Where the program file would be; a link to this benchmark, which has no branding block.
    QString programPath() const {
        const QString path = folder() + "penwisp";
        if (!QFileInfo::exists(path))
            QFile::link(QCoreApplication::applicationFilePath(), path);
        return path;
    }
};

volatile qsizetype g_sink;

// The floor of any list: open, read and close every task file once.
void PlainRead(const QStringList &paths) {
    qsizetype bytes = 0;
    for (const QString &path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    g_sink = bytes;
}

// The same with bare system calls, the lowest any reader could go: the list's own read
// comes close to it, so it is shown beside the QFile loop.
void PlainReadSystemCalls(const QStringList &paths) {
    qsizetype bytes = 0;
    char buffer[4096];
    for (const QString &path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes += n;
        ::close(fd);
    }
    g_sink = bytes;
}

// Lets the view lay out and paint what a command changed, as the event loop would.
void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

double TimeMs(const std::function<void()> &run) {
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

// ---- Figures 2 and 3: the list and its sorting ----

void MeasureList(int count, int rounds) {
    QElapsedTimer made;
    made.start();
    const Store store(count);
    std::printf("list: %d articles (fixture made in %.1f s)\n", count, made.elapsed() / 1e3);
    std::fflush(stdout);

    TFrmMain window(store.programPath());
    window.show();
    Settle();
    auto *view = window.findChild<QTreeView *>(QStringLiteral("TodoList"));
    if (!view || view->model()->rowCount() != count)
        qFatal("the list shows %d rows", view->model()->rowCount());

    double plain = 1e300, floor = 1e300, refresh = 1e300;
    double sorts[3] = {1e300, 1e300, 1e300};
    const int columns[3] = {ArticleListModel::TitleColumn, ArticleListModel::NicheColumn,
                            ArticleListModel::WordCountColumn};
    for (int round = 0; round < rounds; ++round) {
        plain = std::min(plain, TimeMs([&] { PlainRead(store.taskPaths); }));
        floor = std::min(floor, TimeMs([&] { PlainReadSystemCalls(store.taskPaths); }));
        refresh = std::min(refresh, TimeMs([&] {
                               window.RefreshList();
                               Settle();
                           }));
        for (int c = 0; c < 3; ++c) {
            // Two clicks, so both directions are timed.
            for (int click = 0; click < 2; ++click)
                sorts[c] = std::min(sorts[c], TimeMs([&] {
                                        emit view->header()->sectionClicked(columns[c]);
                                        Settle();
                                    }));
        }
    }
    if (view->model()->rowCount() != count)
        qFatal("the list lost rows");

    char figure[96];
    std::snprintf(figure, sizeof figure, "2. RefreshList, %d articles", count);
    report(figure, refresh, plain, "<= 1.5x plain read");
    std::snprintf(figure, sizeof figure, "   the same against system calls, %d", count);
    report(figure, refresh, floor, "for comparison");
    const char *names[3] = {"title", "niche", "word count"};
    for (int c = 0; c < 3; ++c) {
        std::snprintf(figure, sizeof figure, "3. sort by %s, %d articles", names[c], count);
        report(figure, sorts[c], refresh, "<= 0.5x RefreshList");
    }
}

// ---- Figures 4 and 8: start-up and peak memory, each in a fresh process ----

struct ChildResult {
    double ms = 0;
    long maxRssKb = 0;
};

// The peak resident size of this process image. Not getrusage's ru_maxrss: Linux carries that
// over from the parent through fork and exec, so a child would report the benchmark's own.
long PeakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The child: from creating the application to the main window shown and painted.
int StartupChild(int argc, char **argv) {
    QElapsedTimer timer;
    timer.start();
    const QString programPath = QString::fromLocal8Bit(argv[2]);
    int rows = 0;
    {
        QApplication app(argc, argv);
        TFrmMain window(programPath);
        window.show();
        QWindow *handle = window.windowHandle();
        for (int i = 0; i < 1000 && !(handle && handle->isExposed()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        Settle();
        const double ms = timer.nsecsElapsed() / 1e6;
        rows = window.findChild<QTreeView *>(QStringLiteral("TodoList"))->model()->rowCount();
        std::printf("%.3f %ld %d\n", ms, PeakRssKb(), rows);
        std::fflush(stdout);
    }
    return 0;
}

ChildResult RunStartupChild(const QString &programPath, int expectedRows) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--startup-child"), programPath});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        qFatal("the start-up child failed");
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3 || fields[2].toInt() != expectedRows)
        qFatal("the start-up child listed the wrong rows");
    return {fields[0].toDouble(), fields[1].toLong()};
}

void MeasureStartup(int count, int rounds) {
    const Store empty(0);
    const Store store(count);
    double plain = 1e300;
    ChildResult best0{1e300, 0}, bestN{1e300, 0};
    long rss0 = LONG_MAX, rssN = LONG_MAX;
    for (int round = 0; round < rounds; ++round) {
        plain = std::min(plain, TimeMs([&] { PlainRead(store.taskPaths); }));
        const ChildResult r0 = RunStartupChild(empty.programPath(), 0);
        const ChildResult rN = RunStartupChild(store.programPath(), count);
        best0.ms = std::min(best0.ms, r0.ms);
        bestN.ms = std::min(bestN.ms, rN.ms);
        rss0 = std::min(rss0, r0.maxRssKb);
        rssN = std::min(rssN, rN.maxRssKb);
    }
    std::printf("4. start-up to window shown: %d articles %.2f ms, empty folder %.2f ms, "
                "plain read of the task files %.2f ms\n",
                count, bestN.ms, best0.ms, plain);
    char figure[96];
    std::snprintf(figure, sizeof figure, "4. start-up overhead of %d articles", count);
    report(figure, bestN.ms - best0.ms, plain, "<= 1.5x plain read");
    const double perArticle = (rssN - rss0) * 1024.0 / count;
    std::printf("%-48s %10ld KB  baseline %10ld KB  %6.0f bytes per article  (goal <= 1024)\n",
                "8. peak memory, 10000 articles listed", rssN, rss0, perArticle);
    std::fflush(stdout);
}

// ---- Figure 5: typing into a long body ----

// A megabyte of prose in paragraphs of a few hundred characters.
QByteArray LongBody(qsizetype bytes) {
    SplitMix random;
    QByteArray body;
    body.reserve(bytes + 1024);
    while (body.size() < bytes) {
        body += Words(random, 40 + int(random.below(80)));
        body += random.below(4) == 0 ? ".\r\n\r\n" : ". ";
    }
    return body;
}

void Type(QWidget *target, const QString &text) {
    for (const QChar c : text) {
        const int key = c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(Qt::Key_A);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        // Each keystroke is painted before the next, as a person sees it.
        QCoreApplication::processEvents();
    }
}

void MoveToMiddle(QPlainTextEdit *memo) {
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(memo->document()->characterCount() / 2);
    memo->setTextCursor(cursor);
}

void MeasureTyping(bool wrap, int rounds) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QDir().mkpath(folder + "Articles");
    const QString key = QStringLiteral("20240101120000000.tsk");
    const QByteArray body = LongBody(1 << 20);
    Put(folder + "Articles/" + key, "[Task]\r\nTitle=Long\r\n");
    Put(folder + "Articles/" + key + ".des", body);
    Put(folder + "Articles/" + key + ".des2", "Bio\r\n");
    Put(folder + "Config.cfg", wrap ? "[WordWrap]\r\nTaskEddit=1\r\n" : "");

    const ArticleStore store(folder);
    const SettingsFile settings(folder);
    TFrmTask editor(store, settings);
    editor.LoadArticle(key);
    editor.show();
    auto *memo = editor.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    auto *count = editor.findChild<QLabel *>(QStringLiteral("WordCount"));

    // The same text in a bare memo of the same size, font and wrapping.
    QPlainTextEdit bare;
    bare.setFont(memo->font());
    bare.setLineWrapMode(memo->lineWrapMode());
    bare.resize(memo->size());
    bare.setPlainText(memo->toPlainText());
    bare.show();
    Settle();
    MoveToMiddle(memo);
    MoveToMiddle(&bare);
    memo->setFocus();

    QString typed;
    SplitMix random;
    while (typed.size() < 200)
        typed += QString::fromUtf8(kWords[random.below(16)]) + QLatin1Char(' ');
    typed.truncate(200);

    double baseline = 1e300, ms = 1e300;
    for (int round = 0; round < rounds; ++round) {
        baseline = std::min(baseline, TimeMs([&] { Type(&bare, typed); }));
        ms = std::min(ms, TimeMs([&] { Type(memo, typed); }));
    }
    const QString expected = QStringLiteral("%1 words").arg(CountWords(MemoText(memo)));
    if (count->text() != expected)
        std::printf("MISMATCH: the editor shows \"%s\", the body has %s\n",
                    qPrintable(count->text()), qPrintable(expected));
    std::printf("typing: body of %.2f MB in %d blocks, %s\n", body.size() / 1e6,
                memo->document()->blockCount(), wrap ? "wrapped" : "not wrapped");
    report(wrap ? "5. 200 keys into a 1 MB body, wrapped" : "5. 200 keys into a 1 MB body", ms,
           baseline, "<= 1.3x bare memo");
}

// ---- Figure 8: opening an article with a body of 200 MB ----

// A stray file, not an article: short lines make the most blocks. The editor must hold all of
// it to save it back; the floor is reading it as the store does.
void MeasureHugeBody(int rounds) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QDir().mkpath(folder + "Articles");
    const QString key = QStringLiteral("20240101120000000.tsk");
    Put(folder + "Articles/" + key, "[Task]\r\nTitle=Huge\r\n");
    Put(folder + "Articles/" + key + ".des2", "Bio\r\n");
    const QByteArray line = "The first line of a body of two hundred megabytes.\r\n";
    PutRepeated(folder + "Articles/" + key + ".des", line, 4'000'000 * qint64(line.size()));
    const ArticleStore store(folder);
    const SettingsFile settings(folder);
    double baseline = 1e300, ms = 1e300;
    int blocks = 0;
    for (int round = 0; round < rounds; ++round) {
        baseline = std::min(baseline, TimeMs([&] { store.ReadArticle(key); }));
        ms = std::min(
            ms, TimeMs([&] {
                TFrmTask editor(store, settings);
                editor.LoadArticle(key);
                editor.show();
                editor.grab();
                blocks = editor.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->blockCount();
            }));
    }
    std::printf("huge body: 200 MB in 4,000,000 lines, %d blocks in the memo\n", blocks);
    report("8. editor opened on a body of 200 MB", ms, baseline, "for comparison");
}

// ---- Figures 1, 6 and 7: the benchmarks beside this one ----

void RunSibling(const char *name, const char *title) {
    std::printf("%s (%s)\n", title, name);
    std::fflush(stdout);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                QString::fromLatin1(name));
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        std::printf("  %s did not run to its end\n", name);
}

} // namespace

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && qstrcmp(argv[1], "--startup-child") == 0)
        return StartupChild(argc, argv);

    QApplication app(argc, argv);
    const QString group = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto wanted = [&](const char *name) { return group.isEmpty() || group == name; };

    if (wanted("others")) {
        RunSibling("bench_wordcount", "1. CountWords over 100 MB");
        RunSibling("bench_summary", "6. summary of 2,000 articles");
        RunSibling("bench_branding", "7. branding scan of 64 MB");
    }
    if (wanted("list")) {
        // "list 10000" measures that size alone.
        const int only = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
        if (only > 0) {
            MeasureList(only, 7);
        } else {
            MeasureList(10000, 7);
            MeasureList(100000, 3);
        }
    }
    if (wanted("startup"))
        MeasureStartup(10000, 5);
    if (wanted("typing")) {
        MeasureTyping(false, 5);
        MeasureTyping(true, 5);
    }
    if (wanted("huge"))
        MeasureHugeBody(2);
    return 0;
}
