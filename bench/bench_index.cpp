// SPDX-License-Identifier: GPL-3.0-or-later
// The full-text index over a large store of realistic articles (400 words each by default,
// words drawn from a vocabulary of 30,000 by their frequency, sentences and paragraphs):
//   - building the index from nothing, against listing and reading every article's files;
//   - catching up after 100 articles changed, against reading those 100 (and against a
//     catch-up with nothing changed, the look at every file's size and times, which is also
//     set against the folder listed and every file's times asked for by bare system calls);
//   - a two-word query typed into the search bar (the first after the index opened, and the
//     next key typed), against a RefreshList;
//   - the similar-articles check of an 800-word body, against a RefreshList;
//   - the index's size on disk against the articles' text.
// Rounds are interleaved, each contender beside its floor.
//
//   bench_index [articles] [rounds]     default 100000 articles, 3 rounds
// The fixture goes to the temporary folder; TMPDIR=/dev/shm makes it quicker to make.
#include "BenchSupport.h"

#include "ArticleIndex.h"
#include "TextFile.h"
#include "UFrmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <cmath>

#include <sys/stat.h>

namespace {

constexpr int kVocabulary = 30000;

// Pronounceable words, the commonest first; each article's words drawn by Zipf's law.
struct Vocabulary {
    std::vector<QByteArray> words;
    std::vector<double> cumulative;

    Vocabulary() {
        SplitMix random;
        const char *const syllables[] = {"ka",  "lo",  "mi",  "ne",   "ru",  "sa",  "ti",  "vo",
                                         "ber", "con", "dra", "fel",  "gus", "hin", "jor", "lex",
                                         "mar", "nor", "pel", "quin", "ros", "stu", "tra", "ven",
                                         "wil", "xen", "yor", "zel",  "ing", "ent"};
        double total = 0;
        QSet<QByteArray> taken;
        for (int i = 0; i < kVocabulary; ++i) {
            QByteArray word;
            // Each word once: a repeat would add its frequencies up.
            while (word.isEmpty() || taken.contains(word)) {
                word.clear();
                const int parts = 1 + int(random.below(3)) + (i > 2000);
                for (int p = 0; p < parts; ++p)
                    word += syllables[random.below(sizeof syllables / sizeof *syllables)];
            }
            taken.insert(word);
            words.push_back(word);
            total += 1.0 / (i + 1);
            cumulative.push_back(total);
        }
        for (double &c : cumulative)
            c /= total;
    }
    const QByteArray &draw(SplitMix &random) const {
        const double u = double(random.next() >> 11) / double(1ull << 53);
        return words[size_t(std::lower_bound(cumulative.begin(), cumulative.end(), u) -
                            cumulative.begin())];
    }
    QByteArray text(SplitMix &random, int count) const {
        QByteArray text;
        int sentence = 0;
        for (int i = 0; i < count; ++i) {
            QByteArray word = draw(random);
            if (sentence == 0)
                word[0] = char(std::toupper(word[0]));
            text += word;
            if (++sentence > 8 + int(random.below(12))) {
                text += random.below(8) == 0 ? "!" : ".";
                sentence = 0;
                text += random.below(5) == 0 ? "\r\n\r\n" : " ";
            } else {
                text += random.below(10) == 0 ? ", " : " ";
            }
        }
        return text + "\r\n";
    }
};

struct Fixture {
    QTemporaryDir dir;
    qint64 textBytes = 0;

    Fixture(const Vocabulary &vocabulary, int count, int words) {
        if (!dir.isValid())
            qFatal("no temporary folder");
        const QString articles = folder() + "Articles/";
        QDir().mkpath(articles);
        SplitMix random;
        for (int i = 0; i < count; ++i) {
            const QString task = articles + Key(i);
            const QByteArray title = vocabulary.text(random, 4 + int(random.below(5))).trimmed();
            const QByteArray taskFile =
                "[Task]\r\nTitle=" + title +
                "\r\nCompleted=" + QByteArray::number(random.below(3) == 0) +
                "\r\nNiche=" + kNiches[random.below(kNicheCount)] +
                "\r\nKeyWords=" + vocabulary.draw(random) + " " + vocabulary.draw(random) + ", " +
                vocabulary.draw(random) + "\r\nWordCount=" + QByteArray::number(words) + "\r\n";
            const QByteArray body = vocabulary.text(random, words);
            const QByteArray box = "About the author: " + vocabulary.text(random, 25);
            Put(task, taskFile);
            Put(task + ".des", body);
            Put(task + ".des2", box);
            textBytes += taskFile.size() + body.size() + box.size();
        }
    }
    QString folder() const { return dir.path() + QLatin1Char('/'); }
};

qint64 IndexBytes(const QString &path) {
    qint64 bytes = 0;
    for (const char *suffix : {"", "-wal", "-shm"})
        bytes += QFileInfo(path + QLatin1String(suffix)).size();
    return bytes;
}

// The least a look at every article's files can be: the folder listed and each file's
// times asked for by its name in it, with bare system calls on one thread.
qint64 ListAndStatBare(const QString &programFolder) {
    const QByteArray folder = QFile::encodeName(programFolder + QStringLiteral("Articles"));
    qint64 sizes = 0;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::size_t n = std::strlen(entry->d_name);
        if (n >= 4 && std::strcmp(entry->d_name + n - 4, ".tsk") == 0)
            names.emplace_back(entry->d_name, n);
    }
    struct stat info;
    for (std::string &name : names)
        for (const char *suffix : {"", ".des", "2"}) {
            name += suffix;
            if (::fstatat(dirfd(dir), name.c_str(), &info, 0) == 0)
                sizes += info.st_size;
        }
    ::closedir(dir);
    return sizes;
}

void RemoveIndex(const QString &path) {
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepCacheInTemporaryFolder();
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;

    const Vocabulary vocabulary;
    QElapsedTimer made;
    made.start();
    const Fixture fixture(vocabulary, count, 400);
    std::printf("index: %d articles of 400 words, %.1f MB of text (fixture made in %.1f s), "
                "%d rounds\n",
                count, fixture.textBytes / 1e6, made.elapsed() / 1e3, rounds);
    std::fflush(stdout);
    const ArticleStore store(fixture.folder());
    const QString path = IndexPathFor(fixture.folder());

    // Building from nothing, against reading every file.
    {
        Samples builds, reads;
        for (int round = 0; round < rounds; ++round) {
            reads.ms.push_back(TimeMs([&] {
                ListAndReadBare(fixture.folder(), {"", ".des", ".des2"});
            }));
            RemoveIndex(path);
            builds.ms.push_back(TimeMs([&] {
                ArticleIndex index(store, path);
                index.StartCatchUp();
                index.WaitForCatchUp();
                if (!index.ready())
                    qFatal("the index was not built");
            }));
        }
        report("building the index from nothing", builds, reads, "<= 10");
    }
    std::printf("index on disk %.1f MB, articles' text %.1f MB: ratio %.3f (goal <= 1.5)\n",
                IndexBytes(path) / 1e6, fixture.textBytes / 1e6,
                double(IndexBytes(path)) / double(fixture.textBytes));

    // Catching up after 100 articles changed outside, against reading those 100.
    {
        Samples catchUps, unchanged, reads, looks;
        ArticleIndex index(store, path);
        index.StartCatchUp();
        index.WaitForCatchUp();
        SplitMix random;
        for (int round = 0; round < rounds; ++round) {
            std::vector<int> changed;
            for (int i = 0; i < 100; ++i)
                changed.push_back(int(random.below(unsigned(count))));
            for (const int i : changed)
                Put(store.BodyFilePath(Key(i)), vocabulary.text(random, 400));
            reads.ms.push_back(TimeMs([&] {
                static char buffer[1 << 16];
                for (const int i : changed)
                    for (const QString &file :
                         {store.TaskFilePath(Key(i)), store.BodyFilePath(Key(i)),
                          store.ResourceBoxFilePath(Key(i))}) {
                        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
                        while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {
                        }
                        ::close(fd);
                    }
            }));
            catchUps.ms.push_back(TimeMs([&] {
                index.StartCatchUp();
                index.WaitForCatchUp();
            }));
            unchanged.ms.push_back(TimeMs([&] {
                index.StartCatchUp();
                index.WaitForCatchUp();
            }));
            looks.ms.push_back(TimeMs([&] { ListAndStatBare(fixture.folder()); }));
        }
        report("catching up after 100 changed", catchUps, reads, "<= 2");
        report("catching up, nothing changed", unchanged, reads, "(the look at every file)");
        report("the same, against a bare look at every file", unchanged, looks, "(one thread)");
        Samples beyond;
        for (size_t i = 0; i < catchUps.ms.size(); ++i)
            beyond.ms.push_back(std::max(0.0, catchUps.ms[i] - unchanged.ms[i]));
        report("catching up 100, beyond the look at every file", beyond, reads, "<= 2");
    }

    // The search bar and the similar-articles check, against a RefreshList.
    {
        TFrmMain window(ProgramLink(fixture.folder()));
        window.show();
        window.RefreshList();
        Settle();
        auto *view = window.findChild<QTreeView *>(QStringLiteral("TodoList"));
        auto *edit = window.findChild<QLineEdit *>(QStringLiteral("SearchEdit1"));
        auto *pause = window.findChild<QTimer *>(QStringLiteral("SearchTimer1"));
        auto *countLabel = window.findChild<QLabel *>(QStringLiteral("SearchCount1"));
        if (!view || !edit || !pause || !countLabel || view->model()->rowCount() != count)
            qFatal("the window is not as expected");
        pause->setInterval(0);
        window.findChild<QAction *>(QStringLiteral("FindArticle1"))->trigger();
        const auto settle = [&] {
            while (pause->isActive())
                QCoreApplication::processEvents();
            Settle();
        };
        // The window's index catches up behind it; a word found only in bodies shows when.
        edit->setText(QString::fromLatin1(vocabulary.words[5]));
        settle();
        QElapsedTimer waited;
        waited.start();
        while (!countLabel->text().contains(QLatin1String("in titles")) &&
               waited.elapsed() < 600000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            edit->setText(QString::fromLatin1(vocabulary.words[5]) + QStringLiteral(" "));
            settle();
            edit->setText(QString::fromLatin1(vocabulary.words[5]));
            settle();
        }
        edit->clear();
        settle();

        const ArticleIndex similar(store, path);
        const_cast<ArticleIndex &>(similar).StartCatchUp();
        const_cast<ArticleIndex &>(similar).WaitForCatchUp();
        SplitMix random;
        // Half of it copied from an article, the rest new.
        const QByteArray copied = ReadWholeFile(store.BodyFilePath(Key(count / 2)));
        const QString body = QString::fromUtf8(copied + vocabulary.text(random, 400));

        Samples refreshes, firstQueries, nextKeys, checks;
        QString shown;
        for (int round = 0; round < rounds; ++round) {
            refreshes.ms.push_back(TimeMs([&] {
                window.RefreshList();
                Settle();
            }));
            // Words no earlier round asked for: a common one and a rarer one.
            const QString query = QString::fromLatin1(vocabulary.words[size_t(20 + round)]) +
                                  QLatin1Char(' ') +
                                  QString::fromLatin1(vocabulary.words[size_t(300 + round)]);
            firstQueries.ms.push_back(TimeMs([&] {
                edit->setText(query.chopped(1));
                settle();
            }));
            nextKeys.ms.push_back(TimeMs([&] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, query.right(1));
                QApplication::sendEvent(edit, &press);
                settle();
            }));
            shown = query + QStringLiteral(": ") + countLabel->text();
            edit->clear();
            settle();
            std::vector<SimilarArticle> found;
            checks.ms.push_back(TimeMs([&] { found = similar.SimilarArticles(body, QString()); }));
            if (found.empty() || found[0].key != Key(count / 2))
                qFatal("the copied article was not found");
            if (round == 0)
                std::printf("most similar: %s %.3f\n", qPrintable(found[0].key), found[0].share);
        }
        std::printf("%s\n", qPrintable(shown));
        report("first two-word query after the index opened", firstQueries, refreshes, "<= 0.2");
        report("the next key typed", nextKeys, refreshes, "<= 0.2");
        report("similar articles of an 800-word body", checks, refreshes, "< 0.1");
    }
    return 0;
}
