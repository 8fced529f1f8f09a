/*
 * Scrambles a 64-bit counter into draws: seeding sets the counter, and each draw adds Stride and
 * mixes the sum, so results depend only on the seed and the number of draws before.
 */
#include "engine/base/random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// 2^64 divided by the golden ratio: odd, so that the counter visits every value.
constexpr std::uint64_t Stride = 0x9e3779b97f4a7c15;

std::uint64_t mix(std::uint64_t bits) {
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 32) * Stride;
    return bits ^ bits >> 32;
}

} // namespace

void Random::seed(std::int64_t value) {
    state = mix(static_cast<std::uint64_t>(value));
}

std::uint64_t Random::next() {
    return mix(state += Stride);
}

float Random::value() {
    return static_cast<float>(next() >> 40) * 0x1p-24f;
}

int Random::range(int from, int below) {
    if (below <= from) return from;
    const auto count = static_cast<std::uint64_t>(std::int64_t{below} - from);
    // Scales 32 random bits to the range without a modulo: for range(1, 7), bits of 0x80000000
    // times 6, shifted down, give 3, so 4.
    return static_cast<int>(from + static_cast<std::int64_t>((next() >> 32) * count >> 32));
}

float Random::range(float from, float below) {
    if (below <= from) return from;
    // Rounding can bring the sum up to `below`, hence the cap.
    return std::min(from + (below - from) * value(), std::nextafter(below, from));
}

std::string Random::guid() {
    const std::uint64_t high = next(), low = next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

} // namespace engine
