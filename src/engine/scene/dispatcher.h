#pragma once

#include "engine/base/action.h"

#include <memory>

namespace engine {

// Carries work from any thread to the main thread, where it runs early in the next frame. Copies
// share one queue, so a worker can keep its own; what is posted after the run has ended is dropped.
class Dispatcher {
public:
    Dispatcher();

    void post(Action work) const;

    // While the returned token is held, something is under way outside the frame loop: a request,
    // a decoding. A worker posts its result first and lets go of the token after.
    [[nodiscard]] std::shared_ptr<void> beginWork() const;
    // Nothing is under way and nothing is waiting to run.
    bool isIdle() const;

    void runQueued();
    void close();

private:
    struct Queue;
    std::shared_ptr<Queue> queue;
};

} // namespace engine
