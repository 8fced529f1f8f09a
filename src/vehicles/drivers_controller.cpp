/*
 * Keeps a saved record for each driver in the table: whether he is hired, until when, and which
 * goods he asks for. onCreate pairs table rows and records under the same ID, and the other
 * methods look up both by it. A purchase must pass mayPurchase before hire takes the price and
 * writes the record; a driver paid by an ad passes it once before the ad and again after. update
 * ends the hires whose time has run out. Listeners hear of both changes through one event.
 */
#include "vehicles/drivers_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/odds.h"
#include "core/utils.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "services/analytics_controller.h"
#include "services/watch_ad_controller.h"
#include "ui/ui_controller.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

// A hire can outlast its time by about this long, since expiry is not checked on every frame.
constexpr double ExpiryCheckSeconds = 0.5;
constexpr int GoodsTries = 7;

// Called only once a hire by ad has gone through. The counter rises before it is logged, so the
// event includes the current purchase.
void countAd() {
    auto& counters = GameController::GameCountData();
    ++counters.ad_drivers;
    GameSave::SaveGameData(counters);
    AnalyticsController::Instance->logEvent("purchase_driver_by_ads", {{"times", counters.ad_drivers}});
    AnalyticsController::Instance->logEvent("total_driver_by_ads");
}

} // namespace

void DriversController::onCreate() {
    // The first map points into the table, so its rows must stay where they are. The second holds
    // the records themselves, and a driver without a save starts out not hired.
    for (const auto& purchase : engine::table<DriverPurchase>()) {
        _map_ID_driverPurchase.set(purchase.ID, &purchase);
        _map_ID_driverPurchaseData.set(purchase.ID, GameSave::LoadOrCreate(DriverPurchaseData{.ID = purchase.ID}));
    }
}

void DriversController::update() {
    // Unscaled time keeps the checks coming at the same pace when the game's time is slowed or
    // stopped.
    if (engine::time().unscaledElapsed <= _nextDriverExpiryTime) return;
    const engine::DateTime now = Tembro::Utils::GetLocalDateTime();
    bool expired = false;
    for (auto& [ID, record] : _map_ID_driverPurchaseData) {
        // A record without an expiry is skipped, and one whose expiry is exactly now has run out.
        if (record.expiry == engine::DateTime{} || now < record.expiry) continue;
        engine::log::info("Driver Expiry - {0}", ID);
        // Without clearing the date, the same record would expire again at each check and raise
        // the event each time.
        record.expiry = {};
        record.activated = false;
        GameSave::SaveGameData(record);
        expired = true;
    }
    _nextDriverExpiryTime = engine::time().unscaledElapsed + ExpiryCheckSeconds;
    // Raised once after the loop, so listeners see all records up to date even when several hires
    // end together.
    if (expired) OnOwnedDriversChanged();
}

int DriversController::getOwnedDrivers() const {
    const auto hired =
        std::ranges::count_if(_map_ID_driverPurchaseData, [](const auto& entry) { return entry.second.activated; });
    return GameSave::CurrentGameData->drivers + static_cast<int>(hired);
}

int DriversController::getAvailableDrivers() const {
    return getOwnedDrivers() - VehiclesController::Instance->getNumWorkingSubVehicles();
}

int DriversController::countHired(DriverPurchaseType type) const {
    // The type is in the table and the hired state in the record, so the count needs both, joined
    // by ID.
    return static_cast<int>(std::ranges::count_if(_map_ID_driverPurchase, [&](const auto& entry) {
        return entry.second->unlockType == type && isDriverActivated(entry.first);
    }));
}

std::vector<const DriverPurchase*> DriversController::getAllProfilesSorted() const {
    std::vector<const DriverPurchase*> sorted;
    for (const auto& [ID, purchase] : _map_ID_driverPurchase) sorted.push_back(purchase);
    // Pairs compare by their first half, then by the second. In descending order an ad driver
    // (true, false) comes before a progress driver (false, true), and the rest (false, false) come
    // last. The stable sort keeps the map's order within each group.
    std::ranges::stable_sort(sorted, std::greater{}, [](const DriverPurchase* purchase) {
        return std::pair{purchase->unlockType == DriverPurchaseType::Ad,
                         purchase->unlockType == DriverPurchaseType::Progress};
    });
    return sorted;
}

const DriverPurchaseOption& DriversController::getOption(const std::string& ID, int optionIndex) const {
    // A negative index turns into a huge unsigned one, so at() throws for it as well.
    return getPurchaseProfile(ID).options.at(static_cast<std::size_t>(optionIndex));
}

bool DriversController::isLevelEnoughToPurchase(const std::string& ID, int optionIndex) const {
    return GameController::Instance->playerLv() >= getOption(ID, optionIndex).lv;
}

bool DriversController::isPrerequisiteUnlocked(const std::string& ID) const {
    const std::string& prerequisite = getPurchaseProfile(ID).prerequisite;
    return prerequisite.empty() || isDriverActivated(prerequisite);
}

std::optional<ProductAmount> DriversController::getReqProduct(const DriverPurchase& purchase,
                                                              const DriverPurchaseOption& option) {
    if (!option.needProducts) {
        engine::log::error("Purchase option not supporting products.");
        return std::nullopt;
    }
    DriverPurchaseData& record = _map_ID_driverPurchaseData.at(purchase.ID);
    if (!record.requiredProduct) {
        // Choosing can fail. Nothing is saved then, and the next call tries again.
        record.requiredProduct = chooseGoods(option.lv);
        if (record.requiredProduct) GameSave::SaveGameData(record);
    }
    return record.requiredProduct;
}

int DriversController::getReqMissionValue(int lv) {
    const auto level = static_cast<float>(lv);
    // The inner result is rounded up before the factor of ten, so the value is a multiple of 10.
    // Level 1 gives 1.5 * 10 / 25 = 0.6, so 1, so 10; level 10 gives 6 * 100 / 25 = 24, so 240.
    return engine::ceilToInt((1 + 0.5f * level) * (10 * level) / 25) * 10;
}

std::optional<ProductAmount> DriversController::chooseGoods(int lv) const {
    const auto& products = *ProductsController::Instance;
    const int target = getReqMissionValue(lv);
    const int halfStorage = StorageController::Instance->getMaxPossibleStorage() / 2;
    // Rounded up so that the goods reach the target: for 240 and a product worth 7, 34.3 becomes
    // 35.
    const auto amountOf = [&](const ProductProfile& product) {
        return engine::ceilToInt(static_cast<float>(target) / products.getProductBaseMissionValue(product));
    };

    const auto best = products.getHighestMissionValueMissionableProducts(1, false, lv);
    if (!best) return std::nullopt;
    // The most valuable product needs the fewest units. If even that takes more than half the
    // storage, drawing others is pointless.
    if (const ProductProfile& product = *best->front(); amountOf(product) > halfStorage) {
        engine::log::error("Even highest value product doesn't fulfill storage requirement. Product: {0} - Product "
                           "Value: {1} - Req Mission Value: {2} - Product Amount {3} - Half Storage: {4}",
                           product.type, product.missionValue(), target, amountOf(product), halfStorage);
        return std::nullopt;
    }

    reseedByFrame();
    const auto candidates = products.getProductsCanBeUnlockedAt(lv);
    // Picks stay in the list, so one product may come up twice. After the last miss the caller
    // gets nothing, and a later request draws anew.
    for (int attempt = 0; attempt < GoodsTries && !candidates.empty(); ++attempt) {
        const ProductProfile& product = *engine::random().pick(candidates);
        if (amountOf(product) <= halfStorage) return ProductAmount{product.type, amountOf(product)};
    }
    engine::log::warning("No possible product is found");
    return std::nullopt;
}

bool DriversController::hasEnoughCurrencyToPurchase(const std::string& ID, int optionIndex) {
    return canPay(ID, optionIndex, false);
}

bool DriversController::canPay(const std::string& ID, int optionIndex, bool adWatched) {
    const DriverPurchaseOption& option = getOption(ID, optionIndex);
    const auto [currency, amount] = option.price_currency;
    // The wallet takes a store price for held, but nothing here would collect it.
    if (currency == CurrencyType::IAP) return false;
    // An ad just watched is itself the payment, so the wallet is not asked about it.
    const bool paidByAd = adWatched && currency == CurrencyType::AD;
    if (!paidByAd && !GameController::Instance->hasEnoughCurrency(amount, currency)) return false;
    if (!option.needProducts) return true;
    // This can choose and save the goods, so even a mere question about the price may change the
    // record.
    const auto goods = getReqProduct(getPurchaseProfile(ID), option);
    return goods && ProductsController::Instance->getProductsOwned(goods->product) >= goods->amount;
}

// Logs the first reason that stands in the way. Price and goods are tested first, which also makes
// sure that the goods are chosen before hire needs them.
bool DriversController::mayPurchase(const std::string& ID, int optionIndex, bool adWatched) {
    if (!canPay(ID, optionIndex, adWatched))
        engine::log::error("Not enough currency/products to purchase {0} - {1}", ID, optionIndex);
    else if (!isLevelEnoughToPurchase(ID, optionIndex))
        engine::log::error("Not enough player level to purchase {0} - {1}", ID, optionIndex);
    else if (isDriverActivated(ID))
        engine::log::error("Driver is already activated: {0} - {1} - expiry: {2}", ID, optionIndex,
                           getPurchaseData(ID).expiry);
    else if (!isPrerequisiteUnlocked(ID))
        engine::log::error("Need to unlock prerequisite first");
    else
        return true;
    return false;
}

void DriversController::purchaseDriver(const std::string& ID, int optionIndex) {
    // Checked before the ad starts, so that nobody watches one for a purchase that would be
    // refused.
    if (!mayPurchase(ID, optionIndex, false)) return;
    if (getPurchaseProfile(ID).unlockType != DriverPurchaseType::Ad) return hire(ID, optionIndex);

    WatchAdController::Instance->showRewardAd(
        GameController::AdReason_Driver,
        [self = engine::Handle<DriversController>(this), ID, optionIndex] {
            // Time has passed during the ad: the controller may be gone, or the goods spent. The
            // handle reveals the first, the second check the rest. ID is captured by copy because
            // the caller's string may not live this long.
            if (!self || !self->mayPurchase(ID, optionIndex, true)) return;
            self->hire(ID, optionIndex);
            countAd();
        },
        [] {
            UIController::Instance->reportAdsClose(GameController::AdReason_Driver, AdResult::Fail);
            engine::log::error("Ad Failed");
        });
}

void DriversController::hire(const std::string& ID, int optionIndex) {
    const DriverPurchaseOption& option = getOption(ID, optionIndex);
    DriverPurchaseData& record = _map_ID_driverPurchaseData.at(ID);
    GameController::Instance->addCurrency(-option.price_currency.amount, option.price_currency.type);
    if (option.needProducts) {
        // Read without a test, so hire relies on mayPurchase having just succeeded. The values are
        // copied out before the record is reset below.
        const auto [product, amount] = *record.requiredProduct;
        ProductsController::Instance->addProductsOwned(product, -amount);
    }

    record.activated = true;
    // The next hire, once this one has expired, will ask for newly chosen goods.
    record.requiredProduct.reset();
    // A permanent hire leaves the date at its default, which update passes over.
    if (option.time_hrs != DriverPurchaseOption::Forever)
        record.expiry = Tembro::Utils::GetLocalDateTime().addHours(option.time_hrs);
    GameSave::SaveGameData(record);
    OnOwnedDriversChanged();

    // With or without an ad: this is what refreshes the shop's page of drivers.
    UIController::Instance->reportAdsClose(GameController::AdReason_Driver, AdResult::Success);
    AnalyticsController::Instance->logEvent("purchase_driver", {{ID, option.optionID}});
    engine::log::info("Driver {0} activated. Expiry: {1}", ID, record.expiry);
}

// Listing is not free of effects: an option that needs goods and has none yet gets them chosen and
// saved here. The loop stays valid because records are changed in place and none is added.
void DriversController::listDataInfo() {
    for (const auto& [ID, record] : _map_ID_driverPurchaseData) {
        engine::log::info("{0} - activate: {1} - expiry: {2}", ID, record.activated, record.expiry);
        const DriverPurchase& purchase = getPurchaseProfile(ID);
        for (const DriverPurchaseOption& option : purchase.options) {
            if (!option.needProducts) continue;
            if (const auto goods = getReqProduct(purchase, option))
                engine::log::info("Product: {0} - Amount: {1}", goods->product, goods->amount);
        }
    }
}

} // namespace haulton
