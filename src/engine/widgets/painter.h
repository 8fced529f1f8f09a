#pragma once

#include "engine/widgets/widget.h"

namespace engine {
struct Glyph;
class Stage;
} // namespace engine

namespace ui {

struct Pixels;

inline Vec2 mapPoint(const Transform& transform, Vec2 point) {
    return transform * glm::vec3(point, 1);
}
Vec2 unmapPoint(const Transform& transform, Vec2 pixel);
// The upright rectangle around the mapped one.
Rect mapRect(const Transform& transform, const Rect& rect);
// Turns clockwise and scales about a point, within the outer transform.
Transform turned(const Transform& outer, Vec2 about, float radians, Vec2 scale = Vec2(1));

// What widgets draw with, in their own units.
class Painter {
public:
    struct Shape {
        Rect rect;
        float radius = 0;
        Color color;
        float ring = 0;           // only this much of it, inwards from its edge
        std::optional<Rect> part; // only what lies in here
    };
    struct Corner {
        Vec2 at;
        Color color;
    };
    struct Picture {
        Rect rect;
        Color color;
        bool greyed = false;
        float radius = 0;
    };

    virtual ~Painter() = default;

    Transform transform{1};
    float alpha = 1;
    Rect clip; // in pixels

    void plate(const Rect& rect, const Skin& skin);

    virtual void shape(const Shape& shape) = 0;
    // The share of a round shape that lies clockwise from the top.
    virtual void sector(const Shape& shape, float share) = 0;
    virtual void triangle(const Corner& a, const Corner& b, const Corner& c) = 0;
    // The pen is on the baseline. An outline fattens the glyph by that much.
    virtual void glyph(const engine::Glyph& glyph, Vec2 pen, float size, Color color, float outline) = 0;
    virtual void emoji(char32_t code, const Picture& picture, Color tint = {}) = 0;
    virtual void portrait(const std::string& model, const Picture& picture) = 0;
    virtual void pixels(const std::shared_ptr<Pixels>& pixels, const Picture& picture) = 0;
    virtual void stage(engine::Stage& stage, const Picture& picture) = 0;
};

} // namespace ui
