/*
 * Runs the tutorial as a state machine around one saved number, the current step. A step waits for
 * its prerequisite, is announced through OnStepStarted, and closes when the UI reports it done or
 * a signal from the game is noticed; after a last pan, finishClosing raises the number, saves it
 * and starts the next step. Two flags tell the phases apart: with neither set the step is waiting,
 * with inActiveStep alone it is active, and with both it is closing. Prerequisites, signals and
 * pans that ended without an answer are found by polling in update.
 */
#include "tutorial/tutorial_controller.h"

#include "core/feature_stores.h"
#include "core/game_controller.h"
#include "core/game_save.h"
#include "economy/products_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/engine.h"
#include "services/analytics_controller.h"
#include "tutorial/views/tutorial_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "vehicles/vehicle.h"
#include "vehicles/vehicles_controller.h"
#include "vehicles/views/draw_vehicles_result_ui_controller.h"
#include "world/buildings_controller.h"
#include "world/camera_controller.h"
#include "world/maps_controller.h"

namespace haulton {
namespace {

namespace log = engine::log;

constexpr auto _SaveID = "Main";
// The shortest time between two polls, in unscaled seconds, so a change in the game's time scale
// does not hold the tutorial up.
constexpr double CheckSeconds = 0.1;

const TutorialScript& script() {
    return engine::document<TutorialScript>();
}

GameController& hub() {
    return *GameController::Instance;
}

// The record's value_float is the last step that analytics were told of.
void saveFromStep(int step) {
    // No step has the number -1, so the next step to start is reported to analytics.
    TutorialSave::Instance->addCustomSaveData({.ID = _SaveID, .value_float = -1, .value_int = step});
    TutorialSave::Instance->save();
}

// Nothing is open, and nothing is about to open: the hub hears of a popup a frame late, and a
// building's page or a code's truck may be on its way.
bool isCityQuiet() {
    return hub().canFollow() && !PopupUIController::Instance->isAnyPopupOpen() && !hub().isResolvingDeepLink();
}

// Goes from the building to its product, to the first truck collecting that, and to the session ID
// of the truck's job, under which the moving vehicle is found. When no truck is found this is only
// logged, and the step goes on without the camera.
void followFirstTruck(MapType map, BuildingType building) {
    VehiclesController& vehicles = *VehiclesController::Instance;
    const ProductProfile* product = ProductsController::Instance->getProductProfile(building, map);
    const auto collecting = vehicles.getSubVehiclesCollecting(product->type, true);
    if (collecting.empty()) return log::error("No vehicles on mission of building {0}", building);
    const std::string& trip = vehicles.getVehicleJobData(collecting.front()->subID).sessionID;
    if (!vehicles.hasVehicle(trip)) return log::error("No vehicles found");
    hub().follow(vehicles.getVehicle(trip)->node(), CameraFocusType::Vehicle, false);
}

} // namespace

void TutorialController::saveAsFinished() {
    // One past the end is what isTutorialDone looks for: with 39 steps, 40 is stored.
    saveFromStep(script().lastStep() + 1);
}

bool TutorialController::canEnableTutorial() {
    return !engine::isDevelopment() || script().editorEnableTutorial;
}

// Gives the stored record itself, so a change to it still needs a save() to last. It may be
// dereferenced because initSave makes sure that the record exists.
CustomSaveData& TutorialController::record() {
    return *TutorialSave::Instance->getCustomData(_SaveID);
}

void TutorialController::onCreate() {
    // Has to come first, as everything below may read the record.
    initSave();
    // A disabled controller keeps _lastStep at 0. Stored steps begin at 1, so isTutorialDone then
    // answers true, and the empty step map is not consulted.
    if (!canEnableTutorial()) return setEnabled(false);
    // The map points into the script document and owns nothing, so the document has to stay loaded
    // and unchanged.
    for (const TutorialStep& step : script().tutorialSteps) _map_step_tutorialStep[step.step] = &step;
    _lastStep = script().lastStep();
    addCheckers();
}

void TutorialController::initSave() {
    // The record is looked for first, because canStartSave dereferences it. A record at step 20 is
    // kept and one at step 19 is wiped along with the game; with the tutorial disabled, a record
    // at whatever step is kept.
    if (TutorialSave::Instance->getCustomData(_SaveID) && (canStartSave() || !canEnableTutorial())) return;
    GameSave::DeleteSave();
    saveFromStep(1);
}

void TutorialController::addCheckers() {
    // Two steps share this signal. That works because resetSignals clears it when the first of
    // them closes; otherwise the truck that ended step 17 would end step 18 as well.
    const auto vehicleCollected = [this] { return _closeStepSignal_vehicleCollected; };
    _map_step_closeStepExplicitlyCheck = {
        {UpgradeSignalStep, [this] { return _closeStepSignal_buildingUpgraded; }},
        {TruckSignalStep, vehicleCollected},
        {PartsSignalStep, vehicleCollected},
    };
    _map_step_prerequsiteCheck = {
        {UpgradesStep, [] { return isCityQuiet() && hub().isEnoughProductsForBuildingUpgrade(); }},
        {TownStep, [] { return isCityQuiet() && hub().playerLv() >= TownLevel; }},
    };
    for (const TutorialStep& step : script().tutorialSteps) {
        if (step.closeStepExplicitly && !_map_step_closeStepExplicitlyCheck.contains(step.step))
            log::error("Tutorial step {0} needs to have explicit-close-step checker ready", step.step);
        if (step.hasPrerequsite && !_map_step_prerequsiteCheck.contains(step.step))
            log::error("Tutorial step {0} needs to have prerequesite checker ready", step.step);
    }
}

void TutorialController::onEnable() {
    // The handlers only set a flag, which a later poll reads, so an event may come before the poll
    // that acts on it.
    listen(BuildingsController::OnBuildingUpgraded, [this] { _closeStepSignal_buildingUpgraded = true; });
    listen(DrawVehiclesResultUIController::OnCollected, [this] { _closeStepSignal_vehicleCollected = true; });
    listen(TutorialUIController::OnTutorialStepDone, &TutorialController::onTutorialStepUIDone);
}

void TutorialController::onStart() {
    startCurrentStep();
}

void TutorialController::resetSignals() {
    _closeStepSignal_buildingUpgraded = _closeStepSignal_vehicleCollected = false;
}

int TutorialController::getCurrentStep() const {
    return record().value_int;
}

void TutorialController::debug_saveStep(int to) {
    record().value_int = to;
    TutorialSave::Instance->save();
}

bool TutorialController::currentStepHas(bool TutorialStep::*flag) const {
    // The order matters: a disabled controller has no steps in its map, and a finished tutorial
    // stands on a number that is not in it.
    return isEnabled() && !isTutorialDone() && getTutorialStep(getCurrentStep()).*flag;
}

// A step without a checker passes at once.
bool TutorialController::passPrerequesite(const TutorialStep& tutorialStep) const {
    const auto checker = _map_step_prerequsiteCheck.find(tutorialStep.step);
    return checker == _map_step_prerequsiteCheck.end() || checker->second();
}

void TutorialController::update() {
    const double now = engine::time().unscaledElapsed;
    if (now <= _nextCheckCheckerTime || isTutorialDone()) return;
    _nextCheckCheckerTime = now + CheckSeconds;
    evaluate();
}

void TutorialController::evaluate() {
    const TutorialStep& current = getTutorialStep(getCurrentStep());
    // Tested before inActiveStep, which is still set while a step closes.
    if (isClosing) {
        // The camera forgets who waits for it when its focus is cancelled or replaced.
        if (!CameraController::Instance->isFocusing(CameraFocusType::Area)) finishClosing();
    } else if (inActiveStep) {
        // When CloseTutorial returns true, the UI's own event ends the step. When it returns false
        // there is no such event to wait for, and the step is ended here.
        const auto checker = _map_step_closeStepExplicitlyCheck.find(current.step);
        if (current.closeStepExplicitly && checker != _map_step_closeStepExplicitlyCheck.end() && checker->second() &&
            !TutorialUIController::CloseTutorial(current.step))
            onTutorialStepUIDone(current.step);
    } else if (current.hasPrerequsite && passPrerequesite(current)) {
        startCurrentStep();
    }
}

void TutorialController::startCurrentStep() {
    const int step = getCurrentStep();
    log::info("Tutorial: start step: {0}", step);
    // Comes before the lookup, since the number after the last step has no entry.
    if (isTutorialDone()) {
        setEnabled(false);
        return log::info("All tutorial is finished. On step: {0}", step);
    }
    const TutorialStep& current = getTutorialStep(step);
    // inActiveStep stays false here, which is what makes evaluate try the step again later.
    if (!passPrerequesite(current)) return log::info("Prerequesite no reached yet: {0}", step);

    // Set before the events, so that their listeners already find the step active.
    inActiveStep = true;
    OnStepStarted(step);
    OnOpenCameraPanStarted(step);
    const bool follow = current.pan_start_firstVehicle != BuildingType::None;
    panTo(current.pan_start_mapType, follow ? current.pan_start_firstVehicle : current.pan_start_buildingType, follow);

    // Reports a step once, even if it starts again after a restart. Starting step 20 finds 19
    // here, logs, and stores 20; resuming at step 20 finds 20 and stops.
    if (step == static_cast<int>(record().value_float)) return;
    AnalyticsController::Instance->logEvent("tutorial", {{"step", step}});
    record().value_float = static_cast<float>(step);
    TutorialSave::Instance->save();
}

// True means that the caller may wait for onArrival. In the false cases it is not called, so the
// caller has to go on by itself. Following a truck counts as false although the camera moves,
// because it has no arrival.
bool TutorialController::panTo(MapType map, BuildingType building, bool follow, engine::Action onArrival) {
    if (map == MapType::Common) return false;
    if (map != MapsController::Instance->currentMap()->type) {
        log::error("Tutorial doesn't support panning to different map. Map: {0}", map);
        return false;
    }
    if (building == BuildingType::None) return false;
    if (follow)
        followFirstTruck(map, building);
    else
        hub().inspectArea(map, building, false, std::move(onArrival));
    return !follow;
}

void TutorialController::onTutorialStepUIDone(int step) {
    // Turns away a late or repeated report, which would otherwise close a step twice or close the
    // wrong one.
    if (step != getCurrentStep() || !inActiveStep || isClosing) return;
    log::info("Tutorial: close step: {0}", step);
    // Set before the pan, because finishClosing clears it and must not be overtaken.
    isClosing = true;
    resetSignals();
    const TutorialStep& closed = getTutorialStep(step);
    const auto arrived = [this, step] {
        // A poll may have finished this step already because the camera lost its focus. The
        // current step is then a later one, which this arrival must not close.
        if (step == getCurrentStep()) finishClosing();
    };
    if (!panTo(closed.pan_done_mapType, closed.pan_done_buildingType, false, arrived)) finishClosing();
}

void TutorialController::finishClosing() {
    isClosing = inActiveStep = false;
    // Keeps the old number and stores the next: closing step 19 saves 20. The save comes before
    // OnStartSaveStepDone, so its listeners already find canStartSave true.
    const int closed = record().value_int++;
    TutorialSave::Instance->save();
    if (closed == _startSaveGameAfterStep) {
        OnStartSaveStepDone();
        AnalyticsController::Instance->logEvent("tutorial_saveStep");
    }
    if (isTutorialDone()) AnalyticsController::Instance->logEvent("tutorial_finish");
    // After the last step this call disables the component.
    startCurrentStep();
}

} // namespace haulton
