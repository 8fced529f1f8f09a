#pragma once

#include "core/currency.h"
#include "engine/world3d/particle_system.h"
#include "world/map_type.h"

namespace haulton {

struct TrafficSimulationProfile {
    int playerLv = 1;
    int maxAutoVehiclesOnMap = 0;
    ENGINE_FIELDS(playerLv, maxAutoVehiclesOnMap)
};

// The decor traffic of one map. Times are in seconds.
struct MapTraffic {
    MapType mapType = MapType::Map1;
    // Each names a model, perhaps with arguments, and its pool.
    std::vector<std::string> auto_IDs;
    std::vector<TrafficSimulationProfile> trafficSimulationProfiles;
    int startSimulationLv = 2;
    int genAutoVehicleInterval_min = 5, genAutoVehicleInterval_max = 60;
    // How long a vehicle roams before it makes for the way out.
    float appear_auto_time_min = 30, appear_auto_time_max = 90;
    float appear_special_time_min = 120, appear_special_time_max = 180;
    float pr_adVehicle = 0.3f;
    ENGINE_FIELDS(mapType, auto_IDs, trafficSimulationProfiles, startSimulationLv, genAutoVehicleInterval_min,
                  genAutoVehicleInterval_max, appear_auto_time_min, appear_auto_time_max, appear_special_time_min,
                  appear_special_time_max, pr_adVehicle)
};

// With a products_min, some good that the player can obtain, up to but not products_max of it;
// otherwise the currency.
struct RewardsVehicleOption {
    CurrencyAmount currency;
    int products_min = 0, products_max = 0;
    ENGINE_FIELDS(currency, products_min, products_max)

    bool givesProducts() const { return products_min > 0; }
};

struct TrafficProfile {
    static constexpr auto File = "traffic.json";
    // These name a model and its pool.
    static constexpr auto ID_GiftVehicle = "v_gift", ID_AdVehicle = "v_ad";

    // Of the player's trucks, of decor cars, and of the gift and ad trucks.
    float truckSpeed = 10, carSpeed = 10, specialSpeed = 10;
    // In seconds: until the first special truck of a run, and from a claim until the next.
    int firstSpecialVehicleDelay = 180;
    int genSpecialVehicleInterval_min = 180, genSpecialVehicleInterval_max = 300;
    std::vector<RewardsVehicleOption> giftRewards, adRewards;
    engine::ParticleProfile highlight;
    std::vector<MapTraffic> maps;
    ENGINE_FIELDS(truckSpeed, carSpeed, specialSpeed, firstSpecialVehicleDelay, genSpecialVehicleInterval_min,
                  genSpecialVehicleInterval_max, giftRewards, adRewards, highlight, maps)
};

void checkTrafficData();

} // namespace haulton
