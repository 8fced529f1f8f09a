#include "world/map.h"

#include "world/logistics_controller.h"
#include "world/maps_controller.h"

namespace haulton {

void Map::init() {
    // PENDING: on the first call, build the city here: its buildings (addBuilding), journeys and traffic.
    LogisticsController::Instance->loadJourneys(logisticsJourneys);
}

void Map::enableLevel(int /*lv*/) {
    // PENDING: the roads.
}

void Map::addBuilding(Building& building) {
    buildings.push_back(&building);
    MapsController::Instance->registerBuilding(*this, building);
}

} // namespace haulton
