/*
 * Turns pointer input into rotation of rotator, in a cycle that update drives: a press on the
 * model starts a drag, held frames add to it, and letting go hands the last _angle and _time to a
 * tween that runs the spin out. dragging means that the pointer has hold; following means that the
 * minimum angle has been passed and the model moves.
 */
#include "core/rotate_by_touch.h"

#include "engine/scene/engine.h"
#include "engine/scene/tween.h"

namespace haulton {
namespace {

// Seen from the front, a drag to the right carries the model's near side to the right.
engine::Vec3 yaw(float degrees) {
    return {0, degrees, 0};
}

} // namespace

void RotateByTouch::enableTouch(bool flag) {
    if (flag && !_enabledTouch) {
        // A drag cut off by switching touch off is still flagged, and would otherwise go on from
        // its old position.
        dragging = false;
        setActive(true);
    }
    _enabledTouch = flag;
}

void RotateByTouch::onDisable() {
    dragging = following = false;
    stopSpin();
}

void RotateByTouch::update() {
    const engine::Pointer* pointer = engine::input().primary();
    if (!_enabledTouch || !pointer) return;
    if (pointer->isHeld() && !dragging && isHit(pointer->position)) startDrag(pointer->position.x);
    if (!dragging) return;
    if (pointer->isHeld())
        drag(pointer->position.x);
    else
        release();
}

void RotateByTouch::startDrag(float x) {
    stopSpin();
    _signedDraggedAngle = _lerpedAngle = _angle = _time = 0;
    dragging = true;
    _dragDist_start = x;
    _dragTime_start = engine::time().elapsed;
}

void RotateByTouch::drag(float x) {
    const auto duration = static_cast<float>(engine::time().elapsed - _dragTime_start);
    // update calls drag right after startDrag, when no time may have passed to divide by.
    if (duration <= 0) return;
    const float speed = (x - _dragDist_start) * sensitivity / duration;
    const float braking = speed > 0 ? angularAcc : -angularAcc;
    // With the default settings, 20 pixels in 0.02 seconds give a speed of 3, a time of 0.03 and a
    // distance of 0.045, which makes 2.7 degrees.
    _time = -speed / braking;
    _angle = (speed * _time + braking * _time * _time / 2) / radius * 180;
    _dragDist_start = x;
    _dragTime_start = engine::time().elapsed;

    _signedDraggedAngle += _angle;
    if (std::abs(_signedDraggedAngle) <= dragAngleMin) return;
    _lerpedAngle += _angle;
    // Turns by a part of the backlog and keeps the rest: at 0.3, a backlog of 10 degrees gives 3
    // now and leaves 7.
    const float step = _lerpedAngle * angleLerp;
    rotator.rotation *= engine::eulerRotation(yaw(step));
    _lerpedAngle -= step;
    if (!std::exchange(following, true)) engine::run(onDragStarted);
}

void RotateByTouch::release() {
    dragging = false;
    stopSpin();
    engine::Tween& spin = engine::tweenRotateBy(*this, rotator, yaw(_angle), _time);
    _tweener = &spin;
    if (_angle > 0) {
        spinning = true;
        spin.onComplete([this] {
            spinning = false;
            engine::run(onAutoRotateEnded);
        });
        engine::run(onAutoRotateStarted);
    }
    if (std::exchange(following, false)) engine::run(onDragEnded);
}

void RotateByTouch::stopSpin() {
    engine::stop(_tweener);
    spinning = false;
}

} // namespace haulton
