#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the calendar's button, which goes into the HUD's featureButtons.
class DailyRewardsUIController : public engine::Singleton<DailyRewardsUIController> {
public:
    void dailyRewardsChecking() {}
};

} // namespace haulton
