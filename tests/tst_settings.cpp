// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreFixture.h"
#include "SettingsFile.h"

// Reads and writes Config.cfg in a temporary folder and compares whole files byte for byte, so a
// changed line end or a moved key shows up too.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void defaultsWithoutFile();
    void read_data();
    void read();
    void writeAndReadBack();
    void writeFailure();
};

void TestSettings::defaultsWithoutFile() {
    ProgramFolder folder;
    const SettingsFile settings(folder.path());
    QCOMPARE(settings.path(), folder.path() + "Config.cfg");
    QCOMPARE(settings.ReadWordWrap(), false);
    // The default belongs to the caller: with no file, whatever number is passed in comes back.
    QCOMPARE(settings.ReadInterval(5), 5);
    QCOMPARE(settings.ReadInterval(0), 0);
    QCOMPARE(settings.ReadReminderEnabled(), false);
    QVERIFY(!QFileInfo::exists(settings.path())); // reading creates nothing
}

void TestSettings::read_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("interval"); // read with default 5
    QTest::addColumn<bool>("enabled");

    QTest::newRow("all set") << QByteArray("[WordWrap]\r\nTaskEddit=1\r\n[PopUp]\r\nInterval=30\r\n"
                                           "Enable=1\r\n")
                             << true << 30 << true;
    // The 0x prefix is understood: 0x3C is 3 × 16 + 12 = 60.
    QTest::newRow("hexadecimal interval")
        << QByteArray("[PopUp]\r\nInterval=0x3C\r\nEnable=1\r\n") << false << 60 << true;
    QTest::newRow("enabled without interval")
        << QByteArray("[PopUp]\r\nEnable=1\r\n") << false << 5 << true;
    // Text that is not wholly a number gives the default 5, not the 1 it starts with. With no
    // Enable key the flag reads as off.
    QTest::newRow("interval not a number")
        << QByteArray("[PopUp]\r\nInterval=1 hour\r\n") << false << 5 << false;
    // Section and key names match in any case, lines may end in a bare line feed, and the last
    // line needs no end at all.
    QTest::newRow("any non-zero flag")
        << QByteArray("[wordwrap]\ntaskeddit=-1\n[POPUP]\nENABLE=2") << true << 5 << true;
    QTest::newRow("flags off") << QByteArray("[WordWrap]\r\nTaskEddit=0\r\n[PopUp]\r\nEnable=0\r\n"
                                             "Interval=1440\r\n")
                               << false << 1440 << false;
    // A key counts only within its own section, so each of these reads as missing.
    QTest::newRow("keys in the wrong sections")
        << QByteArray("[PopUp]\r\nTaskEddit=1\r\n[WordWrap]\r\nInterval=15\r\nEnable=1\r\n")
        << false << 5 << false;
}

void TestSettings::read() {
    QFETCH(QByteArray, file);
    QFETCH(bool, wordWrap);
    QFETCH(int, interval);
    QFETCH(bool, enabled);
    ProgramFolder folder;
    folder.put("Config.cfg", file);
    const SettingsFile settings(folder.path());
    QCOMPARE(settings.ReadWordWrap(), wordWrap);
    QCOMPARE(settings.ReadInterval(5), interval);
    QCOMPARE(settings.ReadReminderEnabled(), enabled);
}

void TestSettings::writeAndReadBack() {
    ProgramFolder folder;
    const SettingsFile settings(folder.path());
    settings.WriteWordWrap(true);
    settings.WriteInterval(360);
    settings.WriteReminderEnabled(true);
    // A new file gets its sections and keys in the order they were written, with CRLF line ends.
    QCOMPARE(folder.get("Config.cfg"),
             QByteArray("[WordWrap]\r\nTaskEddit=1\r\n[PopUp]\r\nInterval=360\r\nEnable=1\r\n"));
    QCOMPARE(settings.ReadWordWrap(), true);
    QCOMPARE(settings.ReadInterval(5), 360);
    QCOMPARE(settings.ReadReminderEnabled(), true);

    // Each write changes its one key and keeps the rest of a hand-edited file.
    folder.put("Config.cfg", "; mine\n[popup]\ninterval = 0x3C\nenable=1\n");
    settings.WriteReminderEnabled(false);
    settings.WriteInterval(0);
    settings.WriteWordWrap(false);
    // Rewritten keys keep their line and the file's bare line feeds, but take the program's own
    // spelling and spacing. The section that was missing is appended with CRLF.
    QCOMPARE(folder.get("Config.cfg"),
             QByteArray("; mine\n[popup]\nInterval=0\nEnable=0\n[WordWrap]\r\nTaskEddit=0\r\n"));
    // A stored 0 is a value and must not be mistaken for a missing key, which would give 5.
    QCOMPARE(settings.ReadInterval(5), 0);
    QCOMPARE(settings.ReadReminderEnabled(), false);
    QCOMPARE(settings.ReadWordWrap(), false);
}

void TestSettings::writeFailure() {
    ProgramFolder folder;
    // A folder with the file's name makes the writes fail for any user, whereas file permissions
    // would not stop root.
    QVERIFY(QDir().mkpath(folder.file("Config.cfg")));
    const SettingsFile settings(folder.path());
    const QString expected = "Unable to write to " + folder.path() + "Config.cfg";
    const std::function<void()> writes[] = {[&] { settings.WriteWordWrap(true); },
                                            [&] { settings.WriteInterval(15); },
                                            [&] { settings.WriteReminderEnabled(true); }};
    for (const auto &write : writes)
        QCOMPARE(messageOf(write), expected);
    // Still a folder, and reads give the defaults.
    QVERIFY(QFileInfo(folder.file("Config.cfg")).isDir());
    QCOMPARE(settings.ReadInterval(5), 5);
    QCOMPARE(settings.ReadReminderEnabled(), false);
}

// Needs no widgets, so the run gets along with a plain QCoreApplication.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
