#pragma once

#include "engine/base/handle.h"
#include "engine/base/run_local.h"

#include <algorithm>
#include <vector>

namespace engine {

// The active components of one kind, in the order they were enabled, for those who would otherwise
// search the whole tree in every frame. A component joins in onEnable and need not leave.
template <class T> class Roster {
public:
    static void join(T& component) {
        std::erase_if(*members, [&](const Handle<T>& member) { return !member || member.get() == &component; });
        members->emplace_back(component);
    }

    // A snapshot, good until the end of the frame.
    static std::vector<T*> active() {
        std::erase_if(*members, [](const Handle<T>& member) { return !member || !member->isActiveAndEnabled(); });
        std::vector<T*> found(members->size());
        std::ranges::transform(*members, found.begin(), &Handle<T>::get);
        return found;
    }

private:
    static inline RunLocal<std::vector<Handle<T>>> members;
};

} // namespace engine
