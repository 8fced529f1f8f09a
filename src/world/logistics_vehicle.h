#pragma once

#include "economy/product_type.h"
#include "vehicles/vehicle_type.h"

namespace haulton {

// The trucks that may carry one type of goods.
struct LogisticsVehicle {
    static constexpr auto File = "logistics.json";

    GoodsType goodsType = GoodsType::Material;
    std::vector<VehicleType> vehicleTypes;
    ENGINE_FIELDS(goodsType, vehicleTypes)
};

} // namespace haulton
