#pragma once

#include "core/currency.h"
#include "ui/views/reward_tile.h"

namespace haulton {

struct LevelUnlock;

// The popup of a new level: its number, its currency rewards and the goods that it brings.
class LevelupPopupUIController : public engine::Component {
public:
    void build(ui::Builder& b);
    void updatePopup(const LevelUnlock& levelUnlock);
    // Flies each reward to its counter.
    void recieveAnimation();

private:
    void showProducts(const LevelUnlock& levelUnlock);

    ui::Text* tmp_level = nullptr;
    ui::Widget *panel = nullptr, *go_unlockProduct = nullptr, *t_unlockList = nullptr;
    ui::List<RewardTile> list_rewards, list_unlocks;
    std::vector<CurrencyAmount> rewards;
};

} // namespace haulton
