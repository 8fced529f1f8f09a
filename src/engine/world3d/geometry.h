#pragma once

#include "engine/base/math.h"

#include <array>
#include <limits>
#include <optional>

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Forward;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

// A box along the axes. The default is empty and grows around what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool isEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) / 2.f; }
    Vec3 size() const { return max - min; }
    std::array<Vec3, 8> corners() const;
    void include(Vec3 point);
    void include(const Bounds& other);
    Bounds transformed(const Mat4& matrix) const;
};

// A shape that rays can hit, in the space of its node.
struct Collider {
    static Collider box(Vec3 center, Vec3 size) { return {Bounds::around(center, size)}; }
    // Upright; the height includes both caps.
    static Collider capsule(Vec3 center, float radius, float height);

    // How far along the ray it is first hit, when placed in the world by the matrix.
    std::optional<float> hit(const Ray& ray, const Mat4& toWorld) const;

    Bounds bounds;
    bool isCapsule = false;
};

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

// Moved, turned about the vertical, and scaled.
Mat4 placement(Vec3 position, float yawDegrees = 0, float scale = 1);

} // namespace engine
