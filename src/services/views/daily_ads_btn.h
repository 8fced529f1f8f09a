/*
 * Shows the reward of one step and the button that earns it. build sets the widget pointers, which
 * are null before it, so it must come before the first updateInfo. That in turn must come before a
 * click, as it sets the popup that the click calls.
 */
#pragma once

#include "engine/widgets/builder.h"
#include "services/daily_ads_controller.h"

namespace haulton {

class DailyAdsUIPopupInfo;

// None means not yet filled; by it btnChecking knows a card's first fill.
enum class DailyAdsBtnState { Got, Current, Waiting, None };

// One step of the ad ladder. The cards stand low and high by turns, each linked to the next.
class DailyAdsBtn : public engine::Component {
public:
    void build(ui::Builder& b);

    void updateInfo(const DailyAdReward& reward, DailyAdsUIPopupInfo& popup, bool isLast);
    void enableBtn(bool enabled) { uiBtn_ads->setEnabled(enabled); }
    const DailyAdReward& getDailyAdReward() const { return _reward; }
    void ui_clicked();

    // Public, as the popup starts its currency effect from this icon.
    ui::Image* img_icon = nullptr;

private:
    void btnChecking();
    void checkLink();
    void stamp();
    // Steps 1, 3 and 5 stand low, 2 and 4 high.
    bool standsLow() const { return _reward.adStep % 2 == 1; }

    DailyAdReward _reward;
    DailyAdsUIPopupInfo* _info = nullptr;
    bool _isLast = false;
    DailyAdsBtnState _currentState = DailyAdsBtnState::None, _previousState = DailyAdsBtnState::None;

    ui::Widget *lane = nullptr, *go_info = nullptr, *img_bg = nullptr, *img_link = nullptr;
    ui::Chip* step = nullptr;
    ui::Text *tmp_amount = nullptr, *tmp_got = nullptr;
    ui::Button* uiBtn_ads = nullptr;
    engine::Node* go_lockDeco = nullptr;
};

} // namespace haulton
