#pragma once

#include "engine/base/action.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace platform::desktop {

// A thread that runs jobs one after another. It starts with its first job; when it ends, the job at
// hand is finished and the others are dropped. Declare it after whatever its jobs touch.
class Worker {
public:
    // `atThreadEnd` runs on the thread as it ends, for libraries that keep state for each thread.
    explicit Worker(engine::Action atThreadEnd = nullptr) : atEnd(std::move(atThreadEnd)) {}
    ~Worker();

    // The first job must come from the owner's thread; later ones may come from jobs too.
    void post(engine::Action job, double delaySeconds = 0);

private:
    using Clock = std::chrono::steady_clock;

    void run();
    // Waits for a job to fall due; empty once the worker is to stop.
    engine::Action nextJob();

    engine::Action atEnd;
    std::mutex mutex;
    std::condition_variable changed;
    std::multimap<Clock::time_point, engine::Action> jobs;
    bool stopping = false;
    std::thread thread;
};

} // namespace platform::desktop
