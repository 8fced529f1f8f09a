/*
 * Carries out on the interface what tutorial steps ask for: clearing the view, panning to a
 * building, buying, granting keys, pinning a hint and handing out the testers' gifts. The gifts
 * run as a chain of popups, each started by the callback of the one before.
 */
#include "core/game_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/views/tutorial_hooks.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/hud.h"
#include "world/maps_controller.h"
#include "world/views/popup_buy_new_building_controller.h"

namespace haulton {

// A step that has waited finds the player anywhere, perhaps on another map.
void UIController::tutorial_showBuilding(BuildingType building) {
    takeEvent_clearViewForTutorial();
    // Kept as one action, since it either runs now or is handed to loadMap, when Map1 has yet to
    // be loaded.
    const auto pan = [this, building] { panToBuilding(MapType::Map1, building, nullptr); };
    MapsController& maps = *MapsController::Instance;
    if (maps.currentMap()->type == MapType::Map1)
        pan();
    else
        maps.loadMap(MapType::Map1, 0, pan);
}

void UIController::takeEvent_clearViewForTutorial() {
    closePanels();
    if (_currentDisplayIndicator != DisplayIndicatorMode::Normal) updateIndicator(DisplayIndicatorMode::Normal);
}

void UIController::tutorial_buyBuilding() {
    // Without an open popup instance the step does nothing.
    if (auto* popup = PopupBuyNewBuildingController::Instance) popup->tutorial_clickedBuy();
}

void UIController::tutorial_addKeys() {
    GameController::Instance->addCurrency(100, CurrencyType::Key);
    // A WalletPill set to refresh on request doesn't follow currency changes, so the counter is
    // asked to update.
    updateKeys();
}

void UIController::onTutorialNeedPinned(const TutorialProfile& profile) {
    // The profile is held by reference until the hint's action is replaced, so it must outlive
    // this call.
    pinnedHintAction = [&profile] { fireTutorialEvents(profile.pinnedHintsEvents, profile); };
    ownHud->showPinnedHint(profile.pinnedHint, profile.spr_icon, !profile.pinnedHintsEvents.empty());
}

void UIController::onTutorialStepUIStarted(int step) {
    // Step 1 alone starts the gifts, and only while the tutorial controller's flag is set.
    if (step != 1 || !TutorialController::Instance->shouldGiveEarlyBirdRewards) return;
    giveTesterGift("thanksForTesting1", supportGift, [this] {
        giveTesterGift("thanksForTesting2", earlyBirdGift,
                       [] { PopupUIController::Instance->showPopupNotice("notice", "thanksForTesting3"); });
    });
}

void UIController::giveTesterGift(const char* thanks, int diamonds, engine::Action next) {
    constexpr auto Diamond = CurrencyType::Diamond;
    // Runs after the gift popup, so the diamond counter is asked to refresh only then, though the
    // diamonds were added earlier.
    const auto received = [this, next] {
        updateDiamonds();
        next();
    };
    // Captures by value, since the popups call back after this method has returned.
    PopupUIController::Instance->showPopupNotice("notice", thanks, [=, this] {
        GameController::Instance->addCurrency(diamonds, Diamond);
        PopupUIController::Instance->showPopupGetCurrency("gift", std::to_string(diamonds), Diamond,
                                                          getCurrencyRT(Diamond), getCurrencyCollectEff(Diamond),
                                                          received);
    });
}

} // namespace haulton
