#pragma once

#include "core/currency.h"
#include "engine/widgets/builder.h"

namespace haulton {

class RewardTile;

struct BuildingMissionRewardsData {
    int exp = 0, keys = 0, coins = 0;
};

// Shows what a mission has paid. One tap sends the rewards to the HUD; the first to land closes it.
class PopupMissionCompleted : public engine::Component {
public:
    static inline engine::Event<> OnMissionCompletedClose;

    void build(ui::Builder& b);
    void updatePopup(int expGained, const std::vector<CurrencyAmount>& currencies, engine::Action ca);
    void ui_clicked();
    void closeDialog();

private:
    void springUp();
    engine::Action onLanding(engine::Action updateCounter);

    BuildingMissionRewardsData rewardsData;
    engine::Action closeAction;
    bool readyClose = false;
    RewardTile *go_rewardExp = nullptr, *go_rewardsKey = nullptr, *go_rewardCoin = nullptr;
    ui::Button* uibtn = nullptr;
};

} // namespace haulton
