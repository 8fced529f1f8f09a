/*
 * Runs one randomly picked particle effect in turns with a rest for as long as the component is
 * enabled.
 */
#include "world/terrain/map_vfx_controller.h"

#include "engine/scene/engine.h"
#include "engine/world3d/particle_system.h"

namespace haulton {

void MapVFXController::onEnable() {
    startRoutine(playAndRest());
}

engine::Routine MapVFXController::playAndRest() {
    // The pick outlives a disable, so enabling again plays it at once, without the idle wait.
    // Without effects the routine ends here.
    if (!_currentEffect) {
        co_await engine::seconds(engine::noise().range(interval_startIdle_min, interval_startIdle_max));
        if (effects.empty()) co_return;
        _currentEffect = engine::noise().pick(effects);
    }
    while (true) {
        _currentEffect->play();
        co_await engine::seconds(engine::noise().range(interval_play_min, interval_play_max));
        _currentEffect->stop();
        co_await engine::seconds(engine::noise().range(interval_noEffect_min, interval_noEffect_max));
    }
}

} // namespace haulton
