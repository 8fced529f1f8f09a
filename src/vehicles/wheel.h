#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace engine {
class MeshRenderer;
}

namespace haulton {

class PathFollower;

// Turns about its own x axis as its vehicle moves.
class Wheel : public engine::Component {
public:
    // Takes the wheels off a model and makes them turn. Without a follower the speed is measured.
    static void fitTo(engine::MeshRenderer& model, const PathFollower* follower);

private:
    void update() override;
    float measureSpeed();

    // Degrees for each unit driven.
    float speedMultiplier = 30;
    // The wheel that does the work for all the others.
    const engine::Node* useAngleOf = nullptr;
    const PathFollower* pathFollower = nullptr;
    std::optional<engine::Vec3> lastPosition;
};

} // namespace haulton
