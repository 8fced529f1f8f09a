/*
 * Runs the gift on a special truck, from its appearance to the claim. A click goes through
 * proceed, which grants the reward at once or first offers an ad, and both ways end in
 * claimRewards. One flag blocks further clicks while an offer is open, the other keeps the reward
 * from being granted twice, and enabling the truck clears both. Each stage is reported to
 * analytics.
 */
#include "vehicles/rewards_vehicle_module.h"

#include "core/game_controller.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/scene/engine.h"
#include "services/analytics_controller.h"
#include "services/watch_ad_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "vehicles/auto_driven_vehicle.h"
#include "world/maps_controller.h"

namespace haulton {

void RewardsVehicleModule::onCreate() {
    Vehicle::OnVehicleReturnedPool.subscribe(this, &RewardsVehicleModule::onVehicleReturnedPool);
    MapsController::OnMapLoaded.subscribe(this, &RewardsVehicleModule::onMapLoaded);
}

void RewardsVehicleModule::onEnable() {
    _selected = _claimed = false;
    // Remembered because the truck belongs to the map it appeared on, and its effects are to show
    // only there.
    _workingMap = MapsController::Instance->currentMap()->type;
    enableVFX(true, false);
    report("showed");
    AnalyticsController::Instance->logEvent("special_vehicle", {{"rate", "showed"}});
}

void RewardsVehicleModule::onMapLoaded(MapType map) {
    if (node().isActive()) enableVFX(map == _workingMap, true);
}

void RewardsVehicleModule::onVehicleReturnedPool(Vehicle* returned) {
    // The event tells of any vehicle that returns, so others are filtered out. A truck that goes
    // back unselected counts as missed.
    if (returned == &vehicle && !_selected) report("missed");
}

void RewardsVehicleModule::enableVFX(bool enable, bool checkSelected) {
    // Switching off always works. Switching on is skipped only when the caller asks for the check
    // and the truck is selected, so returning to the map does not light up a truck already
    // clicked.
    if (!(enable && checkSelected && _selected)) vfx.setActive(enable);
}

void RewardsVehicleModule::report(const char* what) const {
    AnalyticsController::Instance->logEvent("special_vehicleGift", {{ad ? "ad" : "free", what}});
}

bool RewardsVehicleModule::proceed() {
    // Sets the flag and reads its old value in one step, so a second click is refused while the
    // first is being handled.
    if (std::exchange(_selected, true)) return false;
    AnalyticsController::Instance->logEvent("special_vehicle", {{"rate", "clicked"}});
    if (!ad) {
        claimRewards();
        return true;
    }
    report("clicked");
    PopupUIController::Instance->showPopupAskForAds([this] { watchAd(); },
                                                    [this] {
                                                        report("skipped");
                                                        release();
                                                    });
    return true;
}

// The reward is given even if the truck has left while the ad ran.
void RewardsVehicleModule::watchAd() {
    WatchAdController::Instance->showRewardAd(
        GameController::AdReason_AdVehicle,
        [this] {
            claimRewards();
            AnalyticsController::Instance->logEvent("special_vehicle_watchedAds");
        },
        [this] {
            UIController::Instance->reportAdsClose(GameController::AdReason_AdVehicle, AdResult::Fail);
            engine::log::error("Ad Failed");
            release();
        });
    // The routine runs beside the callbacks. After a failed ad both call release, so release must
    // bear being called more than once.
    startRoutine(releaseAfterAd());
}

// An ad that is closed early reports nothing.
engine::Routine RewardsVehicleModule::releaseAfterAd() {
    co_await engine::until([] { return !WatchAdController::Instance->isAdRunning(); });
    release();
}

void RewardsVehicleModule::claimRewards() {
    if (_claimed) return;
    // When nothing could be granted, both flags fall back to false and the truck can be clicked
    // again.
    _selected = _claimed = grantOne();
    if (!_claimed) return;
    engine::run(*ClaimRewardsAction);
    enableVFX(false, false);
    vehicle.resetCompletionTime();
    report("claimed");
}

bool RewardsVehicleModule::grantOne() {
    const auto products = ProductsController::Instance->getMissionableProductsUnlocked();
    // A copy, because options are struck out for this claim only and must be there for the next.
    std::vector<RewardsVehicleOption> options = rewards;
    if (products.empty()) std::erase_if(options, std::mem_fn(&RewardsVehicleOption::givesProducts));
    if (options.empty()) return false;

    const RewardsVehicleOption& option = engine::random().pick(options);
    if (option.givesProducts()) {
        // The list cannot be empty here: without products, the options that give them were removed
        // above.
        const ProductType product = engine::random().pick(products)->type;
        return grantProducts(product, engine::random().range(option.products_min, option.products_max));
    }
    GameController::Instance->addCurrency(option.currency.amount, option.currency.type);
    OnRewardsClaimed(ad, option.currency, ProductType::None, 0);
    return true;
}

bool RewardsVehicleModule::grantProducts(ProductType product, int amount) const {
    ProductsController& products = *ProductsController::Instance;
    // Cuts the amount to what fits: with 25 free and 4 needed for each, 10 becomes 6. The test
    // also avoids a division by zero, and a product that takes no storage is not limited.
    if (const int unitsEach = products.getStorageNeeded(product, 1); unitsEach > 0)
        amount = std::min(amount, StorageController::Instance->getAvailableStorage() / unitsEach);
    // With no room for even one unit the player is pointed to the storage, and the false result
    // leaves the gift unclaimed.
    if (amount <= 0) {
        PopupUIController::Instance->showPopupStorageRedirect([] { UIController::Instance->redirectToStorage(); });
        return false;
    }
    products.addProductsOwned(product, amount);
    OnRewardsClaimed(ad, {}, product, amount);
    return true;
}

} // namespace haulton
