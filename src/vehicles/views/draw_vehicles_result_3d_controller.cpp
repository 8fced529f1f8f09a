#include "vehicles/views/draw_vehicles_result_3d_controller.h"

#include "core/effects/lifetimes.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/ease.h"
#include "engine/world3d/animator.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/stage.h"
#include "features/frag_purchase.h"
#include "services/app_audio_controller.h"
#include "vehicles/vehicle_draw_profile.h"
#include "vehicles/vehicle_profile.h"
#include "vehicles/views/draw_vehicles_result_ui_controller.h"
#include "vehicles/views/stage_effect.h"
#include "vehicles/views/turntable.h"

#include <numbers>

namespace haulton {
namespace {

using engine::Ease;
using engine::Vec3;

// The moments of the opening, in seconds.
constexpr float Landed = 0.55f, Straining = 1.45f, Burst = 1.7f, Cleared = 2.3f, Finished = 2.45f;
constexpr float DropHeight = 6, StartYaw = -20, SmokeSeconds = 1;
constexpr Vec3 Eye{8.3f, 5.7f, 8.3f}, Focus{0, 0.95f, 0};

DrawVehiclesResultUIController& page() {
    return *DrawVehiclesResultUIController::Instance;
}

bool showsTruck() {
    return page().getResultType() == DrawResultType::Vehicle;
}

float progress(float seconds, float from, float to, Ease ease = Ease::Linear) {
    return engine::applyEase(ease, std::clamp((seconds - from) / (to - from), 0.f, 1.f));
}

template <class Rank> std::string ofRank(const ShowroomProfile::Boxes& boxes, Rank rank) {
    return boxes.at(static_cast<std::size_t>(rank));
}

} // namespace

void DrawVehiclesResult3DController::onCreate() {
    DrawVehiclesResultUIController::OnStartedPage.subscribe(this, &DrawVehiclesResult3DController::onStartedPage);
    DrawVehiclesResultUIController::OnOpenedPage.subscribe(this, &DrawVehiclesResult3DController::onOpenedPage);
}

engine::Stage& DrawVehiclesResult3DController::stage() {
    setUp();
    return *go_root->get<engine::Stage>();
}

void DrawVehiclesResult3DController::setUp() {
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
    go_openVfx->add<AutoDisable>(Burst - Landed);
    go_smokeVfx->add<AutoDisable>(SmokeSeconds);
    defineAnimation();
}

void DrawVehiclesResult3DController::defineAnimation() {
    const auto pose = [this](float share) {
        poseBox(share * Finished);
        poseBurst(share * Finished);
    };
    animator = &go_root->add<engine::Animator>();
    animator->define("Still", {});
    animator->define("DrawVehicle", {.seconds = Finished,
                                     .pose = pose,
                                     .cues = {{Landed, [this] { showOpenVfx(); }},
                                              {Burst, [this] { playOpenSFX(); }},
                                              {Burst, [this] { showSmoke(); }},
                                              {Burst, [this] { showGetRewardVfx(); }},
                                              {Finished, [this] { showResult(); }},
                                              {Finished, [this] { finishAnimation(); }}}});
}

void DrawVehiclesResult3DController::enablePage(bool on) {
    setUp();
    pause();
    turntable->reset(StartYaw);
    for (engine::Node* effect : {go_getRewardVfx, go_openVfx, go_smokeVfx}) effect->setActive(false);
    pieces.clear();
    if (const auto box = std::exchange(go_boxModel, nullptr)) box->destroy();
    go_root->setActive(on);
}

void DrawVehiclesResult3DController::pause() {
    animator->setTrigger("Still");
}

void DrawVehiclesResult3DController::onOpenedPage(bool open) {
    enablePage(open);
    if (!open) return;
    const std::string model = genBoxModel();
    if (model.empty()) {
        engine::log::warning("Wrong Type of result");
        return finishAnimation();
    }
    if (showsTruck()) turntable->show(page().getCurrentDrawResult()->ID);
    auto& box = t_boxPosition->spawn<engine::MeshRenderer>(model, model);
    go_boxModel = box.node();
    for (engine::Node* piece : box.detachLoosePieces()) pieces.push_back({piece, piece->position, piece->rotation});
    playAnimation();
}

std::string DrawVehiclesResult3DController::genBoxModel() const {
    const auto& showroom = engine::document<ShowroomProfile>();
    if (page().getResultType() == DrawResultType::Fragment)
        return ofRank(showroom.list_fragmentDraw3DProfile, page().getCurrentFragPurchase()->rank);
    if (!showsTruck()) return {};
    if (page().getVehicleDrawSource() == VehicleDrawSource::Tutorial)
        return ofRank(showroom.list_vehicleDraw3DProfile, VehicleDrawRank::N);
    if (const VehicleDrawProfile* draw = page().getVehicleDrawProfile())
        return ofRank(showroom.list_vehicleDraw3DProfile, draw->rank);
    return ofRank(showroom.list_vehicleRank3DProfile, page().getCurrentDrawResult()->rank);
}

void DrawVehiclesResult3DController::playAnimation() {
    animator->setTrigger("DrawVehicle");
}

// It drops, jumps three times ever more wildly, crouches and springs open.
void DrawVehiclesResult3DController::poseBox(float seconds) {
    constexpr float Pi = std::numbers::pi_v<float>;
    const float shaking = progress(seconds, Landed, Straining);
    const float jump = std::abs(std::sin(shaking * 3 * Pi)) * (0.3f + 0.7f * shaking);
    const float rattle = std::sin(seconds * 42) * jump;
    const float crouch =
        progress(seconds, Straining, Burst, Ease::OutQuad) * (1 - progress(seconds, Burst, Cleared, Ease::OutElastic));
    const float stretch = 0.1f * jump - 0.22f * crouch;
    t_boxPosition->position.y = DropHeight * (1 - progress(seconds, 0, Landed, Ease::OutBounce)) + 0.45f * jump;
    t_boxPosition->rotation = engine::eulerRotation(Vec3(5, 8, -7) * rattle + Vec3(0, 35, 0));
    t_boxPosition->scale = {1 - stretch / 2, 1 + stretch, 1 - stretch / 2};
}

// The sides are flung outwards and the lid, which sits above the middle, straight up.
void DrawVehiclesResult3DController::poseBurst(float seconds) {
    const float flown = progress(seconds, Burst, Cleared, Ease::OutQuad);
    for (const auto& [piece, home, rotation] : pieces) {
        piece->position = home + Vec3(home.x, 0.4f + home.y * 0.5f, home.z) * (3 * flown);
        piece->rotation = rotation * engine::eulerRotation({130 * flown, 0, 0});
        piece->scale = Vec3(1 - progress(seconds, Burst, Cleared, Ease::InCubic));
    }
    engine::Node& truck = *turntable->t_rewardPosition;
    truck.scale = Vec3(progress(seconds, Burst, Cleared, Ease::OutBack));
    truck.rotation = engine::eulerRotation({0, 200 * (1 - progress(seconds, Burst, Finished, Ease::OutCubic)), 0});
    truck.position.y = 1.2f * (1 - progress(seconds, Burst + 0.15f, Finished, Ease::OutBounce));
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
    page().lightUp();
}

void DrawVehiclesResult3DController::showResult() {
    if (!showsTruck()) page().showGetFragment();
}

void DrawVehiclesResult3DController::finishAnimation() {
    turntable->release();
    if (showsTruck()) page().showGetVehicleInfo();
    OnFinishedDrawAnimation();
}

} // namespace haulton
