// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreFixture.h"
#include "ProfileFile.h"

#include <climits>

// Every case reads the key "K" of section "S" with this default, so a value that is absent
// is told apart from an empty one.
static const QString kDefault = QStringLiteral("<default>");

// Pins down how ProfileFile reads and rewrites sectioned key=value files and how
// ParseProfileInteger turns text into an int. Tests that touch a file build their own
// ProgramFolder, put raw bytes into it, run ProfileFile on a path inside it, then compare the
// value read or the bytes left on disk, so no test depends on another. The read tests fix the
// trimming, quoting, decoding and default rules. The write tests fix what a change may touch, and
// the round-trip test ties the two sides together, so a change to a reading rule usually needs a
// matching change in how values are stored.
class TestProfileFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in declaration order. A slot ending in _data is not a test
    // itself: it supplies the rows for the slot named before the suffix, which then runs once for
    // each row.
    void readString_data();
    void readString();
    void readsNothingWithoutFile();
    void parseInteger_data();
    void parseInteger();
    void readIntegerAndBool_data();
    void readIntegerAndBool();
    void write_data();
    void write();
    void writeCreatesFile();
    void valueRoundTrip_data();
    void valueRoundTrip();
    void readsFileOnce();
    void writeFailure_data();
    void writeFailure();
    void copyOutlivesOriginal();
    void namesMatchWithoutCase_data();
    void namesMatchWithoutCase();
};

void TestProfileFile::readString_data() {
    // The file column is QByteArray so that the exact bytes, including invalid UTF-8, reach the
    // disk. Rows must spell out QByteArray(...), because a bare string literal streamed into a row
    // is stored as a QString and would not match the column type.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("[S]\r\nK=value\r\n") << "value";
    // Blanks and tabs are cut at both ends of the value only: the one between "value" and "x"
    // stays.
    QTest::newRow("blanks around dropped")
        << QByteArray("[S]\r\nK= \t value x \t \r\n") << "value x";
    QTest::newRow("blanks around key") << QByteArray("[S]\r\n \tK \t=v\r\n") << "v";
    QTest::newRow("blanks around section name") << QByteArray(" [ S ] \r\nK=v\r\n") << "v";
    // A key that is present with nothing after the equals sign yields an empty string. Only a
    // missing key or section yields the default.
    QTest::newRow("empty value is no default") << QByteArray("[S]\r\nK=\r\n") << "";
    // Trimming comes before unquoting, so blanks inside the quotes survive. This is the way a file
    // can hold a value with blanks at its ends.
    QTest::newRow("double quotes") << QByteArray("[S]\r\nK=\" a b \"\r\n") << " a b ";
    QTest::newRow("single quotes") << QByteArray("[S]\r\nK= 'a' \r\n") << "a";
    // Unquoting happens once and does not repeat: ''a'' loses its outer pair and comes back as
    // 'a'.
    QTest::newRow("one pair only") << QByteArray("[S]\r\nK=''a''\r\n") << "'a'";
    QTest::newRow("mismatched quotes kept") << QByteArray("[S]\r\nK='a\"\r\n") << "'a\"";
    // A single quote character is both first and last in the value, yet it is no pair. Removing a
    // pair without checking for at least two characters would go wrong here.
    QTest::newRow("lone quote kept") << QByteArray("[S]\r\nK=\"\r\n") << "\"";
    QTest::newRow("empty quotes") << QByteArray("[S]\r\nK=''\r\n") << "";
    QTest::newRow("inner quotes kept") << QByteArray("[S]\r\nK=say \"hi\"\r\n") << "say \"hi\"";
    // A semicolon starts a comment only at the start of a line, as the row on comments shows.
    // Inside a value it is ordinary text.
    QTest::newRow("semicolon is part of value") << QByteArray("[S]\r\nK=a ; b;\r\n") << "a ; b;";
    // The first equals sign ends the key, and later ones belong to the value.
    QTest::newRow("equals sign in value") << QByteArray("[S]\r\nK=a=b\r\n") << "a=b";
    QTest::newRow("section case") << QByteArray("[s]\r\nK=v\r\n") << "v";
    QTest::newRow("key case") << QByteArray("[S]\r\nk=v\r\n") << "v";
    // The same key in an earlier section must not be picked up, and the neighbours A and B show
    // that a bare LF separates lines.
    QTest::newRow("LF only") << QByteArray("[X]\nK=x\n[S]\nA=1\nK=v\nB=2\n") << "v";
    QTest::newRow("no final break") << QByteArray("[S]\r\nK=v") << "v";
    QTest::newRow("blank lines and comments")
        << QByteArray("; note\r\n\r\n[S]\r\n\r\n;K=no\r\nK=v\r\n") << "v";
    // The three mark bytes stand directly before the bracket. If they were left on the line, the
    // first section header would not be recognised.
    QTest::newRow("UTF-8 mark before first section")
        << QByteArray("\xEF\xBB\xBF[S]\r\nK=v\r\n") << "v";
    QTest::newRow("UTF-8") << QByteArray("[S]\r\nK=caf\xC3\xA9 \xE2\x82\xAC\r\n")
                           << QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC");
    // 0xE9 is also the lead byte of a three-byte UTF-8 sequence: cut off at the end of the
    // value it must not be swallowed.
    QTest::newRow("Windows-1252 at end of value")
        << QByteArray("[S]\r\nK=Caf\xE9\r\n") << QString::fromUtf8("Caf\xC3\xA9");
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so a Latin-1
    // fallback would fail this row.
    QTest::newRow("Windows-1252 euro")
        << QByteArray("[S]\r\nK=\x80 5\r\n") << QString::fromUtf8("\xE2\x82\xAC 5");
    // One line is Windows-1252 and the next is UTF-8. Choosing a single encoding for the whole
    // file would garble one of them.
    QTest::newRow("lines decoded one by one")
        << QByteArray("[S]\r\nA=caf\xE9\r\nK=caf\xC3\xA9\r\n") << QString::fromUtf8("caf\xC3\xA9");
    QTest::newRow("absent key") << QByteArray("[S]\r\nA=1\r\n") << kDefault;
    QTest::newRow("absent section") << QByteArray("[T]\r\nK=1\r\n") << kDefault;
    // The search for a key ends at the next section header, so K in T does not count for S.
    QTest::newRow("key of the next section")
        << QByteArray("[S]\r\nA=1\r\n[T]\r\nK=1\r\n") << kDefault;
    // A key above the first header belongs to no section, even when the wanted section follows it.
    QTest::newRow("key before any section") << QByteArray("K=1\r\n[S]\r\n") << kDefault;
    QTest::newRow("empty file") << QByteArray() << kDefault;
}

void TestProfileFile::readString() {
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    ProgramFolder folder;
    folder.put("p.ini", file);
    // The value goes through a real file and a fresh ProfileFile, so loading, line splitting and
    // decoding are covered together.
    QCOMPARE(ProfileFile(folder.file("p.ini")).ReadString(u"S", u"K", kDefault), expected);
}

void TestProfileFile::readsNothingWithoutFile() {
    ProgramFolder folder;
    QDir().mkpath(folder.file("dir.ini"));
    // A folder at the path is treated like a missing file: exists() is false and reads fall back
    // to their defaults without raising an error.
    for (const QString &name : {QStringLiteral("absent.ini"), QStringLiteral("dir.ini")}) {
        const ProfileFile profile(folder.file(name));
        QVERIFY2(!profile.exists(), qPrintable(name));
        QCOMPARE(profile.ReadString(u"S", u"K", kDefault), kDefault);
        // The defaults -7 and true differ from 0 and false, so a reader that returned zero values
        // in place of the caller's default would be caught.
        QCOMPARE(profile.ReadInteger(u"S", u"K", -7), -7);
        QCOMPARE(profile.ReadBool(u"S", u"K", true), true);
    }
    // Opening and reading must leave no file behind. Only a write may create one.
    QVERIFY(!QFileInfo::exists(folder.file("absent.ini")));
}

void TestProfileFile::parseInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // The value column is compared only in rows marked valid. The 0 in the other rows just fills
    // the column.
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("decimal") << "42" << true << 42;
    QTest::newRow("plus") << "+42" << true << 42;
    QTest::newRow("minus") << "-42" << true << -42;
    QTest::newRow("minus zero") << "-0" << true << 0;
    // Leading zeros do not count against a decimal number: 21 digits still give 7. Range is judged
    // by the value, not by the length of the text.
    QTest::newRow("leading zeros") << "000000000000000000007" << true << 7;
    QTest::newRow("leading blanks") << "  \t-5" << true << -5;
    QTest::newRow("int max") << "2147483647" << true << INT_MAX;
    QTest::newRow("int min") << "-2147483648" << true << INT_MIN;
    // A decimal number outside the int range is rejected rather than wrapped or clamped, so
    // callers get their default.
    QTest::newRow("above int max") << "2147483648" << false << 0;
    QTest::newRow("below int min") << "-2147483649" << false << 0;
    QTest::newRow("far beyond range") << "99999999999999999999999" << false << 0;
    QTest::newRow("hex $") << "$1f" << true << 31;
    QTest::newRow("hex x") << "x1F" << true << 31;
    QTest::newRow("hex X") << "X1f" << true << 31;
    QTest::newRow("hex 0x") << "0x3C" << true << 60;
    QTest::newRow("hex 0X") << "0XaB" << true << 171;
    // The accepted order is leading blanks, one optional sign, one optional hex prefix, then
    // digits. " +0x10" follows it and gives 16, while "$-5" and "- 5" break it.
    QTest::newRow("hex with blanks and sign") << " +0x10" << true << 16;
    QTest::newRow("hex negated") << "-$10" << true << -16;
    QTest::newRow("hex eight digits") << "$7FFFFFFF" << true << INT_MAX;
    // Hex digits fill a 32-bit pattern that is then read as signed, so 0xFFFFFFFF gives -1 instead
    // of being out of range as a decimal would be.
    QTest::newRow("hex top bit set") << "0xFFFFFFFF" << true << -1;
    QTest::newRow("hex top bit only") << "$80000000" << true << INT_MIN;
    // The sign is applied to the 32-bit pattern with wrap-around: FFFFFFFF is -1, and negated it
    // becomes 1. Negating 80000000 gives the same pattern again, INT_MIN, so the code must not
    // rely on negating a signed int, which would overflow.
    QTest::newRow("hex top bit negated wraps") << "-$FFFFFFFF" << true << 1;
    QTest::newRow("hex min negated wraps") << "-0x80000000" << true << INT_MIN;
    // Hex is limited by digit count, at most eight, so nine digits fail even though the value is
    // 1. This differs from decimal, where extra zeros are harmless.
    QTest::newRow("hex leading zeros count") << "$000000001" << false << 0;
    QTest::newRow("hex nine digits") << "0x100000000" << false << 0;
    QTest::newRow("hex no digits $") << "$" << false << 0;
    QTest::newRow("hex no digits 0x") << "0x" << false << 0;
    QTest::newRow("hex bad digit") << "0x1G" << false << 0;
    QTest::newRow("hex sign after prefix") << "$-5" << false << 0;
    QTest::newRow("double prefix") << "00x5" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("two signs") << "+-5" << false << 0;
    QTest::newRow("blank after sign") << "- 5" << false << 0;
    // Blanks are accepted before the number but not after it.
    QTest::newRow("trailing blank") << "5 " << false << 0;
    QTest::newRow("trailing letter") << "5a" << false << 0;
    QTest::newRow("decimal point") << "1.0" << false << 0;
    QTest::newRow("exponent") << "1e3" << false << 0;
    QTest::newRow("word") << "true" << false << 0;
    // These characters count as digits in Unicode, so a test such as QChar::isDigit() would accept
    // them. Only ASCII 0 to 9 may pass.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\xD9\xA3") << false << 0;
    QTest::newRow("full-width digit") << QString::fromUtf8("\xEF\xBC\x95") << false << 0;
}

void TestProfileFile::parseInteger() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<int> parsed = ParseProfileInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    // An empty optional must not be dereferenced, so the number is looked at only in valid rows.
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestProfileFile::readIntegerAndBool_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("integer"); // with default -1
    // Reading the flag with both defaults shows where the result came from: equal columns mean a
    // number was parsed, and different columns mean the default was returned.
    QTest::addColumn<bool>("flagDefaultFalse");
    QTest::addColumn<bool>("flagDefaultTrue");

    QTest::newRow("one") << QByteArray("[S]\r\nK=1\r\n") << 1 << true << true;
    QTest::newRow("zero") << QByteArray("[S]\r\nK=0\r\n") << 0 << false << false;
    // Any non-zero number counts as true, negative ones included.
    QTest::newRow("any other number") << QByteArray("[S]\r\nK=-2\r\n") << -2 << true << true;
    QTest::newRow("blanks around dropped")
        << QByteArray("[S]\r\nK= 0x3C \r\n") << 60 << true << true;
    // Unquoting leaves " 7", and the integer parser skips leading blanks, so 7 is read. In the
    // next row it leaves "5 ", whose trailing blank makes the parser refuse it.
    QTest::newRow("blank inside quotes leads")
        << QByteArray("[S]\r\nK=\" 7\"\r\n") << 7 << true << true;
    QTest::newRow("blank inside quotes trails")
        << QByteArray("[S]\r\nK='5 '\r\n") << -1 << false << true;
    QTest::newRow("not a number") << QByteArray("[S]\r\nK=yes\r\n") << -1 << false << true;
    QTest::newRow("empty") << QByteArray("[S]\r\nK=\r\n") << -1 << false << true;
    QTest::newRow("absent") << QByteArray("[S]\r\n") << -1 << false << true;
}

void TestProfileFile::readIntegerAndBool() {
    QFETCH(QByteArray, file);
    QFETCH(int, integer);
    QFETCH(bool, flagDefaultFalse);
    QFETCH(bool, flagDefaultTrue);
    ProgramFolder folder;
    folder.put("p.ini", file);
    const ProfileFile profile(folder.file("p.ini"));
    QCOMPARE(profile.ReadInteger(u"S", u"K", -1), integer);
    QCOMPARE(profile.ReadBool(u"S", u"K", false), flagDefaultFalse);
    QCOMPARE(profile.ReadBool(u"S", u"K", true), flagDefaultTrue);
}

// Each row writes K=v into section S of the file and expects the bytes after it: the key is
// replaced in place, added after its section's last non-blank line, or given a new section,
// and every other byte stays as it was.
void TestProfileFile::write_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // The whole old line is replaced, with its indentation, key spelling and "; c", which was part
    // of the value. Lines with odd spacing, mixed breaks, a lone CR and a missing final break must
    // come through byte for byte.
    QTest::newRow("replace in place, other lines untouched")
        << QByteArray("; head\r\n[A]\nx = 1 \n[S]\r\n  k = old ; c\r\nY=\"q\"\r\n\r\n[B]\rz=2")
        << QByteArray("; head\r\n[A]\nx = 1 \n[S]\r\nK=v\r\nY=\"q\"\r\n\r\n[B]\rz=2");
    QTest::newRow("replace keeps the line's own break")
        << QByteArray("[S]\nK=old\nA=1") << QByteArray("[S]\nK=v\nA=1");
    QTest::newRow("replace the last line without break")
        << QByteArray("[S]\r\nK=old") << QByteArray("[S]\r\nK=v");
    // The new line goes above the blank lines that separate S from T, so the gap between the
    // sections stays. K in T is not mistaken for the key to replace.
    QTest::newRow("add after last non-blank line")
        << QByteArray("[S]\r\nA=1\r\n\r\n \t\r\n[T]\r\nK=x\r\n")
        << QByteArray("[S]\r\nA=1\r\nK=v\r\n\r\n \t\r\n[T]\r\nK=x\r\n");
    QTest::newRow("add to an empty section")
        << QByteArray("[S]\r\n\r\n[T]\r\n") << QByteArray("[S]\r\nK=v\r\n\r\n[T]\r\n");
    // The header is matched without regard to case and keeps its spelling. The unfinished last
    // line first gets a break, and added lines use CR LF even in a file that has LF elsewhere.
    QTest::newRow("add to a last section without final break")
        << QByteArray("[s]\nA=1") << QByteArray("[s]\nA=1\r\nK=v\r\n");
    QTest::newRow("add after the header at the end")
        << QByteArray("[S]") << QByteArray("[S]\r\nK=v\r\n");
    QTest::newRow("append section")
        << QByteArray("[T]\r\nK=x\r\n") << QByteArray("[T]\r\nK=x\r\n[S]\r\nK=v\r\n");
    QTest::newRow("append section after a line without break")
        << QByteArray("[T]\nK=x") << QByteArray("[T]\nK=x\r\n[S]\r\nK=v\r\n");
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBF[S]\r\nK=old\r\n") << QByteArray("\xEF\xBB\xBF[S]\r\nK=v\r\n");
    // The old line must be written back from its bytes. Decoding it and encoding it again as UTF-8
    // would turn E9 into C3 A9.
    QTest::newRow("Windows-1252 lines kept")
        << QByteArray("[S]\r\nA=caf\xE9\r\n") << QByteArray("[S]\r\nA=caf\xE9\r\nK=v\r\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray("[S]\r\nK=v\r\n");
}

void TestProfileFile::write() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    ProgramFolder folder;
    folder.put("p.ini", before);
    ProfileFile(folder.file("p.ini")).WriteString(u"S", u"K", u"v");
    QCOMPARE(folder.get("p.ini"), after);
}

void TestProfileFile::writeCreatesFile() {
    ProgramFolder folder;
    const QString path = folder.file("new.ini");
    {
        ProfileFile profile(path);
        profile.WriteString(u"Task", u"Title", QString::fromUtf8("Caf\xC3\xA9"));
        profile.WriteInteger(u"Task", u"WordCount", -12);
        profile.WriteBool(u"Task", u"Completed", true);
        profile.WriteBool(u"Other", u"Flag", false);
        // The object was made before the file existed, so its answer has to change once it has
        // written.
        QVERIFY(profile.exists());
    }
    // UTF-8 without a byte-order mark, CR LF after every line.
    QCOMPARE(folder.get("new.ini"), QByteArray("[Task]\r\nTitle=Caf\xC3\xA9\r\nWordCount=-12\r\n"
                                               "Completed=1\r\n[Other]\r\nFlag=0\r\n"));
    // A second object is used so that the values come from the disk and not from the state of the
    // writer.
    const ProfileFile reread(path);
    QCOMPARE(reread.ReadString(u"TASK", u"title", kDefault), QString::fromUtf8("Caf\xC3\xA9"));
    QCOMPARE(reread.ReadInteger(u"Task", u"WordCount", 0), -12);
    QCOMPARE(reread.ReadBool(u"Task", u"Completed", false), true);
    QCOMPARE(reread.ReadBool(u"Other", u"Flag", true), false);
}

// Every value reads back exactly as written; one the reading rules would change is stored
// inside one more pair of double quotes, and no other is.
void TestProfileFile::valueRoundTrip_data() {
    QTest::addColumn<QString>("value");
    // This differs from the value only in the rows with line breaks, the one thing a single line
    // cannot hold.
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<QByteArray>("stored"); // the value as the line holds it

    const QString longValue = QString(10000, QLatin1Char('x')) + QStringLiteral("end");
    QTest::newRow("10,000 characters") << longValue << longValue << longValue.toUtf8();
    QTest::newRow("blanks around") << "  T  "
                                   << "  T  " << QByteArray("\"  T  \"");
    QTest::newRow("tab at the end") << "T\t"
                                    << "T\t" << QByteArray("\"T\t\"");
    QTest::newRow("only blanks") << "   "
                                 << "   " << QByteArray("\"   \"");
    // The text begins and ends with a quote, so reading it bare would strip two quotes that belong
    // to different phrases. The added outer pair is removed in their place.
    QTest::newRow("quoted phrases around the whole")
        << "\"Best Buy\" or \"Worst Buy\""
        << "\"Best Buy\" or \"Worst Buy\"" << QByteArray("\"\"Best Buy\" or \"Worst Buy\"\"");
    QTest::newRow("quoted keywords")
        << "\"seo tips\", \"link building\""
        << "\"seo tips\", \"link building\"" << QByteArray("\"\"seo tips\", \"link building\"\"");
    QTest::newRow("single quotes around") << "'a'"
                                          << "'a'" << QByteArray("\"'a'\"");
    QTest::newRow("blanks and quotes") << " \"x\" "
                                       << " \"x\" " << QByteArray("\" \"x\" \"");
    QTest::newRow("quotes inside only") << "say \"hi\""
                                        << "say \"hi\"" << QByteArray("say \"hi\"");
    // Reading leaves an unpaired quote alone, so storing it bare is enough.
    QTest::newRow("quote at one end only") << "\"a"
                                           << "\"a" << QByteArray("\"a");
    QTest::newRow("lone quote") << "\""
                                << "\"" << QByteArray("\"");
    QTest::newRow("mismatched quotes") << "'a\""
                                       << "'a\"" << QByteArray("'a\"");
    // Each CR and each LF becomes one blank, so CR LF turns into two.
    QTest::newRow("line breaks become blanks") << "a\r\nb\nc\rd"
                                               << "a  b c d" << QByteArray("a  b c d");
    // Breaks are replaced before the need for quotes is judged: "a\n" becomes "a ", whose final
    // blank then calls for quotes.
    QTest::newRow("line break at the end") << "a\n"
                                           << "a " << QByteArray("\"a \"");
    QTest::newRow("semicolon") << "a;b"
                               << "a;b" << QByteArray("a;b");
    const QString zeroWidth = QChar(0xFEFF) + QStringLiteral("x");
    // The character has the same UTF-8 bytes as a byte-order mark. It may be dropped only at the
    // start of the file, not at the start of a value.
    QTest::newRow("leading zero-width no-break space")
        << zeroWidth << zeroWidth << QByteArray("\xEF\xBB\xBFx");
    QTest::newRow("non-Latin") << QString::fromUtf8("\xD0\x9F\xD1\x80\xD0\xB8 \xE6\x96\x87")
                               << QString::fromUtf8("\xD0\x9F\xD1\x80\xD0\xB8 \xE6\x96\x87")
                               << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8 \xE6\x96\x87");
}

void TestProfileFile::valueRoundTrip() {
    QFETCH(QString, value);
    QFETCH(QString, readBack);
    QFETCH(QByteArray, stored);
    ProgramFolder folder;
    ProfileFile(folder.file("p.ini")).WriteString(u"S", u"K", value);
    QCOMPARE(ProfileFile(folder.file("p.ini")).ReadString(u"S", u"K", kDefault), readBack);
    QCOMPARE(folder.get("p.ini"), "[S]\r\nK=" + stored + "\r\n"); // the value added no line
}

void TestProfileFile::readsFileOnce() {
    ProgramFolder folder;
    folder.put("p.ini", "[S]\r\nK=first\r\n");
    const ProfileFile profile(folder.file("p.ini"));
    folder.put("p.ini", "[S]\r\nK=second\r\n");
    // The content is taken when the object is constructed, so a later change on disk shows up only
    // in a new object.
    QCOMPARE(profile.ReadString(u"S", u"K", kDefault), QStringLiteral("first"));
    QCOMPARE(ProfileFile(folder.file("p.ini")).ReadString(u"S", u"K", kDefault),
             QStringLiteral("second"));
}

void TestProfileFile::writeFailure_data() {
    QTest::addColumn<QString>("blocker"); // a folder made at this name, else a regular file
    QTest::addColumn<bool>("blockerIsFolder");
    QTest::addColumn<QString>("target");

    QTest::newRow("folder where the file should be") << "p.ini" << true << "p.ini";
    QTest::newRow("path under a regular file") << "plain" << false << "plain/p.ini";
    // An empty blocker means that nothing is put in the way. The write must fail without creating
    // the missing folder, which the listing at the end of the test would show.
    QTest::newRow("missing parent folder") << "" << false << "missing/p.ini";
}

void TestProfileFile::writeFailure() {
    QFETCH(QString, blocker);
    QFETCH(bool, blockerIsFolder);
    QFETCH(QString, target);
    ProgramFolder folder;
    if (blockerIsFolder)
        QVERIFY(QDir().mkpath(folder.file(blocker)));
    else if (!blocker.isEmpty())
        folder.put(blocker, "x");
    const QString path = folder.file(target);
    ProfileFile profile(path);
    // The full path is part of the expected message, so the user can tell which file failed.
    QCOMPARE(messageOf([&] { profile.WriteInteger(u"S", u"K", 1); }),
             QStringLiteral("Unable to write to ") + path);
    // Nothing but the blocker is left behind, no temporary file either.
    const QStringList left =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, blocker.isEmpty() ? QStringList() : QStringList{blocker});
}

// Lines of a profile file refer to the bytes read; a copy must keep them alive.
void TestProfileFile::copyOutlivesOriginal() {
    ProgramFolder folder;
    const QByteArray content = "[Task]\r\nTitle=Kept\r\nNiche=N\r\n";
    folder.put("t.tsk", content);
    // The optional lets the copy be declared outside the block and built inside it, so that it
    // outlives the original.
    std::optional<ProfileFile> copy;
    {
        ProfileFile original(folder.file("t.tsk"));
        copy.emplace(original);
    }
    QCOMPARE(copy->ReadString(u"Task", u"Title", QString()), QStringLiteral("Kept"));
    // Changing one key makes Save() write the untouched lines as well, which still need the bytes
    // first read by the destroyed original.
    copy->SetString(u"Task", u"Niche", u"M");
    copy->Save();
    QCOMPARE(folder.get("t.tsk"), QByteArray("[Task]\r\nTitle=Kept\r\nNiche=M\r\n"));
}

// ASCII names are compared without decoding, others after it; both ignore case alike.
void TestProfileFile::namesMatchWithoutCase_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // the default: kDefault
    QTest::newRow("ASCII") << QByteArray("[tAsK]\r\ntItLe=v\r\n") << "Task"
                           << "Title"
                           << "v";
    // "Titles" starts with "Title", so comparing only the length of the wanted name would match it
    // wrongly.
    QTest::newRow("ASCII of another length") << QByteArray("[Task]\r\nTitles=v\r\n") << "Task"
                                             << "Title" << kDefault;
    QTest::newRow("UTF-8 name") << QByteArray("[\xC3\x84rger]\r\n\xC3\xBC=v\r\n")
                                << QString::fromUtf8("\xC3\xA4RGER")
                                << QString::fromUtf8("\xC3\x9C") << "v";
    // Byte C9 followed by a bracket is not valid UTF-8, so the header line falls back to
    // Windows-1252 before its case is compared.
    QTest::newRow("Windows-1252 name")
        << QByteArray("[Caf\xC9]\r\nK=v\r\n") << QString::fromUtf8("caf\xC3\xA9") << "k"
        << "v";
    // These bytes are the Kelvin sign, U+212A, which case folding turns into a plain k. A name
    // outside ASCII can therefore equal an ASCII one, and the quick byte comparison must not rule
    // that out. The next row has the two sides swapped.
    QTest::newRow("wanted name folds to ASCII")
        << QByteArray("[Task]\r\nK=v\r\n") << "task" << QString::fromUtf8("\xE2\x84\xAA") << "v";
    QTest::newRow("stored name folds to ASCII")
        << QByteArray("[Task]\r\n\xE2\x84\xAA=v\r\n") << "Task"
        << "k"
        << "v";
    // Ignoring case does not mean ignoring accents: é and e stay different keys.
    QTest::newRow("non-ASCII is no ASCII letter")
        << QByteArray("[Task]\r\n\xC3\xA9=v\r\n") << "Task"
        << "e" << kDefault;
}

void TestProfileFile::namesMatchWithoutCase() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    ProgramFolder folder;
    folder.put("p.ini", file);
    QCOMPARE(ProfileFile(folder.file("p.ini")).ReadString(section, key, kDefault), value);
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The .moc file has
// to be included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
