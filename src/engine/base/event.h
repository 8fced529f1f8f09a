#pragma once

#include "engine/base/handle.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// What all events share, whatever they carry.
class EventBase {
public:
    // Ends every subscription of this owner.
    void unsubscribe(const Object* owner);

protected:
    using Call = std::function<void(void* arguments)>;
    void add(const Object* owner, Call call);
    void raise(void* arguments);

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners;
};

// A multicast event. It calls a snapshot of its listeners in order of subscription and skips those
// that left meanwhile. A subscription ends with its owner; components use Component::listen for one
// that ends when they are disabled. A listener may take all of the arguments or none.
template <class... Args> class Event : public EventBase {
public:
    template <class Listener> void subscribe(const Object* owner, Listener listener) {
        add(owner, [listener](void* arguments) mutable {
            if constexpr (std::is_invocable_v<Listener&, Args...>)
                std::apply(listener, *static_cast<Pack*>(arguments));
            else
                listener();
        });
    }

    template <class Owner, class Result, class Class, class... Params>
    void subscribe(Owner* owner, Result (Class::*method)(Params...)) {
        subscribe(owner, [owner, method](Params... params) { (owner->*method)(params...); });
    }

    void operator()(Args... args) {
        Pack arguments{args...};
        raise(&arguments);
    }

private:
    using Pack = std::tuple<Args&...>;
};

} // namespace engine
