#pragma once

#include "core/game_data.h"
#include "economy/manufacture_type.h"
#include "economy/product_type.h"
#include "engine/base/handle.h"

namespace haulton {

// Whether a recipe is unlocked. GameData::unlockedManufactures has the last word on that.
struct ManufactureData {
    static constexpr auto Index = &GameData::manufactureData;

    ProductType productType = ProductType::None;
    bool unlocked = false;
    ENGINE_FIELDS(productType, unlocked)

    static std::string GetID(ProductType type) { return "md_" + engine::enumName(type); }
    std::string ID() const { return GetID(productType); }
};

ENGINE_ENUM(ManufactureState, Idle, Working, Completed);

// One job. It is known by its address, so it cannot be copied; to keep one across frames, take a Handle.
struct ManufactureStatus : engine::Object {
    ProductType product = ProductType::None;
    ManufactureState state = ManufactureState::Idle;
    engine::DateTime completeDate;
    ENGINE_FIELDS(product, state, completeDate)

    bool isDated() const { return completeDate != engine::DateTime{}; }
};

// A machine with its queue: finished jobs first, then at most one that runs, then those that wait.
struct ManufactureTypeData {
    static constexpr auto Index = &GameData::manufactureTypeData;

    ManufactureType manufactureType = ManufactureType::None;
    int lv = 1;
    std::list<ManufactureStatus> manufactures;
    ENGINE_FIELDS(manufactureType, lv, manufactures)

    static std::string GetID(ManufactureType type) { return "mtd_" + engine::enumName(type); }
    std::string ID() const { return GetID(manufactureType); }
};

} // namespace haulton
