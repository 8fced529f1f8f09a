/*
 * Carries out the taps on a train station card. Apart from unlocking by ad, the handlers test the
 * slot's phase before they send a request to the missions controller, and then redraw the card or
 * start the reward flight. A claim first freezes the card in disableBtn and then runs showVFX,
 * where the first reward to land closes the popup. With an ad, payment and flight are split:
 * onDoubleRewardSuccessed keeps the outcome in paidDouble, and the callback after the ad collects
 * it.
 */
#include "missions/views/event_mission_set.h"

#include "core/game_controller.h"
#include "missions/event_missions_controller.h"
#include "missions/views/event_mission_popup_info.h"
#include "services/app_audio_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/ad_lock.h"
#include "ui/views/dialog.h"
#include "ui/views/prices.h"

namespace haulton {
namespace {

namespace log = engine::log;

// Seconds for which the rewards show their doubling before they fly off.
constexpr float DoublingSeconds = 1.5f;

EventMissionsController& events() {
    return *EventMissionsController::Instance;
}

} // namespace

// A card lags up to two seconds behind its slot, and another card may have taken its goods. A button
// whose moment has passed only brings the card up to date.
bool EventMissionSet::checkStill(bool isSo) {
    if (!isSo) updateInfo(false);
    // Handing the argument back lets a handler use the call as the condition of its early return.
    return isSo;
}

// Holds all the cards, for only one ad can run; the popup can still be closed.
void EventMissionSet::askForAd(const engine::Action& ask, engine::Action afterwards) {
    // The card must lie inside a scroll view, since the parent found here is dereferenced
    // untested.
    lockDuringAd(*node().getInParents<ui::ScrollView>(), ask, std::move(afterwards));
}

void EventMissionSet::ui_clicked_startTheMission() {
    if (!GameController::Instance->isEnoughProductsForBuildingUpgrade())
        return PopupUIController::Instance->showPopupNotice("warning2", "need3Rss");
    const bool isReady = events().isInWaitForStart(Map, _currentSlot);
    log::info("Clicked start mission");
    log::info("Start checking: {0}", isReady ? "True" : "False");
    if (!isReady || !checkStill(isOpen())) return;
    events().startMission(Map, _currentSlot);
    AppAudioController::playSFX("confirm_manufactory");
    updateInfo(true);
}

void EventMissionSet::ui_clicked_claim() {
    if (!checkStill(events().isMissionCompleted(Map, _currentSlot))) return;
    events().completeMission(Map, _currentSlot, false);
    // Must come before showVFX, which reads claimed to decide on the flight and on closing the
    // popup.
    disableBtn();
    showVFX();
}

void EventMissionSet::ui_clicked_double() {
    if (!checkStill(events().isMissionCompleted(Map, _currentSlot))) return;
    const auto ask = [this] {
        // Marks the coming answer as this card's own. It is set before the request, so that an
        // answer given within the call already finds it.
        _clickedDoubleRewards = true;
        events().completeMission(Map, _currentSlot, true);
    };
    askForAd(ask, [this] {
        _clickedDoubleRewards = false;
        // Emptying paidDouble keeps one payment from flying twice. No value means nothing was
        // paid, and the card is only redrawn; true shows the doubling first, false goes straight
        // to the flight.
        const std::optional<bool> doubled = std::exchange(paidDouble, std::nullopt);
        if (checkStill(doubled.has_value())) *doubled ? showDoubleVFX() : showVFX();
    });
}

void EventMissionSet::onDoubleRewardSuccessed(bool doubled) {
    if (!std::exchange(_clickedDoubleRewards, false)) return;
    paidDouble = doubled;
    disableBtn();
}

void EventMissionSet::ui_clicked_giveup() {
    PopupUIController::Instance->showPopupDoubleBtn("event_giveup", "event_confirmGiveup", "no", "yes", {}, [this] {
        // Tested after the player's answer, because the mission may have ended while the question
        // stood open.
        if (!checkStill(events().isInProgress(Map, _currentSlot))) return;
        log::info("***** give up mission");
        events().giveUpMission(Map, _currentSlot);
        updateInfo(false);
    });
}

void EventMissionSet::ui_clicked_instantResetMission_diamond() {
    if (!checkStill(events().isInWaitForResetPeriod(Map, _currentSlot)) || !checkStill(isOpen())) return;
    const int price = events().getInstantResetCost(Map, _currentSlot);
    // Too few diamonds end the tap here, before anything is reset, with the price shown to the
    // player.
    if (!GameController::Instance->hasEnoughCurrency(price, CurrencyType::Diamond))
        return showNotEnough({CurrencyType::Diamond, price},
                             [] { EventMissionPopupInfo::Instance->redirectToShop_diamond(); });
    events().instantResetMission(Map, _currentSlot, false);
    AppAudioController::playSFX("instantFinish");
    UIController::Instance->updateDiamonds();
}

void EventMissionSet::ui_clicked_instantResetMission_ads() {
    if (!checkStill(events().isInWaitForResetPeriod(Map, _currentSlot)) || !checkStill(isOpen())) return;
    askForAd([this] { events().instantResetMission(Map, _currentSlot, true); });
}

void EventMissionSet::ui_clicked_unlockSlot_ads() {
    askForAd([this] { events().enableSlotByAd(Map, _currentSlot); });
}

void EventMissionSet::ui_clicked_unlockSlot_subscription() {
    // A slot that is subscribed or still has time left needs no unlocking.
    if (!checkStill(!events().isSlotSubscribedOrHaveRemainingTime(Map, _currentSlot))) return;
    log::info("clicked unlock slot by subscirption");
    // Any answer of the store hides it again. Below the slot's level the store is not asked.
    if (events().isRequiredLvReached(Map, _currentSlot)) PopupUIController::Instance->showConnecting();
    events().enableSlotBySubscription(Map, _currentSlot);
}

void EventMissionSet::disableBtn() {
    claimed = true;
    card->interactive = false;
    stopTimer();
    uiBtn_claim_normal->setEnabled(false);
    uiBtn_claim_double->setEnabled(false);
    // Until the rewards have landed, which closes the popup.
    EventMissionPopupInfo::Instance->enableCloseBtn(false);
}

void EventMissionSet::showDoubleVFX() {
    AppAudioController::playSFX("upgrade_storage");
    for (EventMissionIndicator* reward : list_rewards) reward->showDouble();
    callAfter(DoublingSeconds, &EventMissionSet::showVFX);
}

void EventMissionSet::showVFX() {
    AppAudioController::playSFX("result_frag");
    // If the popup was closed and opened again during the doubling, claimed is false: nothing
    // flies, but the currencies are still brought up to date.
    const bool isInSight = claimed && popup->isShown();
    if (isInSight) dialog::liftShade(*popup);
    UIController& shell = *UIController::Instance;
    shell.storageFullChecking();
    // Shared by the landings of one claim, which may outlast this call. With three rewards, the
    // first to land closes the popup and the other two only refresh their currency.
    const auto isFirst = std::make_shared<bool>(true);
    for (EventMissionIndicator* reward : list_rewards) {
        const CurrencyType type = reward->currencyType;
        const auto land = [this, type, isFirst] {
            UIController::Instance->updateCurrency(type);
            // A popup that the player has opened anew stays.
            if (std::exchange(*isFirst, false)) claimed ? closeEventMissionPopup() : OnEventMissionClosed();
        };
        const bool flies = isInSight && EffectUIController::Instance->showGetCurrencyEff(
                                            type, &reward->img_product->node(), shell.getCurrencyRT(type),
                                            shell.getCurrencyCollectEff(type), land);
        // A reward that does not fly lands at once, so the popup closes even when no effect can be
        // shown.
        if (!flies) land();
    }
}

void EventMissionSet::closeEventMissionPopup() {
    EventMissionPopupInfo::Instance->closePopup();
    OnEventMissionClosed();
}

} // namespace haulton
