// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder's countdown with intervals of tens of milliseconds and short steps, so what
// the program does over minutes or weeks is seen here in a moment.

#include "CoreFixture.h"

#include "ReminderTimer.h"

#include <QElapsedTimer>

namespace {

// Steps far shorter than the intervals below, so each countdown takes several of them.
constexpr qint64 kStep = 10;

// The moments, from the start of the clock, at which a timer fired.
class Firings : public QObject {
public:
    explicit Firings(ReminderTimer &timer) {
        m_clock.start();
        connect(&timer, &ReminderTimer::timeout, this, [this] { at.append(m_clock.elapsed()); });
    }
    QList<qint64> at;

private:
    QElapsedTimer m_clock;
};

} // namespace

class TestReminderTimer : public QObject {
    Q_OBJECT

private slots:
    // Fires once the interval has passed, never before, then counts the interval again.
    void firesAndRearms_data() {
        QTest::addColumn<qint64>("interval");
        QTest::newRow("within one step") << qint64(8);
        QTest::newRow("several steps") << qint64(60);
    }
    void firesAndRearms() {
        QFETCH(qint64, interval);
        ReminderTimer timer(nullptr, kStep);
        Firings firings(timer);
        timer.setInterval(interval);
        QVERIFY(timer.isCounting());
        QVERIFY(timer.remainingTime() > interval - kStep);
        QVERIFY(timer.remainingTime() <= interval);

        QTRY_VERIFY_WITH_TIMEOUT(firings.at.size() >= 3, 5000);
        QVERIFY2(firings.at[0] >= interval, qPrintable(QString::number(firings.at[0])));
        // Each countdown starts just before the firing is seen, and the clock reads whole
        // milliseconds: the gap may show one less than the interval.
        for (int i = 1; i < 3; ++i)
            QVERIFY2(firings.at[i] - firings.at[i - 1] >= interval - 1,
                     qPrintable(QStringLiteral("firing %1 after %2 ms")
                                    .arg(i)
                                    .arg(firings.at[i] - firings.at[i - 1])));
        QVERIFY(timer.isCounting());
    }

    // A new interval, or switching on, starts the countdown afresh; the old deadline is gone.
    void newIntervalRestarts() {
        ReminderTimer timer(nullptr, kStep);
        timer.setInterval(300);
        QTRY_VERIFY(timer.remainingTime() < 200);
        Firings firings(timer);
        timer.setInterval(250);
        QVERIFY(timer.remainingTime() > 200);
        QTRY_VERIFY_WITH_TIMEOUT(!firings.at.isEmpty(), 5000);
        QVERIFY2(firings.at[0] >= 250, qPrintable(QString::number(firings.at[0])));
    }

    void switchingOffStopsAndOnRestarts() {
        ReminderTimer timer(nullptr, kStep);
        timer.setInterval(300);
        QTRY_VERIFY(timer.remainingTime() < 200);
        timer.setEnabled(false);
        QVERIFY(!timer.isEnabled());
        QVERIFY(!timer.isCounting());
        QCOMPARE(timer.remainingTime(), qint64(-1));
        timer.setEnabled(true);
        QVERIFY(timer.isCounting());
        QVERIFY(timer.remainingTime() > 200);
    }

    // Setting what is already set leaves a running countdown where it was.
    void sameSettingsKeepTheCountdown() {
        ReminderTimer timer(nullptr, kStep);
        timer.setInterval(300);
        QTRY_VERIFY(timer.remainingTime() < 200);
        const qint64 left = timer.remainingTime();
        timer.setInterval(300);
        timer.setEnabled(true);
        QVERIFY(timer.isCounting());
        QVERIFY2(timer.remainingTime() <= left, qPrintable(QString::number(timer.remainingTime())));
    }

    // No interval, or a negative one, never fires: by the time a running timer has fired
    // three times, the other has not fired at all.
    void noIntervalNeverFires_data() {
        QTest::addColumn<qint64>("interval");
        QTest::newRow("0") << qint64(0);
        QTest::newRow("negative") << qint64(-20);
    }
    void noIntervalNeverFires() {
        QFETCH(qint64, interval);
        ReminderTimer timer(nullptr, kStep);
        timer.setInterval(interval);
        QSignalSpy fired(&timer, &ReminderTimer::timeout);
        QVERIFY(!timer.isCounting());
        QCOMPARE(timer.remainingTime(), qint64(-1));
        QCOMPARE(timer.interval(), interval);

        ReminderTimer running(nullptr, kStep);
        running.setInterval(20);
        QSignalSpy ticks(&running, &ReminderTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 3, 5000);
        QCOMPARE(fired.size(), 0);
        // Switching on does not start it either.
        timer.setEnabled(false);
        timer.setEnabled(true);
        QVERIFY(!timer.isCounting());
    }

    // An interval far beyond what one QTimer holds is counted in full, not cut or wrapped.
    void longIntervalCountedInFull() {
        ReminderTimer timer;
        const qint64 thirtyDays = qint64(30) * 24 * 60 * 60 * 1000;
        timer.setInterval(thirtyDays);
        QVERIFY(timer.isCounting());
        QVERIFY(timer.remainingTime() > thirtyDays - 60000);
        QVERIFY(timer.remainingTime() <= thirtyDays);
    }
};

QTEST_GUILESS_MAIN(TestReminderTimer)
#include "tst_remindertimer.moc"
