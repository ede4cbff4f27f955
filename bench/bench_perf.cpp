// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a writer with years of articles notices: the list, its sorting, typing into a
// long body, opening a stray huge body, and memory. Each is measured against a floor taken in
// the same run, rounds of both interleaved, the median and the range of the rounds shown, so a
// busy machine shifts both alike. The word counter, the summary, the branding scan and start-up
// have benchmarks of their own; this one runs them too, so one command prints every figure.
//
//   bench_perf                 every figure
//   bench_perf list|sorting|memory|typing|huge|paragraph|others   one group
// Fixtures go to the temporary folder; TMPDIR=/dev/shm makes the 100,000 quicker to make.
#include "BenchSupport.h"

#include "ArticleListModel.h"
#include "BlockData.h"
#include "Drafts.h"
#include "MemoText.h"
#include "UFrmMain.h"
#include "UFrmTask.h"
#include "WordCounter.h"

#include <QApplication>
#include <QDeadlineTimer>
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
#include <QThread>
#include <QTreeView>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A program folder with `count` articles as the program writes them.
struct Store {
    QTemporaryDir dir;

    explicit Store(int count) {
        if (!dir.isValid())
            qFatal("no temporary folder");
        PutArticles(folder(), count);
    }
    QString folder() const { return dir.path() + QLatin1Char('/'); }
    // Where the program file would be; a link to this benchmark, which has no branding block.
    QString programPath() const { return ProgramLink(folder()); }
};

// ---- Figures 2 and 3: the list and its sorting ----

void MeasureList(int count, int rounds) {
    QElapsedTimer made;
    made.start();
    const Store store(count);
    std::printf("list: %d articles (fixture made in %.1f s)\n", count, made.elapsed() / 1e3);
    std::fflush(stdout);

    TFrmMain window(store.programPath());
    window.show();
    // The window opens on the first rows of a large store; a rebuild reads them all.
    window.RefreshList();
    Settle();
    auto *view = window.findChild<QTreeView *>(QStringLiteral("TodoList"));
    if (!view || view->model()->rowCount() != count)
        qFatal("the list shows %d rows", view->model()->rowCount());

    const int columns[3] = {ArticleListModel::TitleColumn, ArticleListModel::NicheColumn,
                            ArticleListModel::WordCountColumn};
    std::vector<std::function<void()>> runs = {[&] { ListAndReadBare(store.folder(), {""}); },
                                               [&] {
                                                   window.RefreshList();
                                                   Settle();
                                               }};
    // Two clicks on each column, so both directions are timed.
    for (const int column : columns) {
        for (int click = 0; click < 2; ++click)
            runs.push_back([&view, column] {
                emit view->header()->sectionClicked(column);
                Settle();
            });
    }
    const std::vector<Samples> s = Interleave(rounds, runs);
    if (view->model()->rowCount() != count)
        qFatal("the list lost rows");

    char figure[96];
    std::snprintf(figure, sizeof figure, "3. RefreshList, %d articles", count);
    report(figure, s[1], s[0], "<= 1.2x listing and bare reads");
    const char *names[3] = {"title", "niche", "word count"};
    for (int c = 0; c < 3; ++c) {
        for (int click = 0; click < 2; ++click) {
            std::snprintf(figure, sizeof figure, "5. sort by %s, click %d, %d articles", names[c],
                          click + 1, count);
            report(figure, s[2 + 2 * c + click], s[1], "<= 0.5x RefreshList");
        }
    }
}

// ---- How sorting grows with the rows ----

// The rows PutArticles' task files give, made in memory: a store of 300,000 articles takes
// minutes to make on a disk and the sort never reads it.
std::vector<ListFields> MadeRows(int count) {
    SplitMix random;
    std::vector<ListFields> rows(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ListFields &row = rows[size_t(i)];
        row.key = Key(i);
        row.title = QString::fromUtf8(Words(random, 2 + int(random.below(6))));
        row.completed = random.below(3) == 0;
        row.niche = QString::fromLatin1(kNiches[random.below(kNicheCount)]);
        row.keywords = QString::fromUtf8(Words(random, 3));
        row.wordCount = QString::number(300 + random.below(1500));
    }
    return rows;
}

// A click on a column's header in a window of 100,000 rows and in one of 300,000, each sorted
// and painted: three times the rows should cost little more than three times the time.
void MeasureSortGrowth(int rounds) {
    // A writer's collation, as ICU gives it, rather than the C locale's order of code points.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Store empty(0);
    TFrmMain windows[2] = {TFrmMain(empty.programPath()), TFrmMain(empty.programPath())};
    const int counts[2] = {100000, 300000};
    QTreeView *views[2];
    for (int i = 0; i < 2; ++i) {
        windows[i].findChild<ArticleListModel *>()->setRows(MadeRows(counts[i]));
        windows[i].show();
        views[i] = windows[i].findChild<QTreeView *>(QStringLiteral("TodoList"));
    }
    Settle();
    const int columns[3] = {ArticleListModel::TitleColumn, ArticleListModel::NicheColumn,
                            ArticleListModel::WordCountColumn};
    std::vector<std::function<void()>> runs;
    for (const int column : columns) {
        for (QTreeView *view : views)
            runs.push_back([view, column] {
                emit view->header()->sectionClicked(column);
                Settle();
            });
    }
    const std::vector<Samples> s = Interleave(rounds, runs);
    const char *names[3] = {"title", "niche", "word count"};
    char figure[96];
    for (int c = 0; c < 3; ++c) {
        std::snprintf(figure, sizeof figure, "5. sort by %s, 300,000 vs 100,000 rows", names[c]);
        report(figure, s[size_t(2 * c + 1)], s[size_t(2 * c)], "<= 3.5x");
    }
    QLocale::setDefault(before);
}

// ---- Peak memory, in a fresh process (start-up times are bench_startup's) ----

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

// The child: the main window shown and painted, then its peak memory.
int MemoryChild(int argc, char **argv) {
    const QString programPath = QString::fromLocal8Bit(argv[2]);
    int rows = 0;
    {
        QApplication app(argc, argv);
        TFrmMain window(programPath);
        window.show();
        QWindow *handle = window.windowHandle();
        for (int i = 0; i < 1000 && !(handle && handle->isExposed()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The rows of a large store follow the first ones from the event loop.
        const QAbstractItemModel *model =
            window.findChild<QTreeView *>(QStringLiteral("TodoList"))->model();
        const int expected = QByteArray(argv[3]).toInt();
        for (QDeadlineTimer deadline(60000);
             model->rowCount() < expected && !deadline.hasExpired();)
            QCoreApplication::processEvents();
        Settle();
        rows = model->rowCount();
        std::printf("%ld %d\n", PeakRssKb(), rows);
        std::fflush(stdout);
    }
    return 0;
}

long RunMemoryChild(const QString &programPath, int expectedRows) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory-child"), programPath, QString::number(expectedRows)});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        qFatal("the memory child failed");
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2 || fields[1].toInt() != expectedRows)
        qFatal("the memory child listed the wrong rows");
    return fields[0].toLong();
}

// The peak memory of the program with `count` articles listed, beyond that of an empty
// folder, per article.
void MeasureMemory(int count, int rounds) {
    const Store empty(0);
    const Store store(count);
    Samples rss0, rssN;
    for (int round = 0; round < rounds; ++round) {
        rss0.ms.push_back(double(RunMemoryChild(empty.programPath(), 0)));
        rssN.ms.push_back(double(RunMemoryChild(store.programPath(), count)));
    }
    const double perArticle = (rssN.median() - rss0.median()) * 1024.0 / count;
    std::printf("%-44s %9.0f KB [%.0f-%.0f]  empty %9.0f KB [%.0f-%.0f]  %6.0f bytes per "
                "article  (goal <= 1024)\n",
                "5. peak memory, 10000 articles listed", rssN.median(), rssN.min(), rssN.max(),
                rss0.median(), rss0.min(), rss0.max(), perArticle);
    std::fflush(stdout);
}

// ---- Typing into a long body ----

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

// The shapes writers' bodies have, each `lines` lines long. Blank-line paragraphs: a sentence
// or two to a paragraph and an empty line after each, as most articles are written (4,231
// lines make about a megabyte). One long pasted paragraph: the same with a paragraph of 60 KB in
// the middle, where the keys go. Many short lines: lists and outlines of a few words a line.
enum class Shape { BlankLineParagraphs, LongPastedParagraph, ShortLines };

QByteArray ShapedBody(Shape shape, int lines) {
    SplitMix random;
    QByteArray body;
    const auto paragraph = [&random] {
        QByteArray text = Words(random, 30 + int(random.below(80))) + '.';
        if (random.below(2) == 0)
            text += ' ' + Words(random, 10 + int(random.below(30))) + '.';
        return text;
    };
    for (int line = 0; line < lines; ++line) {
        if (shape == Shape::ShortLines) {
            body += Words(random, 2 + int(random.below(6)));
        } else if (line % 2 == 0) {
            body += shape == Shape::LongPastedParagraph && line == lines / 2 / 2 * 2
                        ? Words(random, 9000) + '.'
                        : paragraph();
        }
        if (line + 1 < lines)
            body += "\r\n";
    }
    return body;
}

// A program folder holding one article with `body`.
struct OneArticle {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString key = QStringLiteral("20240101120000000.tsk");

    OneArticle(const QByteArray &body, bool wrap) {
        QDir().mkpath(folder + "Articles");
        Put(folder + "Articles/" + key, "[Task]\r\nTitle=Long\r\n");
        Put(folder + "Articles/" + key + ".des", body);
        Put(folder + "Articles/" + key + ".des2", "Bio\r\n");
        Put(folder + "Config.cfg", wrap ? "[WordWrap]\r\nTaskEddit=1\r\n" : "");
    }
};

// The editor opened on `body` and painted, against a bare memo given the same text and
// painted.
void MeasureOpening(const char *figure, const QByteArray &body, int rounds) {
    const OneArticle article(body, false);
    const ArticleStore store(article.folder);
    const SettingsFile settings(article.folder);
    const QString text =
        QString::fromUtf8(body).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    int blocks = 0;
    const std::vector<Samples> s = Interleave(
        rounds, {[&] {
                     QPlainTextEdit bare;
                     bare.resize(600, 400);
                     bare.setPlainText(text);
                     bare.show();
                     bare.grab();
                 },
                 [&] {
                     TFrmTask editor(store, settings);
                     editor.LoadArticle(article.key);
                     editor.show();
                     editor.grab();
                     blocks =
                         editor.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->blockCount();
                 }});
    std::printf("opening: %lld lines in %d blocks\n", qlonglong(body.count('\n') + 1), blocks);
    report(figure, s[1], s[0], "for comparison");
}

// 200 keys typed into the middle of `body`, each painted, and the draft they lead to, against
// a bare memo holding the same text. Spelling is on, as a writer has it.
void MeasureTyping(const char *figure, const QByteArray &body, bool wrap, int rounds) {
    const OneArticle article(body, wrap);
    const QString &folder = article.folder;
    const QString &key = article.key;
    const ArticleStore store(folder);
    const SettingsFile settings(folder);
    // Drafts on, as the program runs the editor, kept in this run's own folder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder + "state"));
    const DraftStore drafts(folder);
    TFrmTask editor(store, settings);
    editor.LoadArticle(key);
    editor.KeepDrafts(drafts);
    editor.show();
    auto *memo = editor.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    auto *count = editor.findChild<QLabel *>(QStringLiteral("WordCount"));

    // The same text in a bare memo of the same size, font and wrapping.
    QPlainTextEdit bare;
    MakeBareLike(bare, memo);
    Settle();
    MoveToMiddle(memo);
    MoveToMiddle(&bare);
    memo->setFocus();

    QString typed;
    SplitMix random;
    while (typed.size() < 200)
        typed += QString::fromUtf8(kWords[random.below(16)]) + QLatin1Char(' ');
    typed.truncate(200);

    // The draft the typing leads to, kept now rather than 2 s after the last key, counts with
    // the keys as the typing waits for it: its copy of the text, the rest being written on the
    // draft's own thread meanwhile. The keys alone are shown beside it.
    const std::vector<Samples> s =
        Interleave(rounds, {[&] { Type(&bare, typed); }, [&] { Type(memo, typed); },
                            [&] { editor.KeepDraftAfterPause(); }});
    Samples keysAndDraft;
    for (size_t round = 0; round < s[1].ms.size(); ++round)
        keysAndDraft.ms.push_back(s[1].ms[round] + s[2].ms[round]);
    QElapsedTimer written;
    written.start();
    while (drafts.List().empty() && written.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (drafts.List().empty())
        std::printf("MISMATCH: no draft was written\n");
    const QString expected = QStringLiteral("%1 words").arg(CountWords(MemoText(memo)));
    if (count->text() != expected)
        std::printf("MISMATCH: the editor shows \"%s\", the body has %s\n",
                    qPrintable(count->text()), qPrintable(expected));
    std::printf("typing: body of %.2f MB, %lld lines in %d blocks (bare memo %d), %s\n",
                body.size() / 1e6, qlonglong(body.count('\n') + 1), memo->document()->blockCount(),
                bare.document()->blockCount(), wrap ? "wrapped" : "not wrapped");
    char line[128];
    std::snprintf(line, sizeof line, "%s%s", figure, wrap ? ", wrapped" : "");
    report(line, keysAndDraft, s[0], "<= 1.3x bare memo");
    report("   the keys alone, without their draft", s[1], s[0], "for comparison");
}

void MeasureTypingShapes(int rounds) {
    for (const bool wrap : {false, true})
        MeasureTyping("5. 200 keys typed into a 1 MB body", LongBody(1 << 20), wrap, rounds);
    struct Case {
        const char *figure;
        const char *opened;
        Shape shape;
        int lines;
    };
    const Case cases[] = {
        {"5. 200 keys typed, 3,000 lines, blank-line paragraphs",
         "   editor opened, 3,000 lines, blank-line paragraphs", Shape::BlankLineParagraphs, 3000},
        {"5. 200 keys typed, 4,231 lines, blank-line paragraphs",
         "   editor opened, 4,231 lines, blank-line paragraphs", Shape::BlankLineParagraphs, 4231},
        {"5. 200 keys typed, 40,000 lines, blank-line paragraphs",
         "   editor opened, 40,000 lines, blank-line paragraphs", Shape::BlankLineParagraphs,
         40000},
        {"5. 200 keys typed into a pasted 60 KB paragraph, 4,231 lines",
         "   editor opened, a pasted 60 KB paragraph, 4,231 lines", Shape::LongPastedParagraph,
         4231},
        {"5. 200 keys typed, 40,000 short lines", "   editor opened, 40,000 short lines",
         Shape::ShortLines, 40000},
    };
    for (const Case &c : cases) {
        const QByteArray body = ShapedBody(c.shape, c.lines);
        for (const bool wrap : {false, true})
            MeasureTyping(c.figure, body, wrap, rounds);
        MeasureOpening(c.opened, body, 3);
    }
}

// ---- Typing into one long paragraph of unknown words ----

// Words no dictionary knows, as pasted filler is: every one underlined.
QByteArray UnknownWords(int count) {
    SplitMix random;
    static const char *const kSyllables[] = {"lor", "em",  "ip", "sum", "dol", "ar",
                                             "sit", "qua", "ve", "tur", "ni",  "bex"};
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        for (int s = 0, n = 2 + int(random.below(2)); s < n; ++s)
            text += kSyllables[random.below(12)];
        text += i + 1 < count ? " " : ".";
    }
    return text;
}

// One editor with spelling on and one with it off, each holding one paragraph of 40,000
// unknown words with wrapping off: what a key costs with every word underlined, against the
// same key unmarked.
void MeasureLongParagraph(int rounds) {
    QTemporaryDir dir;
    const QByteArray body = UnknownWords(40000);
    std::vector<std::unique_ptr<TFrmTask>> editors;
    std::vector<std::unique_ptr<ArticleStore>> stores;
    std::vector<std::unique_ptr<SettingsFile>> settings;
    std::vector<QPlainTextEdit *> memos;
    for (const bool spelling : {false, true}) {
        const QString folder =
            dir.path() + (spelling ? QStringLiteral("/on/") : QStringLiteral("/off/"));
        QDir().mkpath(folder + "Articles");
        const QString key = QStringLiteral("20240101120000000.tsk");
        Put(folder + "Articles/" + key, "[Task]\r\nTitle=Filler\r\n");
        Put(folder + "Articles/" + key + ".des", body);
        Put(folder + "Articles/" + key + ".des2", "Bio\r\n");
        Put(folder + "Config.cfg",
            spelling ? "[Spelling]\r\nEnabled=1\r\n" : "[Spelling]\r\nEnabled=0\r\n");
        stores.push_back(std::make_unique<ArticleStore>(folder));
        settings.push_back(std::make_unique<SettingsFile>(folder));
        editors.push_back(std::make_unique<TFrmTask>(*stores.back(), *settings.back()));
        editors.back()->LoadArticle(key);
        editors.back()->show();
        memos.push_back(editors.back()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")));
    }
    // The paragraph checked, as a writer who pasted it and waited sees it.
    for (int i = 0; i < 40; ++i) {
        Settle();
        QThread::msleep(25);
    }
    const BlockData *checked = BlockData::find(memos[1]->document()->firstBlock());
    if (!checked || checked->misspelled().size() < 10000)
        std::printf("MISMATCH: the paragraph is not underlined (%lld words)\n",
                    checked ? qlonglong(checked->misspelled().size()) : 0LL);
    for (QPlainTextEdit *memo : memos)
        MoveToMiddle(memo);
    const QString typed = QStringLiteral("ab cd");
    const std::vector<Samples> s =
        Interleave(rounds, {[&] { Type(memos[0], typed); }, [&] { Type(memos[1], typed); }});
    report("6. a key into one paragraph of 40,000 unknown words, not wrapped", s[1], s[0],
           "<= 1.3x spelling off");
}

// ---- Opening an article with a body of 200 MB ----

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
    int blocks = 0;
    const std::vector<Samples> s = Interleave(
        rounds, {[&] { store.ReadArticle(key); },
                 [&] {
                     TFrmTask editor(store, settings);
                     editor.LoadArticle(key);
                     editor.show();
                     editor.grab();
                     blocks =
                         editor.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->blockCount();
                 }});
    std::printf("huge body: 200 MB in 4,000,000 lines, %d blocks in the memo\n", blocks);
    report("   editor opened on a body of 200 MB", s[1], s[0], "for comparison");
}

// ---- The benchmarks beside this one ----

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
    KeepCacheInTemporaryFolder();
    if (argc == 4 && qstrcmp(argv[1], "--memory-child") == 0)
        return MemoryChild(argc, argv);

    QApplication app(argc, argv);
    const QString group = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto wanted = [&](const char *name) { return group.isEmpty() || group == name; };

    if (wanted("others")) {
        RunSibling("bench_wordcount", "1. CountWords over 100 MB");
        RunSibling("bench_summary", "2. summary of 2,000 articles");
        RunSibling("bench_startup", "4. start-up from outside");
        RunSibling("bench_branding", "5. branding scan of 64 MB");
    }
    if (wanted("list")) {
        // "list 10000" measures that size alone.
        const int only = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
        if (only > 0) {
            MeasureList(only, 7);
        } else {
            MeasureList(10000, 7);
            MeasureList(100000, 5);
        }
    }
    if (wanted("sorting"))
        MeasureSortGrowth(6);
    if (wanted("memory"))
        MeasureMemory(10000, 5);
    if (wanted("typing"))
        MeasureTypingShapes(5);
    if (wanted("huge"))
        MeasureHugeBody(3);
    if (wanted("paragraph"))
        MeasureLongParagraph(5);
    return 0;
}
