#pragma once

#include "vehicles/vehicle.h"
#include "world/managed_traffic_path.h"

namespace haulton {

// A decor car or a gift truck: it comes in, tours the town until its time is up, and leaves.
class AutoDrivenVehicle : public Vehicle {
public:
    using Vehicle::Vehicle;

    // The journey's two paths are those of the traffic: its way in and its way out.
    void assignJob(const LogisticsJourney& journey, float totalSeconds) override;
    // It leaves after the tour that it is on.
    void resetCompletionTime() { _completeJobTime = 0; }
    // It stops, and vanishes where it is.
    void recollectNow();

private:
    void update() override;
    float topSpeed() const override;
    void takeNextPath();

    const ManagedTrafficPath *_path_start = nullptr, *_path_end = nullptr, *_currentPath = nullptr;
    const ManagedTrafficJourney* _currentMiddleJourney = nullptr;
};

} // namespace haulton
