/*
 * Polls pointers and arrow keys each frame and sends the resulting deltas to the receiver. A frame
 * runs one or more checks, each of which may ignore certain directions; arrow keys go first, then
 * taps or swipes according to the control mode. A swipe is measured from a starting point that
 * calibrate records, and computeSwipe reports it once it passes the threshold. Changes to the
 * starting point and the end of swiping are put off until the frame's checks are done.
 */
#include "core/input_controller.h"

#include "engine/base/lists.h"
#include "engine/save/preferences.h"
#include "engine/scene/engine.h"

namespace haulton {
namespace {

using engine::Vec2;

constexpr float FixedStep = 20;
// Each frame that an arrow key stays down after its press, about half a screen a second.
constexpr float HeldStep = 10;

const engine::Pointer* finger(std::size_t index) {
    const auto& pointers = engine::input().pointers;
    return index < pointers.size() ? &pointers[index] : nullptr;
}

// Pointer positions count y from the top. Flipping it makes an upward movement positive: on a
// screen 1000 high, a y of 200 becomes 800.
Vec2 fromBottomLeft(const engine::Pointer& pointer) {
    return {pointer.position.x, static_cast<float>(engine::screen().size.y) - pointer.position.y};
}

} // namespace

void InputController::onCreate() {
    inputSensitivity = engine::preferences().getFloat("inputSensitivity", sensitivity_default);
    const int stored = engine::preferences().getInt("controlMode", 1);
    // Stored modes count from 1, with Swipe as 1, Tap as 2 and Drag as 3. Any other number leaves
    // the mode from the options in place.
    if (stored >= 1 && stored <= 3) options.controlMode = static_cast<ControlMode>(stored - 1);
}

// With no touches counted, computeSwipe has nothing to measure until calibrate records a new
// start, so a finger that is already down stays without effect.
void InputController::forceReset() {
    _canSwipe = true;
    _touchCount = 0;
    _input_initial = {};
}

void InputController::setSensitivity(float to) {
    inputSensitivity = std::clamp(to, sensitivity_min, sensitivity_max);
    engine::preferences().setFloat("inputSensitivity", inputSensitivity);
}

void InputController::changeControl(ControlMode mode) {
    options.controlMode = mode;
    engine::preferences().setInt("controlMode", static_cast<int>(mode) + 1);
    forceReset();
}

void InputController::nextControl() {
    if (options.controlMode == ControlMode::Swipe) changeControl(ControlMode::Swipe);
}

void InputController::update() {
    if (!_inputAction) return;
    // The checks of one frame only ask for these steps. Done at once, the first check would move
    // the starting point or block swiping, and later checks with other ignored directions would
    // find nothing.
    _toCalibrate = _toDisableSwipe = false;
    for (_iterateCount = 0; _iterateCount < options.iterateCount; ++_iterateCount) check();
    // Moves the start to where the finger is now, so with continuous swiping the next delta covers
    // only the movement since this one.
    if (_toCalibrate) calibrate(true);
    if (_toDisableSwipe) _canSwipe = false;
}

void InputController::check() {
    if (options.controlMode == ControlMode::Drag || sendArrowKey()) return;
    if (options.controlMode == ControlMode::Tap) return sendTap();

    if (const auto* swiping = finger(_swipeID); swiping && swiping->ended) {
        computeSwipe();
        // The finger that sent the last delta has lifted, so the limits on one touch are cleared
        // for the next.
        _canSwipe = true;
        _previousInput = {};
        _inputCount = 0;
    } else {
        calibrate(false);
    }
    computeSwipe();
}

std::optional<Vec2> InputController::arrowKeyStep() {
    using engine::Key;
    const engine::Input& input = engine::input();
    // The first key in this order wins, so Left held down beats Right pressed in the same frame. A
    // key gives 20 in the frame of its press and 10 in each later frame while held.
    for (const auto& [key, way] :
         {std::pair{Key::Left, Vec2{-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}}) {
        if (input.wasPressed(key)) return way * FixedStep;
        if (input.isHeld(key)) return way * HeldStep;
    }
    return std::nullopt;
}

bool InputController::sendArrowKey() {
    const auto step = arrowKeyStep();
    if (step) _inputAction(filter(*step));
    return step.has_value();
}

void InputController::sendTap() {
    const auto* pointer = finger(0);
    if (!pointer || !pointer->began) return;
    const Vec2 at = fromBottomLeft(*pointer);
    const glm::ivec2 size = engine::screen().size;
    // The top quarter of the screen is ignored. On a screen 600 wide and 1000 high, a tap must be
    // below 750; x of 299 then sends -20 and x of 300 sends 20.
    if (at.y < static_cast<float>(size.y * 3 / 4))
        _inputAction(filter({at.x < static_cast<float>(size.x / 2) ? -FixedStep : FixedStep, 0}));
}

void InputController::calibrate(bool skipTouchDown) {
    // The second pointer counts only when exactly two are down; with three, just the first is
    // followed.
    const bool withPalm = options.considerPalmSwipe && engine::input().pointers.size() == 2;
    for (std::size_t i = 0; i < (withPalm ? 2u : 1u); ++i) {
        const auto* pointer = finger(i);
        // In the normal course a start is recorded only in the frame in which the finger lands.
        // Passing true takes the current position of a finger that is already down.
        if (!pointer || !(skipTouchDown || pointer->began)) continue;
        _touchCount = i + 1;
        _input_initial[i] = fromBottomLeft(*pointer);
    }
}

void InputController::computeSwipe() {
    for (std::size_t i = 0; i < _touchCount && _canSwipe; ++i) {
        const auto* pointer = finger(i);
        if (!pointer || !pointer->isHeld()) continue;
        // Ignored directions are removed before the threshold is applied, so they cannot win the
        // choice of axis in accept.
        Vec2 out = accept(filter(fromBottomLeft(*pointer) - _input_initial[i]));
        if (out == Vec2(0)) continue;

        if (options.allowDoubleDifferentInput)
            for (int axis : {0, 1})
                if (out[axis] * _previousInput[axis] > 0) out[axis] = 0;
        if (out != Vec2(0)) {
            _inputAction(out);
            _previousInput = out;
            ++_inputCount;
        }
        // One delta ends the touch, or the second one where two are allowed. Continuous swiping
        // sets no such end.
        if ((!options.allowDoubleDifferentInput || _inputCount == 2) && !options.continuousSwipe)
            _toDisableSwipe = true;
        _swipeID = i;
        _toCalibrate = true;
    }
}

Vec2 InputController::accept(Vec2 moved) const {
    const Vec2 needed = thresholds();
    Vec2 out{std::abs(moved.x) > needed.x ? moved.x : 0, std::abs(moved.y) > needed.y ? moved.y : 0};
    // Drops the smaller axis. On a tie x is kept, so (9, -9) becomes (9, 0).
    if (!options.allowMultiDirectionalControl) out[std::abs(out.x) >= std::abs(out.y) ? 1 : 0] = 0;
    return out;
}

Vec2 InputController::filter(Vec2 delta) const {
    // Checks beyond the listed profiles ignore no direction, so an empty list filters nothing.
    if (_iterateCount >= std::ssize(options.iterateProfiles)) return delta;
    for (InputType ignored : options.iterateProfiles[static_cast<std::size_t>(_iterateCount)].ignoreTypes) {
        switch (ignored) {
        case InputType::Left: delta.x = std::max(delta.x, 0.f); break;
        case InputType::Right: delta.x = std::min(delta.x, 0.f); break;
        case InputType::Up: delta.y = std::min(delta.y, 0.f); break;
        case InputType::Down: delta.y = std::max(delta.y, 0.f); break;
        }
    }
    return delta;
}

Vec2 InputController::thresholds() const {
    const auto* found = engine::findBy(options.controlProfiles, &ControlProfile::controlMode, options.controlMode);
    const ControlProfile profile = found ? *found : ControlProfile{};
    const Vec2 dpi = engine::screen().dpi;
    // A screen that reports no density is treated as the reference one, which also avoids a
    // threshold of zero.
    const Vec2 density = dpi.x == 0 || dpi.y == 0 ? Vec2(1) : dpi / _ReferenceDPI;
    // Sensitivity shortens the distance before it is scaled. The default 7 less 0.35 is 6.65
    // pixels at 109 dpi and 13.3 at 218.
    return (Vec2(profile.inputXThreshold, profile.inputYThreshold) - inputSensitivity) * density;
}

} // namespace haulton
