/*
 * Keeps a building's node in step with its saved record. onCreate fetches the record and the
 * profile, builds the body and the effects, and subscribes to the events of the controllers. Each
 * event that may change the look ends in checkShow, which decides whether the node is on and
 * passes a site or a body model to show. The indicators come from a pool: they are taken one call
 * after the node is enabled and given back when it is disabled.
 */
#include "world/building.h"

#include "core/effects/motions.h"
#include "core/game_controller.h"
#include "core/pool_system.h"
#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"
#include "engine/scene/ease.h"
#include "engine/world3d/animator.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/models.h"
#include "engine/world3d/selectable.h"
#include "ui/ui_controller.h"
#include "world/building_looks.h"
#include "world/buildings_controller.h"
#include "world/map.h"
#include "world/views/build_building_indicator.h"
#include "world/views/building_upgrade_set.h"
#include "world/views/state_building_display.h"
#include "world/views/unlock_new_manufacture_indicator.h"

namespace haulton {
namespace {

constexpr float BuildSeconds = 0.7f;
constexpr float SailDegreesPerSecond = 40;
// An indicator minds the shapes that are this near to its middle on the screen and more than a
// pole, a fence or a shrub.
constexpr float IndicatorReach = 2.2f, LeastHeight = 2, LeastFootprint = 1;
constexpr float LowestIndicator = 3;

// The body shoots up from the ground, a little too far, and settles.
engine::Animator::Clip rising(engine::Node& body) {
    // Runs from 0.2 of the full height to 1. OutBack goes past 1 on its way, and std::lerp follows
    // it there, which gives the overshoot. The clip holds the node by reference, so the body has
    // to live as long as the animator.
    return {.seconds = BuildSeconds, .pose = [&body](float t) {
                body.scale.y = std::lerp(0.2f, 1.f, engine::applyEase(engine::Ease::OutBack, t));
            }};
}

// How high a point over the plot's centre must be to be seen level with the building's top.
float skylineHeight(const std::string& model, engine::Quat turn) {
    // Turns points of the model into the camera's axes, where x runs across the screen and y up
    // it.
    const engine::Quat view = glm::inverse(engine::eulerRotation(engine::Camera::TownAngles)) * turn;
    // The share of a unit of height that shows on the screen. Dividing by it turns a screen height
    // back into a height over the plot: 4 on the screen at 0.8 is 5 in the world.
    const float upright = (view * engine::Up).y;
    float height = LowestIndicator;
    for (const engine::Bounds& shape : engine::modelShapeBounds(model)) {
        if (shape.max.y < LeastHeight || shape.size().x * shape.size().z < LeastFootprint) continue;
        const engine::Vec3 top = view * engine::Vec3(shape.center().x, shape.max.y, shape.center().z);
        // Half the mean of the two sides. A shape of 4 by 6 gives 2.5, so it counts while its
        // middle is less than 2.2 + 1.25 = 3.45 from the centre of the screen axis.
        const float halfWidth = (shape.size().x + shape.size().z) / 4;
        if (std::abs(top.x) < IndicatorReach + halfWidth / 2) height = std::max(height, top.y / upright);
    }
    return height;
}

template <class Indicator> Indicator* takeIndicator(const Building& building) {
    auto* indicator = PoolSystem::GetObject<Indicator>(Indicator::PoolKey);
    indicator->init(building.map, building.type);
    return indicator;
}

// Empties the handle before the indicator goes back, so a second call finds nothing to return.
template <class Indicator> void giveBack(engine::Handle<Indicator>& held) {
    if (held) std::exchange(held, nullptr)->returnToPool();
}

} // namespace

void Building::onCreate() {
    pt_center = &node().addChild("pt_center");
    _buildingData = BuildingsController::Instance->getBuildingData(map, type);
    // Without a record nothing else is set up: no body, no listeners, and onEnable takes no
    // indicators.
    if (!_buildingData) return;
    profile = BuildingsController::Instance->getBuildingProfile(map, type);

    const auto& looks = engine::document<BuildingLooks>();
    node().add<engine::Selectable>(_buildingData->ID).fitsTightly = true;
    body = &node().spawn<engine::MeshRenderer>("body", std::string());
    vfx_build = &node().spawn<engine::ParticleSystem>("vfx_build", looks.vfx_build);
    vfx_appearanceChange = &node().spawn<engine::ParticleSystem>("vfx_appearanceChange", looks.vfx_appearanceChange);
    vfx_build->profile.playOnEnable = true;
    animator_building = &node().add<engine::Animator>();
    animator_building->define("build", rising(body->node()));

    // The first look comes without the effect of a changed appearance, since nothing has changed
    // for the player.
    checkShow(false);
    addListeners();
}

// The first map is shown before the hub and the screens exist, which the indicators ask.
void Building::onEnable() {
    if (_buildingData) callAfter(0, &Building::takeIndicators);
}

void Building::takeIndicators() {
    stateDisplay = takeIndicator<StateBuildingDisplay>(*this);
    buildBuildingIndicator = takeIndicator<BuildBuildingIndicator>(*this);
    if (type == BuildingType::Warehouse)
        unlockNewManufactureIndicator = takeIndicator<UnlockNewManufactureIndicator>(*this);
}

void Building::onDisable() {
    // A building that is hidden again before the delayed call has run would otherwise take
    // indicators that nobody gives back.
    cancelCall(&Building::takeIndicators);
    giveBack(stateDisplay);
    giveBack(buildBuildingIndicator);
    giveBack(unlockNewManufactureIndicator);
}

engine::Vec3 Building::rooftop() {
    // Worked out on first use and kept until show sets another model.
    if (!rooftopHeight) rooftopHeight = skylineHeight(body->model(), node().worldRotation());
    return pt_center->worldPosition() + engine::Up * *rooftopHeight;
}

// For good, since a hidden building has to hear that it is unlocked.
void Building::addListeners() {
    BuildingsController::OnBuildingUnlocked.subscribe(this, [this](const BuildingLevel& unlock) {
        if (isThis(unlock.map, unlock.building)) checkShow(true);
    });
    BuildingsController::OnBuildingBought.subscribe(this, [this](MapType boughtOn, BuildingType bought) {
        if (!isThis(boughtOn, bought)) return;
        // Swaps the site for the finished body first, so that it is the body that rises.
        checkShow(true);
        animator_building->setTrigger("build");
    });
    BuildingsController::OnBuildingAppearanceUpdated.subscribe(this, [this](const BuildingData& data) {
        // Compares addresses: the event has to pass the record that the controller holds, as a
        // copy would not match.
        if (&data == _buildingData && !data.buildingAp.empty()) checkShow(true);
    });
    BuildingUpgradeSet::OnUnlockedNewManufacture.subscribe(this, [this](ProductType product) {
        if (!unlockNewManufactureIndicator) return;
        engine::log::info("BP - show unlock product indicator:{0}", product);
        unlockNewManufactureIndicator->setupIndicator(product);
    });
    UIController::OnToggleIndicator.subscribe(
        this, [this](DisplayIndicatorMode mode) { enableBuildVFX(mode != DisplayIndicatorMode::None); });
    GameController::OnEnableIndicator.subscribe(this, [this](bool on) {
        // Both have to agree: with the display mode at None the sparkle stays off even when
        // indicators are enabled.
        enableBuildVFX(on && UIController::Instance->getDisplayIndicatorMode() != DisplayIndicatorMode::None);
    });
}

bool Building::isThis(MapType otherMap, BuildingType otherType) const {
    // A shared building answers to its type on whatever map the event names.
    return otherType == type && (otherMap == _buildingData->mapType || _buildingData->mapType == MapType::Common);
}

void Building::checkShow(bool showAppearanceVFX) {
    const bool built = profile->isDefault || _buildingData->lv > 0;
    setActive(built || _buildingData->unlocked);
    if (!node().isActiveSelf()) return;
    enableBuildVFX(true);
    if (!built) return show(BuildingLooks::site(*profile));

    // Asks the parent Map, because the record of a shared building says Common and not where this
    // one stands.
    const MapType standsOn = node().getInParents<Map>()->type;
    show(engine::document<BuildingLooks>().body(*profile, standsOn, _buildingData->buildingAp));
    // The node can be switched on below a map that is hidden, and then the effect is left out.
    if (showAppearanceVFX && node().isActive()) vfx_appearanceChange->play();
}

void Building::show(const std::string& model) {
    // Setting the same model again would drop the known height and detach the sails a second time.
    if (model == body->model()) return;
    body->setModel(model);
    rooftopHeight.reset();
    if (!engine::contains(engine::document<BuildingLooks>().mills, model)) return;
    for (engine::Node* sails : body->detachLoosePieces()) sails->add<AutoRotate>(SailDegreesPerSecond);
}

// Only a site that is for sale sparkles.
void Building::enableBuildVFX(bool on) {
    vfx_build->setActive(on && _buildingData->unlocked && _buildingData->lv <= 0);
    if (vfx_build->isActiveAndEnabled()) vfx_build->play();
}

} // namespace haulton
