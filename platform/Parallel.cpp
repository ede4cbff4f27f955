// SPDX-License-Identifier: GPL-3.0-or-later
#include "Parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

void InParallelChunks(qsizetype count, qsizetype chunk,
                      const std::function<void(qsizetype begin, qsizetype end)> &work,
                      int helpers) {
    chunk = std::max<qsizetype>(1, chunk);
    // A helper costs a thread's start, some tens of microseconds: worth it only for runs of
    // several chunks each.
    constexpr qsizetype kChunksPerHelper = 8;
    // Helpers only for processors that others leave free: on a busy machine a helper would
    // only take turns with the calling thread on the same processor.
    const int processors = QThread::idealThreadCount();
    double load[1] = {0};
    const int busy = ::getloadavg(load, 1) == 1 ? int(load[0] + 0.5) : 1;
    helpers = int(
        std::min<qsizetype>({qsizetype(processors) - 1, qsizetype(processors) - std::max(1, busy),
                             qsizetype(helpers), count / (chunk * kChunksPerHelper)}));
    std::atomic<qsizetype> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    const auto run = [&]() noexcept {
        try {
            for (qsizetype begin; !failed && (begin = next.fetch_add(chunk)) < count;)
                work(begin, std::min(begin + chunk, count));
        } catch (...) {
            if (!failed.exchange(true))
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(run);
        } catch (const std::system_error &) {
            break; // no thread to be had: the calling thread does it all
        }
    }
    run();
    for (std::thread &thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}
