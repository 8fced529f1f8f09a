#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// The calendar's button in the HUD. It also opens the calendar by itself, once for each of its days
// and each run of the game.
class DailyRewardsUIController : public engine::Singleton<DailyRewardsUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated daily rewards ui controller");

    void dailyRewardsChecking();
    void openPopup();
    void showedDay(int day);

    // Whether the calendar has had its turn since the last claim. Offers wait for that.
    bool isAutoShowed() const { return _autoShowed; }
    void setAutoShowed(bool b) { _autoShowed = b; }

private:
    void onCreate() override;
    void checkNewDay();

    engine::Node *go_btn = nullptr, *go_notification = nullptr;
    std::vector<int> list_showedDay;
    bool _autoShowed = false;
};

} // namespace haulton
