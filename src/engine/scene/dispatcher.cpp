/*
 * Passes actions from worker threads to the frame loop through one mutex-guarded queue. Each
 * beginWork token adds one to a count until its last copy is dropped, and isIdle reads that count
 * and the list under the same lock.
 */
#include "engine/scene/dispatcher.h"

#include <mutex>
#include <vector>

namespace engine {

struct Dispatcher::Queue {
    std::mutex mutex;
    std::vector<Action> waiting;
    int underWay = 0;
    bool closed = false;

    std::vector<Action> take() {
        const std::lock_guard lock(mutex);
        return std::exchange(waiting, {});
    }

    void count(int change) {
        const std::lock_guard lock(mutex);
        underWay += change;
    }
};

Dispatcher::Dispatcher() : queue(std::make_shared<Queue>()) {}

void Dispatcher::post(Action work) const {
    const std::lock_guard lock(queue->mutex);
    if (!queue->closed) queue->waiting.push_back(std::move(work));
}

std::shared_ptr<void> Dispatcher::beginWork() const {
    queue->count(1);
    // The deleter holds the queue itself, so a token may outlive the Dispatcher.
    return {queue.get(), [kept = queue](void*) { kept->count(-1); }};
}

bool Dispatcher::isIdle() const {
    const std::lock_guard lock(queue->mutex);
    return queue->underWay == 0 && queue->waiting.empty();
}

void Dispatcher::runQueued() {
    // Actions run without the lock and may post; what they add waits for the next call.
    for (const Action& work : queue->take()) work();
}

void Dispatcher::close() {
    {
        const std::lock_guard lock(queue->mutex);
        queue->closed = true;
    }
    // Dropped after the lock is released, because destroying an action may let go of a token,
    // whose count takes the same mutex.
    queue->take();
}

} // namespace engine
