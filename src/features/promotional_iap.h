#pragma once

#include "core/currency.h"
#include "economy/fragment.h"

namespace haulton {

// A discounted store package that is on offer for a while.
struct PromotionalIAP {
    std::string productID_android;        // the offer's key, on every platform
    std::string productID_shadow_android; // the same contents at the full price
    std::vector<std::string> vehicleIDs;
    std::vector<CurrencyAmount> currencies;
    std::vector<FragmentAmount> frags;
    float time_mins_expiry = 1440;
    int requestPlayerLv = 1;
    std::vector<std::string> boughtUnlockIDSuffixes;
    std::vector<std::string> unboughtUnlockIDSuffixes;
    bool startPoint = false;
    bool endPoint = false; // unlocking it sets the date on which the chain starts over
    int offPercentage = 0;
    ENGINE_FIELDS(productID_android, productID_shadow_android, vehicleIDs, currencies, frags, time_mins_expiry,
                  requestPlayerLv, boughtUnlockIDSuffixes, unboughtUnlockIDSuffixes, startPoint, endPoint,
                  offPercentage)

    const std::string& productID() const { return productID_android; }
    const std::string& shadowProductID() const { return productID_shadow_android; }
};

struct PromotionalIAPProfile {
    static constexpr auto File = "offers.json";

    // Follow-ups are named by what comes after this in their product ID.
    std::string unlockIDPrefix_android = "com.tembro.google.zandorik.";
    std::vector<PromotionalIAP> promotionalIAPs;
    ENGINE_FIELDS(unlockIDPrefix_android, promotionalIAPs)
};

} // namespace haulton
