// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <climits>

// A repeating timer whose interval may exceed the 24.8 days a QTimer can hold: it counts
// towards a deadline and re-arms in steps. Setting the interval or the on/off state to the
// value it already has leaves a running countdown alone; a new interval, or switching on,
// starts it afresh. An interval of 0 never fires.
class ReminderTimer : public QObject {
    Q_OBJECT

public:
    // The countdown re-arms in steps of at most longestStep milliseconds, well inside the
    // int a QTimer holds; a test may take short steps to see a long interval counted out.
    static constexpr qint64 kLongestStep = qint64(INT_MAX) / 2;
    explicit ReminderTimer(QObject *parent = nullptr, qint64 longestStep = kLongestStep);

    void setInterval(qint64 ms);
    qint64 interval() const { return m_interval; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Whether a countdown is running, and the milliseconds left of it.
    bool isCounting() const { return m_step.isActive(); }
    qint64 remainingTime() const;

signals:
    void timeout();

private:
    void restart();
    void armStep();
    void onStep();

    const qint64 m_longestStep;
    qint64 m_interval = 1000;
    bool m_enabled = true;
    QDeadlineTimer m_deadline;
    QTimer m_step;
};
