#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/record.h"
#include "vehicles/vehicle_type.h"
#include "world/building_type.h"

namespace haulton {

// A truck model. Its ID also names its pool and its 3D model.
struct VehicleProfile {
    static constexpr auto File = "vehicles.json";

    std::string ID;
    std::string title; // the key of its name; the ID unless the data gives another
    VehicleType type = VehicleType::None;
    BuildingType baseBuilding = BuildingType::Warehouse; // where its trips start and end
    VehicleRank rank = VehicleRank::N;
    bool isDefault = false; // one unit is owned from the first start
    engine::Sprite icon;    // a portrait of the model unless the data gives another
    std::string productURL = "https://haulton.example/trucks";

    void transfer(engine::Archive& archive) {
        archive.fields("ID, title, type, baseBuilding, rank, isDefault, icon, productURL", ID, title, type,
                       baseBuilding, rank, isDefault, icon, productURL);
        if (title.empty()) title = ID;
        if (!icon) icon = engine::Sprite::ofModel(ID);
    }
};

} // namespace haulton
