#pragma once
// The clocks the benchmarks time themselves with, in seconds.

#include <ctime>

namespace bench {

/// The calling thread's own CPU time: the machine may be busy with other work, and only this thread's work
/// counts.
inline double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

/// Wall time, for what must count every cost a player waits for (the disk, other threads).
inline double WallSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

} // namespace bench
