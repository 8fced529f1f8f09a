#pragma once

#include "missions/views/event_mission_indicator.h"
#include "world/map_type.h"

namespace haulton {

// Which countdown a card shows: the mission's, or the rest that follows it.
enum class EventMissionState { OnGoing, Finished };

// The card of one track in the train station's popup: locked, ready to start, running or resting.
class EventMissionSet : public engine::Component {
public:
    static constexpr MapType Map = MapType::Map1;
    static constexpr float Width = 320;

    // A card has closed the popup: its rewards have landed, or the player went for its goods.
    static inline engine::Event<> OnEventMissionClosed;

    void build(ui::Builder& b);
    void initMisisonSet(std::string slot);
    void closeEventMissionPopup();
    void ui_clicked_startTheMission();

private:
    void onCreate() override;
    void onDisable() override { stopTimer(); }

    void buildScene(ui::Builder& b);
    void buildLocked(ui::Builder& b);
    void buildOnGoing(ui::Builder& b);
    void buildFinished(ui::Builder& b);
    void showPanel(engine::Node* panel);

    void updateInfo(bool withAnimation);
    bool isOpen() const;
    void showLocked();
    void showUnlocked();
    void showOnGoing();
    void updateRewards();
    void updateClaimBtn();
    void updateTime();
    void updateInfoByUpdateTime() { updateInfo(true); }
    void stopTimer();

    void ui_clicked_claim();
    void ui_clicked_double();
    void ui_clicked_giveup();
    void ui_clicked_instantResetMission_diamond();
    void ui_clicked_instantResetMission_ads();
    void ui_clicked_unlockSlot_subscription();
    void ui_clicked_unlockSlot_ads();
    bool checkStill(bool isSo);
    void askForAd(const engine::Action& ask, engine::Action afterwards = {});

    void onSlotFailed(MapType map, const std::string& slot);
    void onEnableMissionSlotSuccess(MapType map, const std::string& slot);
    void onInstantResetMissionSlotSuccess(MapType map, const std::string& slot);
    void onDoubleRewardSuccessed(bool doubled);

    void disableBtn();
    void showVFX();
    void showDoubleVFX();

    static constexpr float animationTime = 0.6f;
    static constexpr int vibrate = 10;

    std::string _currentSlot;
    EventMissionState _currentState = EventMissionState::OnGoing;
    bool _clickedDoubleRewards = false;
    // Set once a claim with an ad has been paid; its flight waits until the ad has left the screen.
    std::optional<bool> paidDouble;
    // From a paid claim until the popup is next opened, the card goes on showing what it paid.
    bool claimed = false;

    ui::Popup* popup = nullptr;
    ui::Widget *card = nullptr, *scene = nullptr;
    ui::Image* rt_animation = nullptr;
    ui::Chip* trackNumber = nullptr;
    ui::ProgressBar* progressor_level = nullptr;
    engine::Node *go_forceUnlockMore = nullptr, *go_locked = nullptr, *go_readyStart = nullptr;
    engine::Node *go_onGoing = nullptr, *go_finished = nullptr, *go_giveup = nullptr;
    ui::Text *localize_lockedInfo = nullptr, *tmp_time = nullptr, *tmp_done_time = nullptr;
    ui::Button *uiBtn_claim_normal = nullptr, *uiBtn_claim_double = nullptr, *uiBtn_reset_diamonds = nullptr;
    ui::Button *uiBtn_unlock_ads = nullptr, *uiBtn_unlock_iap = nullptr;
    ui::List<EventMissionIndicatorOf<EventMissionIndicatorType::Request>> list_request;
    ui::List<EventMissionIndicatorOf<EventMissionIndicatorType::Reward>> list_rewards;
};

} // namespace haulton
