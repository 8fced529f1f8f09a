/*
 * Decides on each advance whether a suspended routine may run on, by its own wait or, while it
 * awaits another routine, by advancing that one instead.
 */
#include "engine/scene/routine.h"

#include "engine/scene/engine.h"

namespace engine {

bool Routine::advance() {
    if (frame.promise().isWaitOver()) frame.resume();
    return !frame.done();
}

Routine::promise_type::Awaited Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    wakeTime = time().since(next.unscaled) + next.seconds;
    waitFrame = time().frameCount;
    return {false};
}

// The awaited routine is a temporary of the awaiting expression, which lives across the suspension.
Routine::promise_type::Awaited Routine::promise_type::await_transform(Routine&& next) {
    // The inner routine starts at once; if it finishes without waiting, the outer one runs on
    // without suspending.
    inner = next.advance() ? &next : nullptr;
    return {inner == nullptr};
}

bool Routine::promise_type::isWaitOver() {
    if (inner) {
        if (!inner->advance()) inner = nullptr;
        return inner == nullptr;
    }
    // Negative until the first wait, so that a new routine starts on its first advance.
    if (waitFrame < 0) return true;
    return time().frameCount > waitFrame && time().hasReached(wakeTime, wait.unscaled) &&
           (!wait.condition || wait.condition());
}

} // namespace engine
