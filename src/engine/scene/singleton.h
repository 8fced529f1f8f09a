#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace engine {

// What happens when a singleton is created a second time.
struct SecondCopy {
    enum Outcome {
        Destroyed, // with its node
        LeftAlone, // it works, but is not the Instance
        TakesOver, // it becomes the Instance
    };

    const char* message = "Violated Singleton: {0}. Delete now."; // {0} is the node's name; may be empty
    log::Level level = log::Level::Error;
    Outcome outcome = Destroyed;

    // The usual rule for pages.
    static constexpr SecondCopy warned(const char* warning) { return {warning, log::Level::Warning, LeftAlone}; }
    // The rule for the filler of a popup, of which each showing makes a fresh copy.
    static constexpr SecondCopy newest() { return {"", log::Level::Info, TakesOver}; }

    // True when the copy may live.
    bool apply(Node& copy) const;
};

// A component of which there is one, reached through Instance from just before its onCreate until
// it is gone. A class with another rule for a second copy declares its own public IfDuplicated.
template <class T, class Base = Component> class Singleton : public Base {
public:
    using Base::Base;

    static inline T* Instance = nullptr;
    static constexpr SecondCopy IfDuplicated{};

    ~Singleton() override {
        if (holder == this) holder = Instance = nullptr;
    }

private:
    bool admit() final {
        const bool first = Instance == nullptr;
        if (first || T::IfDuplicated.outcome == SecondCopy::TakesOver) holder = Instance = static_cast<T*>(this);
        return first || T::IfDuplicated.apply(this->node());
    }

    // Instance again, as a type that can still be compared once T's own destructor has run.
    static inline Singleton* holder = nullptr;
};

} // namespace engine
