/*
 * Sets up a five-model catalogue for the vehicle tests and gives them short ways to add units,
 * read their IDs and send them for a crop. The constructor edits the shared data tables before a
 * test body runs. The static helpers then reach the controllers through their Instance pointers
 * and keep no state of their own.
 */
#pragma once

#include "economy/products_controller.h"
#include "support/wallet_test.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/logistics_vehicle.h"

namespace haulton {

// A small catalogue: a van that carries everything and a tipper that carries nothing are owned
// from the start, and there is one more model of each higher rank.
class FleetTest : public WalletTest {
protected:
    FleetTest() {
        data.table<VehicleProfile>() = {
            {.ID = "van", .type = VehicleType::WildTruck, .isDefault = true},
            {.ID = "tipper", .type = VehicleType::MaterialTruck, .isDefault = true},
            {.ID = "r", .type = VehicleType::WildTruck, .rank = VehicleRank::R},
            {.ID = "sr", .type = VehicleType::FoodTruck, .rank = VehicleRank::SR},
            {.ID = "ssr", .type = VehicleType::WildTruck, .rank = VehicleRank::SSR},
        };
        auto& models = data.document<engine::OrderedMap<std::string, std::vector<std::string>>>("models/trucks.json");
        for (const VehicleProfile& truck : data.table<VehicleProfile>()) models.set(truck.ID, {"truck_pickup"});
        // Every logistics row accepts WildTruck alone, which is why van, r and ssr units can be
        // sent for goods while the tipper is refused.
        for (auto& row : data.table<LogisticsVehicle>()) row.vehicleTypes = {VehicleType::WildTruck};
    }

    static VehiclesController& fleet() { return *VehiclesController::Instance; }
    static DriversController& drivers() { return *DriversController::Instance; }
    static ProductsController& products() { return *ProductsController::Instance; }

    static std::string first(const std::string& model) {
        return fleet().getVehicleData(model).subVehicleDatas.front().subID;
    }
    // Takes the last unit in the model's list as the new one, so addVehicle has to append. The
    // level is written straight into the record: no coins or parts are spent on it.
    static std::string add(const std::string& model, int lv = 1) {
        fleet().addVehicle(model);
        SubVehicleData& unit = fleet().getVehicleData(model).subVehicleDatas.back();
        unit.lv = lv;
        return unit.subID;
    }
    static std::vector<std::string> IDs(const VehiclesController::Units& units) {
        std::vector<std::string> found;
        for (const SubVehicleData* unit : units) found.push_back(unit->subID);
        return found;
    }

    // A raw good of the first map, and sending a truck for it.
    static const ProductProfile& crop() {
        const auto goods = products().getMissionableProductsUnlocked();
        // The search result is dereferenced unchecked, so at least one unlocked good must name a
        // source building.
        return **std::ranges::find_if(goods, [](auto* good) { return good->collectionSource != BuildingType::None; });
    }
    static bool harvest(const std::string& subID) { return fleet().collectResources(subID, crop().collectionSource); }
};

} // namespace haulton
