/*
 * Stages the opening of a box in 3D and follows the result page through its two events. The
 * started event empties the stage, and the opened one picks a box model for the page's current
 * result, places it and starts the animation. The animation then calls back through the cues,
 * which switch on effects and tell the page when to light up and show its details. The event
 * raised at the end lets the page offer its button. Results are read from the page at each step
 * and not stored here.
 */
#include "vehicles/views/draw_vehicles_result_3d_controller.h"

#include "core/effects/lifetimes.h"
#include "engine/assets/data_folder.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/stage.h"
#include "features/views/shop_ui_controller.h"
#include "services/app_audio_controller.h"
#include "vehicles/vehicle_profile.h"
#include "vehicles/views/draw_page_animation_controller.h"
#include "vehicles/views/draw_vehicles_result_ui_controller.h"
#include "vehicles/views/stage_effect.h"
#include "vehicles/views/turntable.h"

namespace haulton {
namespace {

constexpr float StartYaw = -20, LeakSeconds = 1.15f, SmokeSeconds = 1;
constexpr engine::Vec3 Eye{8.3f, 5.7f, 8.3f}, Focus{0, 0.95f, 0};

DrawVehiclesResultUIController& page() {
    return *DrawVehiclesResultUIController::Instance;
}

bool showsTruck() {
    return page().getResultType() == DrawResultType::Vehicle;
}

// The member pointer tells which field holds the rank, so one lookup serves the three lists of
// boxes. The list must have an entry for the rank, as the match is dereferenced at once.
template <class Box, class Rank> std::string getModel(const std::vector<Box>& boxes, Rank Box::*key, Rank rank) {
    return engine::findBy(boxes, key, rank)->go_model;
}

} // namespace

void DrawVehiclesResult3DController::onCreate() {
    DrawVehiclesResultUIController::OnStartedPage.subscribe(this, &DrawVehiclesResult3DController::onStartedPage);
    DrawVehiclesResultUIController::OnOpenedPage.subscribe(this, &DrawVehiclesResult3DController::onOpenedPage);
}

engine::Stage& DrawVehiclesResult3DController::stage() {
    // The page asks for the stage while it builds its widgets, possibly before any event has
    // arrived, so the stage is set up on demand.
    setUp();
    return *go_root->get<engine::Stage>();
}

void DrawVehiclesResult3DController::setUp() {
    // The root doubles as the mark that set-up is done, which makes repeated calls harmless.
    if (go_root) return;
    go_root = &node().addChild("stage", false);
    engine::Camera& camera = go_root->add<engine::Stage>().camera();
    camera.fieldOfView = 36;
    camera.node().position = Eye;
    camera.lookAt(Focus);
    turntable = &go_root->spawn<Turntable>("turntable");
    t_boxPosition = &turntable->t_stand->addChild("box");

    const auto& showroom = engine::document<ShowroomProfile>();
    go_openVfx = &addStageEffect(*go_root, "open", showroom.openVfx);
    go_smokeVfx = &addStageEffect(*go_root, "smoke", showroom.smokeVfx);
    go_getRewardVfx = &addStageEffect(*go_root, "reward", showroom.getRewardVfx);
    // The leak and the smoke get a lifetime; the reward effect has none and stays on until
    // enablePage turns it off.
    go_openVfx->add<AutoDisable>(LeakSeconds);
    go_smokeVfx->add<AutoDisable>(SmokeSeconds);
    animator = &go_root->add<DrawPageAnimationController>(*this, *t_boxPosition, *turntable->t_rewardPosition);
}

void DrawVehiclesResult3DController::enablePage(bool on) {
    setUp();
    // Stopping comes first, so that the animation forgets the loose pieces before their box is
    // destroyed below.
    pause();
    turntable->reset(StartYaw);
    for (engine::Node* effect : {go_getRewardVfx, go_openVfx, go_smokeVfx}) effect->setActive(false);
    // The handle is cleared as the box goes, because this runs twice per result, once for the
    // started event and once for the opened one.
    if (const auto box = std::exchange(go_boxModel, nullptr)) box->destroy();
    go_root->setActive(on);
}

void DrawVehiclesResult3DController::pause() {
    animator->stop();
}

void DrawVehiclesResult3DController::onOpenedPage(bool open) {
    enablePage(open);
    if (!open) return;
    const std::string model = genBoxModel();
    if (model.empty()) {
        engine::log::warning("Wrong Type of result");
        // Without a box there is no clip to end the opening, so it is ended by hand. Otherwise the
        // page would never show its collect button.
        return finishAnimation();
    }
    // The truck is put in place before the clip starts, which keeps it at zero size until the
    // burst.
    if (showsTruck()) turntable->show(page().getCurrentDrawResult()->ID);
    auto& box = t_boxPosition->spawn<engine::MeshRenderer>(model, model);
    go_boxModel = box.node();
    animator->playAnimation(box.detachLoosePieces());
}

std::string DrawVehiclesResult3DController::genBoxModel() const {
    const auto& showroom = engine::document<ShowroomProfile>();
    if (page().getResultType() == DrawResultType::Fragment)
        return getModel(showroom.list_fragmentDraw3DProfile, &DrawFragment3DProfile::rank,
                        page().getCurrentFragPurchase()->rank);
    if (!showsTruck()) return {};
    const VehicleDrawSource source = page().getVehicleDrawSource();
    const bool isTutorial = source == VehicleDrawSource::Tutorial;
    const VehicleDrawProfile* draw = page().getVehicleDrawProfile();
    // A bought box is the kind that the shop last sold.
    if (const VehicleDrawProfile* sold = ShopUIController::Instance->currentDrawVehicleProfile;
        source == VehicleDrawSource::Box && sold)
        draw = sold;
    // The tutorial is tested before the draw is used, since it may come without one. It takes the
    // box of rank N even if a draw is given.
    if (draw || isTutorial)
        return getModel(showroom.list_vehicleDraw3DProfile, &DrawVehicle3DProfile::drawRank,
                        isTutorial ? VehicleDrawRank::N : draw->rank);
    // With no draw to go by, the box follows the rank of the truck inside.
    return getModel(showroom.list_vehicleRank3DProfile, &DrawVehicleByRank3DProfile::rank,
                    page().getCurrentDrawResult()->rank);
}

void DrawVehiclesResult3DController::showOpenVfx() {
    go_openVfx->setActive(true);
}

void DrawVehiclesResult3DController::playOpenSFX() {
    AppAudioController::playSFX(showsTruck() ? "result_vehicle" : "result_frag");
}

void DrawVehiclesResult3DController::showSmoke() {
    go_smokeVfx->setActive(true);
}

void DrawVehiclesResult3DController::showGetRewardVfx() {
    go_getRewardVfx->setActive(true);
    // Lighting the page from this cue makes its flash coincide with the burst.
    page().lightUp();
}

void DrawVehiclesResult3DController::showResult() {
    // Fragments get their popup here, while a truck's details follow from finishAnimation, a cue
    // set for the same moment.
    if (!showsTruck()) page().showGetFragment();
}

void DrawVehiclesResult3DController::finishAnimation() {
    turntable->release();
    if (showsTruck()) page().showGetVehicleInfo();
    // The page answers this by scheduling its collect button, so it has to be raised for either
    // kind of result.
    OnFinishedDrawAnimation();
}

} // namespace haulton
