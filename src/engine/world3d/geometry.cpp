/*
 * Finds where a ray first meets a box or an upright capsule, and keeps boxes along the axes up to
 * date. Collider::hit carries the ray into the collider's own space and hands it to one of two
 * tests, which both read the shape from its Bounds alone. Distances are counted in lengths of the
 * ray's direction, which need not be 1.
 */
#include "engine/world3d/geometry.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps the stretch of the ray that lies between both faces on every axis. With the origin at x =
// -5, a direction of 1 and a box from -1 to 1, x leaves 4 to 6. A ray that starts inside hits at
// 0.
std::optional<float> hitBox(const Ray& ray, const Bounds& box) {
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis], toMax = box.max[axis] - ray.origin[axis];
        // The ray runs parallel to these two faces and never crosses them, so its origin must
        // already lie between them.
        if (ray.direction[axis] == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        const float first = toMin / ray.direction[axis], second = toMax / ray.direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

// A capsule is all the balls along its axis; the ray meets it if it meets the ball it passes closest.
std::optional<float> hitCapsule(const Ray& ray, const Bounds& box) {
    const float radius = box.size().x / 2;
    Vec3 center = box.center();
    const Vec3 level(ray.direction.x, 0, ray.direction.z);
    const float levelSquared = glm::dot(level, level);
    // Seen from above, the axis is a point, and this is where the ray passes nearest to it. A
    // vertical ray has no such place, so the height of its origin is used.
    const float passing = levelSquared > 0 ? glm::dot(center - ray.origin, level) / levelSquared : 0;
    center.y = glm::clamp(ray.at(passing).y, box.min.y + radius, box.max.y - radius);

    const float speedSquared = glm::dot(ray.direction, ray.direction);
    const float closest = glm::dot(center - ray.origin, ray.direction) / speedSquared;
    const Vec3 miss = ray.at(closest) - center;
    const float depthSquared = radius * radius - glm::dot(miss, miss);
    if (depthSquared < 0 || closest < 0) return std::nullopt;
    // Half the chord through the ball is divided by the direction's length, to be in the same unit
    // as closest.
    return std::max(0.f, closest - std::sqrt(depthSquared / speedSquared));
}

} // namespace

std::array<Vec3, 8> Bounds::corners() const {
    std::array<Vec3, 8> all;
    // The bits of i choose the sides: 5 is max x, min y, max z.
    for (int i = 0; i < 8; ++i) all[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return all;
}

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The huge limits of an empty box would overflow below.
    if (isEmpty()) return {};
    Vec3 extent(0);
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * (max[axis] - min[axis]);
    return around(transformPoint(matrix, center()), extent);
}

Collider Collider::capsule(Vec3 center, float radius, float height) {
    // At least two radii high, so that the limits between which hitCapsule clamps the ball's
    // centre stay in order.
    return {Bounds::around(center, {2 * radius, std::max(height, 2 * radius), 2 * radius}), true};
}

std::optional<float> Collider::hit(const Ray& ray, const Mat4& toWorld) const {
    // A matrix that flattens space has no inverse.
    if (bounds.isEmpty() || glm::determinant(toWorld) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    // The direction keeps its scale, so that distances stay those of the world.
    const Ray local{transformPoint(toLocal, ray.origin), Vec3(toLocal * Vec4(ray.direction, 0))};
    return isCapsule ? hitCapsule(local, bounds) : hitBox(local, bounds);
}

Mat4 placement(Vec3 position, float yawDegrees, float scale) {
    const Mat4 turned = glm::rotate(glm::translate(Mat4(1), position), glm::radians(yawDegrees), Up);
    return glm::scale(turned, Vec3(scale));
}

} // namespace engine
