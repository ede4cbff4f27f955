// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// Runs work(begin, end) over [0, count) in chunks of `chunk`, on the calling thread and, for a
// long run, on up to `helpers` helpers (three unless told: more pays only where the work
// is mostly waiting on the system rather than on the processor's memory). Each takes the next chunk
// when done with one, so where no processor is free for a helper the calling thread simply does
// more of the work. Chunks may run in any order and at once: work must only touch what its chunk
// owns. The first exception stops the chunks not yet begun and is thrown here, once every thread
// has stopped.
void InParallelChunks(qsizetype count, qsizetype chunk,
                      const std::function<void(qsizetype begin, qsizetype end)> &work,
                      int helpers = 3);
