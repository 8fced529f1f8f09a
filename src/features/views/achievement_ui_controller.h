#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the achievements' button, which goes into the HUD's featureButtons.
class AchievementUIController : public engine::Singleton<AchievementUIController> {
public:
    void updateAchievementBtn() {}
};

} // namespace haulton
