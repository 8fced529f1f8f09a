#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the listing of the map's missions.
class MissionListingPopupController : public engine::Singleton<MissionListingPopupController> {
public:
    void openPopup() {}
};

} // namespace haulton
