#pragma once

#include "platform/services.h"
#include "ui/popup_ui_controller.h"

namespace haulton {

// Opens a web page, and tells the player when that cannot be done.
inline void openOutsideLink(const std::string& url) {
    if (!platform::openLink(url)) PopupUIController::Instance->showToast("link_failed");
}

} // namespace haulton
