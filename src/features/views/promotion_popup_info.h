#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/popup.h"

namespace haulton {

struct PromotionalIAP;

// PENDING: an offer's popup. Its buttons are Buy and Close.
class PromotionPopupInfo : public engine::Singleton<PromotionPopupInfo> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::newest();

    void updateInfo(const PromotionalIAP&) {}
    void disableInvoke() {}
    void closePopup() { node().get<ui::Popup>()->hide(); }

    void build(ui::Builder& b) {
        ui::Button* confirm = nullptr;
        const auto frame =
            b.frame({.title = "shop", .onClose = [] {}}, [&] { confirm = b.button("btn_buy", theme::Go).key("buy"); });
        b.popup().buttons = {confirm, frame.close};
    }
};

} // namespace haulton
