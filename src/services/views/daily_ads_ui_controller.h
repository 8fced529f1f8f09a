#pragma once

#include "engine/scene/singleton.h"

namespace ui {
class Button;
}

namespace haulton {

// The ad ladder's button on the HUD: marked while steps remain, grey once all are done.
class DailyAdsUIController : public engine::Singleton<DailyAdsUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated daily ads ui controller");

    void dailyAdsChecking();
    void ui_clicked();

private:
    void onCreate() override;
    void onStart() override;
    void updateTime();

    ui::Button* go_dailyAdsBtn = nullptr;
    engine::Node* go_notification = nullptr;
    engine::Component* animator = nullptr;
};

} // namespace haulton
