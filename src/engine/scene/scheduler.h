#pragma once

#include "engine/base/handle.h"

#include <memory>
#include <vector>

namespace engine {

class Task;
class Tween;

// Holds the running tasks of all components and advances them in the order they were started.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    Task& addCall(std::unique_ptr<Task> call);
    Tween& addTween(std::unique_ptr<Tween> tween);
    std::vector<Handle<Tween>> tweensOn(const Object& target) const;

    void advance();
    void clear();

private:
    std::vector<std::unique_ptr<Task>> calls;
    std::vector<std::unique_ptr<Tween>> tweens;
};

} // namespace engine
