#pragma once

#include "engine/base/handle.h"
#include "engine/base/run_local.h"

#include <vector>

namespace engine {

// The components of one kind, in order of creation, for those who would otherwise search the whole
// tree in every frame. A component joins in onCreate and need not leave.
template <class T> class Roster {
public:
    static void join(T& component) {
        if (members->size() == members->capacity()) std::erase(*members, Handle<T>());
        members->emplace_back(component);
    }

    // A snapshot, good until the end of the frame.
    static std::vector<T*> active() {
        std::vector<T*> found;
        for (const Handle<T>& member : *members)
            if (T* component = member.get(); component && component->isActiveAndEnabled()) found.push_back(component);
        return found;
    }

private:
    static inline RunLocal<std::vector<Handle<T>>> members;
};

} // namespace engine
