/*
 * Seeds the shared random generator and turns a roll into an index by adding up chances.
 */
#include "core/odds.h"

#include "engine/base/run_local.h"
#include "engine/scene/engine.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace haulton {

void reseedByFrame() {
    static engine::RunLocal<std::int64_t> firstFrame;
    // A quarter of even the largest unsigned 64-bit number fits the signed type, with ample room
    // for adding the frame count.
    if (!firstFrame.exists()) *firstFrame = static_cast<std::int64_t>(engine::noise().next() / 4);
    engine::random().seed(*firstFrame + engine::time().frameCount);
}

float rollOdds() {
    // This seeds the shared generator, so later draws from it continue from this seed until the
    // next reseeding.
    engine::random().seed(static_cast<std::int64_t>(engine::noise().next()));
    return engine::random().value();
}

bool areCompleteOdds(std::span<const float> odds) {
    constexpr float Rounding = 1e-4f;
    return std::ranges::none_of(odds, [](float chance) { return chance < 0; }) &&
           std::abs(std::accumulate(odds.begin(), odds.end(), 0.f) - 1) <= Rounding;
}

std::optional<std::size_t> pickByOdds(std::span<const float> odds, float roll) {
    std::optional<std::size_t> lastWithChance;
    float sum = 0;
    for (std::size_t index = 0; index < odds.size(); ++index) {
        sum += odds[index];
        // With chances 0.2, 0.5 and 0.3, a roll of 0.65 passes the sum 0.2 and stops at 0.7,
        // giving index 1. An entry with chance 0 does not raise the sum, so it is not picked.
        if (roll < sum) return index;
        if (odds[index] > 0) lastWithChance = index;
    }
    return areCompleteOdds(odds) ? lastWithChance : std::nullopt;
}

} // namespace haulton
