#pragma once

#include "engine/base/action.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/task.h"

namespace engine {

class Tween;

// Behaviour on a node. The constructor only takes the wiring; the work begins in onCreate, when
// the node is known. Subscriptions, timed calls, routines and tweens end with their component.
//
// When the whole run is torn down only destructors run, and they must not reach for other objects.
class Component : public Object {
public:
    Node& node() const { return *ownNode; }
    void setActive(bool on) { ownNode->setActive(on); }

    // The component's own switch, whatever its node does.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    bool isActiveAndEnabled() const { return running; }

    // Subscribes until this component is disabled; call it in onEnable. For a subscription that
    // lasts until destruction, use event.subscribe(this, ...).
    template <class... Args, class Listener> void listen(Event<Args...>& event, Listener listener) {
        event.subscribe(&whileEnabled, std::move(listener));
    }
    template <class... Args, class Result, class Self, class... Params>
    void listen(Event<Args...>& event, Result (Self::*method)(Params...)) {
        listen(event, [self = static_cast<Self*>(this), method](Params... params) { (self->*method)(params...); });
    }

    // Timed calls run on scaled time, never in the frame that asked, and go on while the component
    // is disabled. A call of a method replaces the pending call of that method. A repeating call
    // runs once a frame at most: a long frame does not make it catch up.
    Handle<Task> callAfter(double delay, Action action);
    template <class Self> void callAfter(double delay, void (Self::*method)()) { schedule(key(method), delay, 0); }
    template <class Self> void callEvery(double firstDelay, double period, void (Self::*method)()) {
        schedule(key(method), firstDelay, period);
    }
    template <class Self> void cancelCall(void (Self::*method)()) { stop(pendingCall(key(method))); }
    template <class Self> bool isCallPending(void (Self::*method)()) const { return bool(pendingCall(key(method))); }
    void cancelCalls();

    // Runs the routine up to its first wait. Routines stop when the node is deactivated, and do not
    // start on an inactive one.
    Handle<Task> startRoutine(Routine routine);
    void stopRoutines();

    // See tween.h, also for the ready-made ones. Tweens go on while the component is disabled.
    Tween& tween(float seconds, std::function<void(float)> apply);
    void stopOwnTweens();

protected:
    // When it is added, also to an inactive node.
    virtual void onCreate() {}
    virtual void onEnable() {}
    // Once, before its first update.
    virtual void onStart() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Its node has a new parent, or a new place among its siblings.
    virtual void onMoved() {}
    // The application goes to the background (true) or comes back; for active components.
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

private:
    friend class Engine;
    friend class Node;
    using Method = void (Component::*)();

    // A component that does not override these is not called again.
    virtual void update() { wantsUpdate = false; }
    virtual void lateUpdate() { wantsLateUpdate = false; }
    // A refused component stays inert.
    virtual bool admit() { return true; }

    template <class Self> static Method key(void (Self::*method)()) { return static_cast<Method>(method); }
    void schedule(Method method, double delay, double period);
    Handle<Task> pendingCall(Method method) const;
    void create(Node& on);
    void refreshEnabled();
    void retire();

    Node* ownNode = nullptr;
    Lifetime whileEnabled;
    std::vector<std::pair<Method, Handle<Task>>> calls;
    std::vector<Handle<Task>> routines, tweens;
    bool alive = false, enabled = true, running = false, started = false;
    bool wantsUpdate = true, wantsLateUpdate = true;
};

} // namespace engine
