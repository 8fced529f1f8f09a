#pragma once

#include "engine/base/enum.h"

namespace haulton {

// The tabs of the shop.
ENGINE_ENUM(ShopPageType, Daily, Diamonds, Coins, Vehicles, Drivers, Fragment);

} // namespace haulton
