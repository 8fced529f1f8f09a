#pragma once

#include "engine/base/record.h"

#include <string>
#include <vector>

namespace haulton {

ENGINE_ENUM(PlatformType, IPhone, IPad, IUniversal, GooglePlay, AmazonKindle, Universal);
ENGINE_ENUM(IAPItemType, Consumable, NonConsumable, Subscription);
// What a purchase grants; PCoin is diamonds.
ENGINE_ENUM(IAPCurrencyType, Coin, PCoin, Item, Package, Feature);

// One product of the store.
struct InAppPurchaseInfo {
    std::string productIdentifier;
    IAPItemType iapItemType = IAPItemType::Consumable;
    IAPCurrencyType purchasedPointType = IAPCurrencyType::Coin;
    int amount = 0;
    ENGINE_FIELDS(productIdentifier, iapItemType, purchasedPointType, amount)
};

// One store edition of the game.
struct PlatformInfo {
    std::string bundleID;
    std::string version;
    PlatformType platformType = PlatformType::Universal;
    std::string marketURL;
    std::string messagerURL;
    std::string adMediationAppKey;
    std::string analyticsAPIKey;
    std::vector<InAppPurchaseInfo> inAppPurchaseInfo; // in display order
    ENGINE_FIELDS(bundleID, version, platformType, marketURL, messagerURL, adMediationAppKey, analyticsAPIKey,
                  inAppPurchaseInfo)

    // Null when there is none.
    const InAppPurchaseInfo* getInAppPurchaseInfo(const std::string& productIdentifier) const;
    const InAppPurchaseInfo* getInAppPurchaseInfoByIndex(int i) const;
};

struct PlatformProfile {
    static constexpr auto File = "platform.json";

    std::string currentBundleID;
    std::vector<PlatformInfo> platformInfo;
    ENGINE_FIELDS(currentBundleID, platformInfo)

    // The running edition. Throws engine::DataError when currentBundleID names none.
    const PlatformInfo& current() const;
};

} // namespace haulton
