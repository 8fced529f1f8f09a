/*
 * Floats a bubble over a truck that shows its cargo and an arrow while it does a job. Indicators
 * come from a pool: init() ties one to a truck and its job, setState() shows or hides it, and
 * returnToPool() clears it for the next. The bubble and its animations are built the first time
 * they are shown and kept for later jobs.
 */
#include "vehicles/views/vehicle_indicator.h"

#include "core/pool_system.h"
#include "economy/products_controller.h"
#include "engine/scene/tween.h"
#include "engine/widgets/builder.h"
#include "engine/world3d/animator.h"
#include "missions/building_missions_controller.h"
#include "vehicles/vehicle.h"
#include "vehicles/vehicles_controller.h"
#include "world/views/over_city.h"

namespace haulton {
namespace {

constexpr float RoofHeight = 2.4f;
constexpr float PopSeconds = 0.25f, HopSeconds = 0.7f, HopHeight = 12;

} // namespace

void VehicleIndicator::addPool() {
    // Must exist before init(), which moves each indicator into it.
    VehiclesController::Instance->container_indicators = &addLayerOverCity("container_vehicleIndicators");
    PoolSystem::Instance->addPool({PoolKey, [](engine::Node& node) {
                                       auto& holder = node.add<ui::Widget>();
                                       holder.changeLayout().floating = {.pivot = ui::anchor::Bottom};
                                       // Keeps the bubble from taking taps meant for the city
                                       // beneath it.
                                       holder.ignoresInput = true;
                                       node.add<VehicleIndicator>();
                                   }});
}

void VehicleIndicator::init(const std::string& subID, Vehicle& truck) {
    const VehicleJobData& job = VehiclesController::Instance->getVehicleJobData(subID);
    // The fields are copied, so later changes of state do not need the job record.
    _jobType = job.jobType;
    _jobBuilding = job.building;
    _product = job.product;
    // Other jobs have no mission to look up, and their _missionType stays at the None that
    // returnToPool() leaves. For a mission the data must exist, as it is read unchecked.
    if (_jobType == VehicleJobType::BuildingMission)
        _missionType = BuildingMissionsController::Instance->getMissionData(job.map, job.building)->missionType;
    _vehicle = &truck;
    node().setParent(*VehiclesController::Instance->container_indicators);
    pinOver(*node().get<ui::Widget>(), truck.node(), RoofHeight);
}

void VehicleIndicator::setState(VehicleActionState state) {
    // Without a job there may be no _vehicle either, so this has to come before the line that uses
    // it.
    if (_jobBuilding == BuildingType::None) return;
    const bool shown = state == VehicleActionState::DoingJob && _vehicle->isBodyActive();
    // An indicator that is never shown builds no widgets. The images below are null until this has
    // run.
    if (shown && !animator) build();
    if (animator) animator->setActive(shown);
    if (!shown) return;

    img_product->setSprite(ProductsController::Instance->getProductProfile(_product)->icon);
    img_arrow->setSprite({.glyph = _jobType == VehicleJobType::BuildingMission ? "⬇" : "⬆"});
    animator->setTrigger(aniTrigger());
    // Each showing starts at 0.3 of full size and grows within a quarter of a second, slightly
    // overshooting because of OutBack.
    animator->node().scale = engine::Vec3(0.3f);
    engine::tweenScale(*this, animator->node(), engine::Vec3(1), PopSeconds).ease(engine::Ease::OutBack);
}

const char* VehicleIndicator::aniTrigger() const {
    if (_jobType != VehicleJobType::BuildingMission) return aniTrigger_resources;
    const auto* module = engine::findBy(modules_missions, &MissionTypeModule::missionType, _missionType);
    // A mission type without a module gets "idle", whose clip is empty, so the bubble shows but
    // its arrow does not slide.
    return module ? module->aniTrigger : "idle";
}

void VehicleIndicator::returnToPool() {
    _jobType = VehicleJobType::None;
    _jobBuilding = BuildingType::None;
    _missionType = BuildingMissionType::None;
    _vehicle = nullptr;
    // There is no animator if the indicator was never shown. The trigger ends the hop, which would
    // otherwise repeat itself without end.
    if (animator) {
        animator->setTrigger("idle");
        animator->setActive(false);
    }
    node().get<PoolObject>()->returnToPool();
}

void VehicleIndicator::build() {
    ui::Builder b(*node().get<ui::Widget>());
    engine::Node* bubble = b.bubble("jobBubble")
                               .row([&] {
                                   img_product = b.image("img_product", theme::IconSmall);
                                   img_arrow = b.image("img_arrow", theme::IconTiny);
                               })
                               .gap(theme::GapTiny)
                               .skin(theme::Bubble.filled(theme::PaleBlue));
    animator = &bubble->add<engine::Animator>();
    animator->define("idle", {});
    defineHop("load", -1);
    defineHop("unload", 1);
}

// The arrow slides the way that it points, over and over, and the good swells with each load.
void VehicleIndicator::defineHop(const char* trigger, float direction) {
    const auto pose = [this, direction](float t) {
        const float swell = std::sin(t * glm::pi<float>());
        // With direction 1 the arrow goes from -6 through 0 at the halfway point to 6; with -1 it
        // runs the other way.
        img_arrow->node().position.y = direction * HopHeight * (t - 0.5f);
        // Fully opaque from about 0.11 to 0.89 of the cycle and clear at both ends, which hides
        // the arrow's jump back to its start.
        img_arrow->alpha = std::min(1.f, 3 * swell);
        // Peaks at 1.125 halfway and is back at 1 at both ends, so the loop has no visible seam.
        img_product->node().scale = engine::Vec3(1 + swell / 8);
    };
    // Naming itself as the next clip is what makes the hop repeat.
    animator->define(trigger, {.seconds = HopSeconds, .pose = pose, .next = trigger});
}

} // namespace haulton
