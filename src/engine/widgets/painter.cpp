/*
 * Maps points and rectangles through transforms and builds a skinned plate from plain shapes. A
 * transform's first two columns are its axes and the third is its shift.
 */
#include "engine/widgets/painter.h"

namespace ui {

Vec2 unmapPoint(const Transform& transform, Vec2 pixel) {
    // The shift comes off before the linear part is undone. A transform scaled to 0 has no
    // inverse.
    return glm::inverse(glm::mat2(transform)) * (pixel - transform[2]);
}

Rect mapRect(const Transform& transform, const Rect& rect) {
    // Adding the absolute axes gives the extent at any angle: a square of 10 turned by 45 degrees
    // needs about 14.1 each way.
    const Vec2 size = glm::abs(transform[0]) * rect.size.x + glm::abs(transform[1]) * rect.size.y;
    return Rect::around(mapPoint(transform, rect.center()), size);
}

Transform turned(const Transform& outer, Vec2 about, float radians, Vec2 scale) {
    const Vec2 x = Vec2(std::cos(radians), std::sin(radians)) * scale.x;
    const Vec2 y = Vec2(-std::sin(radians), std::cos(radians)) * scale.y;
    const glm::mat2 linear(outer);
    // The shift is chosen so that the point turned about lands where the outer transform alone
    // would put it.
    return {linear * x, linear * y, mapPoint(outer, about - x * about.x - y * about.y)};
}

void Painter::plate(const Rect& rect, const Skin& skin) {
    const Rect face{rect.origin, {rect.size.x, rect.size.y - skin.lipDepth}};
    if (skin.lipDepth > 0) {
        // The lip is drawn from where the face's lower corners begin to round. With height 60,
        // depth 6 and radius 20 the face is 54 high and the lip starts at 34.
        const float hidden = std::max(0.f, face.size.y - skin.radius);
        shape({rect, skin.radius, skin.lip, 0, Rect::between(rect.origin + Vec2(-2, hidden), rect.end() + 2.f)});
    }
    if (skin.borderWidth > 0) {
        // The fill ends under the border, or its colour would fringe the border's outer edge.
        shape({face.grown(-skin.borderWidth / 2), skin.radius - skin.borderWidth / 2, skin.fill});
        shape({face, skin.radius, skin.border, skin.borderWidth});
    } else if (skin.fill.a > 0) {
        shape({face, skin.radius, skin.fill});
    }
}

} // namespace ui
