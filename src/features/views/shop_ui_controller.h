#pragma once

#include "engine/scene/singleton.h"
#include "features/shop_page_type.h"
#include "ui/page.h"

namespace haulton {

// PENDING: the shop page.
class ShopUIController : public engine::Singleton<ShopUIController> {
public:
    ShopPageType currentPageType = ShopPageType::Daily;
    engine::Node *rt_coins = nullptr, *rt_diamonds = nullptr, *eff_coins = nullptr, *eff_diamonds = nullptr;

    void updateCoins() {}
    void updateDiamonds() {}
    void updateDriverPage(bool /*withAnimation*/) {}

    void build(ui::Builder& b) {
        b.frame({.size = ui::FrameSize::Full, .title = "shop", .onClose = [] { ui::sendEvent("event_shop_close"); }},
                [] {});
    }

private:
    void onCreate() override { view = &createPageView(*this, SceneState::Shop); }

    ui::View* view = nullptr;
};

} // namespace haulton
