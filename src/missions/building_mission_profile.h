#pragma once

#include "engine/base/record.h"

namespace haulton {

// One kind of mission. Each mission draws among the kinds that the player's level allows.
struct BuildingMissionLevelSettings {
    int unlockedLv = 1;
    // Seconds for one trip.
    int timeNeeded = 30;
    // Multiplies the worth of each item, and so divides the amount that is asked for.
    int neededValueMultiplier = 1;
    ENGINE_FIELDS(unlockedLv, timeNeeded, neededValueMultiplier)
};

struct BuildingMissionMasterProfile {
    static constexpr auto File = "building_missions.json";

    int maxMissionsPerMap = 5;
    std::vector<BuildingMissionLevelSettings> levelSettings;
    ENGINE_FIELDS(maxMissionsPerMap, levelSettings)
};

} // namespace haulton
