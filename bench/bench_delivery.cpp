// SPDX-License-Identifier: GPL-3.0-or-later
// Time to export a store of 2,000 articles to files of each format (the names planned, every
// article read, made, written and named), against listing the folder and reading the same
// files with bare system calls on one thread; rounds interleaved, all on the same disk (the
// system's temporary folder).
#include "BenchSupport.h"

#include "ArticleExport.h"
#include "ArticleStore.h"
#include "AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kArticles = 2000;

// About 5 KB of body as writers type it: headings, paragraphs with emphasis and links, a list.
QByteArray Body() {
    const QByteArray part =
        "## Why a morning routine matters\r\n"
        "Fresh ideas for a **healthy** morning, with tips readers can *use* at once.\r\n"
        "- Drink a glass of water\r\n"
        "- Stretch for five minutes\r\n"
        "1. Plan the day\r\n"
        "2. Start with the hardest task\r\n"
        "Read more in [our guide](https://example.com/guide) or at https://example.org/tips "
        "today.\r\n"
        "A plain paragraph of ordinary sentences, the kind most of an article is made of, with "
        "nothing special in it at all.\r\n";
    QByteArray body;
    while (body.size() < 5 * 1024)
        body += part;
    return body;
}

void MakeStore(const QString &programFolder) {
    const QString articles = programFolder + "Articles/";
    QDir().mkpath(articles);
    const QByteArray body = Body();
    const QByteArray box = "About the author: a writer of many things.\r\n"
                           "Visit https://example.net for more.\r\n";
    for (int i = 0; i < kArticles; ++i) {
        const QString key = QStringLiteral("2024010112%1.tsk").arg(i, 7, 10, QLatin1Char('0'));
        Put(articles + key, "[Task]\r\nTitle=Article number " + QByteArray::number(i) +
                                "\r\nCompleted=0\r\nNiche=Health\r\nKeyWords=morning, "
                                "routine\r\nWordCount=900\r\n");
        Put(articles + key + ".des", body);
        Put(articles + key + ".des2", box);
    }
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder");
    const QString programFolder = dir.path() + QLatin1Char('/');
    MakeStore(programFolder);
    const ArticleStore store(programFolder);

    // A format's ending as the argument ("txt") times that one alone, for a profiler.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::vector<DeliveryFormat> formats;
    for (DeliveryFormat format : kDeliveryFormats) {
        if (only.isEmpty() || only == DeliverySuffix(format))
            formats.push_back(format);
    }
    std::vector<std::function<void()>> runs = {[&] {
        ListAndReadBare(programFolder, {"", ".des2", ".des"});
    }};
    // The rows as the window's list holds them when the writer asks for an export.
    const std::vector<ListFields> rows = store.ReadList();
    int round[std::size(kDeliveryFormats)] = {};
    for (DeliveryFormat format : formats) {
        runs.push_back([&, format] {
            // Each round into a folder of its own, as the writer exports to a new folder:
            // removing the last round's files would only time the disk's discards.
            const QString out =
                programFolder +
                QStringLiteral("out-%1-%2").arg(DeliverySuffix(format)).arg(round[int(format)]++);
            QDir().mkpath(out);
            const ExportPlan plan = PlanExport(out, format, rows, ExistingFiles::Replace);
            const ExportOutcome outcome = RunExport(store, plan);
            if (outcome.written != kArticles || outcome.failure)
                qFatal("the export failed: %s", qPrintable(outcome.failure.value_or("?")));
        });
    }
    // What the disk alone asks for the files: as many new files of the text's size made with
    // bare system calls on one thread, unsynced, into a folder of their own each round.
    int bareRound = 0;
    const QByteArray text = Body();
    runs.push_back([&] {
        const QByteArray out =
            QFile::encodeName(programFolder + QStringLiteral("bare-%1").arg(bareRound++));
        ::mkdir(out.constData(), 0755);
        for (int i = 0; i < kArticles; ++i) {
            const QByteArray path = out + "/article-" + QByteArray::number(i) + ".txt";
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, text.constData(), size_t(text.size())) != text.size())
                qFatal("cannot write %s", path.constData());
            ::close(fd);
        }
    });
    // Not timed: every file the round wrote put on the disk, so the next round does not share
    // the processors and the disk with the writing back of this one's.
    runs.push_back([] { ::sync(); });
    const std::vector<Samples> s = Interleave(7, runs);
    std::printf("%d articles of about 5 KB of body, exported to one folder per format\n",
                kArticles);
    const char *names[] = {"HTML", "Markdown", "OpenDocument Text", "Word", "plain text"};
    for (size_t i = 0; i < formats.size(); ++i) {
        const DeliveryFormat format = formats[i];
        const bool office =
            format == DeliveryFormat::OpenDocument || format == DeliveryFormat::Word;
        const std::string figure = std::string("  export to ") + names[int(format)];
        report(figure.c_str(), s[i + 1], s[0],
               office ? "<= 10x listing and bare reads" : "<= 3x listing and bare reads");
    }
    report("  new files written bare, one thread", s[s.size() - 2], s[0], "for comparison");
    return 0;
}
