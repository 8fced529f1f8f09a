/*
 * Derives a view and projection from the node's place and rotation, and converts between screen
 * points and the world. worldToScreen() and screenToRay() share area(), so both follow the
 * viewport.
 */
#include "engine/world3d/camera.h"

#include "engine/scene/engine.h"
#include "engine/world3d/roster.h"
#include "engine/world3d/stage.h"

namespace engine {
namespace {

constexpr float NearPlane = 0.5f;

} // namespace

Camera* Camera::main() {
    // Cameras under a Stage are passed over.
    for (Camera* camera : Roster<Camera>::active())
        if (!camera->node().getInParents<Stage>()) return camera;
    return nullptr;
}

void Camera::onCreate() {
    Roster<Camera>::join(*this);
}

void Camera::lookAt(Vec3 worldPoint) {
    node().setWorldRotation(lookRotation(worldPoint - node().worldPosition()));
}

Vec3 Camera::forward() const {
    return node().worldRotation() * Forward;
}

Vec3 Camera::right() const {
    return glm::cross(forward(), up());
}

Vec3 Camera::up() const {
    return node().worldRotation() * Up;
}

Vec4 Camera::area() const {
    return viewport.value_or(Vec4(0, 0, screen().size));
}

Mat4 Camera::viewProjection(float aspect) const {
    const Vec3 eye = node().worldPosition();
    const Mat4 view = glm::lookAt(eye, eye + forward(), up());
    if (!orthographic) return glm::perspective(glm::radians(fieldOfView), aspect, NearPlane, range) * view;
    const float halfWidth = orthographicSize * aspect;
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, -range, range) * view;
}

Vec2 Camera::worldToScreen(Vec3 point) const {
    const Vec4 shown = area();
    const Vec4 clip = viewProjection(shown.z / shown.w) * Vec4(point, 1);
    // Clip space runs from -1 to 1 with y up, the screen from the top left with y down, hence the
    // flipped sign.
    return Vec2(shown) + (Vec2(clip.x, -clip.y) / clip.w + 1.f) / 2.f * Vec2(shown.z, shown.w);
}

Ray Camera::screenToRay(Vec2 point) const {
    const Vec4 shown = area();
    const Vec2 size(shown.z, shown.w);
    // Both axes are divided by the height, which keeps the aspect: in an area of 1600 by 800 at
    // the origin, the point (1600, 400) gives (2, 0).
    const Vec2 fromCenter = (2.f * (point - Vec2(shown)) - size) / size.y;
    const Vec3 across = right() * fromCenter.x - up() * fromCenter.y;
    const Vec3 eye = node().worldPosition();
    // Starts as far back as the orthographic projection reaches behind the eye.
    if (orthographic) return {eye + across * orthographicSize - forward() * range, forward()};
    return {eye, glm::normalize(forward() + across * std::tan(glm::radians(fieldOfView) / 2))};
}

std::optional<Vec3> Camera::screenToGround(Vec2 point) const {
    const Ray ray = screenToRay(point);
    // A level ray would divide by zero below, and a rising one is taken as a miss.
    if (ray.direction.y >= 0) return std::nullopt;
    // From a height of 10 with a direction of -0.5 in y, the ground is 20 along the ray.
    return ray.at(-ray.origin.y / ray.direction.y);
}

} // namespace engine
