#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the train station's popup.
class EventMissionPopupInfo : public engine::Singleton<EventMissionPopupInfo> {
public:
    void showPopupEventMission() {}
};

} // namespace haulton
