/*
 * When a prop starts, fires a trigger named by a random number, unless that is turned off.
 */
#include "world/terrain/scenery.h"

#include "engine/scene/engine.h"
#include "engine/world3d/animator.h"

namespace haulton {

void DecoAnimatiorController::onStart() {
    if (useRandomTrigger) animator.setTrigger(std::to_string(engine::noise().range(triggerMin, triggerMax)));
}

} // namespace haulton
