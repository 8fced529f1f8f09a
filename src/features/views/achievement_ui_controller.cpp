/*
 * Puts the achievements' button among the HUD's feature buttons, both it and its badge hidden at
 * first. A started achievement updates the button and lights the badge, and a click opens the
 * popup and clears the badge.
 */
#include "features/views/achievement_ui_controller.h"

#include "features/achievement_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/hud.h"

namespace haulton {

void AchievementUIController::onCreate() {
    ui::Builder b(*UIController::Instance->hud().featureButtons);
    go_btn = b.tile("btn_achievements", "🏆", "", [this] { ui_clicked(); }).hidden().with([&] {
        go_notification = b.badge("tmp_newAchievement").hidden();
    });
}

void AchievementUIController::onEnable() {
    listen(AchievementController::OnStartAchievementSucceeded, [this] {
        updateAchievementBtn();
        enableNotification(true);
    });
}

void AchievementUIController::updateAchievementBtn() {
    // The button shows only while at least one achievement is active.
    go_btn->setActive(!AchievementController::Instance->getActiveAchievements().empty());
}

void AchievementUIController::ui_clicked() {
    PopupUIController::Instance->showPopupAchievement();
    enableNotification(false);
}

} // namespace haulton
