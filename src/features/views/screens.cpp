/*
 * Registers the screens of the features: the controllers become nodes under the screens node, and
 * the popups go into the database by name.
 */
#include "ui/screens.h"

#include "engine/widgets/popup.h"
#include "features/views/achievement_popup_info.h"
#include "features/views/achievement_ui_controller.h"
#include "features/views/daily_rewards_popup_info.h"
#include "features/views/daily_rewards_ui_controller.h"
#include "features/views/promotion_popup_get_info.h"
#include "features/views/promotion_popup_info.h"
#include "features/views/promotion_ui_controller.h"
#include "features/views/shop_ui_controller.h"

namespace haulton {

void addFeaturesScreens(engine::Node& screens, ui::PopupDatabase& popups) {
    screens.spawn<ShopUIController>("ShopUIController");
    screens.spawn<DailyRewardsUIController>("DailyRewardsUIController");
    screens.spawn<AchievementUIController>("AchievementUIController");
    // Its onCreate puts the offer buttons into the HUD, so UIController and its HUD have to exist
    // before it is created.
    screens.spawn<PromotionUIController>("PromotionUIController");
    popups.add<DailyRewardsPopupInfo>("uiPopup_dailyRewards");
    popups.add<AchievementPopupInfo>("popup_achievement");
    popups.add<PromotionPopupInfo>("uiPopup_promotion");
    popups.add<PromotionPopupGetInfo>("uiPopup_promotionGet");
}

} // namespace haulton
