#include "core/game_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_profile.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/hud.h"
#include "world/views/popup_buy_new_building_controller.h"

namespace haulton {

void UIController::tutorial_buyBuilding() {
    if (auto* popup = PopupBuyNewBuildingController::Instance) popup->tutorial_clickedBuy();
}

void UIController::tutorial_addKeys() {
    GameController::Instance->addCurrency(100, CurrencyType::Key);
}

void UIController::onTutorialNeedPinned(const TutorialProfile& profile) {
    pinnedHintAction = profile.pinnedHintsEvents;
    ownHud->showPinnedHint(profile.pinnedHint, profile.spr_icon, bool(pinnedHintAction));
}

void UIController::onTutorialStepUIStarted(int step) {
    if (step != 1 || !TutorialController::Instance->shouldGiveEarlyBirdRewards) return;
    giveTesterGift("thanksForTesting1", supportGift, [this] {
        giveTesterGift("thanksForTesting2", earlyBirdGift,
                       [] { PopupUIController::Instance->showPopupNotice("notice", "thanksForTesting3"); });
    });
}

void UIController::giveTesterGift(const char* thanks, int diamonds, engine::Action next) {
    constexpr auto Diamond = CurrencyType::Diamond;
    const auto received = [this, next] {
        updateDiamonds();
        next();
    };
    PopupUIController::Instance->showPopupNotice("notice", thanks, [=, this] {
        GameController::Instance->addCurrency(diamonds, Diamond);
        PopupUIController::Instance->showPopupGetCurrency("gift", std::to_string(diamonds), Diamond,
                                                          getCurrencyRT(Diamond), getCurrencyCollectEff(Diamond),
                                                          received);
    });
}

} // namespace haulton
