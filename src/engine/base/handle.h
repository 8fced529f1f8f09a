#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

// Anything that a Handle can point at. Objects are made and destroyed on the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    // Every handle taken so far reads as null from now on.
    void expireHandles();

private:
    template <class> friend class Handle;

    struct Ticket {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool operator==(const Ticket&) const = default;
    };
    static bool isLive(Ticket ticket);

    Ticket ticket;
};

// A reference that reads as null once its object is gone. Any thread may carry one; only the main
// thread may look through it.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : object(target) {
        if (target) ticket = static_cast<const Object*>(target)->ticket;
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return object && Object::isLive(ticket) ? object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* object = nullptr;
    Object::Ticket ticket;
};

// A stretch of time that subscriptions can belong to. Ending it ends them all and begins the next.
class Lifetime : public Object {
public:
    void end() { expireHandles(); }
};

} // namespace engine
