#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/popup.h"

namespace haulton {

// PENDING: the calendar's popup.
class DailyRewardsPopupInfo : public engine::Component {
public:
    void updateInfo(ui::Popup&) {}
    void closePopup() { node().get<ui::Popup>()->hide(); }

    void build(ui::Builder& b) {
        b.frame({.title = "rewards", .onClose = [this] { closePopup(); }}, [] {});
    }
};

} // namespace haulton
