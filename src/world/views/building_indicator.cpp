/*
 * Gives the bubbles over buildings their common life. A pool makes the node with its holder
 * widget, init ties it to one building and pins it to the rooftop, and returnToPool unties it
 * again. addBuildingIndicators has to run before the first init, because it makes the container
 * that init moves the node into.
 */
#include "world/views/building_indicator.h"

#include "core/pool_system.h"
#include "engine/scene/engine.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/painter.h"
#include "engine/world3d/camera.h"
#include "world/building.h"
#include "world/buildings_controller.h"
#include "world/camera_controller.h"
#include "world/maps_controller.h"
#include "world/views/build_building_indicator.h"
#include "world/views/over_city.h"
#include "world/views/state_building_display.h"
#include "world/views/unlock_new_manufacture_indicator.h"

namespace haulton {
namespace {

// A move of 6 by 8 pixels gives 36 + 64 = 100, which is not above this and still counts as a tap.
constexpr float clickMoveThreshold = 100; // pixels, squared

// Fades out as it slides under the HUD's buttons, and near the counters, whose numbers its own would
// muddle.
class Holder : public ui::Widget {
public:
    Holder() { fadesUnder = ui::Layer::Hud; }

private:
    // With the tip at 135 units or less the bubble is gone, at 160 it has half its alpha, and from
    // 185 on all of it.
    void paint(ui::Painter& painter) override {
        constexpr float GoneAt = 135, WholeAt = 185; // canvas units from the top to its tip
        const float tip = ui::mapPoint(painter.transform, bounds().end()).y / ui::canvas().scaler.pixelsPerUnit();
        painter.alpha *= glm::smoothstep(GoneAt, WholeAt, tip);
    }
};

template <class Indicator> void addPool() {
    PoolSystem::Instance->addPool({Indicator::PoolKey, [](engine::Node& node) {
                                       auto& holder = node.add<Holder>();
                                       holder.changeLayout().floating = {.pivot = ui::anchor::Bottom};
                                       node.add<Indicator>();
                                   }});
}

} // namespace

void BuildingIndicator::init(MapType map, BuildingType type) {
    _buildingData = BuildingsController::Instance->getBuildingData(map, type);
    // Taken from the data and not from the argument: for a shared building it is Common, whichever
    // map was asked for.
    mapType = _buildingData->mapType;
    buildingType = _buildingData->bulidingType;
    node().setParent(*BuildingsController::Instance->container_indicators);
    // The handle is tested on each call, so without a building the pin falls back to the zero
    // point.
    node().get<ui::Widget>()->pin = [building = engine::Handle(MapsController::Instance->getBuilding(map, type))] {
        return building ? CameraController::Instance->mainCam->worldToScreen(building->rooftop()) : engine::Vec2(0);
    };
}

// The delayed calls end before the data goes, so that none of them finds it null. The widgets stay
// built, only hidden, for the next building.
void BuildingIndicator::returnToPool() {
    cancelCalls();
    _buildingData = nullptr;
    mapType = MapType::Common;
    buildingType = BuildingType::None;
    if (go_root) go_root->setActive(false);
    node().get<PoolObject>()->returnToPool();
}

// go_root is also the mark that build has run, so each build must set it.
void BuildingIndicator::ensureBuilt() {
    if (go_root) return;
    ui::Builder b(*node().get<ui::Widget>());
    build(b);
}

// Measures from where the press began to where it is now, so a pointer that went far and came back
// counts as a tap. No pointer means no drag.
bool BuildingIndicator::wasDragged() {
    const engine::Pointer* pointer = engine::input().primary();
    const engine::Vec2 moved = pointer ? pointer->position - pointer->start : engine::Vec2(0);
    return glm::dot(moved, moved) > clickMoveThreshold;
}

void addBuildingIndicators() {
    BuildingsController::Instance->container_indicators = &addLayerOverCity("container_indicators");
    addPool<StateBuildingDisplay>();
    addPool<BuildBuildingIndicator>();
    addPool<UnlockNewManufactureIndicator>();
}

} // namespace haulton
