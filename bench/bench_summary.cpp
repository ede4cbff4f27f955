// Time to build the summary of a large store, against plainly reading the same files.
#include "BenchSupport.h"

#include "ArticleStore.h"
#include "Summary.h"
#include "UFrmSummary.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

constexpr int kArticles = 2000;

// About 5 KB of body made of the given line, and a three-line resource box.
void MakeStore(const QString &programFolder, const QByteArray &bodyLine) {
    const QString articles = programFolder + "Articles/";
    QDir().mkpath(articles);
    QByteArray body;
    while (body.size() < 5 * 1024)
        body += bodyLine + "\r\n";
    const QByteArray box = "About the author: a writer of many things.\r\n"
                           "Visit the site for more.\r\nThanks for reading.\r\n";
    for (int i = 0; i < kArticles; ++i) {
        const QString key = QStringLiteral("2024010112%1.tsk").arg(i, 7, 10, QLatin1Char('0'));
        Put(articles + key, "[Task]\r\nTitle=Article number " + QByteArray::number(i) +
                                "\r\nCompleted=" + QByteArray::number(i % 2) +
                                "\r\nNiche=Health\r\nKeyWords=morning, routine\r\nWordCount=" +
                                QByteArray::number(900 + i % 50) + "\r\n");
        Put(articles + key + ".des", body);
        Put(articles + key + ".des2", box);
    }
}

// Reads the three files of every article once, which any summary has to do.
qint64 PlainRead(const ArticleStore &store) {
    qint64 bytes = 0;
    for (const QString &key : store.ListArticleKeys()) {
        for (const QString &path :
             {store.TaskFilePath(key), store.ResourceBoxFilePath(key), store.BodyFilePath(key)}) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
    }
    return bytes;
}

void Measure(const char *shape, const QByteArray &bodyLine, const QString &only) {
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder");
    const QString programFolder = dir.path() + QLatin1Char('/');
    MakeStore(programFolder, bodyLine);
    const ArticleStore store(programFolder);

    qint64 read = 0;
    QString text;
    // Rounds of all three, the best of each kept: others share the machine, and interleaving
    // spreads their load over the figures alike.
    const bool withWindow = only != QLatin1String("builder");
    double baseline = 1e300, builder = 1e300, window = 1e300;
    for (int round = 0; round < 5; ++round) {
        baseline = std::min(baseline, bestMs([&] { read = PlainRead(store); }, 1));
        builder = std::min(builder, bestMs([&] { text = BuildSummaryText(store).text; }, 1));
        if (withWindow) {
            // Construction only: closing the window is not part of building the summary.
            std::optional<TFrmSummary> summary;
            window = std::min(window, bestMs([&] { summary.emplace(store); }, 1));
        }
    }
    std::printf("%s: %d articles, %lld bytes read, report of %lld characters in %lld lines\n",
                shape, kArticles, static_cast<long long>(read), static_cast<long long>(text.size()),
                static_cast<long long>(text.count('\n')));
    report("  summary text (core builder)", builder, baseline, "<= 2x");
    if (withWindow)
        report("  summary window constructed", window, baseline, "<= 2x");
}

// Opening the summary (built, shown and painted) with one body far past what the report shows
// of a file, against one body just at that size: the rest must cost next to nothing.
void MeasureHugeBody() {
    const QByteArray line = "The first line of a body of two hundred megabytes.\r\n";
    const auto open = [](const QString &programFolder) {
        const ArticleStore store(programFolder);
        TFrmSummary summary(store);
        summary.show();
        QApplication::processEvents();
        summary.grab();
    };
    double ms[2];
    for (int huge = 0; huge < 2; ++huge) {
        QTemporaryDir dir;
        if (!dir.isValid())
            qFatal("no temporary folder");
        const QString programFolder = dir.path() + QLatin1Char('/');
        const QString key = programFolder + QStringLiteral("Articles/20240101120000000.tsk");
        QDir().mkpath(programFolder + QStringLiteral("Articles"));
        Put(key, "[Task]\r\nTitle=Body\r\n");
        Put(key + ".des2", "box\r\n");
        PutRepeated(key + ".des", line, huge ? 200 * 1024 * 1024 : kSummaryShownBytes);
        ms[huge] = bestMs([&] { open(programFolder); });
    }
    std::printf("one body of 200 MB against one of %lld KB, the most the report shows\n",
                static_cast<long long>(kSummaryShownBytes / 1024));
    report("  summary window opened and painted", ms[1], ms[0], "<= 2x");
}

} // namespace

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // "builder" as the argument leaves the window out, for a profiler.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    // A body typed with hard line ends: the most lines, the worst case for the memo.
    Measure("short lines", "Fresh ideas for a healthy morning routine, with tips readers can use.",
            only);
    // A body typed in a wrapping editor: one line per paragraph, a blank line between.
    QByteArray paragraph;
    while (paragraph.size() < 600)
        paragraph += "Fresh ideas for a healthy morning routine, with tips readers can use. ";
    Measure("paragraph lines", paragraph + "\r\n", only);
    if (only.isEmpty())
        MeasureHugeBody();
    return 0;
}
