/*
 * Turns the shop's day, draws its products from the saved seed and carries a purchase through to
 * delivery. What lasts lies in custom save entries: one for the day, and one for each category
 * that tells whether its product is unsold. onCreate must come first, since it makes those entries
 * and groups the product table by category. generateProducts turns the day if it is due and then
 * draws. buyProduct checks funds and stock, waits for an ad where that is the price, and ends in
 * completePurchase.
 */
#include "features/daily_shop_controller.h"

#include "core/feature_stores.h"
#include "core/game_controller.h"
#include "core/odds.h"
#include "core/utils.h"
#include "economy/fragment_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "features/frag_purchase_controller.h"
#include "services/analytics_controller.h"
#include "services/watch_ad_controller.h"
#include "ui/ui_controller.h"
#include "vehicles/vehicle_draw_controller.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

constexpr auto DailyShopSaveID = "DailyShopSave";

// value_date is the day's midnight, value_int its seed, value_float its purchases and value_bool
// whether the shop was visited.
CustomSaveData& day() {
    // The entry is made in onCreate, so nothing here may be called before that.
    return *DailyShopSave::Instance->getCustomData(DailyShopSaveID);
}

// The prefix keeps the categories' entries apart from the day's own.
std::string stockID(const std::string& category) {
    return "DSS_F_" + category;
}

// True while the category's product is unsold. Callers write through the reference and must save
// afterwards.
bool& inStock(const std::string& category) {
    return DailyShopSave::Instance->getCustomData(stockID(category))->value_bool;
}

// Not from the rules' generator: every start leaves that in the same state, and the days would be alike.
int newSeed() {
    return engine::noise().range(0, 999'999);
}

// The category is not part of the key, so products alike in price amount, type and rank are
// counted together.
void report(const DailyShopProduct& product, const std::string& what) {
    const std::string ID = fmt::format("{0}_{1}_{2}", product.price.amount, product.type, product.rank);
    AnalyticsController::Instance->logEvent("daily_shop", {{ID, what}});
}

} // namespace

void DailyShopController::onCreate() {
    DailyShopSave& store = *DailyShopSave::Instance;
    if (!store.hasCustomData(DailyShopSaveID)) store.addCustomSaveData({.ID = DailyShopSaveID, .value_int = newSeed()});
    for (const auto& product : engine::table<DailyShopProduct>()) {
        _map_category_products[product.category].push_back(&product);
        const std::string ID = stockID(product.category);
        // An existing entry is kept, or a restart would put a sold product back on sale.
        if (!store.hasCustomData(ID)) store.addCustomSaveData({.ID = ID, .value_bool = true});
    }
    store.save();
}

engine::TimeSpan DailyShopController::getTimeLeftToNewProducts() const {
    // At 22:00 of the stored day two hours are left; at 01:00 on the next it is minus one hour,
    // and the day is due.
    return day().value_date.addDays(1) - Tembro::Utils::GetLocalDateTime();
}

bool DailyShopController::checkAdvanceDate() {
    if (!needAdvanceDate()) return false;
    // Replacing the whole entry also puts the purchase count and the visited flag back to their
    // defaults.
    day() = {.ID = DailyShopSaveID, .value_int = newSeed(), .value_date = Tembro::Utils::GetLocalDateTime().date()};
    for (const auto& [category, products] : _map_category_products) inStock(category) = true;
    DailyShopSave::Instance->save();

    AnalyticsController::Instance->logEvent("daily_shop_total", {{"total", "shown"}});
    for (const DailyShopProduct* product : pickProducts()) report(*product, "shown");
    engine::log::info("update daily shop save time to {0}: ", day().value_date);
    return true;
}

DailyShopController::Products DailyShopController::generateProducts() {
    checkAdvanceDate();
    return pickProducts();
}

DailyShopController::Products DailyShopController::pickProducts() const {
    // The same seed and the same order of categories repeat the same picks, so the products
    // themselves need no saving. A change to the product table can alter the choice for a day
    // already begun.
    engine::random().seed(day().value_int);
    Products picked;
    for (const auto& [category, products] : _map_category_products) picked.push_back(engine::random().pick(products));
    // Or every later draw would follow from the day's seed.
    reseedByFrame();
    return picked;
}

bool DailyShopController::hasEnoughCurrency(const DailyShopProduct& product) const {
    return GameController::Instance->hasEnoughCurrency(product.price.amount, product.price.type);
}

bool DailyShopController::isProductLeft(const DailyShopProduct& product) const {
    return inStock(product.category);
}

// Asked before an ad and again after it, since the product may have been sold in between.
bool DailyShopController::checkStock(const DailyShopProduct& product) const {
    if (isProductLeft(product)) return true;
    engine::log::error("Already bought: {0} - {1}", product.category, product.rank);
    return false;
}

void DailyShopController::buyProduct(const DailyShopProduct& product) {
    if (!hasEnoughCurrency(product))
        return engine::log::error("Not enough currency to buy: {0} - {1}", product.category, product.rank);
    if (!checkStock(product)) return;
    engine::log::info("Buy daily product- category: {0} - rank: {1} - amount: {2} - muliplier: {3}", product.category,
                      product.rank, product.amount, product.contentMultiplier);
    if (product.price.type != CurrencyType::AD) return completePurchase(product);

    // The product is captured as a copy, because the caller's reference need not last until the ad
    // ends. The handle shows whether the controller is still there.
    WatchAdController::Instance->showRewardAd(
        GameController::AdReason_DailyShop,
        [self = engine::Handle<DailyShopController>(this), product] {
            if (self && self->checkStock(product)) self->completePurchase(product);
        },
        [] {
            UIController::Instance->reportAdsClose(GameController::AdReason_DailyShop, AdResult::Fail);
            engine::log::error("Ad Failed");
        });
}

// False means that nothing was delivered; completePurchase then neither charges nor marks the
// product as sold.
bool DailyShopController::grant(const DailyShopProduct& product) const {
    switch (product.type) {
    case DailyShopProductType::VehicleDraw:
        return VehicleDrawController::Instance->draw(product.rankAs<VehicleRank>(), VehicleDrawSource::DailyShop);
    case DailyShopProductType::FragDraw:
        return FragPurchaseController::Instance->applyFragPurchase(fragDrawID, product.contentMultiplier).has_value();
    case DailyShopProductType::Frag: break;
    }
    // An amount of 5 with a multiplier of 3 adds 15; a product too large for an int is capped
    // instead of overflowing.
    FragmentController::Instance->addFrags(VehiclesController::UpgradeFragName(product.rankAs<FragmentRank>()),
                                           engine::saturatingMultiply(product.amount, product.contentMultiplier));
    return true;
}

void DailyShopController::completePurchase(const DailyShopProduct& product) {
    if (!grant(product)) return;
    inStock(product.category) = false;
    GameController::Instance->addCurrency(-product.price.amount, product.price.type);
    day().value_float += 1;
    // Saved before the event, so that listeners find the product already sold and counted.
    DailyShopSave::Instance->save();

    OnProductPurchased(product);
    report(product, "purchased");
    AnalyticsController::Instance->logEvent("daily_shop_total", {{"total", engine::toInt(day().value_float)}});
}

// The flag goes with the day's entry: a visit recorded before the day turns is wiped when it does.
void DailyShopController::recordDailyVisit() {
    day().value_bool = true;
    DailyShopSave::Instance->save();
}

// Speaks of the stored day, which stays the old one after midnight until checkAdvanceDate runs.
bool DailyShopController::isDailyShopVisitedToday() const {
    return day().value_bool;
}

} // namespace haulton
