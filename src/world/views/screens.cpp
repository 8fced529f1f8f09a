#include "ui/screens.h"

#include "engine/widgets/popup.h"
#include "world/views/building_indicator.h"
#include "world/views/map_page_ui_controller.h"
#include "world/views/popup_building_upgrade_controller.h"
#include "world/views/popup_buy_new_building_controller.h"

namespace haulton {

void addWorldScreens(engine::Node& screens, ui::PopupDatabase& popups) {
    addBuildingIndicators();
    screens.spawn<MapPageUIController>("MapPageUIController");
    popups.add<PopupBuyNewBuildingController>("popup_buyNewBuilding");
    popups.add<PopupBuildingUpgradeController>("uiPopup_buildingUpgraded");
}

} // namespace haulton
