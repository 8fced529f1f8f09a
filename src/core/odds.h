#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace haulton {

// A roll for a box or a pack, from 0 up to 1. Every start leaves the rules' generator in the same
// state, so the moment of the player's tap is stirred into it first.
float rollOdds();

// Whether none is negative and they sum to 1, but for rounding.
bool areCompleteOdds(std::span<const float> odds);

// The first index whose running sum is above the roll. With complete odds, the last one that has a
// chance takes what rounding leaves; otherwise a roll beyond the sum picks nothing.
std::optional<std::size_t> pickByOdds(std::span<const float> odds, float roll);

} // namespace haulton
