#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/popup.h"

namespace haulton {

// PENDING: the achievements' popup. Its one listed button closes it.
class AchievementPopupInfo : public engine::Component {
public:
    void updatePopup() {}

    void build(ui::Builder& b) {
        b.popup().buttons = {b.frame({.title = "rewards", .onClose = [] {}}, [] {}).close};
    }
};

} // namespace haulton
