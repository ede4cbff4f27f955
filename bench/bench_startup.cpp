// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the writer sees it, timed from outside: the real program started on a folder of
// 0, 10,000 and 100,000 articles until its window has been painted once, against a window of
// the same size with nothing in it, built the same way (bench_minimal_window). Rounds of the
// four interleaved.
//
// The program ends after its first paint only when PENWISP_EXIT_AFTER_FIRST_PAINT=1 is in its
// environment, which this benchmark sets for the programs it starts. The program keeps its
// articles beside its own file, so a copy of it is put in each folder. Fixtures go to the
// temporary folder; TMPDIR=/dev/shm makes the 100,000 quicker to make.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A program folder holding a copy of the program and `count` articles.
struct ProgramFolder {
    QTemporaryDir dir;
    QString program;

    explicit ProgramFolder(int count) {
        if (!dir.isValid())
            qFatal("no temporary folder");
        PutArticles(dir.path() + QLatin1Char('/'), count);
        program = dir.path() + QStringLiteral("/penwisp");
        if (!QFile::copy(QStringLiteral(PENWISP_PROGRAM), program))
            qFatal("cannot copy the program");
    }
};

void Run(const QString &program) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PENWISP_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    child.start(program, {});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        qFatal("%s did not start and end by itself", qPrintable(program));
}

} // namespace

int main(int argc, char *argv[]) {
    KeepCacheInTemporaryFolder();
    QCoreApplication app(argc, argv);
    QElapsedTimer made;
    made.start();
    const ProgramFolder empty(0), tenThousand(10000), hundredThousand(100000);
    std::printf("start-up: fixtures made in %.1f s\n", made.elapsed() / 1e3);
    std::fflush(stdout);
    const std::vector<Samples> s = Interleave(
        7, {[&] { Run(QStringLiteral(PENWISP_MINIMAL_WINDOW)); }, [&] { Run(empty.program); },
            [&] { Run(tenThousand.program); }, [&] { Run(hundredThousand.program); }});
    report("4. start-up, empty folder", s[1], s[0], "against a bare window");
    report("4. start-up, 10,000 articles", s[2], s[0], "against a bare window");
    report("4. start-up, 100,000 articles", s[3], s[0], "against a bare window");
    report("4. start-up, 100,000 articles vs empty", s[3], s[1], "<= 6x empty start-up");
    return 0;
}
