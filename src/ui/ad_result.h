#pragma once

#include "engine/base/enum.h"

namespace haulton {

// How a rewarded ad ended, as a feature reports it to UIController::reportAdsClose.
ENGINE_ENUM(AdResult, Success, Fail);

} // namespace haulton
