/*
 * Works out distances, overlaps and outlines on the ground for the layout checks and the map plan.
 * Closed outlines need not repeat their first point, as the loops join the last one to it
 * themselves. Sides are told apart by the sign of cross() together with rightOf(), so a change to
 * one of them turns outside into inside.
 */
#include "world/terrain/plane.h"

#include <algorithm>
#include <limits>

namespace haulton::plane {

namespace {

constexpr int SmoothingPasses = 2;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

bool Rect::overlaps(const Rect& other) const {
    // Strictly less, so rectangles that only share an edge do not overlap.
    return glm::all(glm::lessThan(glm::abs(center - other.center), (size + other.size) / 2.f));
}

// Only the edges are tried, so a rectangle wholly inside the outline does not touch it.
bool Rect::touches(const Line& outline) const {
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        if (overlaps({(from + to) / 2.f, glm::abs(to - from)}) && distanceTo(from, to) == 0) return true;
        from = to;
    }
    return false;
}

float Rect::distanceTo(Vec2 point) const {
    return glm::length(glm::max(glm::abs(point - center) - size / 2.f, 0.f));
}

float Rect::distanceTo(Vec2 from, Vec2 to) const {
    const Vec2 along = to - from, half = size / 2.f;
    // Compares the center's distance from the endless line with the rectangle's half extent across
    // it, both multiplied by the segment's length. The segment cuts the rectangle if its box
    // overlaps too. Otherwise the shortest gap is at an end of the segment or a corner.
    const bool lineCuts = std::abs(cross(along, center - from)) <= glm::dot(glm::abs(rightOf(along)), half);
    if (lineCuts && overlaps({(from + to) / 2.f, glm::abs(along)})) return 0;
    float least = std::min(distanceTo(from), distanceTo(to));
    for (const Vec2 side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)})
        least = std::min(least, distanceToSegment(center + half * side, from, to));
    return least;
}

Line Rect::corners() const {
    const Vec2 low = center - size / 2.f, high = center + size / 2.f;
    return {low, {low.x, high.y}, high, {high.x, low.y}};
}

float yawOf(Vec2 heading) {
    return glm::degrees(std::atan2(heading.x, heading.y));
}

Vec2 nearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The ends must differ, or this divides by zero. From (0, 0) to (10, 0), the point (13, 4)
    // gives 1.3, clamped to 1, and so (10, 0).
    return from + along * std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    return glm::distance(point, nearestOnSegment(point, from, to));
}

Line bend(Vec2 from, Vec2 fromHeading, Vec2 to, Vec2 toHeading, int steps) {
    const float turn = cross(fromHeading, toHeading);
    if (std::abs(turn) < 0.01f) return {from, to};
    // Where the two heading lines meet, the control point of a quadratic curve. From (0, 0) along
    // (1, 0) to (10, 10) along (0, 1) it is (10, 0), and the curve's middle is (7.5, 2.5).
    // Near-parallel headings have no usable corner, hence the straight line above.
    const Vec2 corner = from + fromHeading * (cross(to - from, toHeading) / turn);
    Line curve;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        curve.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
    }
    return curve;
}

Line smoothed(Line points, bool closed) {
    for (int pass = 0; pass < SmoothingPasses; ++pass) {
        Line cut;
        if (!closed) cut.push_back(points.front());
        // Each pass doubles the number of points, so a triangle ends with 12.
        for (std::size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i)
            for (const float t : {0.25f, 0.75f}) cut.push_back(glm::mix(points[i], points[(i + 1) % points.size()], t));
        if (!closed) cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

Line bandAlong(const Line& line, float width) {
    const std::size_t count = line.size();
    Line outline(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 heading = glm::normalize(line[std::min(i + 1, count - 1)] - line[i == 0 ? 0 : i - 1]);
        outline[i] = line[i] + rightOf(heading) * (width / 2);
        // The second side is filled from the back, so that the outline runs up one side and down
        // the other.
        outline[2 * count - 1 - i] = line[i] - rightOf(heading) * (width / 2);
    }
    return outline;
}

Line grown(const Line& outline, float margin) {
    const std::size_t count = outline.size();
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) area += cross(outline[i], outline[(i + 1) % count]);
    Line moved;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 heading = glm::normalize(outline[i] - outline[(i + count - 1) % count]) +
                             glm::normalize(outline[(i + 1) % count] - outline[i]);
        // With a positive area rightOf points inwards, hence the minus. Points move by the margin
        // along the bisector, so a square's sides move by only about 0.71 of it.
        moved.push_back(outline[i] + rightOf(glm::normalize(heading)) * (area > 0 ? -margin : margin));
    }
    return moved;
}

float signedDistance(const Line& outline, Vec2 point) {
    float least = std::numeric_limits<float>::max();
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        const Vec2 off = point - nearestOnSegment(point, from, to);
        least = std::min(least, glm::dot(off, off));
        // Counts the edges crossed on one side of the point; an odd number means inside. Treating
        // just one end as inclusive counts a corner at the point's own height once.
        if ((from.y > point.y) != (to.y > point.y) && (cross(to - from, point - from) > 0) == (to.y > from.y))
            inside = !inside;
        from = to;
    }
    return inside ? -std::sqrt(least) : std::sqrt(least);
}

} // namespace haulton::plane
