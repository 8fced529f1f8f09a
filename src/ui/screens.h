#pragma once

namespace engine {
class Node;
}
namespace ui {
class PopupDatabase;
}

namespace haulton {

// The shell, and after it the screens of every folder. The rules and the hub exist by then.
void addScreens(engine::Node& screens);

// Each stands in its folder's views/screens.cpp, with a line for every page and popup.
void addEconomyScreens(engine::Node& screens, ui::PopupDatabase& popups);
void addWorldScreens(engine::Node& screens, ui::PopupDatabase& popups);
void addVehiclesScreens(engine::Node& screens, ui::PopupDatabase& popups);
void addMissionsScreens(engine::Node& screens, ui::PopupDatabase& popups);
void addServicesScreens(engine::Node& screens, ui::PopupDatabase& popups);
void addFeaturesScreens(engine::Node& screens, ui::PopupDatabase& popups);
void addTutorialScreens(engine::Node& screens, ui::PopupDatabase& popups);

} // namespace haulton
