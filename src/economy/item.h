#pragma once

#include "core/platform_info.h"

namespace haulton {

struct ItemAmount {
    std::string ID;
    int amount = 0;
    ENGINE_FIELDS(ID, amount)

    bool operator==(const ItemAmount&) const = default;
};

struct PlatformIAPSKU {
    PlatformType platform = PlatformType::Universal;
    std::string iapSKU;
    ENGINE_FIELDS(platform, iapSKU)
};

// A collectible of the shop.
struct ItemProfile {
    static constexpr auto File = "items.json";

    std::string ID;
    std::string typeID; // its group
    std::string fragID; // what it is paid with, in a group that sells for fragments
    int price = -1;     // -1: not set
    std::vector<PlatformIAPSKU> iAPSKUs;
    ENGINE_FIELDS(ID, typeID, fragID, price, iAPSKUs)

    // Its product in the store of this edition.
    std::optional<std::string> iapSKU() const;
};

} // namespace haulton
