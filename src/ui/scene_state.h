#pragma once

#include "engine/base/enum.h"

namespace haulton {

// The page that the player is on. Game is the main view over the city, Store the storage page.
ENGINE_ENUM(SceneState, None, Game, Mission, Vehicles, Shop, Map, Store, Settings, Factory, Debug, DrawResult,
            Transition);

// What the bubbles above the buildings show.
ENGINE_ENUM(DisplayIndicatorMode, Normal, Upgrade, None);

} // namespace haulton
