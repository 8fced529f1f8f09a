#include "vehicles/vehicle_detector.h"

#include "engine/base/lists.h"
#include "vehicles/vehicle.h"

namespace haulton {

Vehicle* VehicleBody::ownerOf(engine::TriggerBody& body) {
    const auto* part = dynamic_cast<VehicleBody*>(&body);
    return part ? part->vehicle : nullptr;
}

void VehicleDetector::onCreate() {
    auto& volume = node().add<engine::TriggerVolume>(center, size);
    volume.OnExit.subscribe(this, [this](engine::TriggerBody& body) { forget(VehicleBody::ownerOf(body)); });
    volume.OnEnter.subscribe(this, &VehicleDetector::notice);
    // Exits are told first, so a vehicle of which one body has left is kept for its other one.
    volume.OnStay.subscribe(this, &VehicleDetector::notice);
}

void VehicleDetector::onEnable() {
    listen(Vehicle::OnVehicleReturnedPool, &VehicleDetector::forget);
}

void VehicleDetector::notice(engine::TriggerBody& body) {
    Vehicle* other = VehicleBody::ownerOf(body);
    if (!other || other == vehicle || other->workingMap() != vehicle->workingMap()) return;
    if (seesHiddenVehicles || other->hasAppeared()) engine::addOnce(detectedVehicles, other);
}

} // namespace haulton
