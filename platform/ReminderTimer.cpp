// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReminderTimer.h"

#include <algorithm>

// Counts an interval down as a chain of single-shot steps towards one deadline: restart() sets the
// deadline, armStep() starts the next step, and onStep() re-arms until the deadline has passed,
// then starts the next round and emits timeout().
ReminderTimer::ReminderTimer(QObject *parent, qint64 longestStep)
    : QObject(parent), m_longestStep(std::max<qint64>(1, longestStep)) {
    m_step.setSingleShot(true);
    m_step.setTimerType(Qt::PreciseTimer);
    connect(&m_step, &QTimer::timeout, this, &ReminderTimer::onStep);
    restart();
}

void ReminderTimer::setInterval(qint64 ms) {
    if (ms == m_interval)
        return;
    m_interval = ms;
    restart();
}

void ReminderTimer::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart();
}

qint64 ReminderTimer::remainingTime() const {
    return isCounting() ? m_deadline.remainingTime() : -1;
}

void ReminderTimer::restart() {
    m_step.stop();
    if (!m_enabled || m_interval <= 0)
        return;
    m_deadline.setRemainingTime(m_interval);
    armStep();
}

void ReminderTimer::armStep() {
    m_step.start(int(std::clamp<qint64>(m_deadline.remainingTime(), 0, m_longestStep)));
}

void ReminderTimer::onStep() {
    if (!m_deadline.hasExpired()) {
        armStep();
        return;
    }
    // The next round is armed before the signal goes out, so a slot that calls setEnabled(false)
    // or sets a new interval has the last word.
    m_deadline.setRemainingTime(m_interval);
    armStep();
    emit timeout();
}
