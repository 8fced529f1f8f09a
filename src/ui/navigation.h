#pragma once

namespace ui {
class NavigationGraph;
}

namespace haulton {

class UIController;

// Lays out the ways between the pages. The graph is left standing nowhere.
void wireNavigation(ui::NavigationGraph& graph, UIController& shell);

} // namespace haulton
