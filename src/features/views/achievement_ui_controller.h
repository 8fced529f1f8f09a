#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// The achievements' button in the HUD. Its dot announces a new one.
class AchievementUIController : public engine::Singleton<AchievementUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated AchievementUIController");

    void updateAchievementBtn();

private:
    void onCreate() override;
    void onEnable() override;
    void enableNotification(bool b) { go_notification->setActive(b); }
    void ui_clicked();

    engine::Node *go_btn = nullptr, *go_notification = nullptr;
};

} // namespace haulton
