#include "core/game_controller.h"

#include "world/maps_controller.h"

// PENDING: everything that moves the camera, and the gates that guard it.

namespace haulton {

void GameController::listenToCity() {}
void GameController::checkBackKey() {}
void GameController::checkPinch() {}

void GameController::changeState(GameState to) {
    if (to == gameState) return;
    engine::log::info("Game State: {0} -> {1}", gameState, to);
    gameState = to;
}

bool GameController::canNavigate() const {
    return canFollow();
}
bool GameController::canInspect() const {
    return canFollow();
}
bool GameController::canFollow() const {
    return !inInspectDelay && !uiOpened && gameState != GameState::Inspection;
}
bool GameController::canCancelInspect() const {
    return gameState == GameState::Inspection;
}
bool GameController::canCancelFollow() const {
    return gameState == GameState::Following;
}
bool GameController::isBuildingInspectable(const BuildingProfile&) const {
    return false;
}

void GameController::handleTouch(engine::Vec2 delta) {
    navigate(delta.x, 0, delta.y);
    OnInputDone(delta);
}

void GameController::navigate(float, float, float) {}
void GameController::zoom(float) {}
void GameController::inspectBuilding(MapType, BuildingType, float, float, bool, bool, ManufactureType) {}
void GameController::inspectArea(MapType, BuildingType, bool, engine::Action) {}
void GameController::inspectArea(const Building&, bool, engine::Action) {}
void GameController::inspectArea(engine::Vec3, bool, engine::Action) {}
void GameController::inspect(engine::Vec3, CameraFocusType, bool, engine::Action) {}
void GameController::follow(engine::Node&, CameraFocusType, bool) {}
void GameController::cancelFollow(bool) {}
void GameController::cancelInspect() {}

void GameController::loadMap(MapType mapType) {
    MapsController::Instance->loadMap(mapType, 0.5f);
}

} // namespace haulton
