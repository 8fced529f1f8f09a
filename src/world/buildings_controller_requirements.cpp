/*
 * Decides which goods, and how many of each, a building's next upgrade asks for.
 * generateUpgradeMission first checks that the most valuable goods fit, then tries random draws
 * until one fits, and falls back on the checked goods. Accepted amounts go into the record's
 * upgradeReqs and are saved at once. The value to be met follows the record's level, so a new
 * level has to be set before goods are drawn for it.
 */
#include "world/buildings_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/odds.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "services/watch_ad_controller.h"
#include "ui/ui_controller.h"
#include "world/goods_request.h"

namespace haulton {

namespace {

// The limit itself still fits, and the half rounds down: with a possible storage of 75 it is 37.
bool fitsHalfStorage(int amount) {
    return amount <= StorageController::Instance->getMaxPossibleStorage() / 2;
}

} // namespace

std::vector<BuildingUpgradeInput> BuildingsController::getUpgradeReqs(MapType map, BuildingType building) {
    const BuildingData* data = getBuildingData(map, building);
    return data && data->upgradeReqs ? *data->upgradeReqs : std::vector<BuildingUpgradeInput>{};
}

int BuildingsController::genUpgradeInputsFromSelectedProfiles(std::vector<BuildingUpgradeInput>& upgradeInputs,
                                                              const Products& selectedProfiles,
                                                              float requiredMissionValue) {
    // The value is split evenly, not the count: 900 over three goods is 300 for each. Callers turn
    // away an empty selection first, since the share divides by its size.
    const float share = requiredMissionValue / static_cast<float>(selectedProfiles.size());
    upgradeInputs.clear();
    int total = 0;
    for (const ProductProfile* product : selectedProfiles) {
        upgradeInputs.push_back({product->type, goods_request::amountWorth(share, *product)});
        // A sum that wrapped round to a negative number would pass the half-storage test.
        total = engine::saturatingAdd(total, upgradeInputs.back().neededAmount);
    }
    return total;
}

bool BuildingsController::isUpgradeMissionValueSmokeTestPassed(MapType map, BuildingType building,
                                                               Products& highestValueProducts) {
    // The dearest goods need the fewest units, so if even they overfill the half, no draw is
    // tried. The list goes back to the caller as its last resort.
    highestValueProducts = goods_request::mostValuableProducts(_numProductsRequiredForUpgrade);
    std::vector<BuildingUpgradeInput> inputs;
    return !highestValueProducts.empty() && fitsHalfStorage(genUpgradeInputsFromSelectedProfiles(
                                                inputs, highestValueProducts, getUpgradeMissionValue(map, building)));
}

bool BuildingsController::generateUpgradeMission(MapType map, BuildingType building, bool resetUpgradeReqs) {
    if (!isBuildingUpgradeable(map, building)) {
        engine::log::warning("{0} {1} is not upgradeable", map, building);
        return false;
    }
    if (!resetUpgradeReqs && !getUpgradeReqs(map, building).empty()) {
        engine::log::warning("{0} {1} already has upgrade missions", map, building);
        return false;
    }
    Products mostValuable;
    if (!isUpgradeMissionValueSmokeTestPassed(map, building, mostValuable)) {
        engine::log::warning("{0} {1} smoke test failed", map, building);
        return false;
    }

    // The record exists, since isBuildingUpgradeable gives nothing without one.
    BuildingData& data = *getBuildingData(map, building);
    reseedByFrame();
    for (int attempt = 0; attempt < goods_request::RandomAttempts; ++attempt) {
        const Products products = goods_request::drawProducts(_numProductsRequiredForUpgrade);
        // An empty draw gives up instead of trying again, and goods drawn earlier stay in the
        // record.
        if (products.empty()) {
            engine::log::warning("Not enough possible products are found for {0} {1}", map, building);
            return false;
        }
        if (storeUpgradeReqs(data, products)) return true;
    }
    engine::log::warning("Always break half-storage limit for {0} {1}. Use highest value products instead.", map,
                         building);
    return storeUpgradeReqs(data, mostValuable);
}

// False, with nothing stored, when the amounts would take too much of the warehouse.
bool BuildingsController::storeUpgradeReqs(BuildingData& data, const Products& products) {
    const float value = getUpgradeMissionValue(data.mapType, data.bulidingType);
    std::vector<BuildingUpgradeInput> inputs;
    if (!fitsHalfStorage(genUpgradeInputsFromSelectedProfiles(inputs, products, value))) return false;

    // The old goods are replaced only once the new ones fit, so a failed refresh leaves them as
    // they were.
    data.upgradeReqs = inputs;
    GameSave::SaveGameData(data);
    engine::log::info("Building Upgrade Mission Started: {0}, {1}", data.mapType, data.bulidingType);
    // One input was pushed per product, in the same order, so one index serves both lists.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        engine::log::info("Upgrade Inputs: {0} - Mission Value: {1} - Product Value: {2} - Product Amount: {3}",
                          inputs[i].inputType, value, products[i]->missionValue(), inputs[i].neededAmount);
    return true;
}

// Passing false keeps goods that are already drawn.
void BuildingsController::generateUpgradeMissions(int playerLv) {
    for (const std::string& ID : _map_lv_upgradeableBuildingIDs[playerLv])
        if (const BuildingData* data = getBuildingData(ID))
            generateUpgradeMission(data->mapType, data->bulidingType, false);
}

// Each pass draws for the building's next open upgrade, not for the one scheduled at lv, so a
// building listed at several levels gets its goods once.
void BuildingsController::generateUpgradeMissionsFromStart(int toLv) {
    for (int lv = 1; lv <= toLv; ++lv) generateUpgradeMissions(lv);
}

void BuildingsController::refreshUpgradeMission(MapType map, BuildingType building) {
    constexpr auto Reason = GameController::ADReason_RefreshUpgradeMission;
    WatchAdController::Instance->showRewardAd(
        Reason,
        [=] {
            // Watching the ad is not enough for success: the draw itself can still fail.
            if (Instance->generateUpgradeMission(map, building, true))
                OnRefreshUpgradeMissionSucceeded(map, building);
            else
                OnRefreshUpgradeMissionFailed(map, building);
        },
        [=] {
            UIController::Instance->reportAdsClose(Reason, AdResult::Fail);
            OnRefreshUpgradeMissionFailed(map, building);
        });
}

} // namespace haulton
