#pragma once

#include "engine/base/run_local.h"
#include "world/managed_traffic_path.h"
#include "world/traffic/traffic_profile.h"

namespace haulton {

class Vehicle;

// Sends decor cars through one map while the player is there, and now and then a gift or ad truck.
// Traffic is only a look, so it never draws from the generator of the rules.
class TrafficManager : public engine::Component {
public:
    TrafficManager(MapType map, const TrafficPaths& mapPaths) : mapType(map), paths(mapPaths) {}

    // Only a claimed gift calls the next special truck: one that is missed is the last of the run.
    static void AdvanceSpecialVehicleTime();
    // Null when no tour is open, as on a map that the player has left.
    const ManagedTrafficJourney* getRandomAutoJourney() const;
    int autoVehiclesOnMap() const { return _autoVehiclesOnMap; }

    const MapType mapType;

private:
    // Shared by all maps.
    struct SpecialSchedule {
        SpecialSchedule();
        double _NextSpecialVehicleTime;
    };

    void onCreate() override;
    void onEnable() override;
    void onVehicleDisappeared(Vehicle* vehicle);

    const TrafficSimulationProfile* getProfile() const;
    bool isSimulating() const;
    engine::Routine generateAutoVehicles();
    engine::Routine generateSpecialVehicles();
    void generateAutoVehicle();
    bool generateSpecialVehicle();
    bool dispatchVehicle(const std::string& key, float time, bool special);

    static inline engine::RunLocal<SpecialSchedule> schedule;

    const TrafficPaths& paths;
    MapTraffic settings;
    // Above that of every truck of the player's, which so give way.
    int _currentTrafficOrder_autoVehicle = 50000;
    int _autoVehiclesOnMap = 0;
};

} // namespace haulton
