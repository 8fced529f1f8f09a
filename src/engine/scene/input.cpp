/*
 * Turns raw reports, which may come at any time, into a steady picture for each frame. press,
 * move, release, turnWheel and setKey only collect; beginFrame applies what they gathered, and
 * queries then read the result. raiseGestures must come after the UI has claimed its pointers, or
 * a touch on the UI would also tap the world.
 */
#include "engine/scene/input.h"

#include "engine/base/lists.h"

namespace engine {
namespace {

constexpr float PinchPerNotch = 0.9f;
// The share of the notches still to pinch that a frame takes: nine tenths within six frames.
constexpr float NotchGlide = 0.32f;
// Less than this is left unpinched.
constexpr float NotchRest = 0.005f;
constexpr float TapSlopOfHeight = 0.018f;

} // namespace

void Input::press(int pointer, Vec2 at) {
    reports.push_back({Report::Press, pointer, at});
}

void Input::move(int pointer, Vec2 to) {
    reports.push_back({Report::Move, pointer, to});
}

void Input::release(int pointer, Vec2 at) {
    reports.push_back({Report::Release, pointer, at});
}

void Input::turnWheel(float notches) {
    reportedWheel += notches;
}

void Input::setKey(Key key, bool down) {
    // A key that is already held is not reported again. One pressed and released between two
    // frames still counts as pressed, though not as held.
    if (!down)
        std::erase(heldKeys, key);
    else if (addOnce(heldKeys, key))
        reportedKeys.push_back(key);
}

bool Input::wasPressed(Key key) const {
    return contains(pressedKeys, key);
}

bool Input::isHeld(Key key) const {
    return contains(heldKeys, key);
}

bool Input::hasTwoFreeFingers() const {
    return pointers.size() >= 2 && !pointers[0].claimed && !pointers[1].claimed;
}

bool Input::isPinching() const {
    return glidingNotches() != 0 || hasTwoFreeFingers();
}

// A list that scrolls by this frame's notches takes them, and they pinch nothing.
float Input::glidingNotches() const {
    return (pendingNotches + wheel) * NotchGlide;
}

float Input::pinchScale() const {
    // One notch gives 0.9 to the power 0.32, about 0.967, in its first frame; the powers of later
    // frames add up towards one whole notch.
    float scale = std::pow(PinchPerNotch, glidingNotches());
    if (hasTwoFreeFingers()) {
        const float before = glm::distance(pointers[0].previous, pointers[1].previous);
        const float now = glm::distance(pointers[0].position, pointers[1].position);
        // Fingers on the same spot would give a scale of zero or a division by zero, so such a
        // frame changes nothing.
        if (before > 0 && now > 0) scale *= before / now;
    }
    return scale;
}

float Input::tapSlop(const Screen& screen) {
    // On a screen 720 pixels high this is about 13 pixels.
    return TapSlopOfHeight * static_cast<float>(screen.size.y);
}

void Input::beginFrame() {
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.ended; });
    for (Pointer& pointer : pointers) {
        pointer.began = false;
        pointer.previous = pointer.position;
    }
    while (!reports.empty() && apply(reports.front())) reports.pop_front();
    // The mark stays on a finger after the others lift, so the end of a pinch is not taken for a
    // tap.
    if (pointers.size() > 1)
        for (Pointer& pointer : pointers) pointer.pinched = true;
    // Uses the last frame's wheel, so it must run before wheel is replaced. One notch leaves 0.68,
    // then 0.46, and so on until the rest is below NotchRest and becomes 0.
    const float unpinched = (pendingNotches + wheel) * (1 - NotchGlide);
    pendingNotches = std::abs(unpinched) < NotchRest ? 0.f : unpinched;
    wheel = std::exchange(reportedWheel, 0.f);
    pressedKeys = std::exchange(reportedKeys, {});
}

// False when the report has to wait for the next frame.
bool Input::apply(const Report& report) {
    Pointer* pointer = findBy(pointers, &Pointer::id, report.pointer);
    // The queue stops here, and reports of other pointers behind this one wait too, which keeps
    // their order. A press, a move and a release in one batch become a press now and the other two
    // in the next frame.
    if (pointer && (pointer->began || pointer->ended)) return false;
    if (!pointer && report.kind == Report::Press) {
        pointer = &pointers.emplace_back(Pointer{.id = report.pointer, .previous = report.at, .start = report.at});
        pointer->began = true;
    }
    if (pointer) {
        pointer->position = report.at;
        // Keeps the maximum, so a drag that returns to its start is still no tap.
        pointer->travel = std::max(pointer->travel, glm::distance(pointer->start, report.at));
        pointer->ended = report.kind == Report::Release;
    }
    // With no pointer down, a plain move still carries the cursor; a second finger does not.
    if (pointers.empty() || pointer == primary()) cursor = report.at;
    return true;
}

void Input::raiseGestures(const Screen& screen) {
    const Pointer* pointer = primary();
    if (pointer && pointer->ended && !pointer->claimed && !pointer->pinched && pointer->travel <= tapSlop(screen))
        OnTap(pointer->position);
}

} // namespace engine
