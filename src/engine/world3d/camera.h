#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/world3d/geometry.h"

namespace engine {

// Looks along its node's front. Screen points are pixels from the top left.
class Camera : public Component {
public:
    // The angles that the light and the models are made for: fronts (+z) face the lower left of the
    // screen, and +x the lower right.
    static constexpr Vec3 TownAngles{36, 225, 0};

    // The one that the world is drawn through: the first active camera outside every stage.
    static Camera* main();

    bool orthographic = true;
    // Half the height of the view, in world units.
    float orthographicSize = 14;
    // Vertical, in degrees; for a perspective camera.
    float fieldOfView = 30;
    // How far it sees. An orthographic camera sees as far behind itself, so it may sit on the ground.
    float range = 250;
    Color background = Color::hex(0x8fd162);
    // Where its picture is shown (x, y, width, height), if not on the whole screen.
    std::optional<Vec4> viewport;
    // Set while something opaque hides the whole view. The world is not drawn then: what it holds is
    // built instead, a few meshes a frame, so that the frame that uncovers a new world is not long.
    bool covered = false;
    // While covered, how many of the world's meshes were left to build when it was last drawn.
    int unbuilt = 0;

    void lookAt(Vec3 worldPoint);
    Vec3 forward() const;
    // As they appear on the screen.
    Vec3 right() const;
    Vec3 up() const;

    Mat4 viewProjection(float aspect) const;
    Vec2 worldToScreen(Vec3 point) const;
    Ray screenToRay(Vec2 point) const;
    // The point of the ground (y = 0) that is seen there; none above the horizon.
    std::optional<Vec3> screenToGround(Vec2 point) const;

private:
    void onCreate() override;
    Vec4 area() const;
};

} // namespace engine
