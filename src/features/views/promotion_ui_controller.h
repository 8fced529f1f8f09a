#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the offers' buttons, which go into the HUD's offerButtons.
class PromotionUIController : public engine::Singleton<PromotionUIController> {
public:
    void promotionChecking(bool /*autoOpenPopup*/) {}
};

} // namespace haulton
