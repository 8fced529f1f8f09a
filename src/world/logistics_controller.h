#pragma once

#include "engine/scene/singleton.h"
#include "world/logistics_journey.h"
#include "world/logistics_vehicle.h"
#include "world/map_type.h"

namespace haulton {

// Knows which trucks carry which goods, and which journey leads to a building. Created before
// MapsController.
class LogisticsController : public engine::Singleton<LogisticsController> {
public:
    const std::vector<VehicleType>& getVehicleTypesFor(GoodsType goods) {
        return _map_goodsType_logisticsVehicle[goods].vehicleTypes;
    }
    const std::vector<GoodsType>& getSupportedGoodsType(VehicleType vehicle) {
        return _map_vehicleType_goodsTypes[vehicle];
    }

    // Journeys are those of the current map. A map's are taken the first time only.
    void loadJourneys(const std::vector<LogisticsJourney>& journeys);
    static std::string getJourneyID(BuildingType start, BuildingType destination);
    // Null when there is none: the truck then does its job unseen.
    const LogisticsJourney* getLogisticsJourney(BuildingType start, BuildingType destination) const;

private:
    void onCreate() override;

    engine::OrderedMap<GoodsType, LogisticsVehicle> _map_goodsType_logisticsVehicle;
    engine::OrderedMap<VehicleType, std::vector<GoodsType>> _map_vehicleType_goodsTypes;
    engine::OrderedMap<std::string, LogisticsJourney> _map_journeyID_logisticsJourneys;
    std::vector<MapType> _loadedJourneysMap;
};

} // namespace haulton
