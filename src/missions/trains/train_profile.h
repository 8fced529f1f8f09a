#pragma once

#include "engine/base/record.h"
#include "world/map_type.h"

namespace haulton {

// How the trains of the event missions run. They go along +x, one track for each slot.
struct TrainProfile {
    static constexpr auto File = "trains.json";

    struct Station {
        MapType map = MapType::Map1;
        // Along x: where trains come from and go to, and where the engine stands on each track.
        float entry = 0, exit = 0;
        std::vector<float> platforms;
        ENGINE_FIELDS(map, entry, exit, platforms)
    };

    // In world units a second; the next two are added to the speed in every frame.
    float speed_max = 35;
    float acceleration = 0.1f, deceleration = -0.15f;
    float sqrDistToTargetStartDeceleration = 10000;
    std::vector<Station> stations;
    ENGINE_FIELDS(speed_max, acceleration, deceleration, sqrDistToTargetStartDeceleration, stations)
};

void checkTrainData();

} // namespace haulton
