#include "core/effects/auto_scale_screen_size.h"

#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"

#include <cmath>

namespace haulton {

float AutoScaleScreenSize::matchFor(glm::ivec2 screen) {
    const double ratio = static_cast<double>(screen.x) / std::max(screen.y, 1);
    // To the nearest tenth, a half going to the even one.
    return std::nearbyint(ratio * 10) > 16 ? 1.f : 0.f;
}

void AutoScaleScreenSize::update() {
    if (engine::screen().size != fittedTo) fit();
}

void AutoScaleScreenSize::fit() {
    fittedTo = engine::screen().size;
    canvasScaler.matchWidthOrHeight = matchFor(fittedTo);
}

} // namespace haulton
