// SPDX-License-Identifier: GPL-3.0-or-later
#include "Branding.h"
#include "CoreFixture.h"
#include "TextFile.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>

#include <functional>

// Checks the path of a branding block: the last marker in a program file is found, the bytes
// behind it are copied to i.ini, and that file is read back as options. The search is held against
// a deliberately simple scan, first on fixed rows and then on random buffers. Later tests run the
// command-line tool that appends blocks and feed its output to the same extraction and reading
// functions, so both sides must agree on the format. Each case that touches files works in a
// ProgramFolder of its own, and expected options are written as changes to the defaults.
Q_DECLARE_METATYPE(BrandingOptions)

char *toString(const BrandingOptions &o) {
    // Builds the text that QCOMPARE prints when two option sets differ, with all the fields of
    // each link, so that the differing one can be found in the output.
    QString s = QStringLiteral("title=\"%1\"").arg(o.title);
    for (const LinkDescriptor &l : o.links)
        s += QStringLiteral(
                 " | \"%1\" <%2> \"%3\" color=%4 size=%5 b%6 i%7 u%8 s%9 top=%10 left=%11")
                 .arg(l.text, l.url, l.fontName)
                 .arg(l.color)
                 .arg(l.size)
                 .arg(int(l.bold))
                 .arg(int(l.italic))
                 .arg(int(l.underline))
                 .arg(int(l.strikeOut))
                 .arg(l.top)
                 .arg(l.left);
    // Qt Test releases this string with delete[], which is what qstrdup's allocation needs.
    return qstrdup(s.toUtf8().constData());
}

namespace {

const QString kFont = QStringLiteral("Test Sans");

// The scan written as plainly as possible: every offset from the end, the 40 bytes there
// compared one by one, bytes beyond the end taken as 0.
qsizetype PlainScan(QByteArrayView program) {
    const QByteArray marker = BlockMarker();
    // Going down from the last byte, the first match is the last marker. An empty program starts
    // at -1, skips the loop and gives -1.
    for (qsizetype at = program.size() - 1; at >= 0; --at) {
        bool all = true;
        for (qsizetype i = 0; i < marker.size() && all; ++i)
            all = (at + i < program.size() ? program[at + i] : '\0') == marker[i];
        if (all)
            return at;
    }
    return -1;
}

// Starts from the defaults and applies one change, so a row names just the fields its input sets,
// and the comparison still proves that every other field kept its default.
BrandingOptions With(const std::function<void(BrandingOptions &)> &change) {
    BrandingOptions o = DefaultBrandingOptions(kFont);
    change(o);
    return o;
}

// Found from this source file's path as it was at build time, so the source tree must still be in
// place when the test runs.
QString BrandTool() {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
           QStringLiteral("/../tools/penwisp-brand");
}

// Runs the branding tool; the exit code, or -1 when it did not finish normally.
int RunBrandTool(const QStringList &args, QByteArray *errors = nullptr) {
    QProcess tool;
    // Started through bash, so the script itself needs no execute permission.
    tool.start(QStringLiteral("bash"), QStringList{BrandTool()} + args);
    // waitForFinished is also false when bash could not start or 30 seconds ran out. The exit code
    // means something only after a normal exit, hence the second check; on -1 the caller's errors
    // stay untouched.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errors)
        *errors = tool.readAllStandardError();
    return tool.exitCode();
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so a failure is reported with its row's name.
class TestBranding : public QObject {
    Q_OBJECT
private slots:
    // When this check fails Qt Test skips all the other tests, so a missing tool shows as one
    // clear failure carrying the path that was tried.
    void initTestCase() { QVERIFY2(QFileInfo::exists(BrandTool()), qPrintable(BrandTool())); }

    // If the executable held the marker's bytes in one piece, a program without any block would
    // seem to have one, and whatever followed those bytes would be copied to i.ini. BlockMarker()
    // must therefore not rest on a plain 40-byte constant.
    void markerIsNeverInTheProgramFile() {
        const QByteArray marker = BlockMarker();
        QCOMPARE(marker.size(), 40);
        // The hash pins the exact bytes without spelling them out here, which would put a copy of
        // the marker into this very test program.
        QCOMPARE(QCryptographicHash::hash(marker, QCryptographicHash::Sha256).toHex(),
                 QByteArray("9b1e13f4a1920d0bc2931e911049c1eeadada963ba21f132d3daba490059dc75"));

        // This test links the same library as the program: its own file must carry no copy.
        const QString self = QCoreApplication::applicationFilePath();
        const QByteArray bytes = ReadWholeFile(self);
        // Guards the next check, which an empty or cut-short read would pass without proving
        // anything.
        QVERIFY(bytes.size() > 1000);
        QCOMPARE(FindLastMarker(bytes), qsizetype(-1));

        // The same promise seen from the caller's side: no block means false and no i.ini, not an
        // empty one.
        ProgramFolder folder;
        QVERIFY(!ExtractBrandingBlock(self, folder.file("i.ini")));
        QVERIFY(!QFileInfo::exists(folder.file("i.ini")));
    }

    void markerAt_data() {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<bool>("expected");
        const QByteArray m = BlockMarker();
        // Two bytes and then the marker make 42 bytes, so the marker starts at 2, the last byte is
        // at 41 and the size itself is already out of range. The rows outside the range must give
        // false, not read past the buffer.
        const QByteArray ended = "xy" + m;
        QTest::newRow("at the start") << m + "rest" << qsizetype(0) << true;
        QTest::newRow("ending at the end") << ended << qsizetype(2) << true;
        QTest::newRow("one byte early") << ended << qsizetype(1) << false;
        QTest::newRow("one byte late") << ended << qsizetype(3) << false;
        QTest::newRow("last byte") << ended << ended.size() - 1 << false;
        QTest::newRow("at the size") << ended << ended.size() << false;
        QTest::newRow("beyond the size") << ended << ended.size() + 5 << false;
        QTest::newRow("negative") << ended << qsizetype(-1) << false;
        // Only 39 of the 40 bytes are left here, so a comparison that ignored the buffer's end
        // would run one byte past it.
        QTest::newRow("cut by one byte") << "xy" + m.chopped(1) << qsizetype(2) << false;
        QTest::newRow("only the first byte") << "xy" + m.left(1) << qsizetype(2) << false;
        // Here 40 bytes are present but the last is zero, so zero padding after a cut marker must
        // not complete it. This also keeps PlainScan's zeros beyond the end from yielding a match.
        QTest::newRow("cut, then zeros") << "xy" + m.chopped(1) + '\0' << qsizetype(2) << false;
        QTest::newRow("empty file") << QByteArray() << qsizetype(0) << false;
    }
    void markerAt() {
        QFETCH(QByteArray, program);
        QFETCH(qsizetype, offset);
        QFETCH(bool, expected);
        QCOMPARE(MarkerAt(program, offset), expected);
    }

    void findLastMarker_data() {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<qsizetype>("expected");
        const QByteArray m = BlockMarker();
        QByteArray nearMisses = m;
        // Each round adds 39 right bytes, a wrong one and the first 20 of another marker, 60 bytes
        // in all. A search from the end has to reject 60,000 bytes of near matches before it
        // reaches the true marker at 0.
        for (int i = 0; i < 1000; ++i)
            nearMisses += m.chopped(1) + 'x' + m.left(20);
        QTest::newRow("empty") << QByteArray() << qsizetype(-1);
        QTest::newRow("shorter than a marker") << QByteArray("aa") << qsizetype(-1);
        QTest::newRow("no marker, many a") << QByteArray(5000, 'a') << qsizetype(-1);
        QTest::newRow("only the marker") << m << qsizetype(0);
        QTest::newRow("marker after a run of a") << QByteArray(5000, 'a') + m << qsizetype(5000);
        // The last marker starts at 100: 4 bytes of "prog", 40 of marker, 11 of "[Options]" with
        // its line end, 40 of marker and 5 of "one" with its line end.
        QTest::newRow("three blocks")
            << "prog" + m + "[Options]\r\n" + m + "one\r\n" + m + "two" << qsizetype(100);
        // The incomplete copy near the end does not count, so the answer is the whole marker
        // behind the single "x".
        QTest::newRow("cut marker after a block") << "x" + m + "ini" + m.chopped(1) << qsizetype(1);
        QTest::newRow("one byte of a marker after a block")
            << "x" + m + "ini" + m.left(1) << qsizetype(1);
        QTest::newRow("only a cut marker") << "prog" + m.chopped(1) << qsizetype(-1);
        QTest::newRow("a thousand near misses after it") << nearMisses << qsizetype(0);
    }
    void findLastMarker() {
        QFETCH(QByteArray, program);
        QFETCH(qsizetype, expected);
        QCOMPARE(PlainScan(program), expected); // the row itself is right
        QCOMPARE(FindLastMarker(program), expected);
    }

    // Buffers made of marker pieces, where a skip too far or too short would show.
    void findLastMarkerAgreesWithPlainScan() {
        const QByteArray m = BlockMarker();
        // The length is given because the text holds a zero byte, where a constructor taking only
        // the pointer would stop.
        const QByteArray filler("aafk;\0x", 7);
        const quint32 seed = testSeed();
        QRandomGenerator random(seed);
        for (int round = 0; round < 2000; ++round) {
            QByteArray program;
            // Gives 0 to 7 pieces; with none the program is empty and both searches must answer
            // -1.
            const int pieces = random.bounded(8);
            for (int p = 0; p < pieces; ++p) {
                // One piece in five is a whole marker, one a head, one a tail and two are filler.
                // A head of 15 bytes followed by a tail of 25 makes a whole marker, so the
                // expected offset has to come from PlainScan and cannot be noted while the pieces
                // are added.
                switch (random.bounded(5)) {
                case 0:
                    program += m;
                    break;
                case 1:
                    // The upper bound is exclusive: 1 to 39 bytes, never a whole marker.
                    program += m.left(random.bounded(1, 40));
                    break;
                case 2:
                    program += m.right(random.bounded(1, 40));
                    break;
                default:
                    for (int n = random.bounded(12); n > 0; --n)
                        program += filler.at(random.bounded(filler.size()));
                }
            }
            const qsizetype expected = PlainScan(program);
            // The message carries the seed, the round and the whole buffer in hex, so a failing
            // case can be rebuilt without running the rounds before it.
            QVERIFY2(FindLastMarker(program) == expected,
                     qPrintable(QStringLiteral("seed %1, round %2, expected %3 in %4")
                                    .arg(seed)
                                    .arg(round)
                                    .arg(expected)
                                    .arg(QString::fromLatin1(program.toHex()))));
        }
    }

    void extract_data() {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("title"); // read back from i.ini; every other key default
        const QByteArray m = BlockMarker();
        // The literal is split after \x7f because a hex escape swallows every hex digit that
        // follows, and E is one.
        const QByteArray prog = Bytes("\x7f"
                                      "ELF\0\0fake\r\n");
        const QByteArray raw = Bytes("\0\r\n\xff\n[Options]\r\r\n");
        QTest::newRow("no marker") << prog << false << QByteArray() << "";
        QTest::newRow("only a cut marker") << prog + m.chopped(1) << false << QByteArray() << "";
        // A marker with nothing behind it is still a block: the result is true and i.ini is
        // created empty, unlike the rows without a whole marker.
        QTest::newRow("marker only, at the end") << prog + m << true << QByteArray("") << "";
        QTest::newRow("block") << prog + m + "[Options]\r\nTitle=T\r\n"
                               << true << QByteArray("[Options]\r\nTitle=T\r\n") << "T";
        QTest::newRow("garbage, copied unchanged") << prog + m + raw << true << raw << "";
        // Only what follows the last marker is taken, so the titles A and B must not reach i.ini.
        QTest::newRow("three blocks") << prog + m + "[Options]\r\nTitle=A" + m +
                                             "[Options]\r\nTitle=B" + m + "[Options]\r\nTitle=C"
                                      << true << QByteArray("[Options]\r\nTitle=C") << "C";
        // The 39 bytes of the cut marker are ordinary content of the block behind "A" and are
        // copied with it. They set no option, so the title stays at its default.
        QTest::newRow("cut marker after a block")
            << prog + m + "A" + m.chopped(1) << true << "A" + m.chopped(1) << "";
    }
    void extract() {
        QFETCH(QByteArray, program);
        QFETCH(bool, found);
        QFETCH(QByteArray, ini);
        QFETCH(QString, title);
        // Longer than the blocks below, so a write that failed to shorten the file would leave a
        // visible tail of it.
        const QByteArray old = "[Options]\r\nTitle=An older and longer block than any here\r\n";
        for (const bool iniExisted : {false, true}) {
            ProgramFolder folder;
            folder.put("prog", program);
            if (iniExisted)
                folder.put("i.ini", old);
            QCOMPARE(ExtractBrandingBlock(folder.file("prog"), folder.file("i.ini")), found);
            if (found) {
                QCOMPARE(folder.get("i.ini"), ini);
                QCOMPARE(ReadBrandingOptions(folder.file("i.ini"), kFont),
                         With([&](BrandingOptions &o) { o.title = title; }));
            } else {
                // Without a block, i.ini must stay as it was: absent if it was absent, otherwise
                // with its old bytes.
                QCOMPARE(QFileInfo::exists(folder.file("i.ini")), iniExisted);
                if (iniExisted)
                    QCOMPARE(folder.get("i.ini"), old);
            }
            // Two files are the program and i.ini. Hidden files are counted too, so a temporary
            // file left behind by the write would show.
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(),
                     found || iniExisted ? 2 : 1);
        }
    }

    // A start that finds i.ini already holding the block writes nothing: no new file, no
    // disk sync. One byte more or less, or another byte, and it is written.
    void currentIniIsLeftAlone_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("holds the block") << QByteArray("[Options]\r\nTitle=Same\r\n") << false;
        QTest::newRow("one byte short") << QByteArray("[Options]\r\nTitle=Same\r") << true;
        QTest::newRow("one byte more") << QByteArray("[Options]\r\nTitle=Same\r\n\n") << true;
        // Same length as the block with one letter changed, so comparing sizes alone would wrongly
        // leave it in place.
        QTest::newRow("another byte") << QByteArray("[Options]\r\nTitle=Sane\r\n") << true;
    }
    void currentIniIsLeftAlone() {
        QFETCH(QByteArray, ini);
        QFETCH(bool, rewritten);
        ProgramFolder folder;
        folder.put("prog", "ELF" + BlockMarker() + "[Options]\r\nTitle=Same\r\n");
        folder.put("i.ini", ini);
        // An old time stamp, which any write replaces.
        {
            // Setting the time needs an open file, and ReadWrite opens it without emptying it. The
            // inner scope closes it before the extraction looks at it.
            QFile file(folder.file("i.ini"));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000),
                                     QFileDevice::FileModificationTime));
        }
        QVERIFY(ExtractBrandingBlock(folder.file("prog"), folder.file("i.ini")));
        QCOMPARE(folder.get("i.ini"), QByteArray("[Options]\r\nTitle=Same\r\n"));
        // The contents are the same at the end of every row, so only the time stamp can tell a
        // rewritten file from one left alone.
        QCOMPARE(QFileInfo(folder.file("i.ini")).lastModified() !=
                     QDateTime::fromSecsSinceEpoch(1000000),
                 rewritten);
    }

    void readOptions_data() {
        QTest::addColumn<QByteArray>("ini"); // null: no file at all
        QTest::addColumn<BrandingOptions>("expected");
        const BrandingOptions defaults = DefaultBrandingOptions(kFont);
        // A null array and an empty one are different rows: the first makes no file, the second
        // makes a file of no bytes.
        QTest::newRow("no file") << QByteArray() << defaults;
        QTest::newRow("empty file") << QByteArray("") << defaults;
        QTest::newRow("empty section") << QByteArray("[Options]\r\n") << defaults;
        QTest::newRow("other section only")
            << QByteArray("[Other]\r\nTitle=X\r\nLink1Text=Y\r\n") << defaults;
        QTest::newRow("garbage") << Bytes("\0\x01\xff=\xfe\r\n[\x80]\r\nTitle\r\n=x\r\n\r\r\n\xc3")
                                 << defaults;

        QTest::newRow("every key")
            << QByteArray("[Options]\r\nTitle=Brand\r\n"
                          "Link1Text=One\r\nLink2Text=Two\r\nLink3Text=Three\r\n"
                          "Link1Link=http://one.test/\r\nLink2Link=mailto:two@test\r\n"
                          "Link3Link=three.test\r\n"
                          "Link1FontName=Alpha\r\nLink1FontColor=101\r\nLink1FontSize=8\r\n"
                          "Link1FontBold=1\r\nLink1FontItalic=0\r\nLink1FontUnderline=0\r\n"
                          "Link1FontStrick=1\r\n"
                          "Link2FontName=Beta\r\nLink2FontColor=102\r\nLink2FontSize=9\r\n"
                          "Link2FontItalic=1\r\n"
                          "Link3FontName=Gamma\r\nLink3FontColor=103\r\nLink3FontSize=10\r\n"
                          "Link3FontUnderline=1\r\nLink3FontStrick=1\r\n"
                          "Link1Top=21\r\nLink1Left=22\r\nLink2Top=31\r\nLink2Left=32\r\n"
                          "Link3Top=41\r\nLink3Left=42\r\n")
            << With([](BrandingOptions &o) {
                   o.title = "Brand";
                   // The values follow the order text, address, font name, colour, size, bold,
                   // italic, underline, strike-out, top, left. Links 2 and 3 leave some style keys
                   // out of the input, and those stay false.
                   o.links[0] = {
                       "One", "http://one.test/", "Alpha", 101, 8, true, false, false, true, 21,
                       22};
                   o.links[1] = {
                       "Two", "mailto:two@test", "Beta", 102, 9, false, true, false, false, 31, 32};
                   o.links[2] = {"Three", "three.test", "Gamma", 103, 10, false,
                                 false,   true,         true,    41,  42};
               });
        QTest::newRow("bold and underline only")
            << QByteArray("[Options]\r\nLink1FontBold=1\r\nLink1FontUnderline=1\r\n")
            << With([](BrandingOptions &o) {
                   o.links[0].bold = true;
                   o.links[0].underline = true;
               });
        // A value that is not wholly an integer leaves that one key at its default: 1.5 gives the
        // default 16 for Link2Left, not 1. 2147483648 is one more than a signed 32-bit integer
        // holds and must not wrap round. The valid keys among them still count.
        QTest::newRow("no integers where integers belong")
            << QByteArray("[Options]\r\nLink1FontColor=blue\r\nLink1FontSize=12pt\r\n"
                          "Link1FontBold=yes\r\nLink2FontItalic=true\r\nLink2Top=\r\n"
                          "Link2Left=1.5\r\nLink3Top=2147483648\r\nLink3Left=' 7 '\r\n"
                          "Link3FontSize=9\r\nLink1Text=kept\r\n")
            << With([](BrandingOptions &o) {
                   o.links[2].size = 9;
                   o.links[0].text = "kept";
               });
        // Both $ and 0x introduce hexadecimal, so $0000FF and 0xFF are 255. A leading plus or
        // minus is accepted, and a flag of 2 counts as set.
        QTest::newRow("integer forms")
            << QByteArray("[Options]\r\nLink1FontColor=$0000FF\r\nLink2FontColor=-16777201\r\n"
                          "Link3FontColor=0xFF\r\nLink1Top=-3\r\nLink1Left=+5\r\n"
                          "Link2FontStrick=2\r\nLink3FontBold=0\r\n")
            << With([](BrandingOptions &o) {
                   o.links[0].color = 255;
                   o.links[1].color = -16777201;
                   o.links[2].color = 255;
                   o.links[0].top = -3;
                   o.links[0].left = 5;
                   o.links[1].strikeOut = true;
               });
        // For a text key, present but empty is a value of its own and replaces the default font,
        // whereas the empty Link2Top above falls back to its default.
        QTest::newRow("empty font name stays empty")
            << QByteArray("[Options]\r\nLink2FontName=\r\n")
            << With([](BrandingOptions &o) { o.links[1].fontName = ""; });
        // Section and key names match whatever their case, and lines may end in a bare line feed.
        QTest::newRow("names in any case")
            << QByteArray("[oPTIONS]\nTITLE=T\nlink1text=A\nLINK3FONTSTRICK=1\nlink2TOP=7\n")
            << With([](BrandingOptions &o) {
                   o.title = "T";
                   o.links[0].text = "A";
                   o.links[2].strikeOut = true;
                   o.links[1].top = 7;
               });
    }
    void readOptions() {
        QFETCH(QByteArray, ini);
        QFETCH(BrandingOptions, expected);
        ProgramFolder folder;
        // Tests for null rather than empty, or the "empty file" row would make no file and merely
        // repeat "no file".
        if (!ini.isNull())
            folder.put("i.ini", ini);
        QCOMPARE(ReadBrandingOptions(folder.file("i.ini"), kFont), expected);
    }

    // The table above measures against these, so they are checked on their own.
    void defaults() {
        const BrandingOptions o = DefaultBrandingOptions(kFont);
        QVERIFY(o.title.isEmpty());
        for (const LinkDescriptor &l : o.links)
            QCOMPARE(l, (LinkDescriptor{"", "", kFont, 16711680, 12, false, false, false, false, 12,
                                        16}));
    }

    void programCannotBeRead_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "prog";
        QTest::newRow("missing") << "missing";
    }
    void programCannotBeRead() {
        QFETCH(QString, name);
        ProgramFolder folder;
        // The folder is made for both rows: one tries to read it as a program, the other names
        // something that does not exist.
        QVERIFY(QDir().mkpath(folder.file("prog")));
        const QString path = folder.file(name);
        const QString message =
            messageOf([&] { ExtractBrandingBlock(path, folder.file("i.ini")); });
        const QString head = QStringLiteral("Cannot open file \"%1\". ").arg(path);
        // Some reason must follow the fixed head, but its wording is not pinned.
        QVERIFY2(message.startsWith(head) && message.size() > head.size(), qPrintable(message));
        QVERIFY(!QFileInfo::exists(folder.file("i.ini")));
    }

    void iniCannotBeWritten_data() {
        QTest::addColumn<QString>("ini");
        QTest::newRow("folder named i.ini") << "i.ini";
        QTest::newRow("under a regular file") << "plain/i.ini";
        QTest::newRow("in a missing folder") << "none/i.ini";
    }
    void iniCannotBeWritten() {
        QFETCH(QString, ini);
        ProgramFolder folder;
        folder.put("prog", "prog" + BlockMarker() + "[Options]\r\nTitle=T\r\n");
        folder.put("plain", "a file");
        // A folder takes the place of i.ini in every row. The other two rows fail on the parent
        // instead: one is a regular file, one does not exist.
        QVERIFY(QDir().mkpath(folder.file("i.ini")));
        const QString path = folder.file(ini);
        const QString message = messageOf([&] { ExtractBrandingBlock(folder.file("prog"), path); });
        const QString head = QStringLiteral("Cannot create file \"%1\". ").arg(path);
        QVERIFY2(message.startsWith(head) && message.size() > head.size(), qPrintable(message));
        // A failed write must leave what stood in its way untouched, both the folder and the
        // regular file.
        QVERIFY(QFileInfo(folder.file("i.ini")).isDir());
        QCOMPARE(folder.get("plain"), QByteArray("a file"));

        // Without a block nothing is written, so nothing can fail.
        folder.put("bare", "no block here");
        QVERIFY(!ExtractBrandingBlock(folder.file("bare"), path));
    }

    void linkFontName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QString x31(31, QLatin1Char('x'));
        // Outside the 16-bit range, so QString stores it as a surrogate pair, which a cut must not
        // split.
        const QString pair = QString::fromUtf8("\xf0\x9f\x98\x80"); // one character, two units
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("short") << "Arial"
                               << "Arial";
        QTest::newRow("31") << x31 << x31;
        QTest::newRow("32") << x31 + "y" << x31;
        // 29 units and the pair make exactly 31, so the pair stays whole and only "y" is dropped.
        QTest::newRow("pair ending at 31") << x31.left(29) + pair + "y" << x31.left(29) + pair;
        // 30 units and the pair make 32. A cut at 31 would keep half of the pair, so the whole
        // pair goes and 30 units remain.
        QTest::newRow("pair across 31") << x31.left(30) + pair << x31.left(30);
    }
    void linkFontName() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(LinkFontName(name), expected);
    }

    // The tool appends blocks one after another; the program reads the last one.
    void brandToolBlocks() {
        ProgramFolder folder;
        const QByteArray program = Bytes("\x7f"
                                         "ELF\0\0not really a program\n");
        folder.put("prog", program);
        // The execute bit is set here so that the check on the last output can show the tool
        // carries it over.
        QVERIFY(QFile::setPermissions(folder.file("prog"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        folder.put("second.ini", "Title=Second\nLink2Text=two\n");

        // Each run takes the output of the one before: prog, one, two, three. The address holds a
        // second equals sign, so only the first may separate key from value.
        QCOMPARE(RunBrandTool({folder.file("prog"), folder.file("one"), "Title=First",
                               "Link1Text=one", "Link1Link=http://one.test/?a=b"}),
                 0);
        QCOMPARE(RunBrandTool(
                     {folder.file("one"), folder.file("two"), "--ini", folder.file("second.ini")}),
                 0);
        // QProcess hands over each argument as it is, with no shell to expand it, so $0000FF
        // reaches the script unchanged.
        QCOMPARE(RunBrandTool({folder.file("two"), folder.file("three"), "Title=Third",
                               "Link3FontBold=1", "Link3FontColor=$0000FF", "Link2Top=40"}),
                 0);

        const QByteArray three = folder.get("three");
        QVERIFY(three.startsWith(program));
        QVERIFY(QFileInfo(folder.file("three")).permissions() & QFile::ExeOwner);
        QVERIFY(three.startsWith(folder.get("two")));
        // The newest marker must start exactly where the previous file ended, with nothing added
        // in between.
        QCOMPARE(FindLastMarker(three), folder.get("two").size());

        QVERIFY(ExtractBrandingBlock(folder.file("one"), folder.file("i.ini")));
        QCOMPARE(folder.get("i.ini"), QByteArray("[Options]\r\nTitle=First\r\nLink1Text=one\r\n"
                                                 "Link1Link=http://one.test/?a=b\r\n"));
        QCOMPARE(ReadBrandingOptions(folder.file("i.ini"), kFont), With([](BrandingOptions &o) {
                     o.title = "First";
                     o.links[0].text = "one";
                     o.links[0].url = "http://one.test/?a=b";
                 }));

        QVERIFY(ExtractBrandingBlock(folder.file("two"), folder.file("i.ini")));
        // The section line that the tool puts in front ends in CR LF, while the lines of
        // second.ini keep their bare line feeds: its text is not converted.
        QCOMPARE(folder.get("i.ini"), QByteArray("[Options]\r\nTitle=Second\nLink2Text=two\n"));

        QVERIFY(ExtractBrandingBlock(folder.file("three"), folder.file("i.ini")));
        // Blocks replace each other and do not add up: Link2Text from the second block is back at
        // its default here, although its bytes are still in the file.
        QCOMPARE(ReadBrandingOptions(folder.file("i.ini"), kFont), With([](BrandingOptions &o) {
                     o.title = "Third";
                     o.links[2].bold = true;
                     o.links[2].color = 255;
                     o.links[1].top = 40;
                 }));
    }

    void brandToolIniFile_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("no section")
            << QByteArray("Title=T\r\n") << QByteArray("[Options]\r\nTitle=T\r\n");
        QTest::newRow("empty") << QByteArray("") << QByteArray("[Options]\r\n");
        // A file that already has the section is appended byte for byte, without a second heading.
        QTest::newRow("has the section")
            << QByteArray("[Options]\r\nTitle=T\r\n") << QByteArray("[Options]\r\nTitle=T\r\n");
        // A second, empty "Options" section in front would hide this one.
        QTest::newRow("section after another")
            << QByteArray("[Other]\r\nA=1\r\n [ options ]\r\nTitle=T")
            << QByteArray("[Other]\r\nA=1\r\n [ options ]\r\nTitle=T");
        // The whole name has to match. Taking "[Optionsx]" for the section because of how it
        // begins would leave the block without a real one.
        QTest::newRow("only a look-alike")
            << QByteArray("[Optionsx]\r\n") << QByteArray("[Options]\r\n[Optionsx]\r\n");
    }
    void brandToolIniFile() {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, block);
        ProgramFolder folder;
        folder.put("prog", "prog");
        folder.put("b.ini", ini);
        QCOMPARE(
            RunBrandTool({folder.file("prog"), folder.file("out"), "--ini", folder.file("b.ini")}),
            0);
        QCOMPARE(folder.get("out"), "prog" + BlockMarker() + block);
    }

    void brandToolRejects_data() {
        QTest::addColumn<QStringList>("args"); // "@" stands for the folder
        // True where the command line itself is wrong and the tool must explain its use; false
        // where it is well formed but names a file that cannot be used.
        QTest::addColumn<bool>("usage");
        QTest::newRow("nothing") << QStringList{} << true;
        QTest::newRow("no block") << QStringList{"@prog", "@out"} << true;
        QTest::newRow("no equals sign") << QStringList{"@prog", "@out", "Title"} << true;
        QTest::newRow("empty key") << QStringList{"@prog", "@out", "=x"} << true;
        // The block holds one key per line, so the text after the break would land on a line of
        // its own.
        QTest::newRow("line break") << QStringList{"@prog", "@out", "Title=a\nb"} << true;
        QTest::newRow("--ini without file") << QStringList{"@prog", "@out", "--ini"} << true;
        QTest::newRow("--ini and pairs")
            << QStringList{"@prog", "@out", "--ini", "@b.ini", "Title=x"} << true;
        QTest::newRow("missing program") << QStringList{"@none", "@out", "Title=x"} << false;
        QTest::newRow("missing ini") << QStringList{"@prog", "@out", "--ini", "@none"} << false;
        QTest::newRow("program is a folder") << QStringList{"@dir", "@out", "Title=x"} << false;
    }
    void brandToolRejects() {
        QFETCH(QStringList, args);
        QFETCH(bool, usage);
        ProgramFolder folder;
        folder.put("prog", "prog");
        folder.put("b.ini", "Title=T\r\n");
        QVERIFY(QDir().mkpath(folder.file("dir")));
        // Turns "@out" into a path inside this row's folder, while arguments such as "--ini" or
        // "Title=x" pass unchanged.
        for (QString &arg : args)
            if (arg.startsWith(QLatin1Char('@')))
                arg = folder.file(arg.mid(1));
        QByteArray errors;
        const int code = RunBrandTool(args, &errors);
        // Greater than 0, not merely different from it: RunBrandTool's -1 for a tool that hung or
        // crashed must not pass as a proper refusal.
        QVERIFY2(code > 0, errors.constData());
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.contains("Usage:"), usage);
        // Still just prog and b.ini: a refused run leaves neither an output file nor a hidden
        // temporary one. The folder "dir" is not counted, as only files are listed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

QTEST_MAIN(TestBranding)
#include "tst_branding.moc"
