#pragma once

#include "economy/product_profile.h"
#include "world/building_profile.h"

#include <map>

namespace haulton {

// What the tables alone say about a game's course: when each thing opens, and how large the warehouse
// can be by then. The data's rules are checked against it before any controller exists.
class Progression {
public:
    // Later than every level.
    static constexpr int Never = std::numeric_limits<int>::max();

    Progression();

    int cap() const { return levelCap; }

    int levelOf(MapType map) const;
    int levelOf(MapType map, BuildingType building) const;
    // That of its source or of its recipe, whichever comes first.
    int levelOf(ProductType good) const;
    int levelOfRecipe(ProductType output) const;

    // Null when the tables have none.
    const BuildingProfile* building(MapType map, BuildingType type) const;
    const ProductProfile* good(ProductType type) const;

    // The goods that missions may ask for at a level, the most valuable first.
    std::vector<const ProductProfile*> goodsAt(int lv) const;
    // How many items it takes to make up a value from equal shares of the three best goods of a level.
    int fewestItemsWorth(float value, int lv) const;
    int reachableStorage(int lv) const;

private:
    using Place = std::pair<MapType, BuildingType>;

    int levelCap = 0;
    std::map<MapType, int> mapLevels;
    std::map<Place, int> buildingLevels;
    std::map<ProductType, int> recipeLevels;
    std::map<ProductType, const ProductProfile*> goods;
    std::vector<std::pair<int, const ProductProfile*>> stockedByValue; // each with its level
};

} // namespace haulton
