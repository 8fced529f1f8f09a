#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/popup.h"

namespace haulton {

struct BuildingData;

// PENDING: the popup that sells a building. Its buttons are Buy and Cancel.
class PopupBuyNewBuildingController : public engine::Singleton<PopupBuyNewBuildingController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::newest();

    void updatePopupInfo(ui::Popup&, const BuildingData&) {}
    void tutorial_clickedBuy() { node().get<ui::Popup>()->buttons[0]->click(); }

    void build(ui::Builder& b) {
        ui::Button* confirm = nullptr;
        const auto frame =
            b.frame({.title = "buy", .onClose = [] {}}, [&] { confirm = b.button("btn_buy", theme::Go).key("buy"); });
        b.popup().buttons = {confirm, frame.close};
    }
};

} // namespace haulton
