/*
 * Turns taps, drags, pinches, the back key and game events into camera movement over the city. The
 * handlers ask the can... checks first, and these combine gameState with uiOpened, inInspectDelay
 * and the tutorial's current step. A building tap leads through inspectBuilding to runInspection,
 * which flies the camera there, waits, and then raises OnInspectBuilding for the UI. Inspecting
 * and following exclude each other, so inspect and follow each release the other's hold on the
 * camera before they change the state. Trips to another map go through goToMap, which runs its
 * action on arrival.
 */
#include "core/game_controller.h"

#include "core/input_controller.h"
#include "economy/views/factory_page_ui_controller.h"
#include "engine/scene/engine.h"
#include "engine/world3d/selectable.h"
#include "missions/building_missions_controller.h"
#include "missions/event_missions_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "vehicles/rewards_vehicle_module.h"
#include "vehicles/vehicle.h"
#include "world/building.h"
#include "world/buildings_controller.h"
#include "world/camera_controller.h"
#include "world/maps_controller.h"
#include "world/views/build_building_indicator.h"
#include "world/views/state_building_display.h"

namespace haulton {
namespace {

constexpr float MapLoadDelay = 0.5f;
// On another map the camera waits for the transition to clear.
constexpr float RedirectMoveDelay = 0.85f;
// How long an inspected building has to open its page or popup.
constexpr float OpeningSeconds = 0.25f;

MapType currentMap() {
    return MapsController::Instance->currentMap()->type;
}

// Common belongs to no single map, so it counts as being here and goToMap loads nothing for it.
bool isOnCurrentMap(MapType map) {
    return map == MapType::Common || map == currentMap();
}

// What there is to see after a level-up that opened no map.
std::optional<BuildingLevel> buildingToShow(const LevelUnlock& unlock) {
    // The level that opens the first event mission slots on Map1 shows the train station, whatever
    // buildings the unlock lists. isBuildingInspectable ties the station to the same requirement.
    if (unlock.lv ==
        EventMissionsController::Instance->getRequiredLv(MapType::Map1, EventMissionsController::initialSlotNum))
        return BuildingLevel{BuildingType::TrainStation, MapType::Map1};
    if (unlock.buildings.empty()) return std::nullopt;
    // A building on the current map is preferred because it needs no map load. On Map1, a list
    // with one entry for Map2 and one for Map1 gives the Map1 entry; a list with only Map2 entries
    // gives the last of them.
    const auto here = std::ranges::find_if(unlock.buildings, isOnCurrentMap, &BuildingLevel::map);
    return here == unlock.buildings.end() ? unlock.buildings.back() : *here;
}

} // namespace

void GameController::listenToCity() {
    listen(engine::Selectable::OnSelectGlobal, &GameController::OnSelectGlobal);
    listen(UIController::OnUIOpen, &GameController::OnUIOpen);
    listen(UIController::OnRedirectBuilding, &GameController::OnRedirectBuilding);
    listen(PopupUIController::OnLevelupOpen, &GameController::OnLevelupOpen);
    listen(Vehicle::OnVehicleReturnedPool, &GameController::OnVehicleReturnedPool);
    listen(MapsController::OnMapLoaded, &GameController::OnMapLoaded);
    // The camera can end an inspection by itself this way; cancelInspect ignores the call in any
    // other state.
    listen(CameraController::autoCancelUponFocused, &GameController::cancelInspect);
    listen(StateBuildingDisplay::OnClickedIndicator, &GameController::OnClickedIndicator);
    listen(BuildBuildingIndicator::OnClickedBuildBuildingIndicator, &GameController::OnClickedIndicator);
}

void GameController::changeState(GameState to) {
    if (to == gameState) return;
    engine::log::info("Game State: {0} -> {1}", gameState, to);
    gameState = to;
}

bool GameController::canNavigate() const {
    return canFollow() && !TutorialController::Instance->inActiveStep;
}

bool GameController::canInspect() const {
    return canFollow() && !TutorialController::Instance->isStepIgnoringBuildingInspect();
}

// Following is not excluded, so a tap can switch from one truck to another and a drag can
// interrupt a ride. inInspectDelay is needed beside the state because during a move delay
// gameState is not yet Inspection.
bool GameController::canFollow() const {
    return !inInspectDelay && !uiOpened && gameState != GameState::Inspection;
}

bool GameController::canCancelInspect() const {
    return gameState == GameState::Inspection;
}

// A tutorial step that focuses the camera keeps its ride: cancelFollow then does nothing.
bool GameController::canCancelFollow() const {
    return gameState == GameState::Following && !TutorialController::Instance->isInCamFocusStep();
}

// Ordinary buildings go by their unlock on their own map. Of the special ones, the train station
// waits for a mission level and the warehouse for its manufacture; any other special building is
// refused.
bool GameController::isBuildingInspectable(const BuildingProfile& profile) const {
    if (profile.functionType != BulidingFunctionType::Special)
        return BuildingsController::Instance->isBuildingUnlocked(profile.map, profile.type);
    if (profile.type == BuildingType::TrainStation)
        return EventMissionsController::Instance->isRequiredLvReached(MapType::Map1,
                                                                      EventMissionsController::initialSlotNum);
    return profile.type == BuildingType::Warehouse &&
           FactoryPageUIController::Instance->isUnlockedManufacture(profile.type);
}

// The finger's vertical movement becomes the camera's z, and the height stays as it is.
// OnInputDone is raised even when navigate refuses the move.
void GameController::handleTouch(engine::Vec2 delta) {
    navigate(delta.x, 0, delta.y);
    OnInputDone(delta);
}

void GameController::navigate(float dx, float dy, float dz) {
    const engine::Input& input = engine::input();
    const engine::Pointer* pointer = input.primary();
    // A pointer that something else has claimed does not drag the city. The arrow keys need no
    // pointer at all.
    const bool byPointer = pointer && pointer->isHeld() && !pointer->claimed;
    if (!canNavigate() || !(byPointer || InputController::arrowKeyStep())) return;
    // Two fingers, or the key that stands in for them, mean zoom, so the same gesture must not pan
    // as well.
    if (input.pointers.size() > 1 || isSimulatingPinch()) return;
    // The ride ends first: it stops the camera where it is, which would drop this move.
    cancelFollow(false);
    CameraController::Instance->move(dx, dy, dz);
}

bool GameController::isSimulatingPinch() {
    return engine::input().isHeld(engine::Key::LeftControl);
}

// A pinchScale of 2 gives a spread of 0.5 and a zoom of half zoomMultiplier; a scale of 0.5 gives
// a spread of 2 and a zoom of minus zoomMultiplier. At 1 the amount is 0.
void GameController::checkPinch() {
    const float spread = 1 / engine::input().pinchScale();
    zoom(zoomMultiplier * (1 - spread));
}

// Unlike navigate, this leaves a ride running, so the player can zoom while following a truck.
void GameController::zoom(float amount) {
    if (!(engine::input().isPinching() || isSimulatingPinch()) || !canNavigate()) return;
    CameraController::Instance->zoom(amount);
    InputController::Instance->forceReset();
}

void GameController::checkBackKey() {
    if (!engine::input().wasPressed(engine::Key::Escape) || uiOpened || TutorialController::Instance->inActiveStep)
        return;
    PopupUIController::Instance->showPopupDoubleBtn("quitGame", "areYouSure", "yes", "no",
                                                    [] { engine::Engine::current().requestQuit(); });
}

// The building page stands beside the city, and the building it shows beside it: a tap on the city
// while a page is open or the camera is on a building would claim a mission behind the page's back.
void GameController::OnSelectGlobal(engine::Selectable& selectable, engine::Vec2 /*finger*/) {
    if (!canFollow()) return;
    // The building is looked for first, so it wins if the tapped node has both a Building and a
    // Vehicle above it.
    if (const auto* building = selectable.node().getInParents<Building>())
        selectBuilding(*building);
    else if (auto* truck = selectable.node().getInParents<Vehicle>())
        selectVehicle(*truck);
}

// A finished mission takes the tap: it is collected and the building's page stays shut. Only
// without one does the tap inspect the building, and then only if it is inspectable.
void GameController::selectBuilding(const Building& building) {
    auto& missions = *BuildingMissionsController::Instance;
    if (missions.hasMissionData(currentMap(), building.type) &&
        missions.isWorkingMissionDone(currentMap(), building.type))
        missions.finishMission(currentMap(), building.type);
    else if (isBuildingInspectable(*BuildingsController::Instance->getBuildingProfile(building.map, building.type)))
        inspectBuilding(building.map, building.type, inspectUIDelay, 0, true, false, ManufactureType::None);
}

void GameController::selectVehicle(Vehicle& truck) {
    if (truck.workingMap() != currentMap()) return;
    auto* gift = truck.node().getInChildren<RewardsVehicleModule>();
    // When proceed returns true the gift has used up the tap and no ride starts. Otherwise the
    // camera follows the truck, and a truck that carries a gift module also gets the toast.
    if (gift && gift->proceed()) return;
    follow(truck.node(), CameraFocusType::Vehicle, true);
    if (gift) PopupUIController::Instance->showToast("Gift is claimed already.");
}

void GameController::OnClickedIndicator(MapType mapType, BuildingType buildingType) {
    inspectBuilding(mapType, buildingType, 0, 0, true, false, ManufactureType::None);
}

void GameController::inspectBuilding(MapType mapType, BuildingType buildingType, float uiDelay, float moveDelay,
                                     bool checkInspectable, bool redirectToUpgrade, ManufactureType manufactureType) {
    if (checkInspectable && !canInspect()) return;
    // Common is resolved to the current map here, because building data is looked up for a
    // concrete map. If there is none, an inspection already running is left alone.
    const BuildingData* data = BuildingsController::Instance->getBuildingData(
        mapType == MapType::Common ? currentMap() : mapType, buildingType);
    if (!data) return;
    // Two routines at once would both raise OnInspectBuilding, and the older would clear
    // inInspectDelay while the newer still waits.
    engine::stop(inspection);
    inspection = startRoutine(runInspection(*data, uiDelay, moveDelay, redirectToUpgrade, manufactureType));
}

// The data is held by reference across the waits, so it has to outlive the routine.
engine::Routine GameController::runInspection(const BuildingData& data, float uiDelay, float moveDelay,
                                              bool redirectToUpgrade, ManufactureType manufactureType) {
    // Set before the first wait, so taps and drags are refused from the start and a page that
    // closes meanwhile does not cancel the inspection in OnUIOpen.
    inInspectDelay = true;
    enableIndicators(false);
    if (moveDelay > 0) co_await engine::seconds(moveDelay);

    // The check must be off here: inInspectDelay is already set, so canInspect would refuse.
    inspect(MapsController::Instance->getBuildingFloorCenter(data.mapType, data.bulidingType),
            CameraFocusType::Building, false, nullptr);
    co_await engine::seconds(uiDelay);

    // Cleared before the page is asked to open, so that closing the page can end the inspection
    // again.
    inInspectDelay = false;
    auto& buildings = *BuildingsController::Instance;
    buildings.setBuildingVisited(data.mapType, data.bulidingType);
    OnInspectBuilding(data, *buildings.getBuildingProfile(data.mapType, data.bulidingType), redirectToUpgrade,
                      manufactureType);

    // Only UI that closes gives the camera back, so where none has opened that is done here.
    co_await engine::seconds(OpeningSeconds);
    // The wait also covers the short lag with which OnUIOpen sets uiOpened. The focus test keeps
    // this from ending a flight to an area that has begun since.
    if (!uiOpened && CameraController::Instance->isFocusing(CameraFocusType::Building)) cancelInspect();
}

void GameController::enableIndicators(bool on) {
    CameraController::Instance->enableInfoCam(on);
    OnEnableIndicator(on);
}

void GameController::inspectArea(MapType mapType, BuildingType buildingType, bool checkInspectable,
                                 engine::Action onFocusDone) {
    inspectArea(MapsController::Instance->getBuildingFloorCenter(mapType, buildingType), checkInspectable,
                std::move(onFocusDone));
}

void GameController::inspectArea(const Building& building, bool checkInspectable, engine::Action onFocusDone) {
    inspectArea(building.map, building.type, checkInspectable, std::move(onFocusDone));
}

void GameController::inspectArea(engine::Vec3 point, bool checkInspectable, engine::Action onFocusDone) {
    inspect(point, CameraFocusType::Area, checkInspectable, std::move(onFocusDone));
}

// A refused call drops onFocusDone without running it. The ride is ended by hand instead of
// through cancelFollow, which would refuse during a tutorial step that holds the camera.
void GameController::inspect(engine::Vec3 point, CameraFocusType focusType, bool checkInspectable,
                             engine::Action onFocusDone) {
    if (checkInspectable && !canInspect()) return;
    followingObj = nullptr;
    CameraController::Instance->cancelFollow();
    CameraController::Instance->focus(point, focusType, std::move(onFocusDone));
    changeState(GameState::Inspection);
}

// Does nothing outside Inspection, so callers need not check the state first. The indicators come
// back here after runInspection has hidden them.
void GameController::cancelInspect() {
    if (!canCancelInspect()) return;
    CameraController::Instance->cancelFocus();
    enableIndicators(true);
    changeState(GameState::Navigation);
}

void GameController::follow(engine::Node& target, CameraFocusType focusType, bool checkFollowable) {
    if (checkFollowable && !canFollow()) return;
    cancelInspect();
    // Remembered so that OnVehicleReturnedPool can tell whether the truck going away is the one on
    // camera.
    followingObj = target;
    CameraController::Instance->follow(target, focusType);
    changeState(GameState::Following);
}

// With toDefaultState false the camera is released but gameState stays Following, a state that
// canNavigate accepts.
void GameController::cancelFollow(bool toDefaultState) {
    if (!canCancelFollow()) return;
    followingObj = nullptr;
    CameraController::Instance->cancelFollow();
    if (toDefaultState) changeState(GameState::Navigation);
}

// A flight to an area goes on: it ends by itself, and someone may be waiting for its arrival.
void GameController::OnUIOpen(bool on) {
    if (!on && !inInspectDelay && !CameraController::Instance->isFocusing(CameraFocusType::Area)) cancelInspect();
    // uiOpened changes only in a later callback, so code that runs within the same event still
    // reads the old value.
    callAfter(0, [this, on] { uiOpened = on; });
}

void GameController::OnVehicleReturnedPool(Vehicle* vehicle) {
    if (followingObj.get() != &vehicle->node()) return;
    // Even a step that holds the camera must not ride along on the truck's next trip.
    CameraController::Instance->cancelFollow();
    cancelFollow(true);
}

void GameController::OnMapLoaded() {
    // The stopped routine can no longer clear its own flag, and a flag left set would block taps
    // and drags. The indicators are restored here too, because cancelInspect does so only in
    // Inspection, which a routine still in its move delay has not reached.
    engine::stop(inspection);
    if (std::exchange(inInspectDelay, false)) enableIndicators(true);
    cancelFollow(true);
    cancelInspect();
}

void GameController::loadMap(MapType mapType) {
    MapsController::Instance->loadMap(mapType, MapLoadDelay, [] { CameraController::Instance->gotoCenter(); });
}

void GameController::OnRedirectBuilding(MapType mapType, BuildingType buildingType, bool redirectToUpgrade,
                                        ManufactureType manufactureType) {
    // Taken before the trip, because on arrival the map would count as the current one. A redirect
    // on the same map moves at once; one to another map waits RedirectMoveDelay first.
    const bool isHere = isOnCurrentMap(mapType);
    goToMap(mapType, [=, this] {
        cancelInspect();
        inspectBuilding(mapType, buildingType, inspectUIDelay, isHere ? 0 : RedirectMoveDelay, false, redirectToUpgrade,
                        manufactureType);
    });
}

// Acts when the popup closes, not when it opens. The level is read at that moment, so after a jump
// of several levels the unlock of the level reached decides what is shown.
void GameController::OnLevelupOpen(bool on) {
    const LevelUnlock* unlock = map_lv_lvUnlock.find(playerLv());
    if (on || !unlock) return;
    if (unlock->map != MapType::Common) {
        // The first journey to another map is the player's own, by the map page.
        if (unlock->map != MapType::Map2) loadMap(unlock->map);
    } else if (const auto shown = buildingToShow(*unlock)) {
        goToMap(shown->map, [this, shown] { inspectArea(shown->map, shown->building, false, nullptr); });
    }
}

// Nothing happens for a map that is locked.
void GameController::goToMap(MapType mapType, engine::Action onArrival) {
    if (isOnCurrentMap(mapType))
        onArrival();
    else if (MapsController::Instance->isMapUnlocked(mapType))
        MapsController::Instance->loadMap(mapType, MapLoadDelay, std::move(onArrival));
}

} // namespace haulton
