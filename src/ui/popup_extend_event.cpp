/*
 * Listens to the popup on its own node, so that hiding it by any route also takes it off the
 * controller's open list, and switches backdrop taps on only between the end of showing and the
 * start of hiding.
 */
#include "ui/popup_extend_event.h"

#include "engine/widgets/popup.h"
#include "ui/popup_ui_controller.h"

namespace haulton {

void PopupExtendEvent::onCreate() {
    popup = node().get<ui::Popup>();
    popup->OnHideStarted.subscribe(this, &PopupExtendEvent::takeEvent_popupClose);
    if (!enableClickOverlay) return;
    popup->OnShowFinished.subscribe(this, &PopupExtendEvent::takeEvent_enableClickOverlayAfterShow);
    popup->OnHideStarted.subscribe(this, &PopupExtendEvent::takeEvent_disableClickOverlayWhenClose);
}

void PopupExtendEvent::takeEvent_popupClose() {
    // The popup may be off the list already, as when hideConnecting removes it before hiding.
    if (PopupUIController::Instance->isOpen(*popup)) PopupUIController::Instance->uiOpen(popup, false);
}

void PopupExtendEvent::takeEvent_enableClickOverlayAfterShow() {
    popup->hideOnBackdropClick = true;
}

void PopupExtendEvent::takeEvent_disableClickOverlayWhenClose() {
    popup->hideOnBackdropClick = false;
}

} // namespace haulton
