/*
 * Draws bars, rings, sliders and switches from a share between 0 and 1 and moves that share by
 * code, by tween or by the player's finger. Progress keeps the value it is heading for apart from
 * the one shown, and its subclasses paint only the latter. Slider changes while it is held, Toggle
 * when it is clicked, and setting either from code raises no event.
 */
#include "engine/widgets/gauges.h"

#include "engine/scene/tween.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/text.h"

#include <fmt/format.h>

namespace ui {
namespace {

constexpr float KnobSize = 60, TrackHeight = 28, SwitchHeight = 64;
constexpr float SwitchSeconds = 0.12f;
constexpr Skin Knob{theme::White, theme::Round, theme::Night.withAlpha(0.25f), 4};

// A share of nothing out of nothing is none.
float saturated(float share) {
    // The comparison is false for NaN as well, so 0/0 gives 0, which a plain clamp would not
    // promise.
    return share > 0 ? std::min(share, 1.f) : 0;
}

// The least share shows as a dot, and a pale streak makes the fill look rounded.
void paintBar(Painter& painter, const Rect& track, float share, Color ground, Color fill) {
    painter.shape({track, theme::Round, ground});
    if (share <= 0) return;
    // The fill grows from a dot as wide as the track is high: on a track of 200 by 20, a share of
    // 0.5 is 110 wide, not 100. A share of 0 draws no fill.
    const float width = glm::mix(track.size.y, track.size.x, share);
    painter.shape({{track.origin, {width, track.size.y}}, theme::Round, fill});
    const float inset = track.size.y * 0.36f;
    painter.shape({{track.origin + Vec2(inset, track.size.y * 0.14f), {width - 2 * inset, track.size.y * 0.18f}},
                   theme::Round,
                   theme::White.withAlpha(0.25f)});
}

void paintKnob(Painter& painter, Vec2 center, float size) {
    painter.shape({Rect::around(center + Vec2(0, Knob.lipDepth / 2), Vec2(size + 4)), theme::Round, Knob.lip});
    painter.shape({Rect::around(center, Vec2(size)), theme::Round, Knob.fill});
}

} // namespace

void Progress::setValue(float to) {
    // A tween still running would overwrite the new value on its next step.
    engine::stop(animation);
    shown = target = saturated(to);
}

void Progress::animateTo(float to, float seconds) {
    engine::stop(animation);
    target = saturated(to);
    // Starting from what is shown, a new target in the middle of an animation causes no jump.
    animation = tween(seconds, [this, from = shown](float t) { shown = glm::mix(from, target, t); }).unscaled();
}

void Progress::setCount(int count, int outOf) {
    // The divisor is at least 1, so 0 of 0 is empty and 3 of 0 is full. The label keeps the raw
    // numbers, such as 45/30 over a full bar.
    setValue(static_cast<float>(count) / static_cast<float>(std::max(outOf, 1)));
    label->setText(fmt::format("{0}/{1}", count, outOf));
}

void ProgressBar::paint(Painter& painter) {
    paintBar(painter, bounds(), shown, ground, color);
}

void RadialProgress::paint(Painter& painter) {
    Widget::paint(painter);
    const float side = std::min(bounds().size.x, bounds().size.y);
    const Rect circle = Rect::around(bounds().center(), Vec2(side));
    painter.shape({circle, theme::Round, theme::Night, side * 0.14f});
    painter.sector({circle, theme::Round, color, side * 0.14f}, shown);
}

void Slider::onHeld(Vec2 at) {
    // The knob's centre travels between half a knob from either end. On a width of 460, a finger
    // at 130 gives (130 - 30) / 400 = 0.25.
    const float to = saturated((at.x - KnobSize / 2) / (bounds().size.x - KnobSize));
    // This runs on every frame of a press, so the event is raised only when the value differs.
    if (std::exchange(value, to) != to) OnChanged(value);
}

void Slider::paint(Painter& painter) {
    // Wider than the knob's travel by one track height, so that the rounded end of the fill is
    // centred under the knob. On a width of 460 the track runs from 16 to 444 and the knob from 30
    // to 430.
    const Rect track = Rect::around(bounds().center(), {bounds().size.x - KnobSize + TrackHeight, TrackHeight});
    paintBar(painter, track, value, theme::Night, isEnabled() ? theme::Blue : theme::Grey);
    const Vec2 center(glm::mix(KnobSize / 2, bounds().size.x - KnobSize / 2, value), track.center().y);
    paintKnob(painter, center, isPressed() ? KnobSize + 6 : KnobSize);
}

Toggle::Toggle() : Button(theme::Bare) {
    onClick([this] {
        on = !on;
        // The knob sets out from where it is drawn now, so a tap during the slide does not make it
        // jump.
        tween(SwitchSeconds, [this, from = knob](float t) { knob = glm::mix(from, float(on), t); }).unscaled();
        OnChanged(on);
    });
}

void Toggle::setOn(bool to) {
    // Setting the same value again lets a slide in progress finish; a different one stops it and
    // places the knob at once.
    if (std::exchange(on, to) == to) return;
    stopOwnTweens();
    knob = float(on);
}

void Toggle::paint(Painter& painter) {
    const Rect track = Rect::around(bounds().center(), {bounds().size.x, SwitchHeight});
    painter.shape({track, theme::Round, theme::Grey.mixed(theme::Green, isEnabled() ? knob : 0)});
    const float x = glm::mix(SwitchHeight / 2, track.size.x - SwitchHeight / 2, knob);
    paintKnob(painter, {x, track.center().y}, SwitchHeight - 14);
}

} // namespace ui
