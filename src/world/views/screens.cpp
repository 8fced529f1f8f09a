/*
 * Registers the world's part of the interface: the indicators, the map page, the building preview
 * and two popups.
 */
#include "ui/screens.h"

#include "engine/widgets/popup.h"
#include "world/views/building_indicator.h"
#include "world/views/building_info_3d_controller.h"
#include "world/views/map_page_ui_controller.h"
#include "world/views/popup_building_upgrade_controller.h"
#include "world/views/popup_buy_new_building_controller.h"

namespace haulton {

void addWorldScreens(engine::Node& screens, ui::PopupDatabase& popups) {
    addBuildingIndicators();
    screens.spawn<MapPageUIController>("MapPageUIController");
    // PopupBuyNewBuildingController takes its stage from this controller's Instance, so it has to
    // exist before that popup is built.
    screens.spawn<BuildingInfo3DController>("BuildingInfo3DController");
    popups.add<PopupBuyNewBuildingController>("popup_buyNewBuilding");
    popups.add<PopupBuildingUpgradeController>("uiPopup_buildingUpgraded");
}

} // namespace haulton
