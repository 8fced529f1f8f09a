#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <vector>

namespace engine {
class Animator;
}

namespace haulton {

class DrawVehiclesResult3DController;

// The opening of a box: how the box and the truck move, and when the stage gets each of its cues.
class DrawPageAnimationController : public engine::Component {
public:
    DrawPageAnimationController(DrawVehiclesResult3DController& stage, engine::Node& box, engine::Node& reward)
        : controller(stage), t_boxPosition(box), truck(reward) {}

    // Those pieces of the box burst off.
    void playAnimation(const std::vector<engine::Node*>& loosePieces);
    // Everything stays where it is, and no cue follows.
    void stop();

private:
    struct Piece {
        engine::Node* node;
        engine::Vec3 home;
        engine::Quat rotation;
    };

    void defineAnimation();
    void poseBox(float seconds);
    void poseBurst(float seconds);

    DrawVehiclesResult3DController& controller;
    engine::Node &t_boxPosition, &truck;
    engine::Animator* animator = nullptr;
    std::vector<Piece> pieces;
};

} // namespace haulton
