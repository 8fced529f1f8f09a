#pragma once

#include "engine/base/date_time.h"

#include <ctime>

namespace engine {

// What the device's clock shows at that instant. Nothing else knows of zones and summer time.
DateTime toLocalTime(std::time_t instant);

} // namespace engine
