/*
 * Prices, performs and undoes the levelling of single trucks. A truck is named by its subID, which
 * leads to the shared data of its model and to its own level, and the model's rank together with
 * that level selects the upgrade cost. Upgrading and selling change the model's data in place and
 * save it, then report to analytics. Selling relies on the same cost table to work out the refund,
 * so a change to upgrade costs also changes what trucks already upgraded give back.
 */
#include "vehicles/vehicles_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "economy/fragment_controller.h"
#include "services/analytics_controller.h"
#include "vehicles/vehicle_level_controller.h"

namespace haulton {
namespace {

// What dismantling gives of the fragment of the truck's own rank, before any refund.
constexpr std::array ScrapYield{200, 60, 10, 5};
// A third of the fragments spent comes back, rounded up in getSellPrice.
constexpr int RefundDivisor = 3;

} // namespace

const std::string& VehiclesController::UpgradeFragName(FragmentRank rank) {
    // The order must follow FragmentRank, whose value is the index; at() throws for a rank beyond
    // the four names.
    static const std::array<std::string, 4> names{"f_vehicle_up_n", "f_vehicle_up_r", "f_vehicle_up_sr",
                                                  "f_vehicle_up_ssr"};
    return names.at(static_cast<std::size_t>(rank));
}

VehicleLevelProfile VehiclesController::getVehicleLevelProfile(const std::string& vehicleID, int lv) const {
    // Levels are looked up by rank, so two models of the same rank share their costs.
    return VehicleLevelController::Instance->getVehicleLevelProfile(getVehicleProfile(vehicleID).rank, lv);
}

VehicleLevelProfile VehiclesController::getSubVehicleLevelProfile(const std::string& subID) const {
    return getVehicleLevelProfile(getVehicleDataFromSubID(subID).vehicleID, getSubVehicleData(subID).lv);
}

std::optional<VehicleUpgradeCost> VehiclesController::getUpgradeCost(const std::string& subID) const {
    return getSubVehicleLevelProfile(subID).upgradeCost;
}

std::optional<VehicleUpgradeCost> VehiclesController::getUpgradeCostForLv(const std::string& vehicleID, int lv) const {
    return getVehicleLevelProfile(vehicleID, lv).upgradeCost;
}

bool VehiclesController::hasEnoughCurrencyToUpgrade(const std::string& subID) const {
    const GameController& hub = *GameController::Instance;
    const auto cost = getUpgradeCost(subID);
    // A truck without a next level has no cost and counts as not affordable, so the cost is tested
    // before it is dereferenced.
    return cost && hub.hasEnoughCurrency(cost->coins, CurrencyType::Coin) &&
           std::ranges::all_of(cost->fragAmounts, [&](const FragmentAmount& frags) {
               return hub.hasEnoughCurrency(frags.amount, CurrencyType::Fragment, frags.ID);
           });
}

void VehiclesController::upgrade(const std::string& subID) {
    const auto cost = getUpgradeCost(subID);
    if (!cost) return engine::log::info("Vehicle {0} cannot be upgraded anymore", subID);
    if (!hasEnoughCurrencyToUpgrade(subID))
        return engine::log::error("Vehicle {0} cannot be upgraded, lack of currency", subID);

    const VehicleData& model = getVehicleDataFromSubID(subID);
    // The cost was taken above at the old level. Reading it after this increment would charge for
    // the following step instead.
    const int lv = ++getSubVehicleData(subID).lv;
    GameSave::SaveGameData(model);
    GameController::Instance->addCurrency(-cost->coins, CurrencyType::Coin);
    for (const auto& [ID, amount] : cost->fragAmounts) FragmentController::Instance->reduceFrags(ID, amount);

    OnSubVehicleUpgraded(subID, lv);
    AnalyticsController::Instance->logEvent("upgrade_vehicle", {{model.vehicleID, lv}});
    AnalyticsController::Instance->logEvent("upgrade_vehicleType", {{"upgrade", model.vehicleID}});
    engine::log::info("{0}: lv {1} -> lv {2}", subID, lv - 1, lv);
}

void VehiclesController::upgradeAllToMax() {
    for (auto& [ID, model] : _map_vehicleID_vehicleData) {
        for (SubVehicleData& unit : model.subVehicleDatas)
            unit.lv = VehicleLevelController::Instance->maxLv(getVehicleProfile(ID).rank);
        // One save per model is enough, since its trucks are stored within it.
        GameSave::SaveGameData(model);
    }
}

bool VehiclesController::canSell(const std::string& subID) const {
    // The last truck of a model stays, and so does one that is on a job.
    return getVehicleDataFromSubID(subID).subVehicleDatas.size() > 1 && !isSubVehicleWorking(subID);
}

std::vector<FragmentAmount> VehiclesController::getSellPrice(const std::string& subID) const {
    const VehicleProfile& profile = getVehicleProfileBySubID(subID);
    engine::OrderedMap<std::string, int> spent;
    // The cost at a level pays for the step to the next, so a truck at level 3 has paid those of
    // levels 1 and 2, and one at level 1 has paid nothing.
    for (int lv = 1; lv < getSubVehicleData(subID).lv; ++lv)
        if (const auto cost = getUpgradeCostForLv(profile.ID, lv))
            for (const auto& [ID, amount] : cost->fragAmounts) spent[ID] += amount;

    std::vector<FragmentAmount> price;
    for (const FragmentRank rank : engine::enumValues<FragmentRank>()) {
        const std::string& ID = UpgradeFragName(rank);
        // Adding the divisor less one rounds up: 7 spent gives 9 / 3 = 3, and 0 gives 2 / 3 = 0.
        // Ranks never spent still get an entry, which the indexing below needs.
        price.push_back({ID, (spent[ID] + RefundDivisor - 1) / RefundDivisor});
    }
    const auto ownRank = static_cast<std::size_t>(profile.rank);
    price.at(ownRank).amount += ScrapYield.at(ownRank);
    return price;
}

// The subID is taken by value because a caller may pass the one inside the unit that is erased
// here, and it is still needed for the maps afterwards.
void VehiclesController::sell(std::string subID) {
    if (!canSell(subID)) return engine::log::error("Cannot sell {0}", subID);
    // The refund depends on the truck's level, so it is worked out while the truck still exists.
    for (const auto& [ID, amount] : getSellPrice(subID)) FragmentController::Instance->addFrags(ID, amount);

    VehicleData& model = getVehicleDataFromSubID(subID);
    const int lv = getSubVehicleData(subID).lv;
    std::erase_if(model.subVehicleDatas, [&](const SubVehicleData& unit) { return unit.subID == subID; });
    GameSave::SaveGameData(model);

    // The job is looked up by subID, so its save is deleted before its map entry goes.
    GameSave::DeleteGameData(getVehicleJobData(subID));
    _map_subVehicleID_jobData.erase(subID);
    _map_subVehicleID_vehicleData.erase(subID);
    _map_subVehicleID_subVehicleData.erase(subID);
    AnalyticsController::Instance->logEvent("decompose_vehicle", {{model.vehicleID, lv}});
}

} // namespace haulton
