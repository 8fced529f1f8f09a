/*
 * Carries a component from create to retire, together with the work it owns. create, setEnabled
 * and retire all go through refreshEnabled, which calls onEnable or onDisable only when the
 * combined state flips. Timed calls, routines and tweens are handed to the engine's scheduler, and
 * the component keeps handles to them so that retire can stop what is left.
 */
#include "engine/scene/component.h"

#include "engine/scene/engine.h"
#include "engine/scene/tween.h"

namespace engine {
namespace {

class TimedCall final : public Task {
public:
    TimedCall(Action call, double delay, double repeatEvery)
        : action(std::move(call)), due(time().elapsed + delay), period(repeatEvery) {}

    void advance() override {
        if (time().frameCount == askedInFrame || !time().hasReached(due)) return;
        // Moves due past the present in whole periods. With due 1.0, period 0.5 and elapsed 2.2,
        // floor(1.2 / 0.5) is 2, so due grows by three periods to 2.5. The max covers hasReached
        // letting a call through a hair early.
        if (period > 0)
            due += period * (1 + std::floor(std::max(0.0, time().elapsed - due) / period));
        else
            stop();
        if (action) action();
    }

private:
    Action action;
    double due, period;
    int askedInFrame = time().frameCount;
};

class RunningRoutine final : public Task {
public:
    explicit RunningRoutine(Routine toRun) : routine(std::move(toRun)) {}

    void advance() override {
        if (!routine.advance()) stop();
    }

private:
    Routine routine;
};

void remember(std::vector<Handle<Task>>& tasks, Task& task) {
    // Handles of tasks that are gone are dropped here, or the list would grow for as long as the
    // component lives.
    std::erase(tasks, nullptr);
    tasks.emplace_back(task);
}

void stopAll(std::vector<Handle<Task>>& tasks) {
    for (const auto& task : tasks) stop(task);
    tasks.clear();
}

} // namespace

void Component::create(Node& on) {
    ownNode = &on;
    if (!admit()) return;
    onCreate();
    // Set only after onCreate, so a setEnabled inside it just records the switch, and onEnable
    // cannot come first. A refused component never gets here, which makes retire a no-op for it.
    alive = true;
    refreshEnabled();
}

void Component::setEnabled(bool on) {
    enabled = on;
    refreshEnabled();
}

void Component::refreshEnabled() {
    const bool now = alive && enabled && ownNode->isActive();
    if (now == running) return;
    // Stored before the callbacks, so a nested call from onEnable or onDisable compares with the
    // new state.
    running = now;
    if (running) {
        if (!started) Engine::current().startLater(*this);
        onEnable();
    } else {
        whileEnabled.end();
        onDisable();
    }
}

void Component::retire() {
    // Only the first call passes. With alive false, refreshEnabled is bound to switch off, so
    // onDisable comes before onDestroy.
    if (!std::exchange(alive, false)) return;
    refreshEnabled();
    onDestroy();
    cancelCalls();
    stopRoutines();
    stopOwnTweens();
}

Handle<Task> Component::callAfter(double delay, Action action) {
    std::erase_if(calls, [](const auto& call) { return !call.second; });
    Task& call = Engine::current().scheduler.addCall(std::make_unique<TimedCall>(std::move(action), delay, 0));
    // The null method keeps pendingCall from matching this entry; the returned handle or
    // cancelCalls can stop it.
    return calls.emplace_back(nullptr, call).second;
}

void Component::schedule(Method method, double delay, double period) {
    stop(pendingCall(method));
    std::erase_if(calls, [](const auto& call) { return !call.second; });
    auto call = std::make_unique<TimedCall>([this, method] { (this->*method)(); }, delay, period);
    calls.emplace_back(method, Engine::current().scheduler.addCall(std::move(call)));
}

Handle<Task> Component::pendingCall(Method method) const {
    for (const auto& [called, task] : calls)
        if (task && called == method) return task;
    return nullptr;
}

void Component::cancelCalls() {
    for (const auto& call : calls) stop(call.second);
    calls.clear();
}

Handle<Task> Component::startRoutine(Routine routine) {
    if (!ownNode->isActive()) return nullptr;
    Task& task = Engine::current().scheduler.addCall(std::make_unique<RunningRoutine>(std::move(routine)));
    const Handle<Task> handle = task;
    // Remembered before the first advance, so a routine that calls stopRoutines at once is on the
    // list.
    remember(routines, task);
    task.advance();
    return handle;
}

void Component::stopRoutines() {
    stopAll(routines);
}

Tween& Component::tween(float seconds, std::function<void(float)> apply) {
    Tween& made = Engine::current().scheduler.addTween(std::make_unique<Tween>(seconds, std::move(apply)));
    remember(tweens, made);
    return made;
}

void Component::stopOwnTweens() {
    stopAll(tweens);
}

} // namespace engine
