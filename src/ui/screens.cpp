/*
 * Builds the UI tree under one node: the shell's controllers first, then the popup database, then
 * the pages and popups of each folder. The order carries a dependency, since the folder functions
 * take the database by reference and can run only once it has been spawned.
 */
#include "ui/screens.h"

#include "engine/scene/engine.h"
#include "ui/display_naming_ui_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_feedback.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/debug_page_controller.h"
#include "ui/views/map_transition.h"
#include "ui/views/shell_popups.h"

namespace haulton {

void addScreens(engine::Node& screens) {
    screens.spawn<UISpriteContainer>("UISpriteContainer");
    screens.spawn<DisplayNamingUIController>("DisplayNamingUIController");
    screens.spawn<EffectUIController>("EffectUIController");
    screens.spawn<PopupUIController>("PopupUIController");
    screens.spawn<UIController>("UIController");
    screens.spawn<UIFeedback>("UIFeedback");
    screens.spawn<MapTransition>("MapTransition");
    if (engine::isDevelopment()) screens.spawn<DebugPageController>("DebugPageController");

    auto& popups = screens.spawn<ui::PopupDatabase>("Popups");
    // List order is call order. The entries must share one signature, because the braced list
    // deduces a single function pointer type.
    for (const auto addPopups : {addMessagePopups, addRewardPopups, addGoodsPopups}) addPopups(popups);
    for (const auto addFolder : {addEconomyScreens, addWorldScreens, addVehiclesScreens, addMissionsScreens,
                                 addServicesScreens, addFeaturesScreens, addTutorialScreens})
        addFolder(screens, popups);
}

} // namespace haulton
