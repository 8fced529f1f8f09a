#pragma once

#include "engine/scene/component.h"

namespace ui {
class Popup;
}

namespace haulton {

// Goes on a popup's node. It takes the popup out of the open list however it is hidden, and may let
// a tap on the backdrop close it while it is fully shown.
class PopupExtendEvent : public engine::Component {
public:
    explicit PopupExtendEvent(bool closesOnBackdrop = false) : enableClickOverlay(closesOnBackdrop) {}

private:
    void onCreate() override;
    void takeEvent_popupClose();
    void takeEvent_enableClickOverlayAfterShow();
    void takeEvent_disableClickOverlayWhenClose();

    bool enableClickOverlay;
    ui::Popup* popup = nullptr;
};

} // namespace haulton
