/*
 * Moves, turns and scales the node that a component sits on, without any outside call. Most of the
 * work is handed to engine tweens that loop for ever, started when the component is created,
 * enabled or started. AutoRotate and LookAtMainCamera instead set the rotation anew each frame.
 */
#include "core/effects/motions.h"

#include "engine/scene/engine.h"
#include "engine/scene/tween.h"
#include "engine/world3d/camera.h"

namespace haulton {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

// The hop repeats by scheduling itself on completion: with the defaults, 1 second of movement and
// 4 of rest. The y of the punch is negated because the settings count upwards as positive.
void AutoBounding::bounce() {
    engine::punchPosition(*this, node(), {settings.punchV.x, -settings.punchV.y, 0}, settings.duration,
                          settings.vibratio)
        .unscaled()
        .onComplete([this] { callAfter(settings.stopDuration, &AutoBounding::bounce); });
}

// The remainder keeps the angle within one turn, so it loses no float precision over a long run:
// 350 plus 20 becomes 10. A negative speed keeps it between -360 and 0.
void AutoRotate::update() {
    angle = std::fmod(angle + engine::time().delta * speed, 360.f);
    node().rotation = engine::eulerRotation({0, 0, angle});
}

void AutoScalePingPong::onEnable() {
    engine::tweenScale(*this, node(), settings.scaleSize, settings.duration)
        .ease(settings.easeType)
        .loops(Tween::Forever)
        .unscaled();
}

// A pulse can be cut off at any size, so the scale goes back to 1 for the next onEnable to start
// from.
void AutoScalePingPong::onDisable() {
    stopOwnTweens();
    node().scale = Vec3(1);
}

void TweenObject::onStart() {
    const auto forever = [this](Tween& made, Ease ease) {
        made.ease(ease).delay(settings.delay).loops(Tween::Forever);
    };
    const Vec3 value = settings.value_vector3;
    const float duration = settings.duration;
    const Ease ease = settings.easeType;

    engine::stopTweens(node());
    switch (settings.tweenType) {
    case TweenType::LocalMoveBy: return forever(engine::tweenMoveBy(*this, node(), value, duration), ease);
    case TweenType::BlendableLocalRotateBy: return forever(engine::tweenRotateBy(*this, node(), value, duration), ease);
    case TweenType::localScaleBy: return forever(engine::tweenScaleBy(*this, node(), value, duration), ease);
    // Two tweens run together here, each with a fixed ease in place of easeType.
    case TweenType::localPunchScaleBy:
        forever(engine::tweenScaleBy(*this, node(), settings.value_vector3_2, duration), Ease::InOutSine);
        return forever(engine::punchPosition(*this, node(), value, duration, 5), Ease::Linear);
    case TweenType::LocalRotateBy:
        return forever(engine::tweenRotate(*this, node(), engine::eulerRotation(value), duration), ease);
    case TweenType::LocalSelfRotate: return spin();
    }
}

// A full turn ends where it began, so restarting the loop shows no jump, and the linear ease keeps
// the speed even across it.
void TweenObject::spin() {
    Vec3 turn{0};
    turn[static_cast<int>(settings.selfRotate_direction)] = settings.clockwise ? 360 : -360;
    engine::tweenRotateBy(*this, node(), turn, settings.duration)
        .ease(Ease::Linear)
        .loops(Tween::Forever, Tween::Loop::Restart);
}

void LookAtMainCamera::lateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    node().setWorldRotation(engine::lookRotation(camera->node().worldPosition() - node().worldPosition()) *
                            engine::eulerRotation(angleOffset));
    if (alsoChangeThis) alsoChangeThis->setWorldRotation(node().worldRotation());
}

} // namespace haulton
