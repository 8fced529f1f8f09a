/*
 * Reads three clocks before and after a piece of work and gives the differences in milliseconds,
 * then picks percentiles out of many such samples. The main thread's time is that of whichever
 * thread makes the call.
 */
#include "cost.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace bench {
namespace {

double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

Cost Cost::now() {
    return {milliseconds(CLOCK_MONOTONIC), milliseconds(CLOCK_THREAD_CPUTIME_ID),
            milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

Cost Cost::of(const std::function<void()>& work) {
    const Cost before = now();
    work();
    const Cost after = now();
    return {after.wall - before.wall, after.mainThread - before.mainThread, after.allThreads - before.allThreads};
}

Cost percentile(std::vector<Cost> costs, double share) {
    // The nearest rank, counted from 1: a share of 0.5 of five samples gives ceil(2.5) = 3, so
    // index 2. A share of 0 still gives rank 1, and an empty list throws at at().
    const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(share * static_cast<double>(costs.size()))));
    Cost found;
    for (const auto time : {&Cost::wall, &Cost::mainThread, &Cost::allThreads}) {
        std::ranges::sort(costs, {}, time);
        found.*time = costs.at(rank - 1).*time;
    }
    return found;
}

} // namespace bench
