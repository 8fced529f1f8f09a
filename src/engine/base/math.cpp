#include "engine/base/math.h"

namespace engine {

Quat eulerRotation(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
           glm::angleAxis(radians.z, Forward);
}

Quat lookRotation(Vec3 direction) {
    const float yaw = std::atan2(direction.x, direction.z);
    const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
    return eulerRotation(glm::degrees(Vec3{pitch, yaw, 0}));
}

} // namespace engine
