#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace haulton {

// A map's ambient effects. One is chosen for good, and takes turns between playing and resting.
class MapVFXController : public engine::Component {
public:
    // On this node or below it.
    std::vector<engine::ParticleSystem*> effects;
    // In seconds.
    float interval_startIdle_min = 0, interval_startIdle_max = 60;
    float interval_play_min = 60, interval_play_max = 180;
    float interval_noEffect_min = 30, interval_noEffect_max = 120;

private:
    void onEnable() override;
    void onDisable() override { stopRoutines(); }
    engine::Routine playAndRest();

    engine::ParticleSystem* _currentEffect = nullptr;
};

} // namespace haulton
