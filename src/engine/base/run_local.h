#pragma once

#include "engine/base/action.h"

namespace engine {

// Registers something to undo when the run is torn down; the last registered is undone first.
void atEndOfRun(Action undo);
void endRun();

// A class-wide value, or a service made on first use, that lasts for one run of the game:
//     static inline engine::RunLocal<RatingController> Instance;
template <class T> class RunLocal {
public:
    T& operator*() {
        if (!value) {
            value = new T();
            atEndOfRun([this] { delete std::exchange(value, nullptr); });
        }
        return *value;
    }
    T* operator->() { return &**this; }
    bool exists() const { return value != nullptr; }

private:
    T* value = nullptr;
};

} // namespace engine
