/*
 * Supplies the local clock, the time spans measured from it, and random picks.
 */
#include "core/utils.h"

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

#include <numeric>

namespace Tembro::Utils {

engine::DateTime GetLocalDateTime() {
    return engine::now();
}

engine::TimeSpan GetTimeSpanToNextDay() {
    // One reading serves both ends, so midnight cannot fall between them.
    const engine::DateTime now = GetLocalDateTime();
    return now.addDays(1).date() - now;
}

std::optional<engine::TimeSpan> GetTimeLeft(engine::DateTime end) {
    const engine::TimeSpan left = end - GetLocalDateTime();
    // An end that is exactly now still gives a span, of zero.
    return left.ticks >= 0 ? std::optional(left) : std::nullopt;
}

std::size_t RandomIndex(std::size_t count) {
    return static_cast<std::size_t>(engine::random().range(0, static_cast<int>(count)));
}

} // namespace Tembro::Utils

namespace Tembro::MathUtils {

int RandomSelectWithWeight(const std::vector<int>& weights) {
    // With weights 1 and 3, a roll of 0 gives index 0 and rolls of 1 to 3 give index 1; a weight
    // of 0 is never picked.
    std::int64_t rest =
        engine::random().range(0, std::accumulate(weights.begin(), weights.end(), 0, engine::saturatingAdd));
    for (std::size_t index = 0; index < weights.size(); ++index) {
        rest -= weights[index];
        if (rest < 0) return static_cast<int>(index);
    }
    engine::log::info("Should not be happening");
    return 0;
}

} // namespace Tembro::MathUtils
