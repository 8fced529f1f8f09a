#include "core/player_level.h"

#include "engine/base/numbers.h"

namespace haulton {

void PlayerLevelsProfile::populate() {
    int x = 0, expNeeded = 0;
    for (PlayerLevel& row : playerLevels) {
        const int fifths = x / 5;
        expNeeded += engine::floorToInt(x * 1.05 * 10 * ((1 + 0.05 * x) + fifths));
        ++x;
        row = {.lv = x, .expNeeded = expNeeded, .maxPopulation = ComputeTotalPopulation(x)};
    }
}

// Each level adds twice its number in people, but no more than 42.
int PlayerLevelsProfile::ComputeTotalPopulation(int lv) {
    return lv <= 20 ? lv * (lv + 1) : 42 * lv - 420;
}

} // namespace haulton
