#pragma once

#include "core/currency.h"
#include "core/game_data.h"
#include "economy/product_type.h"
#include "engine/assets/sprite.h"

namespace haulton {

ENGINE_ENUM(DriverPurchaseType, Progress, Ad, Diamond, Subscription);

// One way to hire a driver.
struct DriverPurchaseOption {
    static constexpr int Forever = -1;

    std::string optionID;
    int lv = 1; // the player level needed; it also sizes the goods asked for
    int time_hrs = Forever;
    CurrencyAmount price_currency;
    bool needProducts = false;
    ENGINE_FIELDS(optionID, lv, time_hrs, price_currency, needProducts)
};

// A driver whom the shop offers.
struct DriverPurchase {
    static constexpr auto File = "drivers.json";

    std::string ID;
    DriverPurchaseType unlockType = DriverPurchaseType::Progress;
    std::vector<DriverPurchaseOption> options;
    std::string prerequisite; // the driver who must be hired first, if any
    std::string name;         // a text key
    engine::Sprite icon;
    ENGINE_FIELDS(ID, unlockType, options, prerequisite, name, icon)
};

struct DriverPurchaseData {
    static constexpr auto Index = &GameData::driverPurchaseData;

    std::string ID;
    bool activated = false;
    engine::DateTime expiry;                      // the default date means never
    std::optional<ProductAmount> requiredProduct; // chosen once and kept until the purchase
    ENGINE_FIELDS(ID, activated, expiry, requiredProduct)
};

} // namespace haulton
