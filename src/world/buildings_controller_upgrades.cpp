/*
 * Schedules building upgrades, prices them and carries them out. initBuildingUpgrades fills two
 * tables: the upgrades of each building, and the buildings that have one at each player level.
 * isBuildingUpgradeable picks the next open entry from the first table, and the goods value, the
 * currency price and the instant price all derive from that entry. They therefore change as soon
 * as the record's level rises, so payment has to come before the level is raised. Both ways to
 * finish an upgrade end in upgradeBuilding, one paying with goods and currency, the other with
 * diamonds beforehand.
 */
#include "world/buildings_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "services/analytics_controller.h"
#include "world/maps_controller.h"

namespace haulton {

namespace {

constexpr int LevelsPerAppearance = 5;

// The tier follows the level and the style stays.
std::string appearanceAtLevel(const BuildingData& residence) {
    // An appearance is a tier, the infix and a style. One without the infix has no style yet and
    // takes the first suffix of the settings.
    constexpr char Infix = BuildingsController::BuildingApInfix;
    const std::size_t infixAt = residence.buildingAp.find(Infix);
    const std::string style = infixAt == std::string::npos
                                  ? engine::document<BuildingSettings>().residenceApSuffixes.front()
                                  : residence.buildingAp.substr(infixAt + 1);
    // Integer division keeps five levels on one tier: levels 1 to 5 give tier 1 and level 6 gives
    // tier 2, so "1_b" becomes "2_b".
    return fmt::format("{0}{1}{2}", (residence.lv - 1) / LevelsPerAppearance + 1, Infix, style);
}

} // namespace

// Calls have to come in rising player level and once for each, because scheduleUpgrade numbers the
// building levels in the order of the calls. A building unlocked at player level 4 with three
// upgrades gets them at 5, 6 and 7 if residential, and at 6, 7 and 8 if a raw source. Other
// categories get theirs only from the recipes below, at the very level that brings the recipe.
void BuildingsController::initBuildingUpgrades(int playerLv, const std::vector<BuildingLevel>& buildings,
                                               const std::vector<ProductType>& manufactures) {
    const auto& settings = engine::document<BuildingSettings>();
    for (const auto& [building, map, lv] : buildings) {
        // The schedule covers the locked maps too, whose profiles are not registered yet.
        const BuildingProfile* profile = BuildingProfile::find(map, building);
        if (!profile) continue;
        if (profile->category() == BulidingFunctionCategory::Residential)
            for (int step = 1; step <= settings.resideceUpgrades; ++step)
                scheduleUpgrade(map, building, playerLv + step);
        else if (profile->category() == BulidingFunctionCategory::RawResource)
            for (int step = 1; step <= settings.resourcesPtUpgrades; ++step)
                scheduleUpgrade(map, building, playerLv + 1 + step);
    }
    for (const ProductType product : manufactures)
        if (const auto* recipe = ManufactureController::Instance->getManufactureProfile(product))
            scheduleUpgrade(recipe->unlockMap, recipe->unlockBuilding, playerLv, product);
}

void BuildingsController::scheduleUpgrade(MapType map, BuildingType building, int playerLv, ProductType manufacture) {
    const std::string ID = getBuildingID(map, building);
    auto& schedule = _map_ID_buildingUnlocks[ID];
    // The first upgrade leads to level 2, as a building starts at 1: an empty schedule gives 0 +
    // 2, the next entry 1 + 2.
    schedule.push_back({.playerLv = playerLv, .lv = static_cast<int>(schedule.size()) + 2, .manufacture = manufacture});
    // A building that gains two recipes at one player level has two entries in its schedule but is
    // listed here once.
    engine::addOnce(_map_lv_upgradeableBuildingIDs[playerLv], ID);
}

// With upgrades to levels 2, 3 and 4 scheduled for player levels 5, 6 and 7, a level 2 building at
// player level 6 gets the one to level 3. Once at level 3 it gets nothing until the player reaches
// 7.
std::optional<BuildingUpgrade> BuildingsController::isBuildingUpgradeable(MapType map, BuildingType building) {
    const std::string ID = getBuildingID(map, building);
    const auto* schedule = _map_ID_buildingUnlocks.find(ID);
    const BuildingData* data = getBuildingData(ID);
    // A record can exist at level 0, and such a building has no upgrade to take.
    if (!schedule || !data || data->lv <= 0) return std::nullopt;

    const GameController& game = *GameController::Instance;
    const auto next = std::ranges::find_if(*schedule, [&](const BuildingUpgrade& upgrade) {
        return upgrade.playerLv <= game.playerLv() && upgrade.lv > data->lv;
    });
    if (next == schedule->end() || !game.isEnoughProductsForBuildingUpgrade()) return std::nullopt;
    return *next;
}

// Gives the whole schedule as a copy, with upgrades already done and those still out of the
// player's reach.
std::vector<BuildingUpgrade> BuildingsController::getAllUpgrades(MapType map, BuildingType building) const {
    const auto* schedule = _map_ID_buildingUnlocks.find(getBuildingID(map, building));
    return schedule ? *schedule : std::vector<BuildingUpgrade>{};
}

bool BuildingsController::isUpgradeDone(MapType map, BuildingType building, const BuildingUpgrade& upgrade) {
    const BuildingData* data = getBuildingData(map, building);
    return data && data->lv >= upgrade.lv;
}

float BuildingsController::getBuildingSpeedup(MapType map, BuildingType building) {
    const BuildingData* data = getBuildingData(map, building);
    if (!data || !isBuildingResourceCollectionSource(map, building)) return 1;
    // Each level above the first adds 5 percent: level 1 gives 1 and level 5 gives 1.2.
    return 1 + static_cast<float>(data->lv - 1) * 0.05f;
}

float BuildingsController::getUpgradeMissionValue(MapType map, BuildingType building) {
    const auto upgrade = isBuildingUpgradeable(map, building);
    if (!upgrade) {
        engine::log::warning("{0} {1} is not upgradeable", map, building);
        return NoValue;
    }
    const BuildingProfile& profile = *getBuildingProfile(map, building);
    // Without an upgrade currency there is no value either, so a real value implies that
    // getCurrencyToUpgrade has a price too.
    if (!profile.upgradeCurrency()) return NoValue;
    // A residence is valued by the tier of its map, other buildings by the tier of their own
    // profile, which also serves when the map is not found.
    const Map* root = isBuildingResidential(map, building) ? MapsController::Instance->getMap(map) : nullptr;
    return upgrade->missionValue(root ? root->tier : profile.tier);
}

std::optional<CurrencyAmount> BuildingsController::getCurrencyToUpgrade(MapType map, BuildingType building) {
    const auto upgrade = isBuildingUpgradeable(map, building);
    if (!upgrade) {
        engine::log::error("{0} {1} is not upgradeable", map, building);
        return std::nullopt;
    }
    const auto currency = getBuildingProfile(map, building)->upgradeCurrency();
    if (!currency) return std::nullopt;
    // The price follows the player level that the upgrade was scheduled for, not the player's
    // present one: 5 gives 3.5, rounded up to 4.
    return CurrencyAmount{*currency, engine::ceilToInt(0.7f * static_cast<float>(upgrade->playerLv))};
}

bool BuildingsController::hasEnoughCurrencyToUpgrade(MapType map, BuildingType building) {
    const auto price = getCurrencyToUpgrade(map, building);
    return price && GameController::Instance->hasEnoughCurrency(price->amount, price->type);
}

bool BuildingsController::isUpgradeReadyToBeCompleted(MapType map, BuildingType building) {
    const auto inputs = getUpgradeReqs(map, building);
    // Goods that are not drawn yet must count as not ready, because all_of holds for an empty list
    // and the upgrade would then cost currency alone.
    return !inputs.empty() && hasEnoughCurrencyToUpgrade(map, building) &&
           std::ranges::all_of(inputs, [](const BuildingUpgradeInput& input) {
               return ProductsController::Instance->getProductsOwned(input.inputType) >= input.neededAmount;
           });
}

// The checks go from the most basic one on, so that the log names the first thing that is lacking.
bool BuildingsController::checkUpgradeable(MapType map, BuildingType building) {
    if (!isBuildingUnlocked(map, building))
        engine::log::error("Building {0} {1} is not upgradeable: building not unlocked yet.", map, building);
    else if (!isBuildingBought(map, building))
        engine::log::error("Building {0} {1} is not upgradeable: building not bought yet.", map, building);
    else if (!isBuildingUpgradeable(map, building))
        engine::log::error("Building {0} {1} is not upgradeable: no available upgrade", map, building);
    else
        return true;
    return false;
}

bool BuildingsController::payForUpgrade(MapType map, BuildingType building) {
    // Goods and currency are both checked before either is taken, so a refusal costs the player
    // nothing.
    if (!isUpgradeReadyToBeCompleted(map, building)) {
        engine::log::error("Building {0} {1} is not upgradeable: requirement not fulfilled yet.", map, building);
        return false;
    }
    const CurrencyAmount price = *getCurrencyToUpgrade(map, building);
    for (const auto& [product, amount] : getUpgradeReqs(map, building))
        ProductsController::Instance->addProductsOwned(product, -amount);
    GameController::Instance->addCurrency(-price.amount, price.type);
    return true;
}

void BuildingsController::upgradeBuilding(MapType map, BuildingType building, bool reduceProductsCurrency) {
    if (!checkUpgradeable(map, building)) return;
    // Kept as a copy from before the level rises, since the same call afterwards would give the
    // following upgrade or none.
    const BuildingUpgrade upgrade = *isBuildingUpgradeable(map, building);
    if (reduceProductsCurrency && !payForUpgrade(map, building)) return;

    BuildingData& data = *getBuildingData(map, building);
    data.lv = upgrade.lv;
    // The goods belonged to the finished upgrade. Left in place, they would make
    // generateUpgradeMission below refuse to draw new ones.
    data.upgradeReqs.reset();
    GameSave::SaveGameData(data);
    if (isBuildingResidential(data)) setBuildingAppearnce(data, appearanceAtLevel(data));
    if (upgrade.manufacture != ProductType::None)
        ManufactureController::Instance->unlockManufacture(upgrade.manufacture);
    // Comes after the new level is set, so the goods are for the next upgrade, and before the
    // event, so that listeners find them drawn. When no upgrade is open yet, it only logs a
    // warning.
    generateUpgradeMission(map, building, false);
    OnBuildingUpgraded(map, building);
    AnalyticsController::Instance->logEvent("building_upgrade",
                                            {{MapsController::getMapBuildingID(map, building), upgrade.lv}});
}

// Saves and raises the event even when the appearance is the same as before, as it is for most
// level steps within a tier.
void BuildingsController::setBuildingAppearnce(BuildingData& data, const std::string& appearance) {
    engine::log::info("{0} {1} Ap -> {2}", data.mapType, data.bulidingType, appearance);
    data.buildingAp = appearance;
    GameSave::SaveGameData(data);
    OnBuildingAppearanceUpdated(data);
}

int BuildingsController::getCurrencyToInstantUpgrade(MapType map, BuildingType building) {
    constexpr int OutOfReach = 99999;
    const float value = getUpgradeMissionValue(map, building);
    // The exact comparison works because NoValue is returned as it is, never computed.
    if (value == NoValue) {
        engine::log::error("{0} {1} is not upgradeable", map, building);
        return OutOfReach;
    }
    const auto currency = static_cast<float>(getCurrencyToUpgrade(map, building)->amount);
    // Each part is rounded up by itself: a value of 250 and a price of 12 give 13 + 2 = 15
    // diamonds.
    return engine::ceilToInt(value / 20) + engine::ceilToInt(currency / 10);
}

bool BuildingsController::hasEnoughCurrencyToInstantUpgrade(MapType map, BuildingType building) {
    return GameController::Instance->hasEnoughCurrency(getCurrencyToInstantUpgrade(map, building),
                                                       CurrencyType::Diamond);
}

void BuildingsController::instantFinishUpgrade(MapType map, BuildingType building) {
    if (!checkUpgradeable(map, building)) return;
    if (!hasEnoughCurrencyToInstantUpgrade(map, building)) {
        engine::log::error("Not enough currency to instant upgrade {0} {1}", map, building);
        return;
    }
    engine::log::info("Instant Upgrade {0} {1}", map, building);
    // The diamonds are taken first, as their price is worked out from the upgrade that is about to
    // be completed. Passing false then keeps upgradeBuilding from charging goods and currency as
    // well.
    GameController::Instance->addCurrency(-getCurrencyToInstantUpgrade(map, building), CurrencyType::Diamond);
    upgradeBuilding(map, building, false);
}

} // namespace haulton
