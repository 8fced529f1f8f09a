/*
 * Makes the loose pieces of a model turn as it travels. The first piece works out its turn from
 * the speed, and the others copy its rotation, so they stay in step. The speed is the follower's
 * if there is one, and otherwise the distance covered since the last frame.
 */
#include "vehicles/wheel.h"

#include "engine/scene/engine.h"
#include "engine/world3d/mesh_renderer.h"
#include "world/path_follower.h"

namespace haulton {

void Wheel::fitTo(engine::MeshRenderer& model, const PathFollower* follower) {
    const engine::Node* first = nullptr;
    for (engine::Node* piece : model.detachLoosePieces()) {
        Wheel& wheel = piece->add<Wheel>();
        wheel.pathFollower = follower;
        wheel.useAngleOf = first;
        if (!first) first = piece;
    }
}

void Wheel::update() {
    if (useAngleOf) {
        node().rotation = useAngleOf->rotation;
        return;
    }
    const float speed = pathFollower ? pathFollower->speed : measureSpeed();
    // Turned by nothing, it would still creep as it is normalised, and a vehicle that stands would
    // never settle.
    if (speed == 0) return;
    // At speed 2 and a frame of 0.5 seconds this is 2 * 30 * 0.5 = 30 degrees.
    const engine::Quat turn = engine::eulerRotation({speed * speedMultiplier * engine::time().delta, 0, 0});
    node().rotation = glm::normalize(node().rotation * turn);
}

float Wheel::measureSpeed() {
    const engine::Vec3 position = node().worldPosition();
    const auto before = std::exchange(lastPosition, position);
    const float seconds = engine::time().delta;
    // The first call has no earlier position and gives 0, as does a frame without length.
    return before && seconds > 0 ? glm::distance(*before, position) / seconds : 0;
}

} // namespace haulton
