/*
 * Declares a card that is built once and then refilled through updateInfo, as often as the popup
 * needs. It reports the player's clicks to the popup that contains it and changes no achievement
 * itself.
 */
#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

class AchievementPopupInfo;
struct AchievementUnitProfile;

// The card of one achievement: its progress and reward, or the wait for the one that follows it.
class AchievementSet : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateInfo(const AchievementUnitProfile& profile);
    const std::string& getID() const;

    ui::Image* img_rewards = nullptr;

private:
    // Stops the countdown when the card is disabled. Enabling it does not restart the countdown;
    // the next updateInfo does.
    void onDisable() override { cancelCall(&AchievementSet::updateTime); }
    void buildProgress(ui::Builder& b);
    void buildWaiting(ui::Builder& b);
    void showProgress();
    void showRewards();
    void showWaiting();
    void updateTime();
    void refreshInfo();

    AchievementPopupInfo& popup() const;
    bool isInProgress() const;
    bool isWaiting() const;
    void ui_clicked_giveup();
    void ui_clicked_claim(bool doubled);
    void ui_clicked_instantRefresh_Diamonds();
    void ui_clicked_instantRefresh_Ads();
    void ui_clicked_info() const;

    engine::Node *go_progress = nullptr, *go_waiting = nullptr, *go_completed = nullptr;
    ui::Widget* rewardsGround = nullptr;
    ui::Image* img_achievementIcon = nullptr;
    ui::Text *localize_achievement = nullptr, *tmp_rewardsAmount = nullptr, *tmp_nextIn = nullptr;
    ui::ProgressBar* go_progressBar = nullptr;
    ui::Button *go_claim = nullptr, *go_giveup = nullptr, *go_doubleClaim = nullptr;
    ui::Button *uiBtn_info = nullptr, *uiBtn_instantRefresh = nullptr;
    // Borrowed, not owned, and null until the first updateInfo. The profile must stay at its
    // address for as long as the card uses it.
    const AchievementUnitProfile* _currentProfile = nullptr;
};

} // namespace haulton
