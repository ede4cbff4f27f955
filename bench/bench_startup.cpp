// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the writer sees it, timed from outside, on a real disk: the real program started
// on a folder of 0, 10,000 and 100,000 articles
//  - until its window has been painted once (the first paint), against a window of the same
//    size with nothing in it, built the same way (bench_minimal_window), and against the
//    program's own first paint on an empty folder;
//  - until the last row of the list is in (the last row), against bench_list_floor, a bare
//    program on one thread that lists the same folder, sorts the names and reads every task
//    file once.
// Rounds of all of them interleaved.
//
// The program ends after its first paint or its last row only when
// PENWISP_EXIT_AFTER_FIRST_PAINT=1 or PENWISP_EXIT_AFTER_LAST_ROW=1 is in its environment,
// which this benchmark sets for the programs it starts. The program keeps its articles beside
// its own file, so a copy of it is put in each folder.
//
// The fixtures go to an ext4 image of their own, loop-mounted, when the benchmark runs as root
// (the image itself in the temporary folder); else to the temporary folder, whose file system
// is printed: a tmpfs lists and opens files much faster than a disk's file system does.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include <sys/statfs.h>
#include <unistd.h>

namespace {

// Runs a command, giving whether it ended well.
bool Command(const QString &program, const QStringList &arguments) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(program, arguments);
    return child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == 0;
}

// Where the fixtures go: a loop-mounted ext4 image when it can be had, else the temporary
// folder.
class FixtureDisk {
public:
    FixtureDisk() {
        if (!m_dir.isValid())
            qFatal("no temporary folder");
        if (::geteuid() == 0) {
            const QString image = m_dir.path() + QStringLiteral("/disk.img");
            const QString mount = m_dir.path() + QStringLiteral("/disk");
            QFile file(image);
            // 4 KiB blocks and room for a file per block: the defaults of a disk's file system.
            if (QDir().mkpath(mount) && file.open(QIODevice::WriteOnly) &&
                file.resize(qint64(3) << 30) &&
                Command(QStringLiteral("mkfs.ext4"),
                        {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-N"),
                         QStringLiteral("400000"), image}) &&
                Command(QStringLiteral("mount"),
                        {QStringLiteral("-o"), QStringLiteral("loop"), image, mount})) {
                m_mounted = mount;
                m_root = mount;
                std::printf("fixtures on a loop-mounted ext4 image\n");
                return;
            }
        }
        m_root = m_dir.path();
        struct statfs info;
        const bool tmpfs = ::statfs(QFile::encodeName(m_root).constData(), &info) == 0 &&
                           info.f_type == 0x01021994; // TMPFS_MAGIC
        std::printf("fixtures in %s%s\n", qPrintable(m_root),
                    tmpfs ? " (a tmpfs: not a disk's figures)" : "");
    }
    ~FixtureDisk() {
        if (!m_mounted.isEmpty())
            Command(QStringLiteral("umount"), {m_mounted});
    }
    QString root() const { return m_root; }

private:
    QTemporaryDir m_dir;
    QString m_root;
    QString m_mounted;
};

// A program folder holding a copy of the program and `count` articles.
struct ProgramFolder {
    QString folder;
    QString program;

    ProgramFolder(const FixtureDisk &disk, int count) {
        folder = disk.root() + QStringLiteral("/%1/").arg(count);
        PutArticles(folder, count);
        program = folder + QStringLiteral("penwisp");
        if (!QFile::copy(QStringLiteral(PENWISP_PROGRAM), program))
            qFatal("cannot copy the program");
    }
};

void Run(const QString &program, const QStringList &arguments = {}, const char *until = nullptr) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (until)
        environment.insert(QString::fromLatin1(until), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    child.start(program, arguments);
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        qFatal("%s did not start and end by itself", qPrintable(program));
}

constexpr const char *kFirstPaint = "PENWISP_EXIT_AFTER_FIRST_PAINT";
constexpr const char *kLastRow = "PENWISP_EXIT_AFTER_LAST_ROW";

} // namespace

int main(int argc, char *argv[]) {
    KeepCacheInTemporaryFolder();
    QCoreApplication app(argc, argv);
    QElapsedTimer made;
    made.start();
    const FixtureDisk disk;
    const ProgramFolder empty(disk, 0), tenThousand(disk, 10000), hundredThousand(disk, 100000);
    std::printf("start-up: fixtures made in %.1f s\n", made.elapsed() / 1e3);
    std::fflush(stdout);
    const auto floor = [](const ProgramFolder &folder) {
        Run(QStringLiteral(PENWISP_LIST_FLOOR), {folder.folder + QStringLiteral("Articles")});
    };
    const std::vector<Samples> s = Interleave(
        7, {[&] { Run(QStringLiteral(PENWISP_MINIMAL_WINDOW)); },
            [&] { Run(empty.program, {}, kFirstPaint); },
            [&] { Run(tenThousand.program, {}, kFirstPaint); },
            [&] { Run(hundredThousand.program, {}, kFirstPaint); }, [&] { floor(tenThousand); },
            [&] { Run(tenThousand.program, {}, kLastRow); }, [&] { floor(hundredThousand); },
            [&] { Run(hundredThousand.program, {}, kLastRow); }});
    report("4. first paint, empty folder", s[1], s[0], "against a bare window");
    report("4. first paint, 10,000 articles", s[2], s[0], "against a bare window");
    report("4. first paint, 100,000 articles", s[3], s[0], "against a bare window");
    report("4. first paint, 100,000 articles vs empty", s[3], s[1], "<= 1.5x empty first paint");
    report("4. last row, 10,000 articles", s[5], s[4], "for comparison");
    report("4. last row, 100,000 articles", s[7], s[6], "<= 1.5x list, sort and read bare");
    return 0;
}
