#pragma once

#include "engine/base/date_time.h"
#include "engine/base/lists.h"

#include <optional>
#include <vector>

namespace Tembro::Utils {

// The device's local time: the one "now" of every timed feature. Nothing guards against a player
// who moves the clock.
engine::DateTime GetLocalDateTime();

// Until the next midnight; 24 hours at midnight itself.
engine::TimeSpan GetTimeSpanToNextDay();

// Whether d1 is on a later day than d2.
inline bool IsDateBiggerThan(engine::DateTime d1, engine::DateTime d2) {
    return d1.date() > d2.date();
}

// What is left until the end; empty once the end has passed.
std::optional<engine::TimeSpan> GetTimeLeft(engine::DateTime end);

std::size_t RandomIndex(std::size_t count);

// T's default when nothing is left to pick from.
template <class T> T RandomGetFromListExcept(std::vector<T> from, const std::vector<T>& except = {}) {
    std::erase_if(from, [&](const T& element) { return engine::contains(except, element); });
    return from.empty() ? T{} : from[RandomIndex(from.size())];
}

} // namespace Tembro::Utils

namespace Tembro::MathUtils {

// An index, each with the chance of its weight over the sum.
int RandomSelectWithWeight(const std::vector<int>& weights);

} // namespace Tembro::MathUtils
