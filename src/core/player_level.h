#pragma once

#include "engine/base/record.h"

namespace haulton {

struct PlayerLevel {
    int lv = 1;
    int expNeeded = 0; // counted from the start of the game
    int maxPopulation = 0;
    ENGINE_FIELDS(lv, expNeeded, maxPopulation)
};

// The levels from 1 on, each once. The table should go on past the cap.
struct PlayerLevelsProfile {
    static constexpr auto File = "player_levels.json";

    std::vector<PlayerLevel> playerLevels;
    ENGINE_FIELDS(playerLevels)

    // The designers' rules for filling the rows. The game itself takes the table as it finds it.
    void populate();
    static int ComputeTotalPopulation(int lv);
};

} // namespace haulton
