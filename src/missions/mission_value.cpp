/*
 * Derives a mission's experience from the gap between two rows of the level table, and the worth
 * of its goods from that.
 */
#include "missions/mission_value.h"

#include "core/player_level.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"

namespace haulton {

int missionExpAt(int lv) {
    const auto& levels = engine::document<PlayerLevelsProfile>().playerLevels;
    if (lv < 1 || levels.size() < 2) return 0;
    const std::size_t next = std::min(static_cast<std::size_t>(lv), levels.size() - 1);
    // At level 10 the gap between rows 9 and 10 is divided by 11; missionValueAt then doubles it,
    // as 10 / 10 + 1 is 2.
    return (levels[next].expNeeded - levels[next - 1].expNeeded) / (lv + 1);
}

int missionValueAt(int lv) {
    return engine::saturatingMultiply(missionExpAt(lv), lv / 10 + 1);
}

} // namespace haulton
