/*
 * Reads and changes the balances that live in the main record of the save, prices the skipping of
 * a wait in diamonds, and handles the outcome of store purchases. Reading and changing a balance
 * both go through purseOf, so a newly stored currency needs a case there before either works. A
 * successful purchase of diamonds or coins ends in addCurrency, which clamps, announces and saves
 * the change. The affordability checks only answer; taking the price is a separate call with a
 * negative amount.
 */
#include "core/game_controller.h"

#include "core/game_save.h"
#include "core/platform_info.h"
#include "economy/fragment_controller.h"
#include "engine/base/numbers.h"
#include "services/ad_mediation_controller.h"
#include "services/analytics_controller.h"
#include "services/iap_controller.h"

namespace haulton {
namespace {

// Null for a currency that the wallet does not store.
int* purseOf(CurrencyType type) {
    GameData& game = *GameSave::CurrentGameData;
    switch (type) {
    case CurrencyType::Coin: return &game.coins;
    case CurrencyType::Diamond: return &game.diamonds;
    case CurrencyType::Key: return &game.keys;
    case CurrencyType::Blueprint: return &game.blueprints;
    case CurrencyType::Research: return &game.researches;
    case CurrencyType::Ticket: return &game.tickets;
    default: return nullptr;
    }
}

// Rounds up and charges at least one diamond. At 0.5 diamonds per minute, 7 minutes give 3.5 and
// cost 4, while 0 minutes still cost 1.
int hurryPrice(float diamondsPerMinute, float minutesLeft) {
    return engine::ceilToInt(std::max(1.f, diamondsPerMinute * minutesLeft));
}

} // namespace

int GameController::getCurrency(CurrencyType type) const {
    const int* purse = purseOf(type);
    return purse ? *purse : 0;
}

// A negative amount spends. Affordability is not tested here, so callers ask hasEnoughCurrency
// first if a shortfall matters.
void GameController::addCurrency(int amount, CurrencyType type) {
    if (amount == 0) return;
    int before = -1, after = -1;
    if (int* purse = purseOf(type)) {
        before = *purse;
        // The balance stops at zero: 30 with an amount of -50 becomes 0, not -20. The saturating
        // sum keeps a huge grant from wrapping round to a negative number, which the clamp would
        // then turn into 0.
        after = *purse = std::max(0, engine::saturatingAdd(before, amount));
    }
    engine::log::info("{0}: {1} -> {2}", type, before, after);
    // Listeners hear only of a real change. A currency without a purse leaves both numbers at -1,
    // and spending from an empty purse leaves both at 0, so neither is announced.
    if (after != before) OnCurrencyChanged(type, before, after);
    GameSave::SaveCore(true, false);
}

bool GameController::hasEnoughCurrency(int price, CurrencyType type, const std::string& fragID) const {
    switch (type) {
    case CurrencyType::Fragment: return FragmentController::Instance->getFrags(fragID) >= price;
    case CurrencyType::AD: return price <= 1 && hasAd();
    case CurrencyType::IAP:
    case CurrencyType::Code:
    case CurrencyType::Free:
    case CurrencyType::None: return true;
    // The test for a stored currency matters at a price of 0: getCurrency answers 0 for a type
    // without a purse, which would otherwise pass as enough.
    default: return isStoredCurrency(type) && getCurrency(type) >= price;
    }
}

bool GameController::hasAd() const {
    return AdMediationController::Instance->isIncentivizedAdAvailable("");
}

int GameController::getInstantCompleteVehicleJobPrice(float minutesLeft) const {
    return hurryPrice(instantCompleteJobPriceRatio, minutesLeft);
}

int GameController::getInstantCompleteManufacturePrice(float minutesLeft) const {
    return hurryPrice(instantCompleteManufacturePriceRatio, minutesLeft);
}

bool GameController::hasEnoughCurrencyToInstantCompleteJob(float minutesLeft) const {
    return hasEnoughCurrency(getInstantCompleteVehicleJobPrice(minutesLeft), CurrencyType::Diamond);
}

bool GameController::hasEnoughCurrencyToInstantCompleteManufacture(float minutesLeft) const {
    return hasEnoughCurrency(getInstantCompleteManufacturePrice(minutesLeft), CurrencyType::Diamond);
}

// Nothing is credited at this point; the balance changes in onPurchaseSuccess.
void GameController::buyIAP(const std::string& productID) {
    engine::log::info("Attempt to buy IAP {0}", productID);
    IAPController::Instance->purchaseProduct(productID);
}

void GameController::onPurchaseSuccess(const InAppPurchaseInfo& info, bool /*onGoing*/) {
    const std::string& sku = info.productIdentifier;
    engine::log::info("IAP success: {0}", sku);
    // Points of type PCoin are credited as diamonds. A purchase of any type other than these two
    // changes no balance here, but is still reported below.
    if (info.purchasedPointType == IAPCurrencyType::PCoin) addCurrency(info.amount, CurrencyType::Diamond);
    if (info.purchasedPointType == IAPCurrencyType::Coin) addCurrency(info.amount, CurrencyType::Coin);

    // The price and currency code come from the store's product. When the lookup gives null, only
    // the revenue record is left out; the credit above and the event below do not depend on it.
    if (const platform::StoreProduct* product = IAPController::Instance->getStoreKitProduct(sku)) {
        const platform::ProductMetadata& sale = product->metadata;
        AnalyticsController::Instance->logPurchase(sku, sku, 1, sale.localizedPrice, sale.isoCurrencyCode, "");
    }
    AnalyticsController::Instance->logEvent("purchase", {{"status", "success"}, {"sku", sku}});
}

void GameController::onPurchaseFail(const std::string& ID, const std::string& /*receipt*/) {
    engine::log::info("IAP failed: {0}", ID);
    AnalyticsController::Instance->logEvent("purchase", {{"status", "failed"}, {"sku", ID}});
}

} // namespace haulton
