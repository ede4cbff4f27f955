// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleStore.h"
#include "CoreFixture.h"
#include "Errors.h"
#include "ProfileFile.h"
#include "TextCodec.h"
#include "Trash.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Exercises an article store on real files: a typical test writes raw bytes into a folder of its
// own, calls an ArticleStore opened on that folder, then checks both what the store returns and
// the exact bytes on disk. An article is three files that share a key: the task file has the key
// as its name, the body adds ".des" and the resource box ".des2". Stores and folders are local
// variables, so tests don't depend on one another's files or order. Where no new key is wanted
// they share this one, whose digits read as 2024-01-02 03:04:05.006 in the stamp format used
// further down.
const QString kKey = QStringLiteral("20240102030405006.tsk");

// Makes an empty file whose name is these bytes, valid UTF-8 or not.
void makeRawName(const QString &folder, const QByteArray &name) {
    // The folder must end in a separator, as nothing is put between the two parts. The name is
    // joined on as bytes because a QString could not carry one that is not valid UTF-8 unchanged
    // to the disk.
    const QByteArray path = QFile::encodeName(folder) + name;
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    // A failed check returns from this helper alone: the test is marked as failed, but its caller
    // runs on with the file missing.
    QVERIFY2(fd >= 0, path.constData());
    ::close(fd);
}

// The "*.tsk" entries of a folder as Qt's own listing gives them.
QStringList qtListing(const QString &folder) {
    // Serves as the reference that the store's own listing is compared with, so it must not call
    // the store.
    QStringList names;
    // Without QDir::CaseSensitive the pattern matches in any case, so "B.TSK" is found too.
    // QDir::System is what lets in broken links and pipes, and QDir::Hidden the names that begin
    // with a dot.
    QDirIterator it(folder, {QStringLiteral("*.tsk")},
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    // QString's order compares UTF-16 code units and minds case: "B.TSK" comes before "a.tsk".
    std::sort(names.begin(), names.end());
    return names;
}

// The values are picked to strain the file format: outer blanks that are lost unless the title is
// quoted, a blank line, and characters of two and three UTF-8 bytes. The key stays empty, so the
// first save has to make one. The word count does not match the body, which shows that the store
// writes the number it is given instead of counting.
ArticleRecord sampleRecord() {
    ArticleRecord r;
    r.title = QStringLiteral("  Spaced title  ");
    r.completed = true;
    r.niche = QStringLiteral("Gardening");
    r.keywords = QStringLiteral("roses; pruning, soil");
    r.wordCount = 42;
    r.body = QString::fromUtf8("First line\n\nCaf\xC3\xA9 \xE2\x82\xAC\nlast");
    r.resourceBox = QStringLiteral("About the author\nSite");
    return r;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test: it fills a table, and the slot named without that ending is run once for each
// row, fetching the columns by name. A new test therefore has to be declared here, and the column
// names and types must agree between the two functions.
class TestStore : public QObject {
    Q_OBJECT

private slots:
    void paths();
    void listArticleKeys();
    void listingMatchesQDirIterator();
    void listingInTheOrderMadeOrItsReverse();
    void listingOfMissingOrOddFolder_data();
    void listingOfMissingOrOddFolder();
    void readListFields_data();
    void readListFields();
    void listFieldsMatchProfileFile();
    void saveWritesFilesAndReadsBack();
    void saveCreatesFolderWithParents();
    void resaveKeepsKeyAndOtherLines();
    void newKeysStepPastTakenOnes();
    void textConversion_data();
    void textConversion();
    void readArticleDecodes_data();
    void readArticleDecodes();
    void readArticleNeedsBothTextFiles_data();
    void readArticleNeedsBothTextFiles();
    void saveFailures_data();
    void saveFailures();
    void fullDiskKeepsEarlierFiles_data();
    void fullDiskKeepsEarlierFiles();
    void writeCompleted();
    void deleteArticle_data();
    void deleteArticle();
    void deleteLeavesFoldersOfThatName();
    void restoreArticle_data();
    void restoreArticle();
    void trashFolderSafety_data();
    void trashFolderSafety();
    void readBodyForTip_data();
    void readBodyForTip();
    void readBodyForTipWithoutBody();
};

// The paths are plain string work, so the folder need not exist. The program folder is passed with
// its final slash, while the articles folder comes back without one. The text files' suffixes
// follow the whole key, giving "….tsk.des" and not "….des".
void TestStore::paths() {
    const ArticleStore store(QStringLiteral("/p/"));
    QCOMPARE(store.ArticlesFolder(), QStringLiteral("/p/Articles"));
    QCOMPARE(store.TaskFilePath(kKey), "/p/Articles/" + kKey);
    QCOMPARE(store.BodyFilePath(kKey), "/p/Articles/" + kKey + ".des");
    QCOMPARE(store.ResourceBoxFilePath(kKey), "/p/Articles/" + kKey + ".des2");
}

// Goes from no folder at all, through a small mixed one, to one big enough for the listing to be
// stopped on the way. The later counts build on the entries made earlier.
void TestStore::listArticleKeys() {
    ProgramFolder folder;
    const ArticleStore store(folder.path());
    QCOMPARE(store.ListArticleKeys(), QStringList()); // no Articles folder
    // Asking for the fields of an article that is not there is no error: it gives defaults, and
    // the default word count is the text "0", not an empty string.
    QCOMPARE(store.ReadListFields(kKey).wordCount, QStringLiteral("0"));
    QVERIFY(!QFileInfo::exists(store.ArticlesFolder())); // reading made nothing

    // Of these eight names three qualify: "b.tsk", "a.tsk" and ".hidden.tsk". The others have the
    // letters "tsk" in the wrong place, such as "a.tsk.des", or lack the dot, such as "tsk".
    for (const char *name :
         {"b.tsk", "a.tsk", ".hidden.tsk", "a.tsk.des", "a.tsk.des2", "notes.txt", "x.tskx", "tsk"})
        folder.put(QStringLiteral("Articles/") + name, "");
    // A folder whose name fits is listed like a file, since the listing goes by name and not by
    // kind. The second folder shows that the listing does not descend: "deep.tsk" inside it must
    // not turn up.
    QVERIFY(QDir().mkpath(folder.articles() + "sub.tsk"));
    QVERIFY(QDir().mkpath(folder.articles() + "sub"));
    folder.put("Articles/sub/deep.tsk", "");
    // The link's target does not exist, so a listing that looked at the target would drop this
    // entry.
    QVERIFY(QFile::link(folder.articles() + "nowhere", folder.articles() + "broken.tsk"));

    QCOMPARE(store.ListArticleKeys(),
             (QStringList{".hidden.tsk", "a.tsk", "b.tsk", "broken.tsk", "sub.tsk"}));

    // Told to stop, a listing longer than one step ends early and gives nothing, not a part.
    for (int i = 0; i < 5000; ++i)
        folder.put(QStringLiteral("Articles/n%1.tsk").arg(i), "");
    // The flag is already set when the listing starts, so the outcome does not hang on timing. The
    // second flag, left false, shows that passing a flag does not by itself cut the listing short.
    const std::atomic<bool> stop{true}, go{false};
    QCOMPARE(store.ListArticleKeys(&stop), QStringList());
    // The 5000 numbered files join the five entries checked above.
    QCOMPARE(store.ListArticleKeys(&go).size(), 5005);
}

// The quick listing of a large store gives exactly what QDirIterator lists.
void TestStore::listingMatchesQDirIterator() {
    // Names are put on disk as bytes, then the store's listing is held against Qt's and against a
    // list written out by hand. Of the 17 names nine are listed; the folder, the broken link and
    // the pipe made after them bring the total to twelve.
    ProgramFolder folder;
    const QString articles = folder.articles();
    QVERIFY(QDir().mkpath(articles));
    for (const QByteArray &name :
         QList<QByteArray>{"a.tsk", "B.TSK", "c.Tsk", ".tsk", "tsk", ".hidden.tsk", "a.tsk.des",
                           "a.tsk.des2", "a.tsk ", "a.tskx", "notes.txt", "line\nbreak.tsk",
                           "caf\xC3\xA9.tsk",       // UTF-8: listed
                           "caf\xE9.tsk",           // not UTF-8: Qt leaves it out
                           "kelvin.ts\xE2\x84\xAA", // KELVIN SIGN folds to k
                           "long.t\xC5\xBFk",       // LONG S folds to s
                           "accent.ts\xC3\xA9"})
        makeRawName(articles, name);
    QVERIFY(QDir().mkpath(articles + "sub.tsk"));
    QVERIFY(QFile::link(articles + "nowhere", articles + "broken.tsk"));
    // A pipe is neither file nor folder, yet its name fits and it must be listed. Nothing here
    // opens it, which could block for want of a writer.
    QCOMPARE(::mkfifo(QFile::encodeName(articles + "pipe.tsk").constData(), 0644), 0);

    const QStringList listed = ArticleStore(folder.path()).ListArticleKeys();
    QCOMPARE(listed, qtListing(articles));
    // Spelled out, so a change in Qt's own listing shows here too.
    QCOMPARE(listed, (QStringList{".hidden.tsk", ".tsk", "B.TSK", "a.tsk", "broken.tsk", "c.Tsk",
                                  QString::fromUtf8("caf\xC3\xA9.tsk"),
                                  QString::fromUtf8("kelvin.ts\xE2\x84\xAA"), "line\nbreak.tsk",
                                  QString::fromUtf8("long.t\xC5\xBFk"), "pipe.tsk", "sub.tsk"}));
    // QTemporaryDir cannot remove a name Qt cannot decode.
    QCOMPARE(::unlink((QFile::encodeName(articles) + "caf\xE9.tsk").constData()), 0);
}

// Many folders list names in the order they were made or its reverse; keys are still in
// QString's order, which for names beyond ASCII is not the order of their UTF-8 bytes
// (U+FF21 sorts after an emoji's surrogates, before its four bytes).
void TestStore::listingInTheOrderMadeOrItsReverse() {
    // One name continues another, "…002.tsk" and "…002.tsk.tsk", so a comparison that stops at the
    // shorter name's end would not tell them apart. The shorter has to come first.
    QList<QByteArray> names = {"20240101000000001.tsk", "20240101000000002.tsk",
                               "20240101000000002.tsk.tsk", "a.tsk", "b.tsk"};
    // As made, these two are in byte order, EF before F0. In UTF-16 the second begins with the
    // surrogate D83D, which is below FF21, so QString's order puts it first. Neither the order
    // made nor its reverse is then the right answer for the whole list.
    const QList<QByteArray> wide = {"\xEF\xBC\xA1.tsk", "\xF0\x9F\x98\x80.tsk"};
    // The four combinations cover lists that are already sorted, exactly reversed, and in neither
    // order once the wide names are added.
    for (const bool withWide : {false, true}) {
        for (const bool reversed : {false, true}) {
            ProgramFolder folder;
            QVERIFY(QDir().mkpath(folder.articles()));
            QList<QByteArray> made = names + (withWide ? wide : QList<QByteArray>());
            if (reversed)
                std::reverse(made.begin(), made.end());
            for (const QByteArray &name : made)
                makeRawName(folder.articles(), name);
            const ArticleStore store(folder.path());
            const QStringList expected = qtListing(folder.articles());
            // Guards the reference itself: if Qt left out one of the names, the comparisons below
            // would pass on a shorter list and prove less.
            QCOMPARE(expected.size(), made.size());
            QCOMPARE(store.ListArticleKeys(), expected);
            QStringList read;
            // ReadList has to keep its rows in key order, whatever order the files were read in.
            for (const ListFields &row : store.ReadList())
                read.append(row.key);
            QCOMPARE(read, expected);
            // Listed an entry at a time, as a window's reading thread lists a large folder.
            ListReader reader(store, 2);
            // Making the reader lists nothing yet; the work is done by the ListMore calls.
            QVERIFY(!reader.listed());
            // ListMore returns true once the listing is complete, which ends the loop; the work is
            // in the condition, so the body is empty.
            while (!reader.ListMore(1)) {
            }
            QStringList stepped;
            // Asking for as many rows as the reader has keys gives the complete list in one call.
            // It has to come after the listing is done, when size() covers the whole folder.
            for (const ListFields &row : reader.Read(reader.size()))
                stepped.append(row.key);
            QCOMPARE(stepped, expected);
        }
    }
}

void TestStore::listingOfMissingOrOddFolder_data() {
    QTest::addColumn<QByteArray>("articles"); // empty: no Articles entry at all
    QTest::newRow("no folder") << QByteArray();
    // The content is not empty because an empty value stands for no entry in this table. Its text
    // looks like a key, but it is what is in the file and must not be listed.
    QTest::newRow("a file named Articles") << QByteArray("x.tsk");
}

// Neither case is an error to the store: both give an empty list, the same as a folder without
// articles.
void TestStore::listingOfMissingOrOddFolder() {
    QFETCH(QByteArray, articles);
    ProgramFolder folder;
    if (!articles.isEmpty())
        folder.put("Articles", articles);
    QCOMPARE(ArticleStore(folder.path()).ListArticleKeys(), QStringList());
}

void TestStore::readListFields_data() {
    // An empty value means that no file is made, so a row cannot stand for a task file of zero
    // bytes.
    QTest::addColumn<QByteArray>("task"); // empty: no task file at all
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("niche");
    QTest::addColumn<QString>("wordCount");

    // The blanks around the title's value are dropped on reading, so "Title= T " gives "T".
    QTest::newRow("all keys") << QByteArray("[Task]\r\nTitle= T \r\nCompleted=1\r\nNiche=N\r\n"
                                            "KeyWords=k\r\nWordCount=120\r\n")
                              << true << "T"
                              << "N"
                              << "120";
    QTest::newRow("no WordCount") << QByteArray("[Task]\r\nTitle=T\r\nCompleted=0\r\n") << false
                                  << "T"
                                  << ""
                                  << "0";
    // Section and key names match in any case, and a Completed of 2 counts as ticked. The word
    // count stays the text "0x10": it loses its leading blank but is not turned into a number.
    QTest::newRow("WordCount read as text")
        << QByteArray("[task]\ncompleted=2\nwordcount= 0x10\n") << true << ""
        << ""
        << "0x10";
    // Text that is no number falls back to not ticked rather than failing.
    QTest::newRow("Completed not a number")
        << QByteArray("[Task]\r\nCompleted=yes\r\n") << false << ""
        << ""
        << "0";
    // Keys count only within [Task]; the same names under another section leave the defaults in
    // place.
    QTest::newRow("other section")
        << QByteArray("[Other]\r\nTitle=T\r\nCompleted=1\r\n") << false << ""
        << ""
        << "0";
    QTest::newRow("no task file") << QByteArray() << false << ""
                                  << ""
                                  << "0";
}

// Sends one file through both ways of reading and holds them to the same expectations, so the
// single read and the list read cannot drift apart.
void TestStore::readListFields() {
    QFETCH(QByteArray, task);
    QFETCH(bool, completed);
    QFETCH(QString, title);
    QFETCH(QString, niche);
    QFETCH(QString, wordCount);
    ProgramFolder folder;
    if (!task.isEmpty())
        folder.put("Articles/" + kKey, task);
    const ArticleStore store(folder.path());
    // One article alone, and as the list reads them all (a missing task file lists nothing).
    std::vector<ListFields> read{store.ReadListFields(kKey)};
    const std::vector<ListFields> list = store.ReadList();
    // The two ways differ on a missing file: the single read still gives one row, with the key and
    // defaults, while the list has no entry to make a row from. In that case the loop below checks
    // one row instead of two.
    QCOMPARE(list.size(), size_t(task.isEmpty() ? 0 : 1));
    read.insert(read.end(), list.begin(), list.end());
    for (const ListFields &fields : read) {
        QCOMPARE(fields.key, kKey);
        QCOMPARE(fields.completed, completed);
        QCOMPARE(fields.title, title);
        QCOMPARE(fields.niche, niche);
        QCOMPARE(fields.wordCount, wordCount);
    }
}

// The list reads its five keys in one pass over each task file, many files at once on several
// threads; what it reads must be what ProfileFile reads, for files written by hand or by other
// programs as much as for the program's own. Random files from lines that trip a reader:
// names in other cases and with blanks, a section named twice, a key twice, keys before any
// section or after the next, quotes, CR, LF and CR LF, a byte-order mark, Windows-1252,
// non-ASCII names that fold to ASCII ones (the Kelvin sign to "k"); and entries that are no
// regular file.
void TestStore::listFieldsMatchProfileFile() {
    // Lines are drawn from here at random, so broken section heads, repeated keys and stray text
    // meet in combinations nobody would write out by hand. The Kelvin sign's bytes stand in a
    // literal of their own because a hex escape runs on as long as hex digits follow, and the "e"
    // of "eyWords" is one.
    static const QByteArray kLines[] = {"[Task]",
                                        "[task]",
                                        " [ TASK ] ",
                                        "[Task",
                                        "[Tasks]",
                                        "[Other]",
                                        "[]",
                                        "[\xC3\xA9]",
                                        "Title=T",
                                        "title = t ",
                                        "TITLE=\"q\"",
                                        "Title='a'b'",
                                        "Title=\"",
                                        "Title=",
                                        "Completed=1",
                                        "completed=0",
                                        "Completed= 2",
                                        "Completed=x",
                                        "Completed=0x10",
                                        "Completed=-1",
                                        "Niche=N",
                                        "Niche =  n n ",
                                        "nIcHe=caf\xE9",
                                        "Niche=caf\xC3\xA9",
                                        "KeyWords=a, b",
                                        "\xE2\x84\xAA"
                                        "eyWords=kelvin",
                                        "Key Words=no",
                                        "KeyWords",
                                        "=v",
                                        "WordCount=120",
                                        "wordcount= 0x1F ",
                                        "WordCount=-5",
                                        "WordCount=\x80",
                                        "; Title=c",
                                        "",
                                        " ",
                                        "junk",
                                        "Title=a=b"};
    // CR LF is entered twice, so about half of the breaks are of that kind.
    static const QByteArray kBreaks[] = {"\r\n", "\n", "\r", "\r\n"};
    ProgramFolder folder;
    // The fixed seed makes the same files on each run, so a failure that names a file can be
    // looked into again.
    QRandomGenerator random(4242);
    QStringList keys;
    // Past a thousand files, so the list's read takes helper threads.
    for (int i = 0; i < 1500; ++i) {
        // About one file in twenty starts with the byte-order mark, which must not hide a section
        // head on the first line.
        QByteArray file = random.bounded(20) == 0 ? QByteArray(kUtf8Bom) : QByteArray();
        // The bound is exclusive: a file gets 0 to 11 lines. With none it is empty or holds the
        // mark alone.
        const int lines = int(random.bounded(12));
        for (int l = 0; l < lines; ++l)
            file += kLines[random.bounded(int(std::size(kLines)))] +
                    kBreaks[random.bounded(int(std::size(kBreaks)))];
        // Padding to five digits, as in "00007.tsk", makes the order of the names the order of the
        // numbers.
        const QString key = QStringLiteral("%1.tsk").arg(i, 5, 10, QLatin1Char('0'));
        folder.put("Articles/" + key, file);
        keys.append(key);
    }
    QVERIFY(QDir().mkpath(folder.articles() + "dir.tsk"));
    QVERIFY(QFile::link(folder.articles() + "nowhere", folder.articles() + "broken.tsk"));
    // Opening a pipe for reading normally waits until something opens it for writing, and nothing
    // here does. A reader that simply opened each entry would hang at this one.
    QVERIFY(::mkfifo(QFile::encodeName(folder.articles() + "fifo.tsk").constData(), 0600) == 0);
    keys << "dir.tsk"
         << "broken.tsk"
         << "fifo.tsk"
         << "missing.tsk";

    const ArticleStore store(folder.path());
    const std::vector<ListFields> rows = store.ReadList();
    QStringList listed;
    for (const ListFields &row : rows)
        listed.append(row.key);
    QStringList there = keys;
    // The missing key takes part in the single reads below but can have no row in the list. The
    // folder, the broken link and the pipe do have rows, as their names are in the folder.
    there.removeOne("missing.tsk");
    there.sort();
    QCOMPARE(listed, there);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // ProfileFile is the reference: its answers are taken as right, with the same defaults the
        // store has to use. The values are listed in the order of the fields of ListFields, as the
        // struct is filled by position.
        const ProfileFile task(folder.articles() + keys[i]);
        const ListFields expected{keys[i],
                                  task.ReadBool(u"Task", u"Completed", false),
                                  task.ReadString(u"Task", u"Title", QString()),
                                  task.ReadString(u"Task", u"Niche", QString()),
                                  task.ReadString(u"Task", u"KeyWords", QString()),
                                  task.ReadString(u"Task", u"WordCount", QStringLiteral("0"))};
        std::vector<ListFields> read{store.ReadListFields(keys[i])};
        // Adds the row from the list where there is one, so an article's two readings are checked
        // against the same expected values. The position in the list serves for the rows as well,
        // since both were built in step.
        if (const qsizetype at = listed.indexOf(keys[i]); at >= 0)
            read.push_back(rows[size_t(at)]);
        for (const ListFields &got : read) {
            const QByteArray where = keys[i].toUtf8();
            // The message names the file, and below it the value read, because with some 1500
            // files a bare mismatch would not say where to look.
            QVERIFY2(got.key == expected.key, where);
            QVERIFY2(got.completed == expected.completed, where);
            QVERIFY2(got.title == expected.title, where + ": " + got.title.toUtf8());
            QVERIFY2(got.niche == expected.niche, where + ": " + got.niche.toUtf8());
            QVERIFY2(got.keywords == expected.keywords, where + ": " + got.keywords.toUtf8());
            QVERIFY2(got.wordCount == expected.wordCount, where + ": " + got.wordCount.toUtf8());
        }
    }
}

// Follows one new article all the way: the key it is given, the bytes of its three files, and what
// the store reads back from them.
void TestStore::saveWritesFilesAndReadsBack() {
    ProgramFolder folder;
    const ArticleStore store(folder.path());
    ArticleRecord record = sampleRecord();
    // The time is taken on both sides of the save, in the format of the key. With a fixed width of
    // 17 digits, text order is time order, so the key's stamp must lie between the two. The folder
    // is empty, so no taken key can push the stamp further on.
    const QString before = QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz");
    store.SaveArticle(record);
    const QString after = QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz");

    QVERIFY2(QRegularExpression("^\\d{17}\\.tsk$").match(record.key).hasMatch(),
             qPrintable(record.key));
    const QString stamp = record.key.left(17);
    QVERIFY2(before <= stamp && stamp <= after, qPrintable(stamp));
    QCOMPARE(store.ListArticleKeys(), QStringList{record.key});

    const QString articles = "Articles/" + record.key;
    // Pins the file byte for byte: a new file uses CR LF, and the title is quoted to keep its
    // outer blanks, while the semicolon and comma in the keywords need no quotes.
    QCOMPARE(folder.get(articles),
             QByteArray("[Task]\r\nTitle=\"  Spaced title  \"\r\nCompleted=1\r\n"
                        "Niche=Gardening\r\nKeyWords=roses; pruning, soil\r\n"
                        "WordCount=42\r\n"));
    // The breaks become CR LF, but none is added after the last line, so reading back gives the
    // same text.
    QCOMPARE(folder.get(articles + ".des"),
             QByteArray("First line\r\n\r\nCaf\xC3\xA9 \xE2\x82\xAC\r\nlast"));
    QCOMPARE(folder.get(articles + ".des2"), QByteArray("About the author\r\nSite"));

    // Reads through the store again, so that writer and reader are shown to undo each other:
    // quotes, line breaks and the characters beyond ASCII all come back as they were.
    const ArticleRecord read = store.ReadArticle(record.key);
    QCOMPARE(read.key, record.key);
    QCOMPARE(read.title, record.title);
    QCOMPARE(read.completed, true);
    QCOMPARE(read.niche, record.niche);
    QCOMPARE(read.keywords, record.keywords);
    QCOMPARE(read.body, record.body);
    QCOMPARE(read.resourceBox, record.resourceBox);

    // The quick read for the list has to agree with the full one; it hands out the word count as
    // text, here "42".
    const ListFields fields = store.ReadListFields(record.key);
    QCOMPARE(fields.wordCount, QStringLiteral("42"));
    QCOMPARE(fields.title, record.title);
}

// Saves into a program folder two levels of which do not exist yet; the save has to make them
// along with the articles folder.
void TestStore::saveCreatesFolderWithParents() {
    ProgramFolder folder;
    const ArticleStore store(folder.path() + "not/yet/");
    ArticleRecord record;
    store.SaveArticle(record);
    QVERIFY(QFileInfo(folder.file("not/yet/Articles/" + record.key)).isFile());
    // Empty texts still get their files. They are needed, because ReadArticle refuses an article
    // that lacks one of the two.
    QCOMPARE(folder.get("not/yet/Articles/" + record.key + ".des"), QByteArray());
    QCOMPARE(folder.get("not/yet/Articles/" + record.key + ".des2"), QByteArray());
    QCOMPARE(store.ReadListFields(record.key).wordCount, QStringLiteral("0"));
}

// Saves over an existing article whose task file holds lines the store knows nothing about.
void TestStore::resaveKeepsKeyAndOtherLines() {
    ProgramFolder folder;
    // The file uses LF alone, so the lines the store adds, with CR LF, can be told from those it
    // found. The second section shows where added keys must stop.
    folder.put("Articles/" + kKey, "[Task]\nTitle=Old\nExtra=kept\nWordCount=1\n[Mine]\nX=1\n");
    // The old body is longer than the new one, so bytes left over from it would show after the new
    // text.
    folder.put("Articles/" + kKey + ".des", "old body that is longer than the new one");
    const ArticleStore store(folder.path());
    ArticleRecord record = sampleRecord();
    record.key = kKey;
    record.completed = false;
    store.SaveArticle(record);
    QCOMPARE(record.key, kKey);
    QCOMPARE(store.ListArticleKeys(), QStringList{kKey});
    // Title and WordCount are replaced where they stand and keep their LF. Completed, Niche and
    // KeyWords were missing and go to the end of [Task], before [Mine]; put after that head they
    // would belong to the wrong section. The unknown key Extra keeps its place and value.
    QCOMPARE(folder.get("Articles/" + kKey),
             QByteArray("[Task]\nTitle=\"  Spaced title  \"\nExtra=kept\nWordCount=42\n"
                        "Completed=0\r\nNiche=Gardening\r\nKeyWords=roses; pruning, soil\r\n"
                        "[Mine]\nX=1\n"));
    QCOMPARE(store.ReadArticle(kKey).body, record.body);
}

// A key is made from the time, so two articles can ask for the same one. The store has to move on
// to a free key instead of writing over an article.
void TestStore::newKeysStepPastTakenOnes() {
    ProgramFolder folder;
    const ArticleStore store(folder.path());

    // Two saves in a row most likely fall in one millisecond.
    ArticleRecord first = sampleRecord();
    ArticleRecord second = sampleRecord();
    second.title = QStringLiteral("Second");
    store.SaveArticle(first);
    store.SaveArticle(second);
    QVERIFY(first.key != second.key);
    // Reading both titles back shows that the second save did not land in the first one's files,
    // which differing keys alone would not prove.
    QCOMPARE(store.ReadArticle(first.key).title, QStringLiteral("  Spaced title  "));
    QCOMPARE(store.ReadArticle(second.key).title, QStringLiteral("Second"));

    // Take the keys of the coming 300 ms, each by one file of the three: the new key must
    // pass all of them, and none of them may be touched.
    QDir().mkpath(folder.articles());
    const QDateTime now = QDateTime::currentDateTime();
    // The empty suffix stands for the task file, whose name is the key itself.
    const QStringList suffixes{"", ".des", ".des2"};
    QStringList taken;
    for (int ms = 0; ms < 300; ++ms) {
        const QString key = now.addMSecs(ms).toString("yyyyMMddhhmmsszzz") + ".tsk";
        taken.append(key);
        // The kinds take turns: millisecond 0 has a task file, 1 a body, 2 a resource box, 3 a
        // task file again. A search that looked at task files alone would take the key of
        // millisecond 1 and write over its body.
        folder.put("Articles/" + key + suffixes[ms % 3], "taken");
    }
    ArticleRecord third;
    store.SaveArticle(third);
    // Comparing as text is enough, since the keys have the same length and ending. The new key
    // must lie beyond the last one taken.
    QVERIFY2(third.key > taken.back(), qPrintable(third.key));
    for (int ms = 0; ms < 300; ++ms)
        QCOMPARE(folder.get("Articles/" + taken[ms] + suffixes[ms % 3]), QByteArray("taken"));
}

// How texts cross between memory ("\n") and disk (CR LF, UTF-8), and how old files decode.
void TestStore::textConversion_data() {
    // Holds the three states of a text: as the program has it, as it is stored, and as it comes
    // back. The first and last differ where the text held a CR, because what is read back has LF
    // alone.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("LF to CR LF") << "a\nb\n" << QByteArray("a\r\nb\r\n") << "a\nb\n";
    // The pair must be taken as one unit. Turning its CR and its LF into a break each would give
    // "a", a blank line and "b".
    QTest::newRow("CR LF stays one break") << "a\r\nb" << QByteArray("a\r\nb") << "a\nb";
    // A CR on its own counts as a break too, also as the very last character, where no LF can
    // follow it.
    QTest::newRow("lone CR") << "a\rb\r" << QByteArray("a\r\nb\r\n") << "a\nb\n";
    QTest::newRow("blank lines") << "\n\na\n\n" << QByteArray("\r\n\r\na\r\n\r\n") << "\n\na\n\n";
    QTest::newRow("empty") << "" << QByteArray() << "";
    // Characters of two, three and four bytes are written as they are, with no byte-order mark in
    // front.
    QTest::newRow("UTF-8 without mark")
        << QString::fromUtf8("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")
        << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")
        << QString::fromUtf8("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

// The same text goes into the body and the resource box, so both files are held to the same
// conversion in both directions.
void TestStore::textConversion() {
    QFETCH(QString, text);
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, readBack);
    ProgramFolder folder;
    const ArticleStore store(folder.path());
    ArticleRecord record;
    record.body = text;
    record.resourceBox = text;
    store.SaveArticle(record);
    QCOMPARE(folder.get("Articles/" + record.key + ".des"), onDisk);
    QCOMPARE(folder.get("Articles/" + record.key + ".des2"), onDisk);
    const ArticleRecord read = store.ReadArticle(record.key);
    QCOMPARE(read.body, readBack);
    QCOMPARE(read.resourceBox, readBack);
}

// Files written by older single-byte programs, or edited by hand.
void TestStore::readArticleDecodes_data() {
    // The bytes are given as they lie on disk; the text is what a reader must make of them, with
    // LF for each break.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Mixes the three kinds of break in one file; the four breaks come out as four LF.
    QTest::newRow("mixed breaks") << QByteArray("a\r\nb\rc\nd\r") << "a\nb\nc\nd\n";
    // The length is passed because the text would otherwise be taken to end at the NUL. The
    // characters after it must survive, which a reader that treats the bytes as a C string would
    // lose.
    QTest::newRow("NUL kept as U+FFFD") << QByteArray("ab\0cd", 5) << "ab\uFFFDcd";
    // Windows Notepad's "Unicode" and "Unicode big endian".
    QTest::newRow("UTF-16 little endian")
        << QByteArray("\xFF\xFEH\0\xE9\0\r\0\n\0\x3D\xD8\x00\xDE", 14)
        << QString::fromUtf8("H\xC3\xA9\n\xF0\x9F\x98\x80");
    // The ten bytes are the mark FE FF and four units: "H", "é", a line break and a zero unit,
    // which becomes U+FFFD just as a NUL byte does.
    QTest::newRow("UTF-16 big endian") << QByteArray("\xFE\xFF\0H\0\xE9\0\n\0\0", 10)
                                       << QString::fromUtf8("H\xC3\xA9\n\xEF\xBF\xBD");
    // After the mark, "H" takes two bytes and one is left over. Half a unit gives one U+FFFD
    // rather than being dropped or read past the end.
    QTest::newRow("UTF-16 odd last byte")
        << QByteArray("\xFF\xFEH\0i", 5) << QString::fromUtf8("H\xEF\xBF\xBD");
    // The bytes are not valid UTF-8, so they are read as Windows-1252, where 80 is the euro sign
    // and 93 an opening quote; Latin-1 would give control characters for both.
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80\r\n\xA0\x93")
                                  << QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC\n\xC2\xA0"
                                                       "\xE2\x80\x9C");
    // In UTF-8, E9 opens a sequence of three bytes. At the end of the file it must count as
    // invalid, not as a sequence still waiting for more, or the text would not be read as
    // Windows-1252.
    QTest::newRow("Windows-1252 last byte")
        << QByteArray("caf\xE9") << QString::fromUtf8("caf\xC3\xA9");
    // The mark is recognised and taken off, so it does not become the first character of the text.
    // The literal is split because the "c" after it would be read as part of the hex escape.
    QTest::newRow("UTF-8 mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                      "caf\xC3\xA9")
                                        << QString::fromUtf8("caf\xC3\xA9");
}

// Writes the bytes past the store, straight to both text files, so that decoding is tested apart
// from saving.
void TestStore::readArticleDecodes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    ProgramFolder folder;
    folder.put("Articles/" + kKey + ".des", bytes);
    folder.put("Articles/" + kKey + ".des2", bytes);
    const ArticleRecord read = ArticleStore(folder.path()).ReadArticle(kKey);
    QCOMPARE(read.body, text);
    QCOMPARE(read.resourceBox, text);
    QCOMPARE(read.title, QString()); // no task file: defaults
}

// Takes away one text file at a time, so each has to be missed on its own account.
void TestStore::readArticleNeedsBothTextFiles_data() {
    QTest::addColumn<QString>("missing");
    QTest::newRow("body") << ".des";
    QTest::newRow("resource box") << ".des2";
}

void TestStore::readArticleNeedsBothTextFiles() {
    QFETCH(QString, missing);
    ProgramFolder folder;
    folder.put("Articles/" + kKey, "[Task]\r\nTitle=T\r\n");
    // Writes the text file that is not under test, so the message can be about the missing one
    // alone.
    for (const QString suffix : {".des", ".des2"})
        if (suffix != missing)
            folder.put("Articles/" + kKey + suffix, "text");
    const QString path = folder.articles() + kKey + missing;
    const QString message = messageOf([&] { ArticleStore(folder.path()).ReadArticle(kKey); });
    // The message must name the exact path and go on with a reason. The reason's wording is left
    // open and checked just for being there.
    const QString prefix = "Cannot open file \"" + path + "\". ";
    QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
}

// A save that fails writes nothing at all: no file of the three is written first.
void TestStore::saveFailures_data() {
    // Three of the rows put a folder where a file has to go; the other puts a file where the
    // folder has to go. An empty failing suffix means the task file is the one named.
    QTest::addColumn<QString>("blocker");       // relative to the program folder
    QTest::addColumn<bool>("blockerIsFolder");  // else a regular file
    QTest::addColumn<QString>("failingSuffix"); // the file the message names

    QTest::newRow("folder at task file") << "Articles/" + kKey << true << "";
    QTest::newRow("Articles is a file") << "Articles" << false << "";
    QTest::newRow("folder at body file") << "Articles/" + kKey + ".des" << true << ".des";
    QTest::newRow("folder at resource box file") << "Articles/" + kKey + ".des2" << true << ".des2";
}

void TestStore::saveFailures() {
    QFETCH(QString, blocker);
    QFETCH(bool, blockerIsFolder);
    QFETCH(QString, failingSuffix);
    ProgramFolder folder;
    if (blockerIsFolder)
        QVERIFY(QDir().mkpath(folder.file(blocker)));
    else
        folder.put(blocker, "not a folder");
    const ArticleStore store(folder.path());

    ArticleRecord record = sampleRecord();
    // The key is set beforehand so that the save goes for the names the blocker stands on; a fresh
    // key would miss the blockers inside the folder.
    record.key = kKey;
    const QString message = messageOf([&] { store.SaveArticle(record); });
    const QString path = folder.articles() + kKey + failingSuffix;
    // The two kinds of file have different messages: for the task file the path alone, for a text
    // file the path in quotes and a reason after it.
    if (failingSuffix.isEmpty()) {
        QCOMPARE(message, "Unable to write to " + path);
    } else {
        const QString prefix = "Cannot create file \"" + path + "\". ";
        QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
    }
    QCOMPARE(record.key, kKey);
    // Asks for a regular file rather than for mere existence, because in three of the rows the
    // blocker, a folder, has one of these names.
    for (const QString suffix : {"", ".des", ".des2"})
        QVERIFY2(!QFileInfo(folder.articles() + kKey + suffix).isFile(), qPrintable(suffix));
    // The blocker must still be there in its own kind: neither removed to make room nor replaced.
    QCOMPARE(QFileInfo(folder.file(blocker)).isDir(), blockerIsFolder);
    // The listing includes hidden entries, so a temporary file left behind under a dot name would
    // show as well. With "Articles" itself a file there is no folder to look into.
    if (blocker != "Articles") // nothing left beside the blocker
        QCOMPARE(QDir(folder.articles())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(blocker).fileName()});

    // A new record gets its key before the failure and keeps it for a retry.
    if (blocker == "Articles") {
        // This save has no key to start with, and the message has to name the path made from the
        // new one.
        ArticleRecord fresh;
        const QString error = messageOf([&] { store.SaveArticle(fresh); });
        QVERIFY(!fresh.key.isEmpty());
        QCOMPARE(error, "Unable to write to " + folder.articles() + fresh.key);
    }
}

// A file-size limit stands in for a full disk. Texts smaller than Qt's write buffer fail
// only when the buffer is flushed, bigger ones already in write().
void TestStore::fullDiskKeepsEarlierFiles_data() {
    // The large text goes into one field at a time, so the failure comes at a known file of the
    // three.
    QTest::addColumn<QString>("bigField");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("failingSuffix");

    // The two sizes lie on either side of the write buffer, so the failure is met both on flushing
    // and on writing.
    for (const int size : {10 * 1024, 256 * 1024}) {
        const QByteArray kb = QByteArray::number(size / 1024) + " KB";
        QTest::addRow("title, %s", kb.constData()) << "title" << size << "";
        QTest::addRow("body, %s", kb.constData()) << "body" << size << ".des";
        QTest::addRow("resource box, %s", kb.constData()) << "resourceBox" << size << ".des2";
    }
}

// Saves a small article, then saves it again under a limit too low for one of its files. The
// earlier state has to survive whole, which means the store cannot replace files one by one as it
// goes.
void TestStore::fullDiskKeepsEarlierFiles() {
    QFETCH(QString, bigField);
    QFETCH(int, size);
    QFETCH(QString, failingSuffix);
    ProgramFolder folder;
    const ArticleStore store(folder.path());
    ArticleRecord record = sampleRecord();
    store.SaveArticle(record);
    const auto before = snapshot(folder.path());
    QCOMPARE(before.size(), 4); // the folder and three files

    // The letter takes one byte in UTF-8, so the length in characters is the size on disk.
    const QString big(size, QLatin1Char('w'));
    if (bigField == "title")
        record.title = big;
    else if (bigField == "body")
        record.body = big;
    else
        record.resourceBox = big;
    QString message;
    {
        // A quarter of the size, 2560 bytes for the smaller row and 65536 for the larger, stops
        // the big file but leaves room for the small ones. The braces end the limit's life before
        // the checks that follow.
        FileSizeLimit limit(size / 4);
        QVERIFY(limit.ok());
        message = messageOf([&] { store.SaveArticle(record); });
    }
    const QString path = folder.articles() + record.key + failingSuffix;
    if (failingSuffix.isEmpty())
        QCOMPARE(message, "Unable to write to " + path);
    else
        QVERIFY2(message.startsWith("Cannot create file \"" + path + "\". "), qPrintable(message));
    // Every file keeps its earlier content and no partial or temporary file is left.
    QCOMPARE(changedEntries(before, snapshot(folder.path())), QStringList());
}

// Goes through the states a task file can be in when its tick is set: there with the key, there
// without it, gone, and a folder. The order matters, as the last listing counts on what the
// earlier steps left.
void TestStore::writeCompleted() {
    ProgramFolder folder;
    const ArticleStore store(folder.path());
    const QString task = folder.articles() + kKey;

    // The tick is written in place; every other byte stays.
    folder.put("Articles/" + kKey, "[Task]\nTitle=T\nCompleted=0\nNiche=N");
    store.WriteCompleted(kKey, true);
    // The final line had no line break before and gets none now.
    QCOMPARE(folder.get("Articles/" + kKey), QByteArray("[Task]\nTitle=T\nCompleted=1\nNiche=N"));
    QVERIFY(store.ReadListFields(kKey).completed);

    // An unchanged tick is not rewritten: the file is not replaced.
    const ino_t inode = inodeOf(task);
    // Without this check, two failed lookups could give the same value and the comparison below
    // would pass for nothing.
    QVERIFY(inode != 0);
    store.WriteCompleted(kKey, true);
    QCOMPARE(inodeOf(task), inode);
    store.WriteCompleted(kKey, false);
    // A real change does replace the file, which also shows that the inode test above can tell the
    // two cases apart.
    QVERIFY(inodeOf(task) != inode);
    QCOMPARE(folder.get("Articles/" + kKey), QByteArray("[Task]\nTitle=T\nCompleted=0\nNiche=N"));

    // A missing key is added.
    folder.put("Articles/" + kKey, "[Task]\r\nTitle=T\r\n");
    store.WriteCompleted(kKey, false);
    // The line is written even though a missing key already reads as not ticked, and it takes the
    // file's CR LF.
    QCOMPARE(folder.get("Articles/" + kKey), QByteArray("[Task]\r\nTitle=T\r\nCompleted=0\r\n"));

    // No ghost file for an article gone meanwhile, and a folder of that name is left alone.
    const QString gone = QStringLiteral("20000101000000000.tsk");
    store.WriteCompleted(gone, true);
    QVERIFY(!QFileInfo::exists(folder.articles() + gone));
    // A folder takes no tick, and the writer is told.
    QVERIFY(QDir().mkpath(folder.articles() + "dir.tsk"));
    // The folder is refused with the usual message for a failed write, unlike the article that is
    // gone, which is passed over in silence.
    QCOMPARE(messageOf([&] { store.WriteCompleted(QStringLiteral("dir.tsk"), true); }),
             UnableToWriteMessage(folder.articles() + "dir.tsk"));
    QVERIFY(QFileInfo(folder.articles() + "dir.tsk").isDir());
    // The folder is listed as well, and the key of the article that was gone is not.
    QCOMPARE(store.ListArticleKeys(), (QStringList{kKey, "dir.tsk"}));
}

void TestStore::deleteArticle_data() {
    QTest::addColumn<QStringList>("present"); // suffixes of the files there before

    QTest::newRow("all three") << QStringList{"", ".des", ".des2"};
    QTest::newRow("body missing") << QStringList{"", ".des2"};
    QTest::newRow("task file only") << QStringList{""};
    // An article can be left without its task file; its text files have to go all the same.
    QTest::newRow("text files only") << QStringList{".des", ".des2"};
    // Deleting an article that has no files must pass without an error.
    QTest::newRow("nothing") << QStringList{};
}

void TestStore::deleteArticle() {
    QFETCH(QStringList, present);
    ProgramFolder folder;
    const ArticleStore store(folder.path());
    for (const QString &suffix : present)
        folder.put("Articles/" + kKey + suffix, "x");
    // Two neighbours that must stay: another article, and a file whose name begins with one of the
    // deleted names. Deleting by prefix instead of by exact name would take the second one too.
    folder.put("Articles/other.tsk", "keep");
    folder.put("Articles/" + kKey + ".des.bak", "keep");

    // Deleted files can be got back from the trash.
    const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     "/Trash/files");
    // Counts by the start of the name because a file can get another ending in the trash when its
    // name is taken there. What counts is the growth during this test, since the trash may already
    // hold files from other tests that use the same key.
    const auto trashed = [&] {
        return trash.entryList({kKey + "*"}, QDir::Files | QDir::Hidden).size();
    };
    const qsizetype trashedBefore = trashed();

    store.DeleteArticle(kKey);
    for (const QString suffix : {"", ".des", ".des2"})
        QVERIFY2(!QFileInfo::exists(folder.articles() + kKey + suffix), qPrintable(suffix));
    // As many files must have arrived as were there: with the body missing, two and not three.
    QCOMPARE(trashed() - trashedBefore, present.size());
    QCOMPARE(folder.get("Articles/other.tsk"), QByteArray("keep"));
    QCOMPARE(folder.get("Articles/" + kKey + ".des.bak"), QByteArray("keep"));
}

// Folders stand at the three names. They are not the article's files, so deleting must leave them
// and their contents alone.
void TestStore::deleteLeavesFoldersOfThatName() {
    ProgramFolder folder;
    for (const QString suffix : {"", ".des", ".des2"})
        folder.put("Articles/" + kKey + suffix + "/inside", "keep");
    ArticleStore(folder.path()).DeleteArticle(kKey);
    for (const QString suffix : {"", ".des", ".des2"})
        QCOMPARE(folder.get("Articles/" + kKey + suffix + "/inside"), QByteArray("keep"));
    // The folder at the task file's name is still listed afterwards, as the listing goes by name.
    QCOMPARE(ArticleStore(folder.path()).ListArticleKeys(), QStringList{kKey});
}

void TestStore::restoreArticle_data() {
    // An empty value leaves everything as the delete left it, which is the plain case where the
    // undo works.
    QTest::addColumn<QString>("meanwhile"); // what happens to the task file between the two
    QTest::addColumn<QString>("error");     // how the message ends; empty: none

    QTest::newRow("nothing") << QString() << QString();
    QTest::newRow("name taken") << "taken" << qt_error_string(EEXIST);
    QTest::newRow("gone from the trash") << "emptied"
                                         << "It is no longer in the trash";
}

// Deletes a whole article, changes something about its task file in between, then restores it. The
// undo must bring back the three files together or none of them.
void TestStore::restoreArticle() {
    QFETCH(QString, meanwhile);
    QFETCH(QString, error);
    ProgramFolder folder;
    const ArticleStore store(folder.path());
    for (const QString suffix : {"", ".des", ".des2"})
        folder.put("Articles/" + kKey + suffix, suffix.toUtf8() + "x");

    // The returned value is what an undo needs: for each file its old path and its place in the
    // trash.
    const DeletedArticle deleted = store.DeleteArticle(kKey);
    QVERIFY(deleted.undoable());
    QCOMPARE(deleted.files.size(), 3u);
    // The task file comes last in the record, after the two text files. The checks below rely on
    // that position, and the next line makes sure of it.
    const DeletedArticle::File &task = deleted.files[2];
    QCOMPARE(task.path, store.TaskFilePath(kKey));
    // A desktop trash keeps the file under "files" and a note on its origin under "info", with the
    // same name plus ".trashinfo". The path goes up from the one folder and down into the other.
    const QString info = QFileInfo(task.inTrash).dir().absolutePath() + "/../info/" +
                         QFileInfo(task.inTrash).fileName() + ".trashinfo";
    QVERIFY(QFileInfo::exists(task.inTrash));
    QVERIFY(QFileInfo::exists(info));
    if (meanwhile == "taken")
        folder.put("Articles/" + kKey, "new");
    else if (meanwhile == "emptied")
        QVERIFY(QFile::remove(task.inTrash));

    const QString message = messageOf([&] { store.RestoreArticle(deleted); });
    if (error.isEmpty()) {
        // The text messageOf gives when nothing was thrown, so this asks for an undo without an
        // error.
        QCOMPARE(message, "<no error>");
        for (const QString suffix : {"", ".des", ".des2"})
            QCOMPARE(folder.get("Articles/" + kKey + suffix), suffix.toUtf8() + "x");
        QVERIFY(!QFileInfo::exists(task.inTrash));
        // The note has to go with the file, or the trash would still show an item that is no
        // longer in it.
        QVERIFY(!QFileInfo::exists(info));
    } else {
        QCOMPARE(message, CannotCreateFileMessage(store.TaskFilePath(kKey), error));
        // Nothing comes back and the rest stays in the trash: the text files never join a
        // task file made under the name meanwhile, which stays as it was.
        QVERIFY(!QFileInfo::exists(folder.articles() + kKey + ".des"));
        // The body file could have been restored, but with the task file's place lost it has to
        // stay where it can still be got back.
        QVERIFY(QFileInfo::exists(deleted.files[0].inTrash));
        if (meanwhile == "taken")
            QCOMPARE(folder.get("Articles/" + kKey), QByteArray("new"));
    }
}

void TestStore::trashFolderSafety_data() {
    // Each row describes a folder on disk in full and says whether it may be used. A safe row
    // differs from its neighbours in one property, so a failure points to the rule concerned.
    QTest::addColumn<QString>("trash");   // the trash folder, below a disk's top
    QTest::addColumn<uint>("mode");       // of the trash folder
    QTest::addColumn<bool>("foreign");    // owned by another user
    QTest::addColumn<bool>("link");       // a link to such a folder
    QTest::addColumn<uint>("sharedMode"); // of ".Trash", for "<uid>" below it
    QTest::addColumn<bool>("safe");

    const QString own = ".Trash-" + QString::number(::getuid());
    const QString below = ".Trash/" + QString::number(::getuid());
    QTest::newRow("own, 0700") << own << 0700u << false << false << 0u << true;
    // Others' access is refused whether they could write, as here, or merely read, as with 0755 in
    // the next row.
    QTest::newRow("own, 0777") << own << 0777u << false << false << 0u << false;
    QTest::newRow("own, 0755") << own << 0755u << false << false << 0u << false;
    QTest::newRow("own, another user's") << own << 0700u << true << false << 0u << false;
    QTest::newRow("own, a link") << own << 0700u << false << true << 0u << false;
    // The folder belongs to the user and has the right mode, but its name carries another uid, and
    // that alone rules it out.
    QTest::newRow("another uid's name") << ".Trash-4242" << 0700u << false << false << 0u << false;
    QTest::newRow("shared, sticky") << below << 0700u << false << false << 01777u << true;
    // Without the sticky bit, others who can write to the shared folder could rename or remove the
    // folder below it, so its own good state is not enough.
    QTest::newRow("shared, not sticky") << below << 0700u << false << false << 0777u << false;
    QTest::newRow("shared, uid folder another user's")
        << below << 0700u << true << false << 01777u << false;
    QTest::newRow("shared, uid folder open to all")
        << below << 0777u << false << false << 01777u << false;
    QTest::newRow("shared, uid folder a link")
        << below << 0700u << false << true << 01777u << false;
}

// Whether a disk's trash may take the user's files, as a function of its folder's state.
void TestStore::trashFolderSafety() {
    QFETCH(QString, trash);
    QFETCH(uint, mode);
    QFETCH(bool, foreign);
    QFETCH(bool, link);
    QFETCH(uint, sharedMode);
    QFETCH(bool, safe);
    // Giving a folder away needs root, so those rows are skipped for other users; the skip ends
    // the current row and the rest still run.
    if (foreign && ::getuid() != 0)
        QSKIP("only root can give a folder to another user");
    const QTemporaryDir top;
    const QString path = top.path() + "/" + trash;
    // For a link the real folder is made elsewhere, with the owner and mode the row asks for, so
    // the link is the one thing wrong with it.
    const QString real = link ? top.path() + "/elsewhere" : path;
    if (sharedMode) {
        QVERIFY(QDir().mkdir(top.path() + "/.Trash"));
        // The mode is set with chmod because the one given on creation is cut by the umask, and
        // the sticky bit has to be there for certain.
        QCOMPARE(::chmod(QFile::encodeName(top.path() + "/.Trash").constData(), sharedMode), 0);
    }
    const QByteArray native = QFile::encodeName(real);
    QCOMPARE(::mkdir(native.constData(), 0700), 0);
    // Under a umask of 022, mkdir would turn 0777 into 0755, and the row would test another mode
    // than it names.
    QCOMPARE(::chmod(native.constData(), mode), 0);
    // Comes after the mode is set, and gives the folder a user id other than root's, who must be
    // running the test here.
    if (foreign)
        QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    if (link)
        QVERIFY(QFile::link(real, path));
    QCOMPARE(TrashFolderIsSafe(path), safe);
}

// The tip's text has its own line form: CR LF after each line, the last one included, where
// ReadArticle would give LF and add nothing.
void TestStore::readBodyForTip_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("tip");

    QTest::newRow("one line") << QByteArray("a") << "a\r\n";
    // A break at the end closes the last line and does not open an empty one, so "a" and "a" with
    // a break give the same tip.
    QTest::newRow("final break adds nothing") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
    // The blank line between "c" and "d" is kept, while the three kinds of break come out alike.
    QTest::newRow("mixed breaks") << QByteArray("a\rb\nc\r\n\r\nd") << "a\r\nb\r\nc\r\n\r\nd\r\n";
    QTest::newRow("NUL kept as U+FFFD") << QByteArray("a\nb\0c\nd", 7) << "a\r\nb\uFFFDc\r\nd\r\n";
    // An empty file has no line, so not even a break is given.
    QTest::newRow("empty file") << QByteArray("") << "";
}

void TestStore::readBodyForTip() {
    QFETCH(QByteArray, body);
    QFETCH(QString, tip);
    ProgramFolder folder;
    folder.put("Articles/" + kKey + ".des", body);
    QCOMPARE(ArticleStore(folder.path()).ReadBodyForTip(kKey), tip);
}

// A tip is an extra, so a missing body gives an empty text here, whereas ReadArticle reports an
// error for it.
void TestStore::readBodyForTipWithoutBody() {
    ProgramFolder folder;
    const ArticleStore store(folder.path());
    folder.put("Articles/" + kKey, "[Task]\r\nTitle=T\r\n");
    QCOMPARE(store.ReadBodyForTip(kKey), QString());
    // A folder at the body's name counts as no body, too, and must not raise an error.
    QVERIFY(QDir().mkpath(folder.articles() + kKey + ".des"));
    QCOMPARE(store.ReadBodyForTip(kKey), QString());
}

// Makes a main() with a QCoreApplication and no GUI, so the tests run without a display. The
// include after it brings in the meta-object code, which has to be compiled here because the class
// is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
