#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the step machine. Until then no step is ever shown, and the save is always kept.
class TutorialController : public engine::Singleton<TutorialController> {
public:
    static inline engine::Event<int> OnStepStarted;
    static inline engine::Event<int> OnOpenCameraPanStarted;
    static inline engine::Event<> OnStartSaveStepDone;

    // Stores the tutorial as finished; call it before the game scene is made.
    static void saveAsFinished();

    int getCurrentStep() const;
    bool canStartSave() const { return true; }
    bool isTutorialDone() const { return true; }
    bool isInCamFocusStep() const { return false; }
    bool isStepIgnoringBuildingInspect() const { return false; }

    bool inActiveStep = false;
    bool shouldGiveEarlyBirdRewards = false;
};

} // namespace haulton
