#pragma once

#include "economy/product_type.h"
#include "engine/scene/component.h"
#include "missions/building_mission_data.h"
#include "vehicles/vehicle_action_state.h"
#include "vehicles/vehicle_job_data.h"

namespace engine {
class Animator;
}
namespace ui {
class Image;
}

namespace haulton {

class Vehicle;

// The bubble over a truck that stands at its building, in which the goods are loaded or unloaded.
class VehicleIndicator : public engine::Component {
public:
    static constexpr auto PoolKey = "vehicleIndicator";

    // Makes the bubbles' container and their pool.
    static void addPool();

    void init(const std::string& subID, Vehicle& truck);
    void setState(VehicleActionState state);
    void returnToPool();

private:
    struct MissionTypeModule {
        BuildingMissionType missionType;
        const char* aniTrigger;
    };
    static constexpr MissionTypeModule modules_missions[] = {{BuildingMissionType::GoodsDelivery, "unload"},
                                                             {BuildingMissionType::PublicTransport, "unload"}};
    static constexpr auto aniTrigger_resources = "load";

    void build();
    void defineHop(const char* trigger, float direction);
    const char* aniTrigger() const;

    // Null until the bubble is first shown.
    engine::Animator* animator = nullptr;
    ui::Image *img_product = nullptr, *img_arrow = nullptr;
    VehicleJobType _jobType = VehicleJobType::None;
    BuildingType _jobBuilding = BuildingType::None;
    BuildingMissionType _missionType = BuildingMissionType::None;
    ProductType _product = ProductType::None;
    Vehicle* _vehicle = nullptr;
};

} // namespace haulton
