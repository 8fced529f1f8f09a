#include "world/building.h"

#include "core/game_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/ease.h"
#include "engine/world3d/animator.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/models.h"
#include "engine/world3d/selectable.h"
#include "ui/ui_controller.h"
#include "world/building_looks.h"
#include "world/buildings_controller.h"
#include "world/map.h"

namespace haulton {
namespace {

constexpr float BuildSeconds = 0.7f;

// The body shoots up from the ground, a little too far, and settles.
engine::Animator::Clip rising(engine::Node& body) {
    return {.seconds = BuildSeconds, .pose = [&body](float t) {
                body.scale.y = std::lerp(0.2f, 1.f, engine::applyEase(engine::Ease::OutBack, t));
            }};
}

} // namespace

void Building::onCreate() {
    pt_center = &node().addChild("pt_center");
    _buildingData = BuildingsController::Instance->getBuildingData(map, type);
    if (!_buildingData) return;
    profile = BuildingsController::Instance->getBuildingProfile(map, type);

    const auto& looks = engine::document<BuildingLooks>();
    node().add<engine::Selectable>(_buildingData->ID);
    body = &node().spawn<engine::MeshRenderer>("body", std::string());
    vfx_build = &node().spawn<engine::ParticleSystem>("vfx_build", looks.vfx_build);
    vfx_appearanceChange = &node().spawn<engine::ParticleSystem>("vfx_appearanceChange", looks.vfx_appearanceChange);
    vfx_build->profile.playOnEnable = true;
    animator_building = &node().add<engine::Animator>();
    animator_building->define("build", rising(body->node()));

    checkShow(false);
    addListeners();
}

// For good, since a hidden building has to hear that it is unlocked.
void Building::addListeners() {
    BuildingsController::OnBuildingUnlocked.subscribe(this, [this](const BuildingLevel& unlock) {
        if (isThis(unlock.map, unlock.building)) checkShow(true);
    });
    BuildingsController::OnBuildingBought.subscribe(this, [this](MapType boughtOn, BuildingType bought) {
        if (!isThis(boughtOn, bought)) return;
        checkShow(true);
        animator_building->setTrigger("build");
    });
    BuildingsController::OnBuildingAppearanceUpdated.subscribe(this, [this](const BuildingData& data) {
        if (&data == _buildingData && !data.buildingAp.empty()) checkShow(true);
    });
    UIController::OnToggleIndicator.subscribe(
        this, [this](DisplayIndicatorMode mode) { enableBuildVFX(mode != DisplayIndicatorMode::None); });
    GameController::OnEnableIndicator.subscribe(this, [this](bool on) {
        enableBuildVFX(on && UIController::Instance->getDisplayIndicatorMode() != DisplayIndicatorMode::None);
    });
}

bool Building::isThis(MapType otherMap, BuildingType otherType) const {
    return otherType == type && (otherMap == _buildingData->mapType || _buildingData->mapType == MapType::Common);
}

void Building::checkShow(bool showAppearanceVFX) {
    const bool built = profile->isDefault || _buildingData->lv > 0;
    setActive(built || _buildingData->unlocked);
    if (!node().isActiveSelf()) return;
    enableBuildVFX(true);
    if (!built) return show(BuildingLooks::site(*profile));

    const MapType standsOn = node().getInParents<Map>()->type;
    show(engine::document<BuildingLooks>().body(*profile, standsOn, _buildingData->buildingAp));
    if (showAppearanceVFX && node().isActive()) vfx_appearanceChange->play();
}

void Building::show(const std::string& model) {
    // PENDING: the stand-in goes once every building has its model.
    body->setModel(engine::hasModel(model) ? model : "house");
}

// Only a site that is for sale sparkles.
void Building::enableBuildVFX(bool on) {
    vfx_build->setActive(on && _buildingData->unlocked && _buildingData->lv <= 0);
    if (vfx_build->isActiveAndEnabled()) vfx_build->play();
}

} // namespace haulton
