/*
 * Draws animated and turned decorations, and a dimming layer with a cut-out. The motion is worked
 * out from the elapsed time at each paint, so the widgets keep no animation state. Where a shape
 * is turned, the turn starts from the transform saved at the beginning, so that turns do not add
 * up. Dimmer's paint() and covers() both ask opening(), which keeps the hole that is drawn and the
 * hole that lets pointers through the same.
 */
#include "engine/widgets/ornaments.h"

#include "engine/scene/engine.h"
#include "engine/widgets/painter.h"

#include <numbers>

namespace ui {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float HoleMargin = 12, HoleRadius = 32;

// From 0 to 1 over and over.
float phase(double periodSeconds) {
    return static_cast<float>(std::fmod(engine::time().unscaledElapsed / periodSeconds, 1.0));
}

// 0 turns points up and 0.25 points right, as y grows downwards; growing values go clockwise.
Vec2 direction(float turns) {
    return {std::sin(turns * Turn), -std::cos(turns * Turn)};
}

} // namespace

void Spinner::paint(Painter& painter) {
    constexpr int Dots = 8;
    const float side = std::min(bounds().size.x, bounds().size.y);
    for (int i = 0; i < Dots; ++i) {
        // A dot is freshest just after the phase passes it. At phase 0.25 the dot at 0.125 has
        // 0.875, while the one at 0.25 has 0 and is about to jump to 1.
        const float place = static_cast<float>(i) / Dots, freshness = glm::fract(place - phase(1));
        // The largest dot is 0.22 of the side wide, so 0.39 + 0.11 = 0.5 puts its rim on the
        // widget's edge.
        const Vec2 center = bounds().center() + direction(place) * side * 0.39f;
        painter.shape({Rect::around(center, Vec2(side * glm::mix(0.1f, 0.22f, freshness))), theme::Round,
                       color.withAlpha(glm::mix(0.25f, 1.f, freshness))});
    }
}

void Sunburst::paint(Painter& painter) {
    constexpr int Slices = 32;
    const Vec2 center = bounds().center(), radius = bounds().size / 2.f;
    const Color clear = color.withAlpha(0);
    // The colour fades from the centre to nothing at the far corners. The radius has two
    // components, so a widget that is not square gets an oval light.
    const auto wedge = [&](float from, float to, float reach, float strength) {
        painter.triangle({center, color.withAlpha(color.a * strength)},
                         {center + direction(from) * radius * reach, clear},
                         {center + direction(to) * radius * reach, clear});
    };
    // The full circle of slices makes the even glow, which is kept shorter when rays are to stand
    // out beyond it.
    for (int i = 0; i < Slices; ++i) wedge(float(i) / Slices, float(i + 1) / Slices, rays > 0 ? 0.7f : 1, 0.9f);
    for (int i = 0; i < rays; ++i) {
        // With 12 rays a step is 30 degrees: 15 of light, then 15 of gap. The whole wheel turns
        // once in 24 seconds. With no rays the loop does not run, so nothing is divided by 0.
        const float step = 1 / static_cast<float>(rays), start = static_cast<float>(i) * step + phase(24);
        wedge(start, start + step / 2, 1, 1);
    }
}

void Cross::paint(Painter& painter) {
    const Transform upright = painter.transform;
    const float length = bounds().size.x;
    for (const float angle : {Turn / 8, -Turn / 8}) {
        painter.transform = turned(upright, bounds().center(), angle);
        painter.shape({Rect::around(bounds().center(), {length, length / 5}), theme::Round, theme::White});
    }
}

// A square on its corner, half hidden in the bubble.
void Tail::paint(Painter& painter) {
    const Skin& bubble = parentWidget()->skin;
    const Transform upright = painter.transform;
    // The lip is drawn first and the fill over it, higher by the lip's depth, just as plate()
    // layers the bubble itself. The parent must be a widget.
    for (const auto& [drop, color] : {std::pair{0.f, bubble.lip}, {-bubble.lipDepth, bubble.fill}}) {
        const Vec2 center = bounds().center() + Vec2(0, drop - 6);
        painter.transform = turned(upright, center, Turn / 8);
        painter.shape({Rect::around(center, bounds().size), 6, color});
    }
}

void Dimmer::cutOut(Widget& target) {
    // A target that is gone or inactive yields an empty rectangle, which closes the hole.
    hole = [followed = engine::Handle<Widget>(target)] {
        return followed && followed->node().isActive() ? followed->pixelRect() : Rect{};
    };
}

// On whole pixels, so that the dark pieces around it meet without a seam.
Rect Dimmer::opening() {
    const Rect target = hole ? hole() : Rect{};
    if (target.isEmpty()) return {};
    const Rect own = pixelRect();
    // Pixels for one unit of this widget. The margin is scaled up by it, and the rounded edges are
    // divided by it to come back to units.
    const float scale = own.size.x / bounds().size.x;
    const Rect wide = target.grown(HoleMargin * scale);
    return Rect::between((glm::floor(wide.origin) - own.origin) / scale, (glm::ceil(wide.end()) - own.origin) / scale);
}

bool Dimmer::covers(Vec2 point) {
    return Widget::covers(point) && !(passesTaps && opening().contains(point));
}

void Dimmer::paint(Painter& painter) {
    const Rect all = bounds(), open = opening();
    if (open.isEmpty()) return painter.shape({all, 0, color});
    const Vec2 from = open.origin, to = open.end();
    // The pieces above and below take the full width and those at the sides just the height of the
    // hole. They must not overlap, or the translucent colour would be darker there.
    for (const Rect& piece :
         {Rect::between({0, 0}, {all.size.x, from.y}), Rect::between({0, to.y}, all.size),
          Rect::between({0, from.y}, {from.x, to.y}), Rect::between({to.x, from.y}, {all.size.x, to.y})})
        painter.shape({piece, 0, color});
    // Rounds the hole's corners. The shape reaches 32 beyond the opening with radius 64, so its
    // ring of 32 ends on the opening's edges with an inner radius of 32; what lies inside the
    // opening is the four dark corners.
    painter.shape({open.grown(HoleRadius), 2 * HoleRadius, color, HoleRadius, open});
    // The rim swells between 1 and 9 units outwards. Its ring is 2 wider than that, so it also
    // overlaps the hole's edge by 2.
    const float swell = 5 + 4 * std::sin(phase(1.2) * Turn);
    painter.shape({open.grown(swell), HoleRadius + swell, theme::Gold, swell + 2});
}

} // namespace ui
