#pragma once

#include "engine/base/enum.h"

namespace engine {

ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack,
            InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce, InFlash, OutFlash,
            InOutFlash, Flash);

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Maps progress from 0 to 1 onto a curve that starts at 0 and ends at 1.
float applyEase(Ease ease, float progress);

} // namespace engine
