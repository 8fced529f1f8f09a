/*
 * Moves a screen between named states, each a set of views with actions for entering and leaving.
 * Events and goTo() both become a Route handed to request(), whose queue lets one move finish
 * before the next begins. The outermost request() drains that queue, looks up event routes with
 * routeFor() and passes the result to follow(), which hides, shows and runs actions. The state
 * pointers point into a std::list, so adding states does not invalidate them.
 */
#include "engine/widgets/navigation_graph.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/widgets/view.h"

namespace ui {

using State = NavigationGraph::State;

State& State::shows(std::string view) {
    views.push_back(std::move(view));
    return *this;
}

State& State::onEnter(engine::Action action) {
    entering.push_back(std::move(action));
    return *this;
}

State& State::onExit(engine::Action action) {
    leaving.push_back(std::move(action));
    return *this;
}

State& State::on(std::string event, std::string target, engine::Action action) {
    routes.push_back({std::move(event), std::move(target), std::move(action)});
    return *this;
}

State& NavigationGraph::state(std::string_view name) {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found != states.end()) return *found;
    states.emplace_back().name = name;
    return states.back();
}

void NavigationGraph::fromAnywhere(std::string event, std::string target, engine::Action action) {
    commonRoutes.push_back({std::move(event), std::move(target), std::move(action)});
}

void NavigationGraph::onEnable() {
    listen(OnEvent, [this](std::string_view event) { request({.event = std::string(event)}); });
}

void NavigationGraph::goTo(std::string_view target) {
    request({.target = std::string(target)});
}

// An event's route is looked up when its turn comes, from the state that is current then.
void NavigationGraph::request(Route route) {
    waiting.push_back(std::move(route));
    // A request made by an action during a move is left in the queue for the outer call, which is
    // still looping.
    if (std::exchange(moving, true)) return;
    for (; !waiting.empty(); waiting.pop_front()) {
        const Route& next = waiting.front();
        // The route is copied because its actions may add routes, and a growing vector would move
        // the original away.
        if (const Route* found = next.event.empty() ? &next : routeFor(next.event)) follow(Route(*found));
    }
    moving = false;
}

const NavigationGraph::Route* NavigationGraph::routeFor(std::string_view event) const {
    // Own routes come first, so a state overrides a common route for the same event. Before the
    // first move the common ones are searched twice, with the same result.
    for (const auto* routes : {active ? &active->routes : &commonRoutes, &commonRoutes})
        for (const Route& route : *routes)
            if (route.event == event) return &route;
    return nullptr;
}

void NavigationGraph::follow(const Route& route) {
    if (route.target == Stay) return engine::run(route.action);
    // Back before there is a previous state gives null and the request is dropped.
    State* const next = route.target == Back ? previous : &state(route.target);
    if (!next) return;
    if (active) {
        for (const auto& action : active->leaving) engine::run(action);
        for (const std::string& name : active->views)
            if (View* view = View::find(name); view && !engine::contains(next->views, name)) view->hide();
    }
    engine::run(route.action);
    // A move to the current state keeps previous. After Main, Storage and Back, previous is
    // Storage, so a second Back returns there.
    if (next != active) previous = std::exchange(active, next);
    for (const std::string& name : next->views) {
        if (View* view = View::find(name))
            view->show();
        else
            engine::log::warning("No view is named {0}", name);
    }
    for (const auto& action : next->entering) engine::run(action);
}

} // namespace ui
