#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Archive;

// sRGB with straight alpha, each from 0 to 1. In data: "#5cc24a" or "#5cc24a80".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color mixed(Color to, float share) const {
        return {r + (to.r - r) * share, g + (to.g - g) * share, b + (to.b - b) * share, a + (to.a - a) * share};
    }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    void transfer(Archive& archive);
};

} // namespace engine
