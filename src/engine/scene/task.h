#pragma once

#include "engine/base/handle.h"

namespace engine {

// Work that goes on over several frames on behalf of a component: a timed call, a routine or a
// tween. Handles to it read as null as soon as it has finished or was stopped.
class Task : public Object {
public:
    void stop() {
        stopped = true;
        expireHandles();
    }
    bool isStopped() const { return stopped; }

    // Called once a frame until the task stops.
    virtual void advance() = 0;

private:
    bool stopped = false;
};

// Stops a task that may be over already.
inline void stop(Handle<Task> task) {
    if (task) task->stop();
}

} // namespace engine
