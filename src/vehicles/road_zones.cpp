#include "vehicles/road_zones.h"

#include "vehicles/auto_driven_vehicle.h"
#include "vehicles/vehicle_detector.h"

namespace haulton {

void RoadZone::onCreate() {
    auto& volume = node().add<engine::TriggerVolume>(engine::Vec3(0), engine::Vec3(0.5f));
    volume.OnEnter.subscribe(this, [this](engine::TriggerBody& body) {
        // The maps share their ground, and only the vehicles of the current one are shown.
        Vehicle* vehicle = VehicleBody::ownerOf(body);
        if (vehicle && vehicle->isBodyActive()) onVehicleEntered(*vehicle);
    });
}

void VehicleTurboTrigger::onVehicleEntered(Vehicle& vehicle) {
    vehicle.enableTurbo(enable);
}

void AutoVehicleRecollector::onVehicleEntered(Vehicle& vehicle) {
    if (auto* roamer = dynamic_cast<AutoDrivenVehicle*>(&vehicle)) roamer->recollectNow();
}

} // namespace haulton
