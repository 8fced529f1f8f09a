/*
 * Reads a map's layout from the JSON file named after its type, and finds the plot of a building
 * in it.
 */
#include "world/map_layout.h"

#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"

namespace haulton {

std::string MapLayout::fileOf(MapType map) {
    return fmt::format("maps/{0}.json", map);
}

const MapLayout& MapLayout::of(MapType map) {
    return engine::document<MapLayout>(fileOf(map));
}

const MapLayout::Plot* MapLayout::plotOf(BuildingType building) const {
    return engine::findBy(plots, &Plot::building, building);
}

} // namespace haulton
