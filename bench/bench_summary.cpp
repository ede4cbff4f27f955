// SPDX-License-Identifier: GPL-3.0-or-later
// Time until the whole summary of a large store is in its window, and until the window first
// paints (built, shown and painted with the report's start), against listing the folder and
// reading the same files with bare system calls on one thread; the core builder alone beside
// them. Rounds interleaved.
#include "BenchSupport.h"

#include "ArticleStore.h"
#include "Summary.h"
#include "UFrmSummary.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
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

// Until the memo has painted its text once: the window as the writer first sees it.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

void WaitForFirstPaint(QPlainTextEdit *memo) {
    PaintSeen paint;
    memo->viewport()->installEventFilter(&paint);
    while (!paint.seen)
        QApplication::processEvents();
    memo->viewport()->removeEventFilter(&paint);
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
    const bool withWindow = only != QLatin1String("builder");
    std::vector<std::function<void()>> runs = {
        [&] {
            read = ListAndReadBare(programFolder, {"", ".des2", ".des"});
        },
        [&] { text = BuildSummaryText(store).text; }};
    // The window opened as the writer sees it; closing it, timed on its own, is not part of
    // opening it.
    std::optional<TFrmSummary> summary;
    if (withWindow) {
        runs.push_back([&] {
            summary.emplace(store);
            summary->show();
            WaitForFirstPaint(summary->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")));
        });
        // The rest of a long report follows from the event loop while the writer reads.
        runs.push_back([&] {
            const auto *memo = summary->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
            while (memo->isReadOnly())
                QApplication::processEvents();
        });
        runs.push_back([&] { summary.reset(); });
    }
    const std::vector<Samples> s = Interleave(7, runs);
    std::printf("%s: %d articles, %lld bytes read, report of %lld characters in %lld lines\n",
                shape, kArticles, static_cast<long long>(read), static_cast<long long>(text.size()),
                static_cast<long long>(text.count('\n')));
    // The figure a writer waits for is the whole report; the first paint comes long before it.
    if (withWindow) {
        Samples whole;
        for (size_t i = 0; i < s[2].ms.size(); ++i)
            whole.ms.push_back(s[2].ms[i] + s[3].ms[i]);
        report("2. summary, whole report in the memo", whole, s[0], "<= 2x listing and bare reads");
        report("2. summary, first paint", s[2], s[0], "<= 1.5x listing and bare reads");
    }
    report("  summary text (core builder)", s[1], s[0], "for comparison");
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
    QTemporaryDir dirs[2];
    QString folders[2];
    for (int huge = 0; huge < 2; ++huge) {
        if (!dirs[huge].isValid())
            qFatal("no temporary folder");
        folders[huge] = dirs[huge].path() + QLatin1Char('/');
        const QString key = folders[huge] + QStringLiteral("Articles/20240101120000000.tsk");
        QDir().mkpath(folders[huge] + QStringLiteral("Articles"));
        Put(key, "[Task]\r\nTitle=Body\r\n");
        Put(key + ".des2", "box\r\n");
        PutRepeated(key + ".des", line, huge ? 200 * 1024 * 1024 : kSummaryShownBytes);
    }
    const std::vector<Samples> s =
        Interleave(5, {[&] { open(folders[0]); }, [&] { open(folders[1]); }});
    std::printf("one body of 200 MB against one of %lld KB, the most the report shows\n",
                static_cast<long long>(kSummaryShownBytes / 1024));
    report("  summary window opened and painted", s[1], s[0], "<= 2x");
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
