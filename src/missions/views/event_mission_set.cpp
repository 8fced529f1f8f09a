/*
 * Runs one track's card through its states: locked, ready to start, running and resting. The popup
 * gives it a slot, and updateInfo then asks the controller afresh which panel fits, so the card
 * keeps little state of its own. A running or resting mission starts a repeating call that updates
 * the clock and, at zero, stops itself and schedules another look. Results of unlocking and
 * resetting come back as events, which lead to updateInfo again or to a notice.
 */
#include "missions/views/event_mission_set.h"

#include "core/game_controller.h"
#include "engine/base/numbers.h"
#include "missions/event_missions_controller.h"
#include "services/iap_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/nudge.h"
#include "ui/views/prices.h"

namespace haulton {
namespace {

namespace log = engine::log;
using Events = EventMissionsController;

Events& events() {
    return *Events::Instance;
}

// Empty until the store has answered.
std::string subscriptionPrice(const std::string& slotNum) {
    const auto& slots = events().getEventMissionSlots(EventMissionSet::Map);
    const std::string& product = std::ranges::find(slots, slotNum, &EventMissionSlot::slotNum)->iapSKU();
    const IAPController& store = *IAPController::Instance;
    return store.hasStoreKitProduct(product) ? store.getStoreKitProduct(product)->metadata.localizedPriceString : "";
}

} // namespace

// These events reach every card, whatever its slot. The handlers for unlocking and resetting
// therefore compare the slot with their own first.
void EventMissionSet::onCreate() {
    Events::OnDoubleRewardSucceeded.subscribe(this, &EventMissionSet::onDoubleRewardSuccessed);
    Events::OnEnableMissionSlotFailed.subscribe(this, &EventMissionSet::onSlotFailed);
    Events::OnEnableMissionSlotSucceeded.subscribe(this, &EventMissionSet::onEnableMissionSlotSuccess);
    Events::OnInstantResetMissionSlotFailed.subscribe(this, &EventMissionSet::onSlotFailed);
    Events::OnInstantResetMissionSlotSucceeded.subscribe(this, &EventMissionSet::onInstantResetMissionSlotSuccess);
}

void EventMissionSet::initMisisonSet(std::string slot) {
    _currentSlot = std::move(slot);
    // Cleared before the update, which would otherwise return at once. A reused card may still
    // carry it from its last slot.
    claimed = false;
    card->interactive = true;
    updateInfo(true);
}

void EventMissionSet::updateInfo(bool withAnimation) {
    // A claimed card keeps what it shows until it is given a slot again.
    if (claimed || !isActiveAndEnabled()) return;
    // Stops the clock of the state before, so that a card that is now locked or ready does not go
    // on ticking.
    stopTimer();
    Events::Products mostValuable;
    // Asked before the lock: if it fails, this panel shows whether the slot is open or not.
    if (!events().isMissionValueSmokeTestPassed(Map, _currentSlot, mostValuable))
        showPanel(go_forceUnlockMore);
    else if (isOpen())
        showUnlocked();
    else
        showLocked();
    if (withAnimation) nudge(*this, rt_animation->node(), {0, -100}, animationTime, vibrate);
}

// Each type has its own test. An ad slot is open as long as it has time left before it is
// disabled, and the player's level is asked only for a PlayerLv slot.
bool EventMissionSet::isOpen() const {
    const EventMissionSlotType type = events().getSlotType(Map, _currentSlot);
    if (type == EventMissionSlotType::Ad) return events().getRemainingTimeToDisable(Map, _currentSlot).has_value();
    if (type == EventMissionSlotType::PlayerLv) return events().isRequiredLvReached(Map, _currentSlot);
    const bool isPaidFor = events().isSlotSubscribedOrHaveRemainingTime(Map, _currentSlot);
    log::info("can buy subsciption: {0}", isPaidFor ? "False" : "True");
    return isPaidFor;
}

void EventMissionSet::showLocked() {
    using enum EventMissionSlotType;
    const EventMissionSlotType type = events().getSlotType(Map, _currentSlot);
    uiBtn_unlock_ads->setActive(type == Ad);
    uiBtn_unlock_iap->setActive(type == Subscription);
    const int startLv = events().getRequiredLv(Map, _currentSlot);
    progressor_level->setActive(type == PlayerLv);
    progressor_level->setCount(GameController::Instance->playerLv(), startLv);
    if (type == PlayerLv)
        localize_lockedInfo->setKey("unlockByLv", std::to_string(startLv));
    else
        localize_lockedInfo->setKey(type == Ad ? "event_unlockByAds" : "event_unlockBySubscription");
    // While the store has given no price, the button keeps the text that it has.
    if (type == Subscription)
        if (const std::string price = subscriptionPrice(_currentSlot); !price.empty()) uiBtn_unlock_iap->setText(price);
    showPanel(go_locked);
}

void EventMissionSet::showUnlocked() {
    const bool isReady = events().isInWaitForStart(Map, _currentSlot);
    log::info("wait for start: {0}", isReady ? "True" : "False");
    // A ready slot has nothing to count down, so it returns before the clock is started.
    if (isReady) return showPanel(go_readyStart);

    if (events().isInProgress(Map, _currentSlot)) {
        showOnGoing();
    } else if (events().isInWaitForResetPeriod(Map, _currentSlot)) {
        _currentState = EventMissionState::Finished;
        showPanel(go_finished);
    } else {
        // With neither time to show, updateTime finds 0 seconds and schedules a new look instead
        // of leaving the card blank for good.
        log::warning("May not happen, reset & exprie also null, but in started scene");
        showPanel(nullptr);
    }
    // Started before the direct call below, which shows the time without waiting for the first
    // tick. The other way round, a mission already at zero would stop the clock first and then
    // have it started again.
    callEvery(1, 1, &EventMissionSet::updateTime);
    updateTime();
}

void EventMissionSet::showOnGoing() {
    const std::vector<ProductAmount> request = events().getMissionProducts(Map, _currentSlot);
    log::info("List of P: {0}", request.size());
    log::info("on going mission");
    // Set before updateTime runs, as it picks the countdown and the text to write by this state.
    _currentState = EventMissionState::OnGoing;
    list_request.show(
        request, [this](EventMissionIndicator& line, ProductAmount pa) { line.updateIndicatorByProduct(pa, *this); });
    updateRewards();
    updateClaimBtn();
    showPanel(go_onGoing);
}

void EventMissionSet::updateRewards() {
    list_rewards.show(
        events().getRewards(Map, _currentSlot),
        [](EventMissionIndicator& indicator, CurrencyAmount reward) { indicator.updateIndicator(reward); });
}

void EventMissionSet::updateClaimBtn() {
    // One test rules both buttons, so the plain and the double claim open and close together.
    const bool canClaim = events().isMissionCompleted(Map, _currentSlot);
    uiBtn_claim_normal->setEnabled(canClaim);
    uiBtn_claim_double->setEnabled(canClaim);
}

void EventMissionSet::updateTime() {
    const bool isRunning = _currentState == EventMissionState::OnGoing;
    // Expiry while the mission runs, reset while the slot rests. No value counts as 0 seconds.
    const Events::RemainingTime left = isRunning ? events().getRemainingTimeToExpiry(Map, _currentSlot)
                                                 : events().getRemainingTimeToReset(Map, _currentSlot);
    const int seconds = left ? engine::toInt(left->totalSeconds()) : 0;
    UIController::updateTime(seconds, isRunning ? *tmp_time : *tmp_done_time, "", true);
    // The price is asked for again at each tick, since the rest still to skip is getting shorter.
    if (left && !isRunning)
        showPrice(*uiBtn_reset_diamonds, {CurrencyType::Diamond, events().getInstantResetCost(Map, _currentSlot)});
    if (seconds > 0) return;
    // This has to come first: stopTimer also cancels updateInfoByUpdateTime, and would drop the
    // call made on the next line.
    stopTimer();
    callAfter(1, &EventMissionSet::updateInfoByUpdateTime);
}

// Both calls go together, so that a pending look from the previous state cannot fire into a new
// one.
void EventMissionSet::stopTimer() {
    cancelCall(&EventMissionSet::updateTime);
    cancelCall(&EventMissionSet::updateInfoByUpdateTime);
}

// Serves failed unlocks and failed instant resets alike, with the same notice. The card's panel is
// left as it is.
void EventMissionSet::onSlotFailed(MapType, const std::string& slot) {
    if (slot == _currentSlot) PopupUIController::Instance->showPopupNotice("warning2", "event_unlockSlotFail");
}

void EventMissionSet::onEnableMissionSlotSuccess(MapType, const std::string& slot) {
    if (slot == _currentSlot) updateInfo(true);
}

void EventMissionSet::onInstantResetMissionSlotSuccess(MapType, const std::string& slot) {
    if (slot != _currentSlot) return;
    log::info("success reset");
    // The slot's state has changed, so the panel is chosen anew and the old countdown is cancelled
    // on the way.
    updateInfo(true);
}

} // namespace haulton
