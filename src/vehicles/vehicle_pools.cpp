#include "vehicles/vehicle_pools.h"

#include "core/pool_system.h"
#include "engine/assets/data_folder.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/models.h"
#include "engine/world3d/selectable.h"
#include "vehicles/auto_driven_vehicle.h"
#include "vehicles/rewards_vehicle_module.h"
#include "vehicles/vehicle_profile.h"
#include "vehicles/views/gift_marker.h"
#include "vehicles/wheel.h"
#include "world/path_follower.h"
#include "world/traffic/traffic_module.h"

namespace haulton {
namespace {

using engine::Node;
using engine::Vec3;

// A gift is small and on the move, so a tap near it, or on its marker, counts.
constexpr Vec3 GiftTapCenter{0, 3, 0}, GiftTapSize{3.2f, 6, 4.6f};
// A truck is tapped to be followed or caught, over what it passes; a car is only scenery, so a tap
// goes through it to the building behind.
constexpr int TruckRank = 1, CarRank = 0;

const TrafficProfile& traffic() {
    return engine::document<TrafficProfile>();
}

template <class Kind> Kind& addVehicle(Node& node, const std::string& tapName, float speed, int rank) {
    const engine::Bounds bounds = engine::modelBounds(node.name);
    Node& body = node.spawn<engine::MeshRenderer>("body", node.name, engine::Shadow::Blob).node();
    body.add<engine::Selectable>(tapName).rank = rank;
    auto& follower = node.add<PathFollower>();
    auto& vehicle = node.add<Kind>(body, follower, node.add<TrafficModule>(bounds.min.z, bounds.max.z));
    vehicle.speed = speed;
    return vehicle;
}

void addWheels(const Vehicle& vehicle) {
    Wheel::fitTo(*vehicle.node().getInChildren<engine::MeshRenderer>(), &vehicle.pathFollower);
}

void buildTruck(Node& node) {
    addWheels(addVehicle<Vehicle>(node, node.name, traffic().truckSpeed, TruckRank));
}

// There are many cars, so each stays one mesh, wheels and all.
void buildCar(Node& node) {
    addVehicle<AutoDrivenVehicle>(node, "car", traffic().carSpeed, CarRank).useIndicator = false;
}

void buildSpecialTruck(Node& node) {
    auto& truck = addVehicle<AutoDrivenVehicle>(node, node.name, traffic().specialSpeed, TruckRank);
    truck.useIndicator = false;
    addWheels(truck);
    Node& body = *node.findNode("body");
    auto& tap = *body.get<engine::Selectable>();
    tap.collider = engine::Collider::box(GiftTapCenter, GiftTapSize);
    tap.thumbSized = true;
    const bool ad = node.name == TrafficProfile::ID_AdVehicle;
    Node& highlight = body.addChild("vfx", false);
    highlight.position = engine::Up;
    highlight.add<engine::ParticleSystem>(traffic().highlight);
    highlight.add<GiftMarker>(ad);
    node.add<RewardsVehicleModule>(truck, ad, highlight, ad ? traffic().adRewards : traffic().giftRewards);
}

} // namespace

void addVehiclePools() {
    PoolSystem& pools = *PoolSystem::Instance;
    for (const VehicleProfile& profile : engine::table<VehicleProfile>())
        if (engine::hasModel(profile.ID)) pools.addPool({profile.ID, buildTruck});
    for (const MapTraffic& map : traffic().maps)
        for (const std::string& ID : map.auto_IDs) pools.addPool({ID, buildCar});
    for (const char* ID : {TrafficProfile::ID_GiftVehicle, TrafficProfile::ID_AdVehicle})
        pools.addPool({ID, buildSpecialTruck});
}

} // namespace haulton
