#pragma once

#include "engine/widgets/popup.h"

namespace haulton {

// The layouts of the popups that PopupUIController fills itself. Each lists its labels, images and
// buttons in the order in which the service addresses them.
void addMessagePopups(ui::PopupDatabase& popups);
void addRewardPopups(ui::PopupDatabase& popups);
void addGoodsPopups(ui::PopupDatabase& popups);

} // namespace haulton
