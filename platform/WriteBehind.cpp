// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteBehind.h"

#include <QMetaObject>

#include <utility>

WriteBehind::WriteBehind() : m_thread([this] { Run(); }) {}

WriteBehind::~WriteBehind() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void WriteBehind::Queue(Job job) {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = Waiting{std::move(job), ++m_generation};
    }
    m_changed.notify_all();
}

void WriteBehind::Cancel() {
    std::unique_lock lock(m_mutex);
    m_waiting.reset();
    ++m_generation;
    m_changed.wait(lock, [this] { return !m_running; });
}

void WriteBehind::Finish() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting && !m_running; });
}

void WriteBehind::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_waiting || m_stopping; });
        // A job waiting when the owner goes is still run: it may be the one copy of the work.
        if (!m_waiting)
            return;
        Waiting waiting = std::move(*m_waiting);
        m_waiting.reset();
        m_running = true;
        lock.unlock();
        std::function<void()> answer = waiting.job();
        waiting.job = nullptr; // what it holds is let go here, not on the owner's thread
        lock.lock();
        m_running = false;
        m_changed.notify_all();
        if (answer)
            QMetaObject::invokeMethod(
                &m_owner,
                [this, generation = waiting.generation, answer = std::move(answer)] {
                    if (generation == m_generation)
                        answer();
                },
                Qt::QueuedConnection);
    }
}
