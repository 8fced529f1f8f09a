#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The world is right-handed: y is up, and an object's front is its +z.
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

// Angles in degrees, applied about z, then x, then y.
Quat eulerRotation(Vec3 degrees);

// The rotation that turns an object's front along the direction; none for a zero direction.
Quat lookRotation(Vec3 direction);

} // namespace engine
