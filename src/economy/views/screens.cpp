/*
 * Puts the factory and storage pages under the screens node, and registers the popup of a stored
 * good in the popup database as uiPopup_storageInfo.
 */
#include "ui/screens.h"

#include "economy/views/factory_page_ui_controller.h"
#include "economy/views/popup_storage_ui_controller.h"
#include "economy/views/storage_ui_controller.h"
#include "engine/widgets/popup.h"

namespace haulton {

void addEconomyScreens(engine::Node& screens, ui::PopupDatabase& popups) {
    screens.spawn<FactoryPageUIController>("FactoryPageUIController");
    screens.spawn<StorageUIController>("StorageUIController");
    popups.add<PopupStorageUIController>("uiPopup_storageInfo");
}

} // namespace haulton
