/*
 * Runs the 3D stage on which the info popup shows its truck. The popup's open event drives it:
 * opening switches the stage on, turns the table back to its start and loads the model of the
 * popup's current profile, and closing switches the stage off again. Whoever asks for the stage
 * first, the popup's layout or that event, causes it to be made.
 */
#include "vehicles/views/vehicle_info_3d_controller.h"

#include "core/effects/lifetimes.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/tween.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/stage.h"
#include "vehicles/vehicle_profile.h"
#include "vehicles/views/stage_effect.h"
#include "vehicles/views/turntable.h"
#include "vehicles/views/vehicle_popup_info_controller.h"

namespace haulton {
namespace {

// The truck shows its side first, nose to the right, and then turns its nose towards the camera.
constexpr float StartYaw = 140, EffectSeconds = 2;
constexpr engine::Vec3 Eye{8.6f, 5.6f, 8.6f}, Focus{0, 0.6f, 0};

} // namespace

void VehicleInfo3DController::onCreate() {
    VehiclePopupInfoController::OnVehicleInfoOpen.subscribe(this, &VehicleInfo3DController::onVehicleInfoOpen);
}

engine::Stage& VehicleInfo3DController::stage() {
    if (!go_root) {
        go_root = &node().addChild("stage", false);
        engine::Camera& camera = go_root->add<engine::Stage>().camera();
        camera.node().position = Eye;
        camera.lookAt(Focus);
        turntable = &go_root->spawn<Turntable>("turntable");
    }
    return *go_root->get<engine::Stage>();
}

void VehicleInfo3DController::onVehicleInfoOpen(bool open) {
    stage().setActive(open);
    turntable->reset(StartYaw);
    if (!open) return engine::log::info("VPI - closed info page");
    // The model comes from the popup's stored profile, so updatePopup has to run before the popup
    // is shown.
    const std::string& model = VehiclePopupInfoController::Instance->getCurrentProfile()->ID;
    engine::log::info("{0}", model);
    turntable->show(model);
    turntable->release();
}

void VehicleInfo3DController::showUpgradeVfx() {
    engine::Node& sparks = addStageEffect(*go_root, "upgrade", engine::document<ShowroomProfile>().upgradeVfx);
    sparks.add<AutoDestroy>(EffectSeconds);
    sparks.setActive(true);
    // The punch of an earlier upgrade is completed first, so that a quick second one does not
    // start from a half-scaled node.
    engine::completeTweens(*turntable->t_rewardPosition);
    engine::punchScale(*this, *turntable->t_rewardPosition, {-0.06f, 0.2f, -0.06f}, 0.5f, 6);
}

} // namespace haulton
