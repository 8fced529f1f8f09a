/*
 * Turns taps, drags and pinches into press, move and release events on the engine's raw input, and
 * runs frames so that the game reacts. A tap by name first finds its point through a Sight, then
 * goes the same way as a tap at a point; only the back key bypasses the finger strokes.
 */
#include "driver/hand.h"

#include "driver/sight.h"

namespace driver {
namespace {

using engine::Vec2;

constexpr int StrokeFrames = 12;
// The finger comes to rest before it lifts, so that a list ends up where it was dragged to.
constexpr int RestFrames = 8;
constexpr int SettleGlances = 10;
constexpr double GlanceSeconds = 0.1;

} // namespace

void Hand::tap(const std::string& name, int index) {
    // Called for its check alone: it throws when the game has quit, before anything is looked up.
    rig.application();
    Sight sight = Sight::take();
    const Target* target = sight.find(name, index);
    // A player's finger takes longer than the moment for which a button that spends lets taps pass.
    for (int glance = 0; target && target->settling && glance < SettleGlances; ++glance) {
        rig.wait(GlanceSeconds);
        // The target belongs to the sight it was found in, so both are renewed together.
        sight = Sight::take();
        target = sight.find(name, index);
    }
    if (!target) throw Failure("{0} is hidden, covered or not there", name);
    if (!target->enabled) throw Failure("{0} is disabled", name);
    tapAt(target->tapPoint);
}

void Hand::tapAt(Vec2 point) {
    stroke({{point, point}}, 0);
}

void Hand::drag(Vec2 from, Vec2 to) {
    stroke({{from, to}}, StrokeFrames);
}

void Hand::pinch(float factor) {
    const Vec2 size(rig.options.size);
    // Half the starting gap. On a screen 1280 wide, factor 2 moves each finger from 80 to 160
    // pixels off the middle, and factor 0.5 from 160 to 80.
    const Vec2 reach{size.x / 8 / std::max(1.f, factor), 0};
    stroke({{size / 2.f - reach, size / 2.f - reach * factor}, {size / 2.f + reach, size / 2.f + reach * factor}},
           StrokeFrames);
}

void Hand::stroke(const std::vector<Stroke>& fingers, int frames) {
    engine::Input& input = rig.application().engine().input;
    const auto report = [&](void (engine::Input::*what)(int, Vec2), float share) {
        // Any frame may end the game and destroy the input with it, so this comes before every use
        // of the reference.
        if (!rig.isRunning()) return;
        for (int id = 0; const Stroke& finger : fingers) (input.*what)(id++, glm::mix(finger.from, finger.to, share));
        rig.frame();
    };
    report(&engine::Input::press, 0);
    // Starts at 1 because the press has already reported share 0; the last move lands exactly on
    // the end point.
    for (int i = 1; i <= frames; ++i) report(&engine::Input::move, static_cast<float>(i) / static_cast<float>(frames));
    if (frames > 0) rig.frames(RestFrames);
    report(&engine::Input::release, 1);
    rig.frames(1);
}

void Hand::back() {
    engine::Input& input = rig.application().engine().input;
    input.setKey(engine::Key::Escape, true);
    input.setKey(engine::Key::Escape, false);
    rig.frames(2);
}

} // namespace driver
