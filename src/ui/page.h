#pragma once

#include "engine/widgets/builder.h"
#include "engine/widgets/navigation_graph.h"
#include "engine/widgets/view.h"
#include "ui/scene_state.h"

namespace haulton {

inline std::string viewNameOf(SceneState page) {
    return "view_" + engine::enumName(page);
}

// The view that the navigation graph shows for that state, built by the controller's build() when
// it is first needed. The controller hears of its showing and hiding through the view's events, and
// leaves by sending its closing event; navigation.cpp lists those.
template <class Kind = ui::View, class Controller> Kind& createPageView(Controller& controller, SceneState page) {
    return ui::View::create<Kind>(controller, viewNameOf(page), ui::Layer::Pages);
}

} // namespace haulton
