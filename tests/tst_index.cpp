// SPDX-License-Identifier: GPL-3.0-or-later
// The full-text index: it agrees with the files after every kind of change, survives a kill
// and any damage by being rebuilt, and works out the shares of five-word sequences exactly.
#include "ArticleEdit.h"
#include "ArticleFixture.h"
#include "ArticleIndex.h"
#include "ArticleLibrary.h"
#include "Checklist.h"
#include "SearchFold.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <signal.h>
#include <sys/stat.h>

namespace {

// Tests the article index by comparing what it holds with what the article files hold, after
// changes made through the program and behind its back, after a killed writer and after damage to
// the index file. Tests work in temporary program folders filled with numbered articles whose keys
// and bodies can be computed again from the number, so expected results need no table. An index is
// brought up to date by StartCatchUp followed by WaitForCatchUp, and is asked about its contents
// after that. The program also serves as its own child process: started with this flag and three
// arguments, it rewrites articles until it is killed instead of running tests. The remaining tests
// cover five-word sequence shares, the check lights built on them, search terms and excerpts.
constexpr char kUpdateLoop[] = "--update-loop";

// A missing path and a folder both give false. The tests put folders where files belong, so an
// existence check alone would not do here.
bool IsRegularFile(const QString &path) {
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Whether the index holds what the files hold, article by article; says where not.
QString Disagreement(const ArticleStore &store, const ArticleIndex &index) {
    // An article counts when its task file is a regular file. With a folder in the task file's
    // place the key drops out of the expected list, and the index must have dropped it too.
    QStringList expected;
    for (const QString &key : store.ListArticleKeys())
        if (IsRegularFile(store.TaskFilePath(key)))
            expected.append(key);
    // The lists are compared element by element, so the index must give its keys in the store's
    // order as well as give the same ones.
    if (index.Keys() != expected)
        return QStringLiteral("keys: %1 against %2")
            .arg(index.Keys().join(u' '), expected.join(u' '));
    for (const QString &key : expected) {
        // A key that is listed but cannot be read back is a disagreement of its own, reported
        // before any field is touched.
        const std::optional<IndexedArticle> held = index.Indexed(key);
        if (!held)
            return key + QStringLiteral(": not readable");
        const ListFields fields = store.ReadListFields(key);
        // The index holds body and resource box in folded form, so the file's text goes through
        // the same folding before the comparison. A missing file, or a folder in its place, counts
        // as empty text: the article stays, with nothing in that part.
        const auto text = [](const QString &path) {
            return IsRegularFile(path) ? SearchFolded(ReadTextFile(path)) : QString();
        };
        // Title, niche and keywords are compared as they are read, without folding.
        if (held->title != fields.title || held->niche != fields.niche ||
            held->keywords != fields.keywords || held->completed != fields.completed)
            return key + QStringLiteral(": fields ") + held->title;
        if (held->body != text(store.BodyFilePath(key)))
            return key + QStringLiteral(": body ") + held->body;
        if (held->resourceBox != text(store.ResourceBoxFilePath(key)))
            return key + QStringLiteral(": resource box ") + held->resourceBox;
    }
    // Empty means agreement. Callers compare the result with an empty string, so a failing test
    // prints which key and which part differ.
    return {};
}

// The keys whose body holds the word, as the index finds them.
QStringList Holding(const ArticleIndex &index, const QString &word) {
    const std::vector<SearchTerm> terms = ParseSearch(word);
    // Matching gives no value when the index cannot answer yet, which is different from an answer
    // that holds no articles.
    const std::optional<BodyMatches> matches = index.Match(terms);
    // The marker equals no list of keys a test expects. An index that isn't ready therefore fails
    // the comparison, even where the test expects that nothing is found.
    if (!matches)
        return {QStringLiteral("(not ready)")};
    QStringList keys;
    // The 0 is the position of the term in the parsed search, so the word passed in must parse to
    // at least one term, and further terms would be ignored. Going through the index's own keys
    // also gives the result in their order.
    for (const QString &key : index.Keys())
        if (matches->holds(0, key))
            keys.append(key);
    return keys;
}

// "w0 w1 …": that many distinct words, whose sequences a text of fewer of them shares.
QString Words(int count) {
    // A text of n distinct words has n - 4 five-word sequences. Words(14) has ten of them, and
    // Words(5) is the first of those ten; a count of 0 gives an empty text.
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("w%1").arg(i));
    return words.join(u' ');
}

// The number is padded with zeros to 13 digits, so Key(2) is "20240000000000002.tsk". The equal
// length makes the text order of keys the same as the order of their numbers.
QString Key(int i) {
    return QStringLiteral("2024%1.tsk").arg(i, 13, 10, QLatin1Char('0'));
}

// Each article's body names it ("alpha7 ..."), so a search for that word finds it alone.
QByteArray BodyOf(int i, int version) {
    // BodyOf(7, 0) is "Article alpha7 version v7x0 and some shared words here." The version makes
    // a rewritten body differ from the earlier ones, while "words" occurs in the body of every
    // numbered article.
    return QStringLiteral("Article alpha%1 version v%1x%2 and some shared words here.")
        .arg(i)
        .arg(version)
        .toUtf8();
}

// Writes keys 0 to count - 1 at version 0. The child process starts at version 1, so a body that
// differs from BodyOf(i, 0) has been rewritten.
void PutNumbered(const ProgramFolder &folder, int count) {
    for (int i = 0; i < count; ++i)
        PutArticle(folder, Key(i),
                   {.title = QStringLiteral("Title %1").arg(i),
                    .niche = QStringLiteral("Niche"),
                    .keywords = QStringLiteral("Keyword %1").arg(i),
                    .body = BodyOf(i, 0)});
}

// The child the kill test ends at random: it rewrites random articles through the editor's
// save, each save going to the index, until it is killed.
[[noreturn]] void UpdateLoop(const QString &dataFolder, const QString &indexPath, int count) {
    // QCoreApplication keeps referring to argc and argv, so both must live as long as it does.
    // They can be locals because this function does not return.
    int argc = 1;
    char name[] = "index-child";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ArticleLibrary library(dataFolder, indexPath);
    // Catching up is part of the time in which the kill may fall. In the first round there is no
    // index yet, so this is where the first build happens.
    library.index().StartCatchUp();
    library.index().WaitForCatchUp();
    // Seeding with the process id lets the children of different rounds pick different articles.
    // The choice therefore differs between runs of the test too.
    QRandomGenerator random{quint32(QCoreApplication::applicationPid())};
    // The loop has no exit of its own; the version rises with each save, so successive saves of
    // one article write different bodies.
    for (int version = 1;; ++version) {
        const int i = int(random.bounded(count));
        ArticleEdit edit(library.store());
        // The edit must be given the index before it saves. Otherwise the save would reach the
        // files alone, and the test would not catch a kill in the middle of an index update.
        edit.KeepIndexIn(&library.index());
        ArticleRecord record = edit.Load(Key(i));
        // Only the body is replaced. The other fields are saved back as loaded, and the article's
        // number stays in the new body, so a search for its alpha word must still find it.
        record.body = QString::fromUtf8(BodyOf(i, version));
        edit.Save(record, true);
    }
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table, and the
// slot named without that ending runs once per row, fetching its values by column name.
class TestIndex : public QObject {
    Q_OBJECT

private slots:
    // After each change the program makes, the index holds what the files hold at once;
    // after one made outside, once it has caught up.
    void agreesWithTheFiles_data() {
        // The first column picks the branch that makes the change; the second tells whether the
        // index has to catch up before it can agree.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("outside");
        QTest::newRow("new") << "new" << false;
        QTest::newRow("edited") << "edited" << false;
        QTest::newRow("deleted") << "deleted" << false;
        QTest::newRow("delete undone") << "delete undone" << false;
        QTest::newRow("ticked") << "ticked" << false;
        QTest::newRow("tick undone") << "tick undone" << false;
        QTest::newRow("changed outside") << "changed outside" << true;
        QTest::newRow("ticked outside") << "ticked outside" << true;
        QTest::newRow("renamed outside") << "renamed outside" << true;
        QTest::newRow("deleted outside") << "deleted outside" << true;
        // Here the row's name and its value differ: the test compares against "body folder", and
        // the longer text is just what a failure prints.
        QTest::newRow("body replaced by a folder") << "body folder" << true;
        QTest::newRow("task file replaced by a folder") << "task folder" << true;
    }
    void agreesWithTheFiles() {
        QFETCH(QString, change);
        QFETCH(bool, outside);
        ProgramFolder folder;
        // Five articles with the middle one changed leave neighbours on both sides, and the
        // comparison of the whole index shows whether those were disturbed.
        PutNumbered(folder, 5);
        ArticleLibrary library(folder.path());
        ArticleIndex &index = library.index();
        index.StartCatchUp();
        index.WaitForCatchUp();
        QVERIFY(index.ready());
        // Agreement is checked before the change as well, so a later disagreement can be put down
        // to the change.
        QCOMPARE(Disagreement(folder.store(), index), QString());

        const QString key = Key(2);
        const QString articles = folder.articles();
        ArticleEdit edit(library.store());
        // From here on the edit passes its saves to this index, which is why the rows made by the
        // program need no catch-up.
        edit.KeepIndexIn(&index);
        if (change == "new") {
            ArticleRecord record;
            record.title = "Fresh";
            record.body = "zebra crossing";
            QCOMPARE(edit.Save(record).result, ArticleEdit::SaveResult::Saved);
            // The article's key comes into being with the save, so it is asked of the edit
            // afterwards.
            QCOMPARE(Holding(index, "zebra"), QStringList{edit.key()});
        } else if (change == "edited") {
            ArticleRecord record = edit.Load(key);
            record.body = "Now about giraffes";
            QCOMPARE(edit.Save(record).result, ArticleEdit::SaveResult::Saved);
            QCOMPARE(Holding(index, "giraffes"), QStringList{key});
            // Finding the new word is half of the check. The old word must be gone as well, or
            // searches would go on returning the article for text it no longer has.
            QCOMPARE(Holding(index, "alpha2"), QStringList());
        } else if (change == "deleted" || change == "delete undone") {
            QVERIFY(!library.Delete(key, "Title 2").error);
            QCOMPARE(Holding(index, "alpha2"), QStringList());
            if (change == "delete undone") {
                QVERIFY(!library.Undo().error);
                // Undo has to bring back the searchable words too, not just the files.
                QCOMPARE(Holding(index, "alpha2"), QStringList{key});
            }
        } else if (change == "ticked" || change == "tick undone") {
            // Ticking changes no searchable text, so it is checked by the comparison at the end,
            // which includes the completed field.
            QVERIFY(!library.TickArticle(key, true));
            if (change == "tick undone")
                QVERIFY(!library.Undo().error);
        } else if (change == "changed outside") {
            // The body file is written directly and the task file is left alone, so the catch-up
            // has to notice a change in the body file by itself.
            folder.put("Articles/" + key + ".des", "Outside words about okapis");
        } else if (change == "ticked outside") {
            folder.put("Articles/" + key, TaskFile("Title 2", true));
        } else if (change == "renamed outside") {
            // The article's three files move together. Renaming fails for a file that isn't there,
            // so the loop also relies on PutArticle having written all three. The index must give
            // up the old key and take in "renamed.tsk".
            for (const QString suffix : {"", ".des", ".des2"})
                QVERIFY(QFile::rename(articles + key + suffix, articles + "renamed.tsk" + suffix));
        } else if (change == "deleted outside") {
            // The body file stays behind without its task file. The index must forget the article
            // nonetheless, since the expected keys go by the task file.
            QVERIFY(QFile::remove(articles + key));
        } else if (change == "body folder") {
            // A folder now has the body file's name. The article is still expected, with an empty
            // body.
            QVERIFY(QFile::remove(articles + key + ".des"));
            QVERIFY(QDir().mkdir(articles + key + ".des"));
        } else if (change == "task folder") {
            // With a folder in place of the task file the article itself is no longer expected.
            QVERIFY(QFile::remove(articles + key));
            QVERIFY(QDir().mkdir(articles + key));
        }
        if (outside) {
            // This shows that the comparison sees the change and that the index has not yet taken
            // it in, so the agreement further down is the work of the catch-up.
            QVERIFY(!Disagreement(folder.store(), index).isEmpty()); // not yet
            index.StartCatchUp();
            index.WaitForCatchUp();
        }
        // Covers all rows: those made through the program arrive here without any catch-up since
        // the change.
        QCOMPARE(Disagreement(folder.store(), index), QString());
        if (change == "changed outside")
            QCOMPARE(Holding(index, "okapis"), QStringList{key});
    }

    // A kill at any moment, the first build included, leaves an index that opens and agrees
    // with the files once it has caught up: no search result is lost or stale.
    void survivesAKill() {
        ProgramFolder folder;
        constexpr int kCount = 300;
        PutNumbered(folder, kCount);
        // The rounds share one index file. Each child starts from what the previous round left,
        // and only the first begins with none.
        const QString indexPath = folder.file("cache/index.sqlite");
        // The seed is the first letter of this function's name, so the waiting times are the same
        // in each run. What the child has reached when the kill comes still depends on the
        // machine.
        QRandomGenerator random(QTest::currentTestFunction()[0]);
        for (int round = 0; round < 6; ++round) {
            QProcess child;
            // Anything the child prints shows up in the test's own output.
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            // Starts this same program again. With its own name that makes five arguments, which
            // is the count main looks for before it enters the update loop.
            child.start(QCoreApplication::applicationFilePath(),
                        {kUpdateLoop, folder.path(), indexPath, QString::number(kCount)});
            QVERIFY(child.waitForStarted());
            // Waits 20 to 399 ms, the upper bound being excluded. The kill may thus fall in the
            // child's start, in its catch-up or in one of its saves.
            QTest::qWait(int(random.bounded(20, 400)));
            ::kill(pid_t(child.processId()), SIGKILL);
            // SIGKILL cannot be handled, so the child gets no chance to tidy up. Waiting for its
            // end ensures that it no longer writes to the files or the index when they are
            // compared.
            QVERIFY(child.waitForFinished());

            // Declared inside the loop, so this index is closed before the next round's child
            // opens the same file.
            ArticleIndex index(folder.store(), indexPath);
            index.StartCatchUp();
            index.WaitForCatchUp();
            QVERIFY(index.ready());
            QCOMPARE(Disagreement(folder.store(), index), QString());
            // Samples nine articles, 0, 37, 74 and so on up to 296. Whatever version a body has
            // reached, it holds its own alpha word, so each search must give exactly one key.
            for (int i = 0; i < kCount; i += 37)
                QCOMPARE(Holding(index, QStringLiteral("alpha%1").arg(i)), QStringList{Key(i)});
        }
        // The children did write: articles are past their first version.
        int rewritten = 0;
        for (int i = 0; i < kCount; ++i)
            rewritten += folder.get("Articles/" + Key(i) + ".des") != BodyOf(i, 0);
        // Without this the test would also pass if the children were killed before they wrote
        // anything. More than 20 of the 300 bodies must differ from version 0.
        QVERIFY2(rewritten > 20, qPrintable(QString::number(rewritten)));
    }

    // Whatever stands where the index was, it is made again from the files without a word.
    void damagedIndexIsRebuilt_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("random bytes") << "random";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("another folder's index") << "other";
    }
    void damagedIndexIsRebuilt() {
        QFETCH(QString, damage);
        ProgramFolder folder, other;
        PutNumbered(folder, 60);
        // The other folder's article uses a key that exists in the first folder too. If the
        // foreign index were kept, its "Elsewhere" would stand under that key and the comparison
        // would show it.
        PutArticle(other, Key(1), {.title = "Elsewhere", .body = "nothing of ours"});
        const QString path = folder.file("cache/index.sqlite");
        {
            // For the "other" row this is where the damage is done: the file at this path
            // describes another folder. The later branches leave that row alone.
            ArticleIndex index(damage == "other" ? other.store() : folder.store(), path);
            index.StartCatchUp();
            index.WaitForCatchUp();
            QVERIFY(index.ready());
        }
        // Makes sure there is an index of some size to damage. The block above has closed it, so
        // nothing has the file open at this point.
        QVERIFY(QFileInfo(path).size() > 8192);
        // SQLite may keep recent changes in a write-ahead log beside the database. An absent or
        // empty log means the content is in the main file, so the damage below really hits it.
        QVERIFY(!QFileInfo::exists(path + "-wal") || QFileInfo(path + "-wal").size() == 0);
        QFile file(path);
        if (damage == "random") {
            // Opening for writing alone empties the file first, so nothing of the old index
            // remains among the random bytes.
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray bytes(200000, Qt::Uninitialized);
            for (char &c : bytes)
                c = char(QRandomGenerator::global()->bounded(256));
            file.write(bytes);
        } else if (damage == "cut") {
            // Keeps the first half, so the start of the file is still that of a real index and the
            // loss shows further in.
            QVERIFY(file.resize(file.size() / 2));
        } else if (damage == "empty") {
            QVERIFY(file.resize(0));
        } else if (damage == "folder") {
            QVERIFY(file.remove());
            // The folder gets another folder inside it. Making way for a new index therefore takes
            // more than removing an empty folder.
            QVERIFY(QDir().mkpath(path + "/inside"));
        }
        // Closing writes out the buffered random bytes before the index opens the path. In the
        // other branches the file was not opened, and closing does nothing.
        file.close();
        ArticleIndex index(folder.store(), path);
        index.StartCatchUp();
        index.WaitForCatchUp();
        QVERIFY(index.ready());
        QCOMPARE(Disagreement(folder.store(), index), QString());
        QCOMPARE(Holding(index, "alpha7"), QStringList{Key(7)});
        // "words" occurs in the body of all 60 articles, so this shows that the rebuild took in
        // the whole folder.
        QCOMPARE(Holding(index, "words").size(), 60);
    }

    // The index of a data folder lives in the user's cache, one per folder.
    void livesInTheCache() {
        ProgramFolder one, two;
        const QString path = IndexPathFor(one.path());
        QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + "/penwisp/"));
        // The same folder must lead to the same path, or an index would not be found again at the
        // next start. Different folders need different paths, since two indexes in one file would
        // replace each other.
        QCOMPARE(IndexPathFor(one.path()), path);
        QVERIFY(IndexPathFor(two.path()) != path);
    }

    // Shares worked out by hand: the body's distinct five-word sequences found in the other.
    void shares_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("other");
        QTest::addColumn<double>("share");
        // Six words make two sequences, "a b c d e" and "b c d e f". Both occur in the other text,
        // and the words around them there do not matter.
        QTest::newRow("all of two") << "a b c d e f"
                                    << "x a b c d e f y" << 1.0;
        QTest::newRow("one of two") << "a b c d e f"
                                    << "a b c d e" << 0.5;
        QTest::newRow("none: same words, another order") << "a b c d e"
                                                         << "e d c b a" << 0.0;
        // Ten words make six sequences, but "a b c d e" occurs twice among them. That leaves five
        // distinct ones, of which one is shared: 1 / 5 = 0.2.
        QTest::newRow("repeats count once") << "a b c d e a b c d e"
                                            << "a b c d e" << 0.2;
        QTest::newRow("word counter's separators") << "a, b. c; d: e"
                                                   << "a b c d e" << 1.0;
        // The exclamation mark is part of the word, so "e!" and "e" are different words and the
        // only sequence doesn't match.
        QTest::newRow("punctuation in a word is the word's") << "a b c d e!"
                                                             << "a b c d e" << 0.0;
        // Four words make no sequence. The share is then 0, even for identical texts.
        QTest::newRow("fewer than five words") << "a b c d"
                                               << "a b c d" << 0.0;
        // Fourteen words make ten sequences. The other text has three of its own, of which "a b c
        // d e" alone is among the ten.
        QTest::newRow("one of ten") << "a b c d e f g h i j k l m n"
                                    << "q a b c d e r" << 0.1;
        QTest::newRow("three of ten") << "a b c d e f g h i j k l m n"
                                      << "h i j k l m n" << 0.3;
    }
    void shares() {
        QFETCH(QString, body);
        QFETCH(QString, other);
        QFETCH(double, share);
        // The order of the arguments matters, because the share is taken of the first text's
        // sequences. In the row "one of two" this gives 1 / 2; the other way round it would be 1 /
        // 1.
        QCOMPARE(SharedShare(FiveWordSequencesOf(body).hashes, FiveWordSequencesOf(other).hashes),
                 share);
    }

    // The similar-articles row's light at its edges: orange from a tenth, red from 30 %, on
    // the shares as the index works them out (whole counts of sequences); the most similar is
    // named first.
    void similarLight_data() {
        QTest::addColumn<int>("shared");
        QTest::addColumn<int>("of");
        QTest::addColumn<int>("light");
        QTest::newRow("none") << 0 << 10 << int(Light::Green);
        QTest::newRow("just under a tenth") << 99 << 1000 << int(Light::Green);
        // The limits belong to the stronger light: exactly 1 of 10 is already orange, and exactly
        // 3 of 10 is already red.
        QTest::newRow("a tenth") << 1 << 10 << int(Light::Orange);
        QTest::newRow("just under 30 %") << 299 << 1000 << int(Light::Orange);
        QTest::newRow("30 %") << 3 << 10 << int(Light::Red);
        QTest::newRow("all") << 7 << 7 << int(Light::Red);
    }
    void similarLight() {
        QFETCH(int, shared);
        QFETCH(int, of);
        QFETCH(int, light);
        // Four words are added because n + 4 words make n sequences. For 1 of 10 that is fourteen
        // words against five, whose single sequence is the first of the ten. Zero shared is
        // compared with an empty text.
        const double share =
            SharedShare(FiveWordSequencesOf(Words(of + 4)).hashes,
                        FiveWordSequencesOf(Words(shared ? shared + 4 : 0)).hashes);
        // The second article's share is 0.05, under the limit of a tenth, so it must stay unnamed
        // in every row.
        const CheckResult result = similarArticlesCheck({{"First", share}, {"Second", 0.05}});
        QCOMPARE(int(result.light), light);
        QCOMPARE(result.figure.contains("First"), light != int(Light::Green));
        QVERIFY(!result.figure.contains("Second"));
    }

    // Another article with the same focus keyphrase turns its row orange, naming it.
    void keyphraseUsedBeforeLight() {
        // With no other article using the phrase the light is green. The last case has an empty
        // keyphrase, which gives grey even though an article is passed along.
        QCOMPARE(keyphraseUsedBeforeCheck(u"seo tips", {}).light, Light::Green);
        const CheckResult used = keyphraseUsedBeforeCheck(u"seo tips", {{"Ten tips", 0}});
        QCOMPARE(used.light, Light::Orange);
        QVERIFY(used.figure.contains("\u201CTen tips\u201D"));
        QCOMPARE(keyphraseUsedBeforeCheck(u"", {{"Ten tips", 0}}).light, Light::Grey);
    }

    // The library's similar articles: each share exact, the most similar first, the article
    // itself left out, case and accents aside; short and long bodies alike, in an index built
    // from nothing.
    void similarArticles() {
        ProgramFolder folder;
        QStringList vocabulary;
        // A fixed seed gives the same vocabulary and bodies in each run, so the exact shares below
        // can be written down.
        QRandomGenerator random(7);
        for (int i = 0; i < 5000; ++i)
            vocabulary.append(QStringLiteral("w%1").arg(random.generate() % 1000000));
        QStringList words;
        // With 800 words drawn from a vocabulary of 5000, a repeated run of five is practically
        // ruled out. The body therefore has 796 distinct sequences.
        for (int i = 0; i < 800; ++i)
            words.append(vocabulary[int(random.bounded(5000))]);
        const QString longBody = words.join(u' ');
        // Enough others that the index is built as one from nothing is, sequences last.
        PutNumbered(folder, 300);
        PutArticle(folder, Key(1001), {.title = "Whole", .body = longBody.toUtf8()});
        // The first 400 words make 396 sequences, all of them among the 796 of the whole body.
        PutArticle(folder, Key(1002),
                   {.title = "First half", .body = words.mid(0, 400).join(u' ').toUtf8()});
        PutArticle(folder, Key(1003),
                   {.title = "Short", .body = "Café au lait every morning, friend"});
        PutArticle(folder, Key(1004),
                   {.title = "Unrelated", .body = "nothing alike in here at all"});
        // Long bodies of their own: the build writes many articles' sequences at its end.
        QStringList ownBodies;
        for (int k = 0; k < 8; ++k) {
            QStringList own;
            for (int i = 0; i < 800; ++i)
                own.append(vocabulary[int(random.bounded(5000))]);
            ownBodies.append(own.join(u' '));
            PutArticle(folder, Key(1010 + k), {.title = "Own", .body = ownBodies.back().toUtf8()});
        }
        ArticleIndex index(folder.store(), folder.file("index.sqlite"));
        index.StartCatchUp();
        index.WaitForCatchUp();
        for (int k = 0; k < ownBodies.size(); ++k) {
            // The key passed in names the article to leave out. It is not this body's own article
            // here, so that one must be found, first and with a share of 1.
            const std::vector<SimilarArticle> own = index.SimilarArticles(ownBodies[k], Key(1001));
            QVERIFY(!own.empty());
            QCOMPARE(own[0].key, Key(1010 + k));
            QCOMPARE(own[0].share, 1.0);
        }
        // One rewritten afterwards is found by its new body.
        const QString rewritten = ownBodies[1] + u' ' + ownBodies[0];
        // The article used to hold the second half of this text alone. Had the update kept its old
        // sequences, its share would be 796 of 1596, about a half, instead of 1.
        PutArticle(folder, Key(1010), {.title = "Own", .body = rewritten.toUtf8()});
        index.Update(Key(1010));
        // Leaves out Key(1011), whose body is the first half of the rewritten text.
        const std::vector<SimilarArticle> again = index.SimilarArticles(rewritten, Key(1011));
        QVERIFY(!again.empty());
        QCOMPARE(again[0].key, Key(1010));
        QCOMPARE(again[0].share, 1.0);

        std::vector<SimilarArticle> found = index.SimilarArticles(longBody, Key(1001));
        // With "Whole" left out, "First half" remains. The numbered articles, "Unrelated" and the
        // eight random bodies share no sequence with this one and must not be listed.
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].key, Key(1002));
        QCOMPARE(found[0].title, QStringLiteral("First half"));
        QCOMPARE(found[0].share, 396.0 / 796.0);
        // An empty key leaves no article out, so the whole body now comes first with 1 and the
        // half after it.
        found = index.SimilarArticles(longBody, QString());
        QCOMPARE(found.size(), size_t(2));
        QCOMPARE(found[0].key, Key(1001));
        QCOMPARE(found[0].share, 1.0);

        // Two sequences of the short body, one of them in "Short".
        found = index.SimilarArticles(QStringLiteral("CAFE AU LAIT EVERY MORNING"), QString());
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].key, Key(1003));
        QCOMPARE(found[0].share, 1.0);
        // The sixth word adds the sequence "au lait every morning cat", which the article lacks,
        // so one of two is shared.
        found = index.SimilarArticles(QStringLiteral("cafe au lait every morning cat"), QString());
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].share, 0.5);
        // Two words make no sequence, so there is nothing to look for and the result is empty.
        QVERIFY(index.SimilarArticles(QStringLiteral("nothing alike"), QString()).empty());
    }

    // The passages of a body an article repeats, as the body has them, accents and all; a
    // word with its punctuation ("eight!") is another word.
    void repeatedPassages() {
        ProgramFolder folder;
        PutArticle(folder, Key(1),
                   {.title = "Old", .body = "one two three four five six. Seven eight"});
        ArticleIndex index(folder.store(), folder.file("index.sqlite"));
        index.StartCatchUp();
        index.WaitForCatchUp();
        const QString body = QStringLiteral("New start: ONE two thre\u0301e four five and "
                                            "then two three four five six, seven eight!");
        // The key names the article to compare with, unlike in SimilarArticles, where it names the
        // one to leave out. The places returned are offsets into the body as written.
        const auto passages = index.RepeatedPassages(body, Key(1));
        QStringList found;
        for (const auto &[start, length] : passages)
            found.append(body.mid(start, length));
        // Two matching sequences that overlap, "two three four five six" and "three four five six,
        // seven", come back as one passage. The first passage includes the combining accent,
        // although the article has the word without it.
        QCOMPARE(found,
                 QStringList({"ONE two thre\u0301e four five", "two three four five six, seven"}));
        // There is no article with this key, and the result is empty.
        QVERIFY(index.RepeatedPassages(body, Key(9)).empty());
    }

    // Another article with the same focus keyphrase, the first phrase of its keywords.
    void focusKeyphrase() {
        ProgramFolder folder;
        PutArticle(folder, Key(1), {.title = "One", .keywords = "SEO Tips, link building"});
        // Quotes, the accent and the doubled blank must not keep this from matching "seo tips".
        PutArticle(folder, Key(2), {.title = "Two", .keywords = "\"séo  tips\""});
        PutArticle(folder, Key(3), {.title = "Three", .keywords = "link building, seo tips"});
        ArticleIndex index(folder.store(), folder.file("index.sqlite"));
        index.StartCatchUp();
        index.WaitForCatchUp();
        const std::vector<SimilarArticle> found =
            index.ArticlesWithFocusKeyphrase(QStringLiteral("seo tips"), Key(1));
        // Key(1) has the phrase but was asked to be left out, and Key(3) has it as its second
        // phrase, which is not its focus keyphrase.
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].key, Key(2));
        QCOMPARE(found[0].title, QStringLiteral("Two"));
        // Found in Key(3), where it comes first. Key(1) has it second, and nothing is left out
        // this time.
        QCOMPARE(index.ArticlesWithFocusKeyphrase(QStringLiteral("Link Building"), {}).size(),
                 size_t(1));
        // A blank keyphrase must match no article, rather than those without keywords.
        QVERIFY(index.ArticlesWithFocusKeyphrase(QStringLiteral(" "), {}).empty());
    }

    // The tip's lines around the first match, the match marked where it is in the text as
    // written.
    void excerpt_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("excerpt");
        QTest::addColumn<QString>("marked");
        // The match is on the fourth of seven lines, so two lines either side keep the second to
        // the sixth and drop "one" and "seven".
        const QString seven = "one\ntwo\nthree\nA Café crème here\nfive\nsix\nseven";
        QTest::newRow("two lines either side") << seven << "cafe"
                                               << "two\nthree\nA Café crème here\nfive\nsix"
                                               << "Café";
        QTest::newRow("a phrase") << seven << "\"café crème\""
                                  << "two\nthree\nA Café crème here\nfive\nsix"
                                  << "Café crème";
        QTest::newRow("a prefix marks the whole word") << "Espressos daily"
                                                       << "espress*"
                                                       << "Espressos daily"
                                                       << "Espressos";
        QTest::newRow("a whole word only") << "espressos\nthen espresso"
                                           << "espresso"
                                           << "espressos\nthen espresso"
                                           << "espresso";
        // The query begins with "a", but "b" comes first in the body, and the place in the body
        // decides.
        QTest::newRow("the earliest term") << "b first\na second"
                                           << "a b"
                                           << "b first\na second"
                                           << "b";
        // The excerpt's lines end in a plain line feed. The mark must therefore be placed in the
        // excerpt's text rather than copied from its offset in the body.
        QTest::newRow("CR LF") << "x\r\ny\r\nz"
                               << "y"
                               << "x\ny\nz"
                               << "y";
        // Folding drops the two combining accents, so "espresso" starts at 11 in the folded text
        // but at 13 as written. A mark placed by the folded offset would be two characters off.
        QTest::newRow("accents written as marks before it") << "Cafe\u0301 cre\u0300me espresso"
                                                            << "espresso"
                                                            << "Cafe\u0301 cre\u0300me espresso"
                                                            << "espresso";
        QTest::newRow("none") << "nothing"
                              << "zebra"
                              << ""
                              << "";
    }
    void excerpt() {
        QFETCH(QString, body);
        QFETCH(QString, query);
        QFETCH(QString, excerpt);
        QFETCH(QString, marked);
        const MatchExcerpt found = ExcerptAroundMatch(body, ParseSearch(query));
        QCOMPARE(found.text, excerpt);
        // A negative start means that nothing is marked. Otherwise start and length refer to the
        // excerpt, not to the whole body.
        QCOMPARE(found.markStart < 0 ? QString()
                                     : found.text.mid(found.markStart, found.markLength),
                 marked);
    }

    // The terms a query asks for: words, prefixes and phrases, folded, repeats dropped.
    void terms_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("texts");
        // Kinds are compared as numbers: in these rows 0 is a word, 1 a prefix and 2 a phrase.
        // Reordering the enumeration would break the table.
        QTest::addColumn<QList<int>>("kinds");
        QTest::newRow("words") << "Café  SEO" << QStringList{"cafe", "seo"} << QList<int>{0, 0};
        QTest::newRow("prefix") << "mark*" << QStringList{"mark"} << QList<int>{1};
        QTest::newRow("phrase") << "\"Link   Building\" tips"
                                << QStringList{"link building", "tips"} << QList<int>{2, 0};
        QTest::newRow("unclosed phrase")
            << "\"link build" << QStringList{"link build"} << QList<int>{2};
        // A phrase of one word asks for the same as the word itself, so it becomes a plain word.
        QTest::newRow("one-word phrase") << "\"seo\"" << QStringList{"seo"} << QList<int>{0};
        // Text that holds "marketing" also holds a word beginning with "mark", so the prefix adds
        // no condition and is dropped. The row below does the same where prefix and word are
        // equal.
        QTest::newRow("a word holds the prefix")
            << "mark* marketing" << QStringList{"marketing"} << QList<int>{0};
        QTest::newRow("the word over its prefix")
            << "seo* seo" << QStringList{"seo"} << QList<int>{0};
        QTest::newRow("stars alone") << "** \"\"" << QStringList{} << QList<int>{};
    }
    void terms() {
        QFETCH(QString, typed);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, kinds);
        const std::vector<SearchTerm> terms = ParseSearch(typed);
        QCOMPARE(TermTexts(terms), texts);
        QList<int> found;
        for (const SearchTerm &term : terms)
            found.append(int(term.kind));
        QCOMPARE(found, kinds);
    }
};

int main(int argc, char *argv[]) {
    // This must come before the application object below, since the update loop makes its own and
    // a process may have just one. The arguments after the flag are the data folder, the index
    // path and the number of articles.
    if (argc == 5 && qstrcmp(argv[1], kUpdateLoop) == 0)
        UpdateLoop(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                   QByteArray(argv[4]).toInt());
    QCoreApplication app(argc, argv);
    TestIndex test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_index.moc"
