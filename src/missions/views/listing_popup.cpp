#include "missions/views/listing_popup.h"

#include "ui/popup_ui_controller.h"
#include "vehicles/vehicle_draw_controller.h"

namespace haulton {

// A code can bring a truck at any moment, and its scene must not play out behind the list.
void ListingPopup::onCreate() {
    VehicleDrawController::OnVehicleDrawn.subscribe(this, [this] { closePopup(); });
}

void ListingPopup::openPopup() {
    if (!popup) {
        popup = &node().addChild(name, false).add<ui::Popup>([this](ui::Builder& b) {
            uiBtn_close = b.frame({.size = size, .title = title, .onClose = [this] { closePopup(); }}, [&] {
                               buildList(b);
                           }).close;
        });
        popup->destroyWhenHidden = false;
        popup->ensureBuilt();
    }
    if (popup->isShown()) return;
    enableCloseBtn(true);
    PopupUIController::Instance->uiOpen(popup, true);
    popup->show();
    updateInfo();
}

void ListingPopup::closePopup() {
    if (popup) popup->hide();
}

void ListingPopup::enableCloseBtn(bool on) {
    uiBtn_close->setEnabled(on);
    popup->hideOnBackdropClick = on;
}

} // namespace haulton
