#pragma once

#include "engine/scene/component.h"

namespace haulton {

class Vehicle;

// A spot of one lane that acts on the vehicles of its map as they drive over it.
class RoadZone : public engine::Component {
private:
    void onCreate() override;
    virtual void onVehicleEntered(Vehicle& vehicle) = 0;
};

// Switches the turbo on, or off.
class VehicleTurboTrigger : public RoadZone {
public:
    explicit VehicleTurboTrigger(bool on = true) : enable(on) {}

private:
    void onVehicleEntered(Vehicle& vehicle) override;

    bool enable;
};

// Takes decor cars and gift trucks off the road.
class AutoVehicleRecollector : public RoadZone {
private:
    void onVehicleEntered(Vehicle& vehicle) override;
};

} // namespace haulton
