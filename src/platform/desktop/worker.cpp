/*
 * Keeps jobs in a map sorted by due time, which the thread empties from the front. The mutex
 * guards the map and the stopping flag, and the condition variable wakes the thread when either
 * changes.
 */
#include "platform/desktop/worker.h"

namespace platform::desktop {

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_one();
    if (thread.joinable()) thread.join();
}

void Worker::post(engine::Action job, double delaySeconds) {
    constexpr double Year = 365 * 24 * 3600;
    // The upper limit keeps the conversion to clock ticks from overflowing.
    const std::chrono::duration<double> delay(std::clamp(delaySeconds, 0.0, Year));

    const std::lock_guard lock(mutex);
    jobs.emplace(Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), std::move(job));
    if (!stopping && !thread.joinable()) thread = std::thread(&Worker::run, this);
    changed.notify_one();
}

void Worker::run() {
    while (const engine::Action job = nextJob()) job();
    if (atEnd) atEnd();
}

engine::Action Worker::nextJob() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        // Each wake-up looks at the front again, since an earlier job may have arrived meanwhile.
        // The lock is released on return, so a running job can post others.
        if (jobs.empty())
            changed.wait(lock);
        else if (const Clock::time_point due = jobs.begin()->first; due > Clock::now())
            changed.wait_until(lock, due);
        else
            return std::move(jobs.extract(jobs.begin()).mapped());
    }
    return {};
}

} // namespace platform::desktop
