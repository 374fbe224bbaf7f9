#pragma once

#include <chrono>
#include <ctime>

namespace varnel::bench {

/// The processor time of the calling thread, so that other programs on the computer change it
/// little.
inline double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// How long `work` takes on the wall clock.
template <class Work>
double WallMilliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace varnel::bench
