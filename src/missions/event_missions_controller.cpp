/*
 * Tracks the state of the event mission slots and opens them by ad or subscription. The profile's
 * slots are copied into two maps at creation; what changes is kept in one save record per slot,
 * made on first use through getSlotSave. Running, resting and ready are worked out afresh from the
 * record's end date, so writing that date through setEndDate is what moves a slot on. Ads and
 * purchases answer later through callbacks, which reach the controller through Instance and report
 * through the static events.
 */
#include "missions/event_missions_controller.h"

#include "core/feature_stores.h"
#include "core/game_controller.h"
#include "core/utils.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "services/iap_controller.h"
#include "services/watch_ad_controller.h"
#include "ui/ui_controller.h"

namespace haulton {

namespace {

using engine::DateTime;
using Tembro::Utils::GetLocalDateTime;
using Tembro::Utils::GetTimeLeft;

constexpr auto _SaveIDPrefix = "Mission_";
constexpr float _editorDebugTime_seconds_expiry = 45;
constexpr float _editorDebugTime_seconds_reset = 15;
constexpr float _editorDebugTime_seconds_disable = 60;

const EventMissionsProfile& missionsProfile() {
    return engine::document<EventMissionsProfile>();
}

bool usesDebugTimes() {
    return engine::isDevelopment() && missionsProfile().editorDebug;
}

// The seconds are floats, so the division keeps its fraction: 45 debug seconds become 45 / 3600 =
// 0.0125 hours, where whole numbers would give 0.
float hoursOrDebugTime(int hours, float debugSeconds) {
    return usesDebugTimes() ? debugSeconds / 3600 : static_cast<float>(hours);
}

// A mismatch is logged as an error, so call this where the type is expected, not to find out the
// type.
bool checkSlotType(const EventMissionSlot& slot, EventMissionSlotType wanted) {
    if (slot.slotType == wanted) return true;
    if (wanted == EventMissionSlotType::Ad)
        engine::log::error("{0} {1} is not a Ad Slot", slot.mapType, slot.slotNum);
    else
        engine::log::error("{0} {1} is not a Subscription Slot", slot.mapType, slot.slotNum);
    return false;
}

void logNothingToReset() {
    engine::log::error("Event mission cannot be instant-reset as it can be reset already");
}

} // namespace

// Times of zero or less are only logged, and the controller goes on with them. Each slot is stored
// twice: by save ID for a single look-up, and by map, in profile order, for listing.
void EventMissionsController::onCreate() {
    if (missionsProfile().time_hour_expiry <= 0) engine::log::error("time_hour_expiry needs to be larger than 0");
    if (missionsProfile().time_hour_reset <= 0) engine::log::error("time_hour_reset needs to be larger than 0");
    for (const EventMissionSlot& each : missionsProfile().missionSlots) {
        _map_saveID_missionSlot.set(getSaveID(each.mapType, each.slotNum), each);
        _map_mapType_missionSlots[each.mapType].push_back(each);
    }
}

const EventMissionSlot& EventMissionsController::slot(MapType map, const std::string& slotNum) const {
    return _map_saveID_missionSlot.at(getSaveID(map, slotNum));
}

// Uses find where slot() uses at, so an unknown slot gives false. The state checks below call this
// first and stop at false, so they make no save record for such a slot.
bool EventMissionsController::isRequiredLvReached(MapType map, const std::string& slotNum) const {
    const EventMissionSlot* found = _map_saveID_missionSlot.find(getSaveID(map, slotNum));
    return found && GameController::Instance->playerLv() >= found->startLv;
}

// The prefix ends in an underscore and the format adds another, so the ID reads Mission__, the
// map, then _1 for slot 1. Records are found by this text; changing it would leave existing ones
// behind.
std::string EventMissionsController::getSaveID(MapType map, const std::string& slotNum) {
    return fmt::format("{0}_{1}_{2}", _SaveIDPrefix, map, slotNum);
}

// The pointer needs no test because prepareSlotSave has just made sure of the record. The result
// refers to the stored record itself, so changes to it need only a save() to last.
CustomSaveData& EventMissionsController::getSlotSave(MapType map, const std::string& slotNum) {
    prepareSlotSave(map, slotNum);
    return *EventMissionSave::Instance->getCustomData(getSaveID(map, slotNum), true);
}

void EventMissionsController::prepareSlotSave(MapType map, const std::string& slotNum) {
    CustomSaveData record;
    record.ID = getSaveID(map, slotNum);
    if (EventMissionSave::Instance->getCustomData(record.ID, true)) return;
    // A new record gets a reward seed, the current level and a date in the text form that
    // getRemainingTimeToDisable parses. The goods come later, with startMission.
    record.value_int = generateRandSeed();
    record.value_float = static_cast<float>(GameController::Instance->playerLv());
    record.value_text = DateTime{}.toString();
    EventMissionSave::Instance->addCustomSaveData(record);
    save();
}

void EventMissionsController::save() {
    EventMissionSave::Instance->save();
}

// Saves the store as well, so other fields of the record changed just before are kept too;
// startMission relies on this.
void EventMissionsController::setEndDate(MapType map, const std::string& slotNum, DateTime date) {
    getSlotSave(map, slotNum).value_date = date;
    engine::log::info("New expiry date: {0} - Current date: {1}", date, GetLocalDateTime());
    save();
}

// An end that equals now still counts as time left, and the clock need not move before the next look.
DateTime EventMissionsController::justNow() {
    return GetLocalDateTime().addTicks(-1);
}

auto EventMissionsController::getRemainingTimeToExpiry(MapType map, const std::string& slotNum) -> RemainingTime {
    return GetTimeLeft(getSlotSave(map, slotNum).value_date);
}

// The rest counts from the end of the mission: with an end at 12:00 and 2 reset hours it is over
// at 14:00.
auto EventMissionsController::getRemainingTimeToReset(MapType map, const std::string& slotNum) -> RemainingTime {
    return GetTimeLeft(getSlotSave(map, slotNum).value_date.addHours(getResetHours()));
}

// An absent result means closed for an Ad or Subscription slot. A PlayerLv slot gets it as well,
// because it has no closing time.
auto EventMissionsController::getRemainingTimeToDisable(MapType map, const std::string& slotNum) -> RemainingTime {
    const EventMissionSlot& asked = slot(map, slotNum);
    if (asked.slotType == EventMissionSlotType::Ad) {
        const auto closing = DateTime::parse(getSlotSave(map, slotNum).value_text);
        return closing ? GetTimeLeft(*closing) : std::nullopt;
    }
    if (asked.slotType == EventMissionSlotType::Subscription) {
        IAPController& store = *IAPController::Instance;
        if (store.isSubscribed(asked.iapSKU()) || store.isCancelled(asked.iapSKU()))
            return store.getSubscriptionRemainingTime(asked.iapSKU());
    }
    return std::nullopt;
}

float EventMissionsController::getExpiryHours() const {
    return hoursOrDebugTime(missionsProfile().time_hour_expiry, _editorDebugTime_seconds_expiry);
}

float EventMissionsController::getResetHours() const {
    return hoursOrDebugTime(missionsProfile().time_hour_reset, _editorDebugTime_seconds_reset);
}

// Debug times are tested before the PlayerLv case, so with them on even such a slot gets 60
// seconds instead of infinity.
float EventMissionsController::getDisableHours(MapType map, const std::string& slotNum) const {
    const EventMissionSlot& asked = slot(map, slotNum);
    if (asked.slotType == EventMissionSlotType::Ad || usesDebugTimes())
        return hoursOrDebugTime(missionsProfile().time_hour_disable_adSlot, _editorDebugTime_seconds_disable);
    if (asked.slotType == EventMissionSlotType::PlayerLv) return std::numeric_limits<float>::infinity();
    const RemainingTime paidFor = IAPController::Instance->getSubscriptionRemainingTime(asked.iapSKU());
    return paidFor ? static_cast<float>(paidFor->totalHours()) : 0;
}

// This and the next two checks split the time around the end date. With an end at 12:00 and 2
// reset hours, a slot is in progress at 11:00, resting at 13:00 and waiting for its start at
// 15:00.
bool EventMissionsController::isInProgress(MapType map, const std::string& slotNum) {
    return isRequiredLvReached(map, slotNum) && getRemainingTimeToExpiry(map, slotNum) &&
           getRemainingTimeToReset(map, slotNum);
}

bool EventMissionsController::isInWaitForResetPeriod(MapType map, const std::string& slotNum) {
    return isRequiredLvReached(map, slotNum) && !getRemainingTimeToExpiry(map, slotNum) &&
           getRemainingTimeToReset(map, slotNum);
}

bool EventMissionsController::isInWaitForStart(MapType map, const std::string& slotNum) {
    return isRequiredLvReached(map, slotNum) && !getRemainingTimeToExpiry(map, slotNum) &&
           !getRemainingTimeToReset(map, slotNum);
}

bool EventMissionsController::isAnyMissionInProgress(MapType map) {
    return std::ranges::any_of(getEventMissionSlots(map),
                               [&](const auto& each) { return isInProgress(map, each.slotNum); });
}

bool EventMissionsController::isAnyMissionWaitingForStart(MapType map) {
    return std::ranges::any_of(getEventMissionSlots(map),
                               [&](const auto& each) { return isInWaitForStart(map, each.slotNum); });
}

// Needs a slot from the profile, as slot() comes first. The tests stop at the first refusal, so
// one reason is logged. A slot that is still open is refused, which keeps a second ad or purchase
// from being spent on it.
bool EventMissionsController::checkCanEnable(MapType map, const std::string& slotNum, EventMissionSlotType by) {
    if (!checkSlotType(slot(map, slotNum), by)) return false;
    if (by == EventMissionSlotType::Ad && getRemainingTimeToDisable(map, slotNum))
        engine::log::error("{0} {1} still has time left before disable.", map, slotNum);
    else if (by == EventMissionSlotType::Subscription && isSlotSubscribedOrHaveRemainingTime(map, slotNum))
        engine::log::error("{0} {1} is already subscribed or it still has remaining time.", map, slotNum);
    else if (!isRequiredLvReached(map, slotNum))
        engine::log::error("Required lv not reached yet for {0} {1}.", map, slotNum);
    else
        return true;
    return false;
}

// The failed event is sent both when the slot is refused here and when the ad fails. The callbacks
// copy the slot number, since the caller's string may be gone by the time the ad ends.
void EventMissionsController::enableSlotByAd(MapType map, const std::string& slotNum) {
    constexpr auto Reason = GameController::ADReason_EnableEventAdSlot;
    if (!checkCanEnable(map, slotNum, EventMissionSlotType::Ad)) return OnEnableMissionSlotFailed(map, slotNum);
    WatchAdController::Instance->showRewardAd(
        Reason, [=] { Instance->openAdSlot(map, slotNum); },
        [=] {
            UIController::Instance->reportAdsClose(Reason, AdResult::Fail);
            OnEnableMissionSlotFailed(map, slotNum);
        });
}

void EventMissionsController::openAdSlot(MapType map, const std::string& slotNum) {
    engine::log::info("Event Mission Ad Slot Enable - {0} {1}", map, slotNum);
    const DateTime closing = GetLocalDateTime().addHours(getDisableHours(map, slotNum));
    // Must be written before startMission, whose check turns away an Ad slot with no time left
    // before closing.
    getSlotSave(map, slotNum).value_text = closing.toString();
    engine::log::info("New disable date: {0} - Current date: {1}", closing, GetLocalDateTime());
    save();
    startMission(map, slotNum);
    // Sent whether or not a mission started: during the rest of an earlier one startMission
    // refuses, yet the slot is now open.
    OnEnableMissionSlotSucceeded(map, slotNum);
}

void EventMissionsController::enableSlotBySubscription(MapType map, const std::string& slotNum) {
    if (!checkCanEnable(map, slotNum, EventMissionSlotType::Subscription))
        return OnEnableMissionSlotFailed(map, slotNum);
    // Writes nothing to the slot's record, because whether a subscription slot is open is asked of
    // IAPController each time.
    const auto onBought = [=] {
        engine::log::info("Event Mission Subscription - {0} {1}", map, slotNum);
        engine::log::info("Remaining time to next billing: {0}",
                          describe(Instance->getRemainingTimeToDisable(map, slotNum)));
        Instance->save();
        OnEnableMissionSlotSucceeded(map, slotNum);
    };
    const auto onFailed = [=] {
        engine::log::error("Subscription failed");
        OnEnableMissionSlotFailed(map, slotNum);
    };
    IAPController::Instance->purchaseProduct(slot(map, slotNum).iapSKU(), onBought, nullptr, onFailed, nullptr);
}

bool EventMissionsController::isSlotSubscribedOrHaveRemainingTime(MapType map, const std::string& slotNum) {
    const EventMissionSlot& asked = slot(map, slotNum);
    return checkSlotType(asked, EventMissionSlotType::Subscription) &&
           (IAPController::Instance->isSubscribed(asked.iapSKU()) || getRemainingTimeToDisable(map, slotNum));
}

// Moves the end to just before now, so the rest begins at once. Given up at 10:00 with 2 reset
// hours, the slot is ready after 12:00, whatever the planned end was.
void EventMissionsController::giveUpMission(MapType map, const std::string& slotNum) {
    if (!getRemainingTimeToExpiry(map, slotNum)) {
        engine::log::error("Event mission cannot be given up as time is up already");
        return;
    }
    engine::log::info("Event Mission Give Up - {0} {1}", map, slotNum);
    setEndDate(map, slotNum, justNow());
    OnGiveUpMissionCompleted(map, slotNum);
}

// The profile value is a divisor, so it tells how many minutes one diamond covers, and a part
// counts as a whole: 90 minutes at 4 give 22.5, so 23. For a running mission the time includes
// what is left of its run. With nothing to skip the price is 999999, as 0 would look free.
int EventMissionsController::getInstantResetCost(MapType map, const std::string& slotNum) {
    constexpr int OutOfReach = 999999;
    const RemainingTime rest = getRemainingTimeToReset(map, slotNum);
    if (!rest) {
        logNothingToReset();
        return OutOfReach;
    }
    return engine::ceilToInt(static_cast<float>(rest->totalMinutes()) /
                             static_cast<float>(missionsProfile().instantResetCostPerMin));
}

void EventMissionsController::instantResetMission(MapType map, const std::string& slotNum, bool useAd) {
    constexpr auto Reason = GameController::ADReason_InstantResetEventMission;
    if (!getRemainingTimeToReset(map, slotNum)) {
        logNothingToReset();
        OnInstantResetMissionSlotFailed(map, slotNum);
    } else if (useAd) {
        WatchAdController::Instance->showRewardAd(
            Reason, [=] { Instance->instantResetMission_action(map, slotNum); },
            [=] {
                UIController::Instance->reportAdsClose(Reason, AdResult::Fail);
                OnInstantResetMissionSlotFailed(map, slotNum);
            });
    } else if (const int price = getInstantResetCost(map, slotNum);
               GameController::Instance->hasEnoughCurrency(price, CurrencyType::Diamond)) {
        GameController::Instance->addCurrency(-price, CurrencyType::Diamond);
        instantResetMission_action(map, slotNum);
    } else {
        engine::log::error("Not enough currency to instant reset.");
        OnInstantResetMissionSlotFailed(map, slotNum);
    }
}

void EventMissionsController::instantResetMission_action(MapType map, const std::string& slotNum) {
    engine::log::info("Event Mission Instant Reset - {0} {1}", map, slotNum);
    // Puts the end a full rest before now: at 12:00 with 2 reset hours it becomes just before
    // 10:00, so the rest is over too and both time checks of startMission pass. An end of
    // justNow() alone would begin a new rest.
    setEndDate(map, slotNum, justNow() - engine::TimeSpan::fromHours(getResetHours()));
    startMission(map, slotNum);
    OnInstantResetMissionSlotSucceeded(map, slotNum);
}

// Days are folded into the hours, so 1 day, 2 hours, 3 minutes and 4 seconds read 26:03:04.
std::string EventMissionsController::describe(RemainingTime time) {
    if (!time) return "";
    return fmt::format("{0:02}:{1:02}:{2:02}", time->days() * 24 + time->hours(), time->minutes(), time->seconds());
}

} // namespace haulton
