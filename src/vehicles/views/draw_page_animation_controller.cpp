/*
 * Plays the opening of a box as one timed clip, with poses computed from the elapsed seconds and
 * cues passed on to the stage controller. The box falls, shakes, crouches and bursts, while the
 * truck stays at zero size until the burst. The loose pieces are remembered from playAnimation
 * until stop, which has to run before their box is destroyed, as the poses write through plain
 * pointers to them.
 */
#include "vehicles/views/draw_page_animation_controller.h"

#include "engine/scene/ease.h"
#include "engine/world3d/animator.h"
#include "vehicles/views/draw_vehicles_result_3d_controller.h"

#include <numbers>

namespace haulton {
namespace {

using engine::Ease;
using engine::Vec3;

// The moments of the opening, in seconds.
constexpr float Landed = 0.55f, Straining = 1.45f, Burst = 1.7f, Cleared = 2.3f, Finished = 2.45f;
constexpr float DropHeight = 6;

// Clamping holds a movement at its start before its time and at its end afterwards, so the poses
// need no branches. With the linear ease, 1.0 s between Landed and Straining gives 0.45 / 0.9 =
// 0.5.
float progress(float seconds, float from, float to, Ease ease = Ease::Linear) {
    return engine::applyEase(ease, std::clamp((seconds - from) / (to - from), 0.f, 1.f));
}

} // namespace

void DrawPageAnimationController::defineAnimation() {
    // The share of the clip becomes seconds on the same scale as the cues: 0.5 is 1.225 s.
    const auto pose = [this](float share) {
        poseBox(share * Finished);
        poseBurst(share * Finished);
    };
    const auto showOpenParticle = [this] { controller.showOpenVfx(); };
    const auto playSFX = [this] { controller.playOpenSFX(); };
    const auto playSmoke = [this] { controller.showSmoke(); };
    const auto showResultParticle = [this] { controller.showGetRewardVfx(); };
    const auto showResult = [this] { controller.showResult(); };
    const auto finishAnimation = [this] { controller.finishAnimation(); };

    animator = &node().add<engine::Animator>();
    animator->define("Still", {});
    animator->define("DrawVehicle", {.seconds = Finished,
                                     .pose = pose,
                                     .cues = {{Landed, showOpenParticle},
                                              {Burst, playSFX},
                                              {Burst, playSmoke},
                                              {Burst, showResultParticle},
                                              {Finished, showResult},
                                              {Finished, finishAnimation}}});
}

void DrawPageAnimationController::playAnimation(const std::vector<engine::Node*>& loosePieces) {
    if (!animator) defineAnimation();
    // The resting pose is kept because poseBurst works out each offset from it afresh; adding to
    // the current position would make the flight depend on the frame rate.
    for (engine::Node* piece : loosePieces) pieces.push_back({piece, piece->position, piece->rotation});
    animator->setTrigger("DrawVehicle");
}

void DrawPageAnimationController::stop() {
    // There is no animator before the first play, yet the stage calls stop as soon as it is set
    // up.
    if (animator) animator->setTrigger("Still");
    pieces.clear();
}

// It drops, jumps three times ever more wildly, crouches and springs open.
void DrawPageAnimationController::poseBox(float seconds) {
    constexpr float Pi = std::numbers::pi_v<float>;
    const float shaking = progress(seconds, Landed, Straining);
    // The sine's absolute value makes three hops, peaking at about 0.42, 0.65 and 0.88. It is zero
    // at both ends, so the box is on the ground when the crouch begins.
    const float jump = std::abs(std::sin(shaking * 3 * Pi)) * (0.3f + 0.7f * shaking);
    const float rattle = std::sin(seconds * 42) * jump;
    // The first factor presses the box down until Burst, and the second releases it with an
    // elastic swing.
    const float crouch =
        progress(seconds, Straining, Burst, Ease::OutQuad) * (1 - progress(seconds, Burst, Cleared, Ease::OutElastic));
    // At Burst the crouch is 1 and the jump 0, so the stretch is -0.22: height 0.78, width and
    // depth 1.11.
    const float stretch = 0.1f * jump - 0.22f * crouch;
    t_boxPosition.position.y = DropHeight * (1 - progress(seconds, 0, Landed, Ease::OutBounce)) + 0.45f * jump;
    t_boxPosition.rotation = engine::eulerRotation(Vec3(5, 8, -7) * rattle + Vec3(0, 35, 0));
    t_boxPosition.scale = {1 - stretch / 2, 1 + stretch, 1 - stretch / 2};
}

// The sides are flung outwards and the lid, which sits above the middle, straight up.
void DrawPageAnimationController::poseBurst(float seconds) {
    const float flown = progress(seconds, Burst, Cleared, Ease::OutQuad);
    for (const auto& [piece, home, rotation] : pieces) {
        // A side at (1, 0, 0) ends at (4, 1.2, 0), and a lid at (0, 1, 0) at (0, 3.7, 0).
        piece->position = home + Vec3(home.x, 0.4f + home.y * 0.5f, home.z) * (3 * flown);
        piece->rotation = rotation * engine::eulerRotation({130 * flown, 0, 0});
        piece->scale = Vec3(1 - progress(seconds, Burst, Cleared, Ease::InCubic));
    }
    truck.scale = Vec3(progress(seconds, Burst, Cleared, Ease::OutBack));
    truck.rotation = engine::eulerRotation({0, 200 * (1 - progress(seconds, Burst, Finished, Ease::OutCubic)), 0});
    // The truck starts to fall 0.15 s after the burst and lands as the clip ends.
    truck.position.y = 1.2f * (1 - progress(seconds, Burst + 0.15f, Finished, Ease::OutBounce));
}

} // namespace haulton
