#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the event missions' place on the HUD.
class EventMissionUIController : public engine::Singleton<EventMissionUIController> {
public:
    void eventMissionChecking() {}
};

} // namespace haulton
