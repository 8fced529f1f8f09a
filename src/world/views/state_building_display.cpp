/*
 * Decides when the bubble over a building is worked out again. Most game events go through
 * refreshSoon, which waits half a second and then calls setBtn. setBtn asks building_state for the
 * state, has it drawn, and gives the bubble a punch if the state is a different one. Events that
 * concern one building, or matter in one state, are filtered first. A tap either finishes a
 * mission or goes out through OnClickedIndicator.
 */
#include "world/views/state_building_display.h"

#include "core/game_controller.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "economy/views/factory_page_ui_controller.h"
#include "engine/scene/engine.h"
#include "engine/scene/tween.h"
#include "missions/building_missions_controller.h"
#include "missions/views/event_mission_set.h"
#include "missions/views/mission_page_ui_controller.h"
#include "missions/views/popup_mission_completed.h"
#include "ui/ui_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"

namespace haulton {
namespace {

using State = StateBuildingType;

constexpr float RefreshDelay = 0.5f, NewBadgeDelay = 0.1f;
constexpr float Punch = 0.2f, PunchSeconds = 0.5f;

} // namespace

// Both fields are reset before setBtn, so a display that is set up again compares its first state
// with None and not with one left from before. The -1 matches no frame, so the next refreshSoon is
// not taken for a repeat.
void StateBuildingDisplay::init(MapType map, BuildingType type) {
    BuildingIndicator::init(map, type);
    _currentState = State::None;
    refreshAskedInFrame = -1;
    setBtn();
}

void StateBuildingDisplay::onEnable() {
    const auto soon = &StateBuildingDisplay::refreshSoon;
    listen(GameController::OnPlayerLvUp, soon);
    listen(GameController::OnEnoughProductsToUpgradeBuildings, soon);
    listen(BuildingMissionsController::OnMissionStarted, soon);
    listen(BuildingMissionsController::OnMissionReadyDone, soon);
    listen(VehiclesController::OnSubVehicleDispatched, soon);
    listen(VehiclesController::OnClaimedResources, soon);
    listen(VehiclesController::OnSubVehicleJobTimeReached, soon);
    listen(ManufactureController::OnManufactureCompleted, soon);
    // These decide whether an upgrade is ready.
    listen(ProductsController::OnProductOwnedChanged, soon);
    listen(GameController::OnCurrencyChanged, soon);
    // The indicator mode is an input of the choice in setBtn, so a toggle is answered at once and
    // not after the delay.
    listen(UIController::OnToggleIndicator, &StateBuildingDisplay::setBtn);
    listenToBuilding();
    listenToPages();
    setBtn();
}

void StateBuildingDisplay::listenToBuilding() {
    const auto refreshThis = [this](MapType map, BuildingType type) {
        if (isThis(map, type)) refreshSoon();
    };
    listen(BuildingsController::OnBuildingBought, refreshThis);
    listen(BuildingsController::OnRefreshUpgradeMissionSucceeded, refreshThis);
    listen(BuildingsController::OnBuildingUnlocked,
           [refreshThis](const BuildingLevel& unlock) { refreshThis(unlock.map, unlock.building); });
    listen(BuildingsController::OnBuildingUpgraded, [this](MapType map, BuildingType type) {
        // An upgrade may bring the first recipe, and a residence's raises the tax.
        const bool isClosedFactory = buildingType == BuildingType::Warehouse && _currentState == State::None;
        if (isThis(map, type) || isClosedFactory || _currentState == State::Normal_Tax) refreshSoon();
    });
    listen(GameController::OnInspectBuilding, &StateBuildingDisplay::checkShowNewImg);
}

// The first three handlers are given no building and go by the state the bubble last took. The two
// page-open handlers are given a building or its type, and lead to the badge alone.
void StateBuildingDisplay::listenToPages() {
    listen(PopupMissionCompleted::OnMissionCompletedClose, [this] {
        if (_currentState == State::Normal_Mission_claim) refreshSoon();
    });
    listen(EventMissionSet::OnEventMissionClosed, [this] {
        if (_currentState != State::Normal_Special) return;
        engine::log::info("Indicator - eventmission finsh update");
        refreshSoon();
    });
    listen(FactoryPageUIController::OnFactoryPageClose, [this] {
        if (_currentState == State::Normal_Special) setBtn();
    });
    listen(MissionPageUIController::OnMissionPageOpenInfo, [this](MapType map, BuildingType type) {
        if (isThis(map, type)) callAfter(NewBadgeDelay, &StateBuildingDisplay::checkShowNewImg);
    });
    listen(FactoryPageUIController::OnFactoryPageOpenInfo, [this](BuildingType type) {
        if (type == buildingType) callAfter(NewBadgeDelay, &StateBuildingDisplay::checkShowNewImg);
    });
}

// The clock goes on in the background, and delayed calls do not.
void StateBuildingDisplay::onPause(bool paused) {
    if (!paused) refreshSoon();
}

// One action raises many events, which share a refresh.
void StateBuildingDisplay::refreshSoon() {
    // The exchange stores this frame and returns the one before it. A second call in frame 100
    // finds 100 and adds nothing; a call in frame 101 schedules a refresh of its own.
    const int frame = engine::time().frameCount;
    if (std::exchange(refreshAskedInFrame, frame) != frame) callAfter(RefreshDelay, [this] { setBtn(); });
}

void StateBuildingDisplay::setBtn() {
    if (!_buildingData) return;
    // The new state is stored before draw, because draw and show read _currentState.
    const State previous = std::exchange(
        _currentState, building_state::choose(*_buildingData, UIController::Instance->getDisplayIndicatorMode()));
    draw();
    // An unchanged state is still drawn, since counts and marks may differ, but it gets no punch.
    // go_root is null as long as nothing has been built, as when the state has been None from the
    // start.
    if (_currentState == previous || !go_root) return;
    // Running tweens are completed first, so a new punch does not start from a scale that is still
    // swinging.
    engine::completeTweens(*go_root);
    engine::punchScale(*this, *go_root, engine::Vec3(Punch), PunchSeconds).unscaled();
}

void StateBuildingDisplay::ui_clicked() {
    if (wasDragged()) return;
    if (_currentState == State::Normal_Mission_claim)
        BuildingMissionsController::Instance->finishMission(mapType, buildingType);
    else
        OnClickedIndicator(mapType, buildingType);
}

} // namespace haulton
