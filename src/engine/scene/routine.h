#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

// What a routine is waiting for. It always waits at least until the next frame.
struct Wait {
    double seconds = 0;
    bool unscaled = false;
    std::function<bool()> condition;
};

inline Wait nextFrame() {
    return {};
}
inline Wait seconds(double count) {
    return {count, false, nullptr};
}
// Ignores the time scale.
inline Wait realSeconds(double count) {
    return {count, true, nullptr};
}
// The condition is asked once a frame.
inline Wait until(std::function<bool()> condition) {
    return {0, false, std::move(condition)};
}

// Something that takes several frames, written from top to bottom. It does nothing until it is
// given to Component::startRoutine or awaited by another routine. Take parameters by value, and
// write it as a function: a lambda's captures do not live as long as its routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    // Runs on if the wait is over; false once the routine has finished.
    bool advance();

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame made) : frame(made) {}

    Frame frame;
};

struct Routine::promise_type {
    struct Awaited {
        bool finished;
        bool await_ready() const noexcept { return finished; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }
    Awaited await_transform(const Wait& next);
    Awaited await_transform(Routine&& next);
    bool isWaitOver();

    Wait wait;
    double wakeTime = 0;
    int waitFrame = -1;
    Routine* inner = nullptr;
};

} // namespace engine
