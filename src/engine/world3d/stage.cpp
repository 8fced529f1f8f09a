/*
 * Spawns a perspective camera on a child node, up and to one side, aimed 0.7 above the origin.
 */
#include "engine/world3d/stage.h"

#include "engine/world3d/camera.h"

namespace engine {

void Stage::onCreate() {
    ownCamera = &node().spawn<Camera>("camera");
    ownCamera->orthographic = false;
    ownCamera->background = Color{0, 0, 0, 0};
    ownCamera->node().position = {5.6f, 4.4f, 5.6f};
    ownCamera->node().rotation = lookRotation(Vec3(0, 0.7f, 0) - ownCamera->node().position);
}

} // namespace engine
