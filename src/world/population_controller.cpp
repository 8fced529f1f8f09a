/*
 * Works out population from the residences' levels at each call and keeps no copy, so it follows
 * every upgrade at once.
 */
#include "world/population_controller.h"

#include "world/buildings_controller.h"
#include "world/maps_controller.h"

namespace haulton {

int PopulationController::getPopulation(MapType map, BuildingType building) const {
    const BuildingData* data = BuildingsController::Instance->getBuildingData(map, building);
    // No data, or a building that is not a residence, counts as 0; a residence at level 3 gives 6.
    return data && BuildingsController::Instance->isBuildingResidential(*data) ? getPopulation(data->lv) : 0;
}

int PopulationController::getPopulation(MapType map) const {
    int population = 0;
    for (const BuildingData* residence : BuildingsController::Instance->residences())
        if (residence->mapType == map) population += getPopulation(residence->lv);
    return population;
}

int PopulationController::getTotalPopulation() const {
    int population = 0;
    for (const Map* root : MapsController::Instance->maps()) population += getPopulation(root->type);
    return population;
}

} // namespace haulton
