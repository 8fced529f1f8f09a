#pragma once

#include "economy/manufacture_type.h"
#include "economy/product_type.h"
#include "engine/scene/singleton.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

// The names of things in the player's language, for use inside another text; empty for what has no
// name. They come from the string table, so a text that shows nothing else just takes the enum's
// name as its key.
class DisplayNamingUIController : public engine::Singleton<DisplayNamingUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated Display Naming UI Controller");

    std::string getProductName(ProductType type) const { return nameOf(engine::enumName(type)); }
    std::string getManufactureTypeName(ManufactureType type) const { return nameOf(engine::enumName(type)); }
    std::string getNameByBuildingType(BuildingType type) const { return nameOf(engine::enumName(type)); }
    std::string getMapName(MapType type) const { return nameOf(engine::enumName(type)); }

private:
    static std::string nameOf(const std::string& key);
};

} // namespace haulton
