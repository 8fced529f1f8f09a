#pragma once

#include "engine/scene/node.h"
#include "vehicles/showroom_profile.h"

namespace haulton {

// A node at the height of a truck's middle that plays the effect whenever it is switched on.
inline engine::Node& addStageEffect(engine::Node& stage, std::string name, const ShowroomProfile::Effect& effect) {
    engine::Node& made = stage.addChild(std::move(name), false);
    made.position.y = 1;
    for (engine::ParticleProfile burst : effect) {
        burst.playOnEnable = true;
        made.add<engine::ParticleSystem>(std::move(burst));
    }
    return made;
}

} // namespace haulton
