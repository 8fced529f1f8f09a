#pragma once

#include "engine/base/math.h"

#include <vector>

// Geometry on the ground, where a point is (x, z).
namespace haulton::plane {

using engine::Vec2;
using Line = std::vector<Vec2>;

struct Rect {
    Vec2 center{0}, size{0};

    Rect grown(float margin) const { return {center, size + 2 * margin}; }
    bool overlaps(const Rect& other) const;
    bool touches(const Line& outline) const;
    bool contains(Vec2 point) const { return distanceTo(point) == 0; }
    float distanceTo(Vec2 point) const;
    float distanceTo(Vec2 from, Vec2 to) const;
    Line corners() const;
};

inline engine::Vec3 lifted(Vec2 point, float y = 0) {
    return {point.x, y, point.y};
}

inline Vec2 rightOf(Vec2 heading) {
    return {-heading.y, heading.x};
}

// The yaw in degrees that turns a model's front along the heading.
float yawOf(Vec2 heading);

Vec2 nearestOnSegment(Vec2 point, Vec2 from, Vec2 to);
float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);

// A curve that leaves `from` along one heading and reaches `to` along the other, both ends included.
Line bend(Vec2 from, Vec2 fromHeading, Vec2 to, Vec2 toHeading, int steps);

// With its corners cut until it looks round. An open line keeps its ends.
Line smoothed(Line points, bool closed);
// The outline of a band along the line.
Line bandAlong(const Line& line, float width);
// An outline moved outwards, or inwards by a negative margin that is small against its bends.
Line grown(const Line& outline, float margin);
// Negative inside the outline.
float signedDistance(const Line& outline, Vec2 point);

} // namespace haulton::plane
