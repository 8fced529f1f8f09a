#pragma once

#include "engine/scene/component.h"
#include "engine/world3d/mesh_renderer.h"

namespace engine {
class Animator;
}

namespace haulton {

// Components that bring the scenery to life. Each acts once, before its first frame.

class SwayObject : public engine::Component {
public:
    explicit SwayObject(engine::MeshRenderer& swaying) : rend(swaying) {}

    float windStrength = 0.25f;
    float yModifier = -2;

private:
    void onStart() override { rend.material.sway = {windStrength, yModifier}; }

    engine::MeshRenderer& rend;
};

class Water : public engine::Component {
public:
    explicit Water(engine::MeshRenderer& surface) : rend(surface) {}

    engine::Vec3 windStrength{0.03f, 0, 0.03f};
    engine::Vec3 windFrequency{2, 0, 0};
    engine::Vec3 sync{0.1f};
    float windNoise = 0.35f;

private:
    void onStart() override { rend.material.waves = {windStrength, windFrequency, sync, windNoise}; }

    engine::MeshRenderer& rend;
};

// Starts one of a prop's numbered clips, so that props of a kind do not move in step.
class DecoAnimatiorController : public engine::Component {
public:
    explicit DecoAnimatiorController(engine::Animator& ofProp) : animator(ofProp) {}

    bool useRandomTrigger = true;
    int triggerMin = 0;
    // Never drawn itself.
    int triggerMax = 7;

private:
    void onStart() override;

    engine::Animator& animator;
};

} // namespace haulton
