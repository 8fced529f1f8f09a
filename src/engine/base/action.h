#pragma once

#include <functional>
#include <utility>

namespace engine {

// A callback that may be empty.
using Action = std::function<void()>;

// Runs a stored callback, if there is one, from a copy: it may replace or clear itself.
template <class... Params, class... Args> void run(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

// Takes a stored callback out of its place and then runs it, so that it runs at most once.
template <class... Params, class... Args> void runOnce(std::function<void(Params...)>& stored, Args&&... args) {
    run(std::exchange(stored, nullptr), std::forward<Args>(args)...);
}

} // namespace engine
