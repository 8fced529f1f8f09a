/*
 * Numbers the unlock rows from 1 in table order and overwrites their currency rewards by formula.
 */
#include "core/level_unlock.h"

namespace haulton {

void LevelUnlocksProfile::populate() {
    int lv = 0;
    for (LevelUnlock& row : levelUnlocks) {
        row.lv = ++lv;
        // The first row keeps the currencies it has.
        if (lv == 1) continue;
        // Rises by one every five levels: 1 up to level 5, then 2 up to level 10. Level 7 thus
        // grants 4 diamonds, 40 keys and 140 coins.
        const int step = (lv + 4) / 5;
        row.currencies = {{CurrencyType::Diamond, std::min(2 * step, 30)},
                          {CurrencyType::Key, std::min(20 * step, 100)},
                          {CurrencyType::Coin, 20 * lv}};
    }
}

} // namespace haulton
