#pragma once

#include "engine/scene/component.h"
#include "vehicles/vehicle_job_data.h"

namespace haulton {

struct LogisticsJourney;

// PENDING: only what a dispatch calls. Nothing fills the truck pools yet, so no truck is shown.
// A truck on the map. It shows a trip and never decides how the job ends.
class Vehicle : public engine::Component {
public:
    static inline engine::Event<Vehicle*> OnVehicleReturnedPool;

    void init(const VehicleJobData& job, int /*trafficOrder*/) { session = job.sessionID; }
    virtual void assignJob(const LogisticsJourney& /*journey*/, float /*totalSeconds*/) {}

    const std::string& sessionID() const { return session; }
    MapType workingMap() const { return MapType::Common; }

private:
    std::string session;
};

} // namespace haulton
