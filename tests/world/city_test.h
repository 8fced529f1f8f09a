/*
 * Puts a test on the first map and gives it short ways to reach the controllers, the buildings and
 * the camera. SetUp starts the game through GameTest and lets some time pass before a test acts.
 * Tests then usually call lookAt and ask through canTap what can be tapped.
 */
#pragma once

#include "driver/sight.h"
#include "engine/scene/engine.h"
#include "engine/world3d/camera.h"
#include "missions/building_missions_controller.h"
#include "support/game_test.h"
#include "ui/ui_controller.h"
#include "world/building.h"
#include "world/buildings_controller.h"
#include "world/camera_controller.h"
#include "world/maps_controller.h"

namespace haulton {

// The real first map, as a new player finds it.
class CityTest : public GameTest {
protected:
    using enum MapType;
    using enum BuildingType;

    void SetUp() override {
        GameTest::SetUp();
        wait(1);
    }

    static engine::Camera& camera() { return *CameraController::Instance->mainCam; }
    static BuildingsController& city() { return *BuildingsController::Instance; }
    static BuildingMissionsController& missions() { return *BuildingMissionsController::Instance; }
    static MapsController& maps() { return *MapsController::Instance; }
    static UIController& shell() { return *UIController::Instance; }
    // Common finds a building of the current map too, but a type that isn't on it yields null,
    // which is dereferenced here.
    static Building& building(BuildingType type) { return *maps().getBuilding(Common, type); }
    static engine::Vec2 pixelOf(BuildingType type) {
        return camera().worldToScreen(maps().getBuildingFloorCenter(Common, type));
    }
    static bool canTap(const std::string& name) { return driver::Sight::take().find(name).has_value(); }

    // The wait lets the view come to rest, so take positions and targets on screen only after this
    // returns.
    void lookAt(BuildingType type) {
        hub().inspectArea(Common, type, false, nullptr);
        wait(2);
    }
};

} // namespace haulton
