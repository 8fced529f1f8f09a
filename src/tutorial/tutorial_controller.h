#pragma once

#include "engine/scene/singleton.h"
#include "tutorial/tutorial_step.h"

#include <map>

namespace haulton {

struct CustomSaveData;

// Leads a new player through numbered steps: each waits for its prerequisite, is active while its
// popup is up, and closes once the camera has made its last pan. The component is enabled for as long
// as steps remain.
//
// A game that was left before the save point starts afresh: creating this controller deletes the
// whole save, so it comes before all that read it.
class TutorialController : public engine::Singleton<TutorialController> {
public:
    static constexpr int _startSaveGameAfterStep = 19;
    // The steps that have a checker.
    static constexpr int UpgradesStep = 20, TownStep = 26;
    static constexpr int UpgradeSignalStep = 14, TruckSignalStep = 17, PartsSignalStep = 18;
    static constexpr int TownLevel = 5;

    static inline engine::Event<int> OnStepStarted;
    static inline engine::Event<int> OnOpenCameraPanStarted;
    static inline engine::Event<> OnStartSaveStepDone;

    // Stores the tutorial as finished; call it before the game scene is made.
    static void saveAsFinished();

    int getCurrentStep() const;
    const TutorialStep& getTutorialStep(int step) const { return *_map_step_tutorialStep.at(step); }
    bool canStartSave() const { return getCurrentStep() > _startSaveGameAfterStep; }
    bool isTutorialDone() const { return getCurrentStep() > _lastStep; }
    bool isInCamFocusStep() const { return currentStepHas(&TutorialStep::keepCamFocus); }
    bool isStepIgnoringBuildingInspect() const { return currentStepHas(&TutorialStep::ignoreBuildingInspect); }

    // Counts only for the step that is active and not closing yet.
    void onTutorialStepUIDone(int step);
    // For developers; the next start resumes there.
    void debug_saveStep(int to);

    // From a step's start until it has finished closing.
    bool inActiveStep = false;
    bool shouldGiveEarlyBirdRewards = false;

private:
    using Checkers = std::map<int, std::function<bool()>>;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void update() override;

    static bool canEnableTutorial();
    static CustomSaveData& record();
    void initSave();
    void addCheckers();
    void resetSignals();
    bool currentStepHas(bool TutorialStep::*flag) const;
    bool passPrerequesite(const TutorialStep& tutorialStep) const;
    void evaluate();
    void startCurrentStep();
    void finishClosing();
    // False when there is no pan to wait for.
    bool panTo(MapType map, BuildingType building, bool follow, engine::Action onArrival = {});

    std::map<int, const TutorialStep*> _map_step_tutorialStep;
    Checkers _map_step_prerequsiteCheck, _map_step_closeStepExplicitlyCheck;
    double _nextCheckCheckerTime = 0;
    int _lastStep = 0;
    bool isClosing = false;
    bool _closeStepSignal_buildingUpgraded = false, _closeStepSignal_vehicleCollected = false;
};

} // namespace haulton
