#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <list>

namespace ui {

inline engine::Event<std::string_view> OnEvent;

// A named UI event, for the navigation graph and whoever else listens.
inline void sendEvent(std::string_view name) {
    OnEvent(name);
}

// Which views are shown, as states that named events lead between:
//     graph.state("Storage").shows("view_storage").onEnter(...).on("event_closeStorage", "Main");
//     graph.fromAnywhere("event_storage", "Storage");
// A move runs, in this order: the old state's exit actions, the hiding of its views, the route's
// action, the showing of the new views and the new state's enter actions. A view of both states
// stays. An event is followed at once; one sent during a move waits until that is over.
class NavigationGraph : public engine::Component {
    struct Route {
        std::string event, target;
        engine::Action action;
    };

public:
    // As a target: the state that was left for the current one.
    static constexpr auto Back = "<back>";
    // As a target: no move, only the route's action.
    static constexpr auto Stay = "<stay>";

    class State {
    public:
        State& shows(std::string view);
        State& onEnter(engine::Action action);
        State& onExit(engine::Action action);
        State& on(std::string event, std::string target, engine::Action action = {});

    private:
        friend class NavigationGraph;

        std::string name;
        std::vector<std::string> views;
        std::vector<engine::Action> entering, leaving;
        std::vector<Route> routes;
    };

    // Made on first mention.
    State& state(std::string_view name);
    // For every state that has no route of its own for the event.
    void fromAnywhere(std::string event, std::string target, engine::Action action = {});

    void goTo(std::string_view target);
    // Empty before the first move.
    std::string_view current() const { return active ? std::string_view(active->name) : std::string_view(); }

private:
    void onEnable() override;
    void request(Route route);
    void follow(const Route& route);
    const Route* routeFor(std::string_view event) const;

    std::list<State> states;
    std::vector<Route> commonRoutes;
    std::deque<Route> waiting;
    State *active = nullptr, *previous = nullptr;
    bool moving = false;
};

} // namespace ui
