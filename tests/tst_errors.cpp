// SPDX-License-Identifier: GPL-3.0-or-later
// The error texts the program shows and the one box that shows them.

#include "WidgetFixture.h"

#include "ErrorBox.h"
#include "Errors.h"

#include <stdexcept>

// Follows an error from its wording to the screen: the message functions build a text,
// PenwispError carries it, ErrorBoxText closes it with a full stop, and ShowError or Guarded puts
// it in a box. Slots ending in _data fill the table that the slot of the same name fetches, one
// run per row. The box tests arm a watcher before the call under test and check what it recorded
// once that call returns.
class TestErrors : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row. The row "finishes" below arms a watcher and
    // opens no box, so without this the watcher would still be waiting when a later test opens
    // one.
    void cleanup() { cancelModalWatchers(); }

    void messages_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unable to write")
            << UnableToWriteMessage("/p/Config.cfg") << "Unable to write to /p/Config.cfg";
        QTest::newRow("cannot create")
            << CannotCreateFileMessage("/p/a b.txt", "No space left on device")
            << "Cannot create file \"/p/a b.txt\". No space left on device";
        QTest::newRow("cannot open") << CannotOpenFileMessage("/p/x", "No such file or directory")
                                     << "Cannot open file \"/p/x\". No such file or directory";
        QTest::newRow("invalid integer")
            << InvalidIntegerMessage("many") << "'many' is not a valid integer value";
        // Both values look like QString::arg places. Filled in by chained arg() calls, the %1 in
        // the path would be replaced by the second value.
        QTest::newRow("values kept as given")
            << CannotOpenFileMessage(QString::fromUtf8("/caf\xC3\xA9/%1"), "%2")
            << QString::fromUtf8("Cannot open file \"/caf\xC3\xA9/%1\". %2");
    }
    void messages() {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(message, expected);
        // The exception must hand the text back unchanged in both forms; what() gives bytes, which
        // are read as UTF-8, so the accented row checks the encoding too.
        const PenwispError error(message);
        QCOMPARE(error.message(), expected);
        QCOMPARE(QString::fromUtf8(error.what()), expected);
    }

    // The texts that reach the error box, this one included.
    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        QTest::newRow("letter") << "Unable to write to /p/Config.cfg"
                                << "Unable to write to /p/Config.cfg.";
        QTest::newRow("digit") << "Cannot open file \"a\". 2"
                               << "Cannot open file \"a\". 2.";
        // The slash is U+002F, directly above the full stop U+002E, and still gets a full stop.
        QTest::newRow("slash sorts after") << "/p/"
                                           << "/p/.";
        // The apostrophe is U+0027, below the full stop, so nothing is added; the closing
        // parenthesis, U+0029, behaves the same.
        QTest::newRow("quote sorts before") << "value 'x'"
                                            << "value 'x'";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("closing parenthesis") << "(x)"
                                             << "(x)";
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("caf\xC3\xA9") << QString::fromUtf8("caf\xC3\xA9.");
        // There is no last character to look at, and no lone full stop may appear.
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void applicationTitle_data() {
        QTest::addColumn<QString>("programPath");
        QTest::addColumn<QString>("title");

        // The directory holds a full stop too, so the path has to go before the name is cut.
        // "PenWISP" then keeps its first letter and has the rest lowered.
        QTest::newRow("extension dropped") << "/opt/x.y/PenWISP.exe"
                                           << "Penwisp";
        QTest::newRow("up to the first full stop") << "/a/MY.tool.exe"
                                                   << "My";
        QTest::newRow("first character kept") << "/a/penwisp"
                                              << "penwisp";
        QTest::newRow("name starts with a full stop") << "/a/.hidden"
                                                      << "";
    }
    void applicationTitle() {
        QFETCH(QString, programPath);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFromPath(programPath), title);
    }

    // The one error box: critical, captioned with the program's title, the message with its
    // full stop, one OK button.
    void errorBox() {
        const auto box = watchMessageBox();
        ShowError(QStringLiteral("Unable to write to /p/Config.cfg"));
        QVERIFY(box->seen);
        QCOMPARE(box->objectName, QStringLiteral("ErrorBox"));
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->title, QStringLiteral("tst_errors"));
        QCOMPARE(box->text, QStringLiteral("Unable to write to /p/Config.cfg."));
        QCOMPARE(box->buttons, QStringList{QStringLiteral("OK")});
    }

    // A file name holding markup is shown as written, never rendered.
    void errorBoxShowsPlainText() {
        // Starts as a value other than the expected one, so the test fails if the callback never
        // runs.
        Qt::TextFormat format = Qt::AutoText;
        watchMessageBox([&](QMessageBox *box) {
            format = box->textFormat();
            // Closes the box so that ShowError can return.
            box->accept();
        });
        ShowError(QStringLiteral("Cannot open file \"/p/<b>x</b>.des\". No such file"));
        QCOMPARE(format, Qt::PlainText);
    }

    // A handler's failure ends in the error box, whatever it threw; a body that finishes
    // shows nothing.
    void guardedShowsWhatTheBodyThrew_data() {
        QTest::addColumn<QString>("thrown"); // "PenwispError", "std::exception" or nothing
        QTest::addColumn<QString>("shown");
        QTest::newRow("finishes") << ""
                                  << "";
        QTest::newRow("PenwispError") << "PenwispError"
                                      << "Cannot open file \"/p/x\". Gone.";
        QTest::newRow("other exception") << "std::exception"
                                         << "bad thing.";
    }
    // Guarded returns true when the body reached its end and false when it threw. Nothing here
    // catches, so an exception that got past Guarded would fail the row.
    void guardedShowsWhatTheBodyThrew() {
        QFETCH(QString, thrown);
        QFETCH(QString, shown);
        const auto box = watchMessageBox();
        bool ranToEnd = false;
        const bool finished = Guarded([&] {
            if (thrown == "PenwispError")
                throw PenwispError(QStringLiteral("Cannot open file \"/p/x\". Gone"));
            if (thrown == "std::exception")
                throw std::runtime_error("bad thing");
            ranToEnd = true;
        });
        QCOMPARE(finished, thrown.isEmpty());
        QCOMPARE(ranToEnd, thrown.isEmpty());
        QCOMPARE(box->seen, !thrown.isEmpty());
        QCOMPARE(box->text, shown);
        // With no box seen, the record keeps its empty name and text.
        QCOMPARE(box->objectName, thrown.isEmpty() ? QString() : QStringLiteral("ErrorBox"));
    }
};

QTEST_MAIN(TestErrors)
#include "tst_errors.moc"
