#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// The event missions' place on the HUD. It shows nothing: the station's own bubble calls the player.
class EventMissionUIController : public engine::Singleton<EventMissionUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated event mission ui controller");

    void eventMissionChecking() {}
};

} // namespace haulton
