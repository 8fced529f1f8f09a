#pragma once

#include "engine/world3d/trigger.h"

namespace haulton {

class Vehicle;

// A part of a vehicle that detectors and the zones on the roads notice.
class VehicleBody : public engine::TriggerBody {
public:
    using TriggerBody::TriggerBody;

    void init(Vehicle& owner) { vehicle = &owner; }
    // Null for any other kind of body.
    static Vehicle* ownerOf(engine::TriggerBody& body);

private:
    Vehicle* vehicle = nullptr;
};

// Lists the other vehicles of the same map that are inside a box.
class VehicleDetector : public engine::Component {
public:
    VehicleDetector(engine::Vec3 boxCenter, engine::Vec3 boxSize) : center(boxCenter), size(boxSize) {}

    void init(Vehicle& owner) { vehicle = &owner; }
    void reset() { detectedVehicles.clear(); }
    bool isAnyVehicleDetected() const { return !detectedVehicles.empty(); }

    std::vector<Vehicle*> detectedVehicles;
    // Also those that have not appeared yet.
    bool seesHiddenVehicles = false;

private:
    void onCreate() override;
    void onEnable() override;
    void notice(engine::TriggerBody& body);
    void forget(Vehicle* other) { std::erase(detectedVehicles, other); }

    engine::Vec3 center, size;
    Vehicle* vehicle = nullptr;
};

} // namespace haulton
