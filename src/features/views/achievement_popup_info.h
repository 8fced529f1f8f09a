#pragma once

#include "core/currency.h"
#include "engine/widgets/builder.h"

namespace haulton {

class AchievementSet;

// The achievements' popup, with a card for each that is active. Its one listed button closes it.
// It takes one request at a time: the others are ignored until the outcome has refilled it.
class AchievementPopupInfo : public engine::Component {
public:
    void build(ui::Builder& b);
    void updatePopup();

    // What the cards ask for.
    void claimRewards(const std::string& id, bool isAds);
    void giveupAchievement(const std::string& id);
    void instantRefresh_diamond(const std::string& id);
    void instantRefresh_ads(const std::string& id);

private:
    void onEnable() override;
    bool beginAction() { return !std::exchange(_pageInprogress, true); }
    void closePopup();
    void redirectToShop();
    void onNormalRewardSucceeded();
    void onDoubleRewardSucceeded(bool paid);
    void onInstantResetFailed();
    // For when a reward has landed, by which time the popup may be gone.
    engine::Action afterLanding(CurrencyType type);

    ui::Widget* panel = nullptr;
    ui::List<AchievementSet> list_achievementSet;
    std::string _currentRewardID;
    bool _pageInprogress = false;
};

} // namespace haulton
