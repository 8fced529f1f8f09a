#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/action.h"

namespace haulton {

// PENDING: what a step shows. These are the fields that the HUD reads.
struct TutorialProfile {
    std::string pinnedHint;           // a key; empty for no hint
    engine::Action pinnedHintsEvents; // what a tap on the hint does
    engine::Sprite spr_icon;
};

} // namespace haulton
