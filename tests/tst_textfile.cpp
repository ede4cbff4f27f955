// SPDX-License-Identifier: GPL-3.0-or-later
// Text files read and written whole: the readers, the quick read beneath them, and the
// atomic writer every save goes through.

#include "CoreFixture.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "ProfileFile.h"
#include "QuickRead.h"
#include "TextCodec.h"
#include "TextFile.h"

#include <QTranslator>

#include <sys/stat.h>

// Runs the text readers, the quick read and the atomic writer against files in a folder object
// built inside the test, and compares lines, bytes, messages and file-system state. A slot ending
// in _data fills a table, and Qt Test then calls the slot of the same name once per row, where
// QFETCH picks up the columns by name and type. Reading tests put raw bytes on disk and check what
// comes back; writing tests look at the bytes, inode, mode and neighbours left behind. The umask,
// the file-size limit and the installed translator reach beyond one test function, so the tests
// that change them undo the change before returning.
class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    // The rows fix two things at once: how bytes become characters and where lines end. A break
    // closes a line and does not open another, so "a" and "a\r\n" both give one line, while an
    // empty file gives none.
    void textFileLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("empty") << QByteArray("") << QStringList{};
        QTest::newRow("no break") << QByteArray("a") << QStringList{"a"};
        QTest::newRow("final CR LF") << QByteArray("a\r\n") << QStringList{"a"};
        QTest::newRow("final lone CR") << QByteArray("a\r") << QStringList{"a"};
        // Differs from the empty file: the break closes an empty line, so there is one line of no
        // characters.
        QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("each break kind")
            << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        // CR LF counts as one break only in that order. Here LF ends "a", and CR then ends an
        // empty line before "b".
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        // Four breaks give four lines: two empty ones, "a", and one more empty one. Nothing
        // follows the last break, so there is no fifth.
        QTest::newRow("blank lines kept")
            << QByteArray("\n\na\n\n") << QStringList{"", "", "a", ""};
        // The length 7 is passed because QByteArray would otherwise stop at the NUL and the row
        // would hold just "a\nb".
        QTest::newRow("NUL kept as U+FFFD")
            << QByteArray("a\nb\0c\nd", 7) << QStringList{"a", "b\uFFFDc", "d"};
        QTest::newRow("NUL first") << QByteArray("\0a\n", 3) << QStringList{"\uFFFDa"};
        // The byte E9 followed by CR is not valid UTF-8, so the text must be taken as
        // Windows-1252: E9 is é, 80 the euro sign, 93 and 94 the curly quotes.
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9\r\n\x80 \x93q\x94")
                                      << QStringList{QString::fromUtf8("caf\xC3\xA9"),
                                                     QString::fromUtf8("\xE2\x82\xAC \xE2\x80\x9Cq"
                                                                       "\xE2\x80\x9D")};
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\n\xE2\x82\xAC")
                               << QStringList{QString::fromUtf8("caf\xC3\xA9"),
                                              QString::fromUtf8("\xE2\x82\xAC")};
        // The literal is in two parts because a hex escape takes in all hex digits after it, and
        // "\xBFa" would be read as one escape. The mark must not show up in the first line.
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                       "a\nb")
                                         << QStringList{"a", "b"};
    }
    void textFileLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        ProgramFolder folder;
        folder.put("t.txt", bytes);
        QCOMPARE(SplitLines(ReadTextFile(folder.file("t.txt"))), lines);
    }

    // Every reader names the file it could not open, followed by the system's reason.
    void readersReportWhatTheyCannotOpen_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("folderThere"); // a folder at the path, else nothing
        for (const char *reader : {"ReadWholeFile", "ReadTextFile", "ReadTextFileStart"}) {
            QTest::addRow("%s, missing file", reader) << QString::fromLatin1(reader) << false;
            QTest::addRow("%s, folder", reader) << QString::fromLatin1(reader) << true;
        }
    }
    void readersReportWhatTheyCannotOpen() {
        QFETCH(QString, reader);
        QFETCH(bool, folderThere);
        ProgramFolder folder;
        const QString path = folder.file("absent.txt");
        // The folder is made at the very path to be read, so the path exists and the reader still
        // has to fail.
        if (folderThere)
            QVERIFY(QDir().mkpath(path));
        const QString message = messageOf([&] {
            if (reader == "ReadWholeFile")
                ReadWholeFile(path);
            else if (reader == "ReadTextFile")
                ReadTextFile(path);
            else
                ReadTextFileStart(path, 100);
        });
        const QString prefix = "Cannot open file \"" + path + "\". ";
        // The system's wording varies, so it is enough that some text follows the prefix.
        QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
    }

    // The start of a file, as the hover tip and the summary read it.
    void readTextFileStart_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("whole");

        // The limit counts bytes, not characters. "whole" tells whether the returned text stands
        // for the entire file.
        QTest::newRow("within the limit")
            << QByteArray("a\r\nb\r\n") << 6 << QStringList{"a", "b"} << true;
        QTest::newRow("at the limit") << QByteArray("abc") << 3 << QStringList{"abc"} << true;
        // Seven bytes reach "one\r\ntw". The unfinished "tw" is dropped, since a complete line
        // comes before it.
        QTest::newRow("cut line left out")
            << QByteArray("one\r\ntwo\r\n") << 7 << QStringList{"one"} << false;
        // Four bytes end at the CR, which already closes "one". The text is not whole, because
        // "two" follows the LF.
        QTest::newRow("cut between CR and LF")
            << QByteArray("one\r\ntwo") << 4 << QStringList{"one"} << false;
        // The one byte past the limit is the LF of a break already counted, so no text is lost and
        // the result is still whole.
        QTest::newRow("only the LF of the last break past the limit")
            << QByteArray("one\r\n") << 4 << QStringList{"one"} << true;
        QTest::newRow("lone CR and LF")
            << QByteArray("a\rb\nccc") << 5 << QStringList{"a", "b"} << false;
        // With no break inside the limit, dropping the cut line would leave nothing, so its first
        // three characters are kept.
        QTest::newRow("first line cut") << QByteArray("abcdef") << 3 << QStringList{"abc"} << false;
        // The euro sign takes bytes 6 to 8, so a limit of 7 splits it. Its two leading bytes must
        // go and must not turn the rest into Windows-1252.
        QTest::newRow("UTF-8 kept whole") << QByteArray("caf\xC3\xA9\xE2\x82\xAC") << 7
                                          << QStringList{QString::fromUtf8("caf\xC3\xA9")} << false;
        // Six bytes are the three of the mark and three of a four-byte character, so no text
        // remains.
        QTest::newRow("mark and cut character")
            << QByteArray("\xEF\xBB\xBF\xF0\x9F\x98\x80x") << 6 << QStringList{} << false;
        QTest::newRow("NUL inside")
            << Bytes("ab\0cd\r\nef") << 7 << QStringList{"ab\uFFFDcd"} << false;
        // Twelve bytes are the mark, "one", LF and "t" at two bytes each; the cut "t" is left out.
        QTest::newRow("UTF-16 cut after a line")
            << Bytes("\xFF\xFEo\0n\0e\0\n\0t\0w\0o\0") << 12 << QStringList{"one"} << false;
        // Five bytes are the mark, "a" and half of "b", so the odd byte is dropped.
        QTest::newRow("UTF-16 first line cut") << Bytes("\xFF\xFE"
                                                        "a\0b\0c\0")
                                               << 5 << QStringList{"a"} << false;
        // Big-endian this time: the two bytes past the limit are one LF, which completes the CR
        // before it.
        QTest::newRow("UTF-16 only the LF past the limit")
            << Bytes("\xFE\xFF\0o\0\r\0\n") << 6 << QStringList{"o"} << true;
    }
    void readTextFileStart() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, limit);
        QFETCH(QStringList, lines);
        QFETCH(bool, whole);
        ProgramFolder folder;
        folder.put("t", bytes);
        const TextFileStart start = ReadTextFileStart(folder.file("t"), limit);
        QCOMPARE(SplitLines(start.text), lines);
        QCOMPARE(start.whole, whole);
    }

    // Whatever the file, the quick read gives QFile's bytes or gives way to QFile.
    void quickReadMatchesQFile_data() {
        QTest::addColumn<QString>("name"); // relative to the program folder
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("quick"); // whether the quick path answers itself
        QTest::newRow("small file") << "a.tsk" << QByteArray("[Task]\r\nTitle=x\r\n") << true;
        // An empty file must give an empty array inside the optional; no value at all means that
        // the quick read gave way.
        QTest::newRow("empty file") << "e.tsk" << QByteArray() << true;
        QByteArray large;
        for (int i = 0; large.size() < 100000; ++i)
            large += "line " + QByteArray::number(i) + "\r\n";
        QTest::newRow("larger than one read") << "big.des" << large << true;
        QTest::newRow("NUL bytes kept") << "n.des" << QByteArray("a\0b", 3) << true;
        QTest::newRow("missing file") << "missing.tsk" << QByteArray() << false;
        QTest::newRow("folder") << "dir.tsk" << QByteArray() << false;
    }
    // The column "quick" also serves as the expected result of QFile::open, so each row ties the
    // two ways of reading together: both succeed with equal bytes or both fail.
    void quickReadMatchesQFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, quick);
        ProgramFolder folder;
        if (name == "dir.tsk")
            QVERIFY(QDir().mkpath(folder.file(name)));
        else if (name != "missing.tsk")
            folder.put(name, bytes);

        const std::optional<QByteArray> read = ReadFileQuickly(folder.file(name));
        QCOMPARE(read.has_value(), quick);
        QFile file(folder.file(name));
        QCOMPARE(file.open(QIODevice::ReadOnly), quick);
        if (quick)
            QCOMPARE(*read, file.readAll());
        // The profile file built on it sees the same: a folder or a missing file is absent.
        QCOMPARE(ProfileFile(folder.file(name)).exists(), quick);
    }

    void quickReadLeavesOtherPathsToQFile_data() {
        QTest::addColumn<QString>("path");
        // These paths need QFile's own handling: ":/" names a resource inside the program, not a
        // file on disk, and a path passed on as a C string would end at the NUL, naming "/tmp/a"
        // instead.
        QTest::newRow("empty") << QString();
        QTest::newRow("resource") << QStringLiteral(":/penwisp.png");
        QTest::newRow("NUL in the name")
            << QStringLiteral("/tmp/a") + QChar(0) + QStringLiteral("b");
    }
    void quickReadLeavesOtherPathsToQFile() {
        QFETCH(QString, path);
        QVERIFY(!ReadFileQuickly(path));
    }

    // The bytes exactly as given, the file replaced by a new one rather than rewritten in
    // place, and nothing left beside it.
    void writeFileAtomically_data() {
        QTest::addColumn<QByteArray>("before"); // null: no file yet
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("new file") << QByteArray() << Bytes("bytes\0kept\r\n\xFF");
        QTest::newRow("longer file replaced")
            << QByteArray("an older text, longer than the new one") << QByteArray("new");
        // QByteArray("") is empty but not null, unlike the QByteArray() that stands for no file in
        // the column "before".
        QTest::newRow("emptied") << QByteArray("old") << QByteArray("");
        QTest::newRow("larger than a write buffer")
            << QByteArray("old") << QByteArray(100 * 1024, 'n');
    }
    void writeFileAtomically() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, data);
        ProgramFolder folder;
        const QString path = folder.file("f");
        if (!before.isNull())
            folder.put("f", before);
        // Taken before the write. Rewriting in place would keep this inode number, so a different
        // one afterwards shows that a new file took over the name.
        const ino_t oldInode = inodeOf(path);

        const std::optional<QString> failure = WriteFileAtomically(path, data);
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        QCOMPARE(folder.get("f"), data);
        if (!before.isNull())
            QVERIFY(inodeOf(path) != oldInode);
        // Hidden entries are listed too, so a leftover temporary file whose name begins with a dot
        // would be found.
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"f"});
    }

    // A link in the file's place is replaced by the file: the link's target is neither
    // written nor lends its mode, and a file for the writer alone is 0600 whatever the mask.
    void plantedLinkIsReplaced_data() {
        QTest::addColumn<bool>("ownerOnly");
        QTest::newRow("usual") << false;
        QTest::newRow("the writer's alone") << true;
    }
    void plantedLinkIsReplaced() {
        QFETCH(bool, ownerOnly);
        ProgramFolder folder;
        folder.put("theirs", "their text");
        // Qt's permission flags are hex digits, so 0x6666 is mode 0666. It differs from both
        // expected modes, 0644 and 0600, and would show if the target's mode were carried over.
        QVERIFY(QFile::setPermissions(folder.file("theirs"), QFileDevice::Permissions(0x6666)));
        QVERIFY(QFile::link(folder.file("theirs"), folder.file("f")));
        // The mask is fixed so that the usual mode can be predicted: 0666 without 022 is 0644. The
        // guard puts the old mask back even when a failed check returns early.
        const mode_t mask = ::umask(022);
        const auto restoreMask = qScopeGuard([&] { ::umask(mask); });
        QCOMPARE(WriteFileAtomically(folder.file("f"), "mine",
                                     ownerOnly ? FileAccess::OwnerOnly : FileAccess::Usual),
                 std::nullopt);
        struct stat info;
        // lstat looks at the entry itself. stat would follow a remaining link to the regular file
        // "theirs" and let the next check pass.
        QCOMPARE(::lstat(QFile::encodeName(folder.file("f")).constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(info.st_mode & 07777, mode_t(ownerOnly ? 0600 : 0644));
        QCOMPARE(folder.get("f"), QByteArray("mine"));
        QCOMPARE(folder.get("theirs"), QByteArray("their text"));
    }

    // A write that fails gives the system's reason and leaves every file as it was, with no
    // temporary file behind. A file-size limit stands in for a full disk, below and above the
    // size a buffered write would hold back until it is too late to fail.
    void writeFailureChangesNothing_data() {
        QTest::addColumn<QString>("target"); // relative to the folder
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("folder where the file should be") << "dir" << 10 << false;
        QTest::newRow("under a regular file") << "old.txt/f" << 10 << false;
        QTest::newRow("in a missing folder") << "none/f" << 10 << false;
        // Both sizes exceed the 4096-byte limit set in the test, so neither write can complete.
        QTest::newRow("disk full, 10 KB") << "old.txt" << 10 * 1024 << true;
        QTest::newRow("disk full, 100 KB") << "old.txt" << 100 * 1024 << true;
    }
    void writeFailureChangesNothing() {
        QFETCH(QString, target);
        QFETCH(int, size);
        QFETCH(bool, diskFull);
        ProgramFolder folder;
        folder.put("old.txt", "an older text");
        QVERIFY(QDir().mkpath(folder.file("dir")));
        // Taken once the set-up is finished, so that any difference found later comes from the
        // write.
        const auto before = snapshot(folder.path());

        // An optional lets the limit exist for the disk-full rows alone and end at a chosen point,
        // before the checks.
        std::optional<FileSizeLimit> limit;
        if (diskFull) {
            limit.emplace(4096);
            QVERIFY(limit->ok());
        }
        const std::optional<QString> failure =
            WriteFileAtomically(folder.file(target), QByteArray(size, 'n'));
        limit.reset();
        QVERIFY(failure);
        QVERIFY(!failure->isEmpty());
        QCOMPARE(changedEntries(before, snapshot(folder.path())), QStringList());
    }

    // The messages the error box shows go through translation.
    void messagesGoThroughTranslation() {
        MarkingTranslator marking("<", ">", {"PenwispError"});
        QVERIFY(QCoreApplication::installTranslator(&marking));
        // Declared after the translator, so it runs first on leaving and the application does not
        // keep a pointer to a destroyed object.
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
        ProgramFolder folder;
        const QString missing = folder.file("absent.txt");
        // Just the start is compared here and for the write below, because the system's reason
        // follows; the two messages after them are fixed and compared in full.
        QVERIFY(messageOf([&] {
                    ReadTextFile(missing);
                }).startsWith("<Cannot open file \"" + missing + "\". "));
        QVERIFY(QDir().mkpath(folder.file("dir")));
        QVERIFY(messageOf([&] {
                    WriteTextFile(folder.file("dir"), "x");
                }).startsWith("<Cannot create file \"" + folder.file("dir") + "\". "));
        QCOMPARE(UnableToWriteMessage("/x"), "<Unable to write to /x>");
        QCOMPARE(InvalidIntegerMessage("z"), "<'z' is not a valid integer value>");
    }

    // UTF-8 without a byte-order mark, every line break as CR LF; a failure names the file.
    void writeTextFile() {
        ProgramFolder folder;
        // Holds all three kinds of break. LF and CR each become CR LF, and the existing CR LF
        // stays one break instead of being doubled.
        WriteTextFile(folder.file("t.txt"), QString::fromUtf8("a\nb\rc\r\nd caf\xC3\xA9\n"));
        QCOMPARE(folder.get("t.txt"), QByteArray("a\r\nb\r\nc\r\nd caf\xC3\xA9\r\n"));

        QVERIFY(QDir().mkpath(folder.file("dir")));
        const QString message = messageOf([&] { WriteTextFile(folder.file("dir"), "x"); });
        const QString prefix = "Cannot create file \"" + folder.file("dir") + "\". ";
        QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
    }
};

// Supplies main with a QCoreApplication, which the translator test needs, and no GUI. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
