#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Narrows to int: towards zero, clamped to the range of int, 0 for what is not a number.
inline int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int floorToInt(double value) {
    return toInt(std::floor(value));
}
inline int ceilToInt(double value) {
    return toInt(std::ceil(value));
}

// Halves go to the even neighbour.
inline int roundToInt(double value) {
    return toInt(std::nearbyint(value));
}

inline int saturatingAdd(int a, int b) {
    return toInt(static_cast<double>(a) + b);
}
inline int saturatingMultiply(int a, int b) {
    return toInt(static_cast<double>(a) * b);
}

inline float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

} // namespace engine
