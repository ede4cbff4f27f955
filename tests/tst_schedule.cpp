// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetFixture.h"

#include "UFrmSchedule.h"

#include <QAccessible>
#include <QComboBox>
#include <QPushButton>

namespace {

// Every test reaches the combo box through this lookup, so the name "ComboBox1" in the dialog is
// something the tests depend on.
QComboBox *Options(QWidget &w) {
    return child<QComboBox>(w, "ComboBox1");
}

} // namespace

// Each test builds its own program folder and a dialog on that folder's settings, so no stored
// choice passes from one row to the next. Qt Test pairs a function with the one of the same name
// ending in _data and runs it once for each row.
class TestSchedule : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, even a failed one, so a
    // watcher still waiting for a box cannot meddle with the next test.
    void cleanup() { cancelModalWatchers(); }
    // The stored Interval is in minutes and has to equal one of the options exactly; whatever else
    // it holds shows the first entry, "Disable Pop Up".
    void showsStoredChoice_data() {
        QTest::addColumn<QByteArray>("config"); // empty: no settings file
        QTest::addColumn<QString>("shown");

        QTest::newRow("no settings file") << QByteArray() << "Disable Pop Up";
        // Enable=1 alone selects nothing: the entry shown comes from Interval.
        QTest::newRow("no Interval key")
            << QByteArray("[PopUp]\r\nEnable=1\r\n") << "Disable Pop Up";
        QTest::newRow("15") << QByteArray("[PopUp]\r\nInterval=15\r\n")
                            << "Pop Up Every 15 Minutes";
        QTest::newRow("360") << QByteArray("[PopUp]\r\nInterval=360\r\n") << "Pop Up Every 6 Hours";
        // Section and key names match in any letter case, blanks around "=" and bare line feeds
        // are accepted, and the 60 under [Other] must not count, or "Pop Up Every 1 Hour" would
        // show.
        QTest::newRow("1440, other sections around")
            << QByteArray(
                   "[WordWrap]\nTaskEddit=1\n[popup]\ninterval = 1440\n[Other]\nInterval=60\n")
            << "Pop Up Every 24 Hours";
        // 0x3C is 3 * 16 + 12 = 60 minutes.
        QTest::newRow("hex 0x3C") << QByteArray("[PopUp]\r\nInterval=0x3C\r\n")
                                  << "Pop Up Every 1 Hour";
        // A leading "$" also marks hex: 2 * 256 + 13 * 16 + 0 = 720 minutes, or 12 hours.
        QTest::newRow("hex $2D0") << QByteArray("[PopUp]\r\nInterval=$2D0\r\n")
                                  << "Pop Up Every 12 Hours";
        QTest::newRow("5, not an option")
            << QByteArray("[PopUp]\r\nInterval=5\r\n") << "Disable Pop Up";
        // Lies between the 30 and 60 minute options and is not rounded to either.
        QTest::newRow("45") << QByteArray("[PopUp]\r\nInterval=45\r\n") << "Disable Pop Up";
        // Above the largest option, 1440, and not cut down to it.
        QTest::newRow("2000") << QByteArray("[PopUp]\r\nInterval=2000\r\n") << "Disable Pop Up";
        QTest::newRow("-15") << QByteArray("[PopUp]\r\nInterval=-15\r\n") << "Disable Pop Up";
        QTest::newRow("abc") << QByteArray("[PopUp]\r\nInterval=abc\r\n") << "Disable Pop Up";
    }

    void showsStoredChoice() {
        QFETCH(QByteArray, config);
        QFETCH(QString, shown);
        ProgramFolder folder;
        if (!config.isEmpty())
            folder.put("Config.cfg", config);

        // The dialog is never shown here, so the stored choice has to be selected by the time the
        // constructor returns.
        TFrmSchedule dialog(folder.settings());
        QCOMPARE(Options(dialog)->currentText(), shown);
    }

    // OK writes the two reminder keys, changing nothing else, and makes the file if need be.
    void okStoresChoice_data() {
        QTest::addColumn<QByteArray>("config"); // empty: no settings file
        QTest::addColumn<int>("option");
        QTest::addColumn<QByteArray>("stored");

        const QByteArray wrap = "[WordWrap]\r\nTaskEddit=1\r\n";
        // Interval stands before Enable and [WordWrap] before both; the rows below expect that
        // order to be kept.
        const QByteArray on5 = wrap + "[PopUp]\r\nInterval=5\r\nEnable=1\r\n";
        QTest::newRow("stored 5 becomes off")
            << on5 << 0 << wrap + "[PopUp]\r\nInterval=0\r\nEnable=0\r\n";
        // The middle column is an index into the combo box, not minutes: entry 3 is one hour,
        // stored as 60.
        QTest::newRow("1 hour") << on5 << 3 << wrap + "[PopUp]\r\nInterval=60\r\nEnable=1\r\n";
        QTest::newRow("24 hours") << on5 << 6 << wrap + "[PopUp]\r\nInterval=1440\r\nEnable=1\r\n";
        QTest::newRow("15 minutes, new file")
            << QByteArray() << 1 << QByteArray("[PopUp]\r\nInterval=15\r\nEnable=1\r\n");
        // With -1 the combo box is left alone, and OK still creates the file with both keys at 0.
        QTest::newRow("untouched, new file: off")
            << QByteArray() << -1 << QByteArray("[PopUp]\r\nInterval=0\r\nEnable=0\r\n");
    }

    void okStoresChoice() {
        QFETCH(QByteArray, config);
        QFETCH(int, option);
        QFETCH(QByteArray, stored);
        ProgramFolder folder;
        if (!config.isEmpty())
            folder.put("Config.cfg", config);

        TFrmSchedule dialog(folder.settings());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Passing -1 on to setCurrentIndex would clear the selection instead of leaving the
        // dialog's own choice.
        if (option >= 0)
            Options(dialog)->setCurrentIndex(option);
        QTest::mouseClick(child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);

        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Compares the whole file byte for byte, so a lost section, a changed line ending or a
        // reordered key fails too.
        QCOMPARE(folder.get("Config.cfg"), stored);
    }

    void cancelStoresNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }

    void cancelStoresNothing() {
        QFETCH(QString, how);
        ProgramFolder folder;
        // The blanks, the hex number and the bare line feeds differ from the form OK writes, so
        // even saving the same choice again would show up in the final comparison.
        const QByteArray config = "[PopUp]\nInterval = 0x3C\nEnable=0\n";
        folder.put("Config.cfg", config);

        TFrmSchedule dialog(folder.settings());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // 0x3C is 60 minutes, entry 3, and it is selected although Enable is 0.
        QCOMPARE(Options(dialog)->currentIndex(), 3);
        // Leaves an unsaved change in the dialog; if any of the three ways out stored it, Interval
        // would become 1440.
        Options(dialog)->setCurrentIndex(6);
        if (how == "cancel")
            QTest::mouseClick(child<QPushButton>(dialog, "BitBtn2"), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QVERIFY(dialog.close());

        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(folder.get("Config.cfg"), config);
    }

    void writeFailureShowsErrorAndCloses() {
        ProgramFolder folder;
        // A folder in the place of the settings file cannot be opened for writing by any user,
        // root included, which removing write permission would not ensure.
        QVERIFY(QDir().mkpath(folder.file("Config.cfg")));
        TFrmSchedule dialog(folder.settings());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(Options(dialog)->currentIndex(), 0);

        // Has to be set up before the click: the box comes up while mouseClick is still running,
        // too late for the lines after it to deal with.
        const auto box = watchMessageBox();
        QTest::mouseClick(child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);

        QVERIFY(box->seen);
        QCOMPARE(box->objectName, QStringLiteral("ErrorBox"));
        QCOMPARE(box->text, "Unable to write to " + folder.file("Config.cfg") + ".");
        QVERIFY(!dialog.isVisible());
        // The result tells that OK was pressed, not that the choice was stored: a failed write
        // shows the error and still closes the dialog as accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(QFileInfo(folder.file("Config.cfg")).isDir());
    }

    void lookAndTabOrder() {
        ProgramFolder folder;
        TFrmSchedule dialog(folder.settings());
        dialog.show();
        dialog.activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks at the end need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Schedule Pop Up"));
        QCOMPARE(dialog.size(), QSize(354, 103));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QComboBox *options = Options(dialog);
        QVERIFY(!options->isEditable());
        QStringList texts;
        for (int i = 0; i < options->count(); ++i)
            texts << options->itemText(i);
        // The order counts as well as the wording, since the tests above choose by index: 0 is
        // off, 3 is 60 minutes and 6 is 1440.
        QCOMPARE(texts, (QStringList{"Disable Pop Up", "Pop Up Every 15 Minutes",
                                     "Pop Up Every 30 Minutes", "Pop Up Every 1 Hour",
                                     "Pop Up Every 6 Hours", "Pop Up Every 12 Hours",
                                     "Pop Up Every 24 Hours"}));
        // On Linux a combo box's name is its current text; the label reaches screen readers
        // through the "labelled by" relation that its buddy sets up.
        QStringList labels;
        // Each entry pairs a related interface with its kind of relation; the argument keeps only
        // those that label the combo box.
        for (const auto &[other, relation] :
             QAccessible::queryAccessibleInterface(options)->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{QStringLiteral("Select Option:")});
        auto *ok = child<QPushButton>(dialog, "BitBtn1");
        auto *cancel = child<QPushButton>(dialog, "BitBtn2");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().isNull());
        QVERIFY(!cancel->icon().isNull());
        saveScreenshot(dialog, QStringLiteral("schedule.png"));

        // Focus starts on OK, and three Tabs go through Cancel and the combo box back to OK. Each
        // key is sent to whichever widget has the focus at that moment.
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cancel);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), options);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
    }
};

// Widgets need a QApplication, which this macro creates in the main function it defines.
QTEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
