/*
 * Indexes trucks and goods in both directions at creation, and collects journeys map by map under
 * text keys.
 */
#include "world/logistics_controller.h"

#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"
#include "world/maps_controller.h"

namespace haulton {

void LogisticsController::onCreate() {
    for (const LogisticsVehicle& row : engine::table<LogisticsVehicle>()) {
        _map_goodsType_logisticsVehicle.set(row.goodsType, row);
        for (const VehicleType vehicle : row.vehicleTypes)
            _map_vehicleType_goodsTypes[vehicle].push_back(row.goodsType);
    }
}

void LogisticsController::loadJourneys(const std::vector<LogisticsJourney>& journeys) {
    // The current map must already be the one these journeys belong to, since it marks them as
    // loaded and goes into their keys.
    if (!engine::addOnce(_loadedJourneysMap, MapsController::Instance->currentMap()->type)) return;
    for (const LogisticsJourney& journey : journeys)
        _map_journeyID_logisticsJourneys.set(getJourneyID(journey.startPoint, journey.destination), journey);
}

std::string LogisticsController::getJourneyID(BuildingType start, BuildingType destination) {
    // With the map in the key, the same two buildings on different maps keep separate journeys.
    return fmt::format("{0}_{1}_{2}", MapsController::Instance->currentMap()->type, start, destination);
}

const LogisticsJourney* LogisticsController::getLogisticsJourney(BuildingType start, BuildingType destination) const {
    engine::log::info("{0} {1}", start, destination);
    return _map_journeyID_logisticsJourneys.find(getJourneyID(start, destination));
}

} // namespace haulton
