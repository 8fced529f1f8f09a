/*
 * Holds the traffic document to the rules below: speeds above zero, models that exist, reward
 * lists that give something and one row for each map. checkTrafficData is the way in. It checks
 * the values of the whole file itself and hands each reward list and map row to a helper, whose
 * message then names the field at fault.
 */
#include "world/traffic/traffic_profile.h"

#include "engine/assets/data_folder.h"
#include "engine/world3d/models.h"
#include "world/map_profile.h"

namespace haulton {
namespace {

const engine::RowCheck WholeFile{TrafficProfile::File};

// A row counts as goods once products_min is above 0. One with products_min 0 and products_max 5
// is therefore judged by its currency alone.
void checkRewards(const std::vector<RewardsVehicleOption>& rewards, std::string_view field) {
    WholeFile.require(!rewards.empty(), field, "must not be empty");
    for (const auto& [check, row] : engine::checkedRows(rewards, TrafficProfile::File)) {
        if (row.givesProducts())
            check.require(row.products_max >= row.products_min, field, "products_max is below products_min");
        else
            check.require(isStoredCurrency(row.currency.type) && row.currency.amount > 0, field,
                          "must give goods, or a currency that the wallet holds");
    }
}

void checkMap(const engine::RowCheck& check, const MapTraffic& row) {
    check.require(!row.auto_IDs.empty(), "auto_IDs", "must not be empty");
    for (const std::string& ID : row.auto_IDs) check.require(engine::hasModel(ID), "auto_IDs", "{0} is no model", ID);
    check.require(row.genAutoVehicleInterval_min >= 1, "genAutoVehicleInterval_min", "must be at least 1");
    // A probability, with both ends allowed: 0 and 1 pass.
    check.require(row.pr_adVehicle >= 0 && row.pr_adVehicle <= 1, "pr_adVehicle", "must be from 0 to 1");
}

} // namespace

void checkTrafficData() {
    const auto& traffic = engine::document<TrafficProfile>();
    WholeFile.require(traffic.truckSpeed > 0, "truckSpeed", "must be above 0");
    WholeFile.require(traffic.carSpeed > 0, "carSpeed", "must be above 0");
    WholeFile.require(traffic.specialSpeed > 0, "specialSpeed", "must be above 0");
    for (const char* ID : {TrafficProfile::ID_GiftVehicle, TrafficProfile::ID_AdVehicle})
        WholeFile.require(engine::hasModel(ID), "", "the model {0} is missing", ID);
    checkRewards(traffic.giftRewards, "giftRewards");
    checkRewards(traffic.adRewards, "adRewards");
    for (const auto& [check, row] : engine::checkedRows(traffic.maps, TrafficProfile::File)) checkMap(check, row);
    // Walking the map table rather than the rows is what finds a map with no row at all; a count
    // of 0 fails just as 2 does.
    for (const MapProfile& map : engine::table<MapProfile>())
        WholeFile.require(std::ranges::count(traffic.maps, map.type, &MapTraffic::mapType) == 1, "maps",
                          "{0} must be listed once", map.type);
}

} // namespace haulton
