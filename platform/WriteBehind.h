// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Work the owner's thread hands off and need not wait for, such as a write to disk, run one
// job at a time on a thread of its own. Only the newest job waiting matters: one queued while
// another waits takes its place. A job gives back what is to be done with its answer on the
// owner's thread, which runs from the owner's event loop unless a newer job was queued or the
// work cancelled since.
class WriteBehind {
public:
    // Runs on the worker thread; the function it gives back, if any, on the owner's thread.
    // It must not throw.
    using Job = std::function<std::function<void()>()>;

    WriteBehind();
    // Runs the job waiting and waits for it and the one running.
    ~WriteBehind();
    WriteBehind(const WriteBehind &) = delete;
    WriteBehind &operator=(const WriteBehind &) = delete;

    void Queue(Job job);
    // Drops the job waiting and waits for the one running; the answer of neither comes back.
    // Whatever the owner does next comes after every job queued so far.
    void Cancel();
    // Waits until the job waiting and the one running are done; their answers still come
    // through the event loop.
    void Finish();

private:
    void Run();

    struct Waiting {
        Job job;
        std::uint64_t generation;
    };

    QObject m_owner;                // the answers are posted to it, and dropped with it
    std::uint64_t m_generation = 0; // the owner's thread alone: the newest queue or cancel
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Waiting> m_waiting;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread; // last, so it starts once the rest is made
};
