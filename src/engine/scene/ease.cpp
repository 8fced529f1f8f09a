/*
 * Shapes linear progress into an eased value. One In curve is stored per family, and applyEase
 * picks it by the enum's position and mirrors it for Out and InOut, so the table and the enum must
 * keep the same order.
 */
#include "engine/scene/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The In form of each family, in the order of the enum; Out and InOut are mirrored from it.
constexpr float (*InCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.7f * t - 1.7f); },
    [](float t) { return t * t * t * t * std::cos((1 - t) * 6 * Pi); },
    [](float t) { return t * t * std::abs(std::cos((1 - t) * 3.5f * Pi)); },
    [](float t) { return t * t * (0.75f + 0.25f * std::cos((1 - t) * 4 * Pi)); },
};

} // namespace

float applyEase(Ease ease, float progress) {
    // Both ends are exact, and progress outside the range never reaches the curves.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;
    if (ease == Ease::Flash) return progress * (0.75f + 0.25f * std::cos((1 - progress) * 4 * Pi));

    // Three enum values share a curve. OutQuad has index 4, so 4 / 3 picks the square and 4 % 3
    // the Out form: progress 0.5 gives 1 - 0.25 = 0.75.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = InCurves[index / 3];
    switch (index % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace engine
