#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

// A repeating timer whose interval may exceed the 24.8 days a QTimer can hold: it counts
// towards a deadline and re-arms in steps. Setting the interval or the on/off state to the
// value it already has leaves a running countdown alone; a new interval, or switching on,
// starts it afresh. An interval of 0 never fires.
class ReminderTimer : public QObject {
    Q_OBJECT

public:
    explicit ReminderTimer(QObject *parent = nullptr);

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

    qint64 m_interval = 1000;
    bool m_enabled = true;
    QDeadlineTimer m_deadline;
    QTimer m_step;
};
