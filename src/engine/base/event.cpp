#include "engine/base/event.h"

namespace engine {

struct EventBase::Listener {
    Handle<const Object> owner;
    Call call;
};

void EventBase::add(const Object* owner, Call call) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(call)}));
}

void EventBase::unsubscribe(const Object* owner) {
    for (const auto& listener : listeners)
        if (listener->owner.get() == owner) listener->owner = nullptr;
}

void EventBase::raise(void* arguments) {
    const auto snapshot = listeners;
    for (const auto& listener : snapshot)
        if (listener->owner) listener->call(arguments);
}

} // namespace engine
