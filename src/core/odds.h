#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace haulton {

// Reseeds the rules' generator with the frame count. Each run counts from a number of its own, or
// whatever is drawn while the game starts would come out the same every time.
void reseedByFrame();

// A roll for a box or a pack, from 0 up to 1. It is independent of that reseeding, which could
// otherwise give the same truck from every box that is opened in one frame.
float rollOdds();

// Whether none is negative and they sum to 1, but for rounding.
bool areCompleteOdds(std::span<const float> odds);

// The first index whose running sum is above the roll. With complete odds, the last one that has a
// chance takes what rounding leaves; otherwise a roll beyond the sum picks nothing.
std::optional<std::size_t> pickByOdds(std::span<const float> odds, float roll);

} // namespace haulton
