#pragma once

#include "engine/base/math.h"

#include <optional>

namespace ui {

using engine::Vec2;

// In canvas units unless said otherwise; y runs down.
struct Rect {
    Vec2 origin{0}, size{0};

    static Rect between(Vec2 from, Vec2 to) { return {from, glm::max(to - from, Vec2(0))}; }
    static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.f, size}; }

    Vec2 end() const { return origin + size; }
    Vec2 center() const { return origin + size / 2.f; }
    bool isEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool contains(Vec2 point) const {
        return point.x >= origin.x && point.y >= origin.y && point.x < end().x && point.y < end().y;
    }
    Rect grown(float by) const { return {origin - by, size + 2 * by}; }
    Rect moved(Vec2 by) const { return {origin + by, size}; }
    Rect clipped(const Rect& to) const { return between(glm::max(origin, to.origin), glm::min(end(), to.end())); }
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
};

// Points of a rectangle, as shares of its size.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 0}, Top{0.5f, 0}, TopRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 1}, Bottom{0.5f, 1}, BottomRight{1, 1};
} // namespace anchor

enum class Flow { Stack, Row, Column, Grid };

// Left to Auto, a column stretches its children to its width and starts at the top, a row centres
// them on its height and starts at the left, and a stack and a grid's cells stretch them both ways.
enum class Align { Auto, Start, Center, End, Stretch };

// How a widget arranges its children, and what it asks of its parent.
struct Layout {
    // Out of the parent's flow: the widget's pivot sits on the parent's anchor.
    struct Floating {
        Vec2 anchor{0}, pivot{0}, offset{0};
        bool covers = false; // takes the parent's whole rectangle instead
    };

    Flow flow = Flow::Stack;
    Align alignX = Align::Auto, alignY = Align::Auto;
    Insets padding;
    std::optional<float> gap; // the theme's unless set
    int columns = 0;          // of a grid; 0 for as many as fit
    float cellWidth = 0;      // the least width of such a cell; 0 for that of the widest child

    Vec2 size{0}; // 0 for the size of the content
    Vec2 minSize{0};
    float grow = 0;         // its share of the room that a row or column has left
    bool hugs = false;      // is centred where others are stretched
    bool stretches = false; // is stretched across its row or column, however that aligns
    bool yields = false;    // gives up height when its column is too short
    std::optional<Floating> floating;
};

} // namespace ui
