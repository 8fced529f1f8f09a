#pragma once

#include "engine/base/enum.h"

namespace haulton {

// Common holds what all maps share; in a lookup it means the current map.
ENGINE_ENUM(MapType, Common, Map1, Map2, Map3);

} // namespace haulton
