/*
 * Owns the running calls and tweens, advances them and drops those that have stopped.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/tween.h"

namespace engine {
namespace {

// By index, because a task may start others; those wait for the next frame.
template <class Tasks> void advanceAll(Tasks& tasks) {
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (!tasks[i]->isStopped()) tasks[i]->advance();
    // Swept after the loop, so that indices hold and a task that stops itself still exists until
    // its advance returns.
    std::erase_if(tasks, [](const auto& task) { return task->isStopped(); });
}

} // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Task& Scheduler::addCall(std::unique_ptr<Task> call) {
    return *calls.emplace_back(std::move(call));
}

Tween& Scheduler::addTween(std::unique_ptr<Tween> tween) {
    return *tweens.emplace_back(std::move(tween));
}

std::vector<Handle<Tween>> Scheduler::tweensOn(const Object& target) const {
    std::vector<Handle<Tween>> found;
    for (const auto& tween : tweens)
        if (!tween->isStopped() && tween->animates(target)) found.emplace_back(*tween);
    return found;
}

// Calls go first: a tween started by a call advances in the same frame, while a call started by a
// tween waits for the next.
void Scheduler::advance() {
    advanceAll(calls);
    advanceAll(tweens);
}

void Scheduler::clear() {
    calls.clear();
    tweens.clear();
}

} // namespace engine
