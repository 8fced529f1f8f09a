#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/popup.h"

namespace haulton {

struct PromotionalIAP;

// PENDING: the popup that lists what an offer brought.
class PromotionPopupGetInfo : public engine::Component {
public:
    void updateInfo(const PromotionalIAP&) {}
    void closePopup() { node().get<ui::Popup>()->hide(); }

    void build(ui::Builder& b) {
        b.frame({.title = "rewards", .onClose = [this] { closePopup(); }}, [] {});
    }
};

} // namespace haulton
