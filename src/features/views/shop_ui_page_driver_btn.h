#pragma once

#include "engine/widgets/builder.h"
#include "vehicles/driver_purchase.h"

namespace haulton {

class ShopUIPageDriverBtn;

// One way to hire a driver: for how long or from which level, above the price.
class ShopDriverBuyBtn : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateBtn(const DriverPurchaseOption& shown, ShopUIPageDriverBtn& card);

private:
    void showGoods();

    ui::Text* tmp_time = nullptr;
    ui::Button* button = nullptr;
    const DriverPurchaseOption* option = nullptr;
    ShopUIPageDriverBtn* controller = nullptr;
};

// A driver in the shop: the ways to hire them or, once hired, the time that is left.
class ShopUIPageDriverBtn : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateBtn(const DriverPurchase& driver);
    const DriverPurchase& getDriverPurchase() const { return *driverPurchase; }
    DriverPurchaseType getUnlockType() const { return driverPurchase->unlockType; }
    // One of the driver's own options.
    void clicked(const DriverPurchaseOption& option);

private:
    void onDisable() override { cancelCall(&ShopUIPageDriverBtn::updateTime); }
    void updateTime();
    void refuse(const DriverPurchaseOption& option) const;

    ui::Widget* img_bg = nullptr;
    ui::Image* img_driver = nullptr;
    ui::Text *tmp_name = nullptr, *tmp_terms = nullptr, *tmp_countDown = nullptr;
    engine::Node *go_countDown = nullptr, *go_options = nullptr;
    ui::List<ShopDriverBuyBtn> list_buybtn;
    const DriverPurchase* driverPurchase = nullptr;
};

} // namespace haulton
