#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the ad ladder's button, which goes into the HUD's featureButtons.
class DailyAdsUIController : public engine::Singleton<DailyAdsUIController> {
public:
    void dailyAdsChecking() {}
};

} // namespace haulton
