#pragma once

#include "engine/base/record.h"
#include "world/building_type.h"
#include "world/map_type.h"

#include <vector>

namespace haulton {

// When a step begins and ends, and what the camera does meanwhile.
struct TutorialStep {
    int step = 0;
    bool hasPrerequsite = false;
    // It ends on something that happens in the game, not on its popup's button.
    bool closeStepExplicitly = false;
    // A pan needs both its map and its building.
    MapType pan_start_mapType = MapType::Common;
    BuildingType pan_start_buildingType = BuildingType::None;
    // The camera follows the first truck that collects here instead.
    BuildingType pan_start_firstVehicle = BuildingType::None;
    MapType pan_done_mapType = MapType::Common;
    BuildingType pan_done_buildingType = BuildingType::None;
    bool keepCamFocus = false;
    bool ignoreBuildingInspect = false;

    ENGINE_FIELDS(step, hasPrerequsite, closeStepExplicitly, pan_start_mapType, pan_start_buildingType,
                  pan_start_firstVehicle, pan_done_mapType, pan_done_buildingType, keepCamFocus, ignoreBuildingInspect)
};

struct TutorialScript {
    static constexpr auto File = "tutorial_steps.json";

    // Counts in the development environment only.
    bool editorEnableTutorial = true;
    std::vector<TutorialStep> tutorialSteps;

    ENGINE_FIELDS(editorEnableTutorial, tutorialSteps)

    int lastStep() const { return static_cast<int>(tutorialSteps.size()); }
};

} // namespace haulton
