/*
 * Pushes game state into the HUD: currency counters, population, level and XP bar, shop and
 * storage marks, and the driver status. Methods read the controllers' singletons when called and
 * write through ownHud. The driver status forms a loop: updateDrivers picks a state and arms
 * _needUpdateDriverStatus while jobs run, update() then counts down to the next finished job,
 * disarms and schedules updateDrivers again.
 */
#include "core/game_controller.h"
#include "core/utils.h"
#include "economy/manufacture_controller.h"
#include "economy/storage_controller.h"
#include "engine/assets/localization.h"
#include "engine/base/numbers.h"
#include "features/daily_shop_controller.h"
#include "features/frag_purchase_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/hud.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/population_controller.h"

namespace haulton {

namespace log = engine::log;

namespace {

const char* refreshLineOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coin: return "UIC - update Coins";
    case CurrencyType::Diamond: return "UIC - update Diamonds";
    case CurrencyType::Key: return "UIC - update Keys";
    case CurrencyType::Blueprint: return "UIC - update Blueprint";
    case CurrencyType::Research: return "UIC - update Research";
    default: return "UIC - update Tickets";
    }
}

} // namespace

void UIController::updateCurrency(CurrencyType type) {
    WalletPill* counter = ownHud->counterOf(type);
    if (!counter) return log::warning("UIC -No target currency!");
    log::write(log::Level::Info, refreshLineOf(type));
    counter->refresh();
}

// Null when the HUD has no counter for the currency, as with getCurrencyCollectEff.
engine::Node* UIController::getCurrencyRT(CurrencyType type) const {
    const WalletPill* counter = ownHud->counterOf(type);
    return counter ? counter->rt_icon : nullptr;
}

engine::Node* UIController::getCurrencyCollectEff(CurrencyType type) const {
    const WalletPill* counter = ownHud->counterOf(type);
    return counter ? counter->go_eff : nullptr;
}

void UIController::updatePopulation() {
    log::info("UIC - update Populations");
    ownHud->population->set(PopulationController::Instance->getTotalPopulation());
}

void UIController::updatePlayerLevel(bool isLevelup) {
    log::info("UIC - update player lv");
    // The label has to change before updatePlayerXP runs, which compares its text with the current
    // level to tell whether the level-up has been shown.
    ownHud->tmp_playerLevel->setText(std::to_string(GameController::Instance->playerLv()));
    updatePlayerXP(isLevelup);
}

void UIController::updatePlayerXP(bool isLevelup) {
    log::info("UIC - update player xp");
    const GameController& hub = *GameController::Instance;
    ui::ProgressBar& bar = *ownHud->progressor_exp;
    // After a level-up the bar fills from empty instead of sliding back from the old level's
    // share.
    if (isLevelup) bar.setValue(0);

    // Until a level-up has been presented, the bar runs full on the old level.
    const bool isLevelShown = ownHud->tmp_playerLevel->getText() == std::to_string(hub.playerLv());
    // Both figures count from the start of the level: with 160 exp, a level that begins at 100 and
    // a next one at 250, the text is 60/150 and the bar goes to 0.4.
    const int gained = isLevelShown ? hub.exp() - hub.getLvExp() : 0;
    const int needed = isLevelShown ? hub.getNextLvExp() - hub.getLvExp() : 0;
    // A needed of zero counts as full, which also keeps it out of the division below.
    const bool isFull = hub.isPlayerExpMax() || needed <= 0;
    const std::string info = hub.isPlayerExpMax() ? "MAX" : fmt::format("{0}/{1}", gained, needed);
    ownHud->tmp_playerLevelInfo->setText(info);
    bar.label->setText(isLevelShown ? info : "");

    _isClaimingRewards = false;
    bar.animateTo(isFull ? 1 : static_cast<float>(gained) / static_cast<float>(needed));
}

void UIController::setPlayerLevelInfo(bool shown) {
    _isShowingPlayerLevelInfo = shown;
    ownHud->go_playerLevelInfo->setActive(shown);
    if (shown) updatePlayerXP(false);
}

void UIController::storageFullChecking() {
    ownHud->go_storageFull->setActive(StorageController::Instance->getAvailableStorage() <= 0);
}

void UIController::manufactureBtnChecking() {
    ownHud->go_manufactureBtn->setActive(ManufactureController::Instance->getUnlockManufacturesCount(MapType::Common) >
                                         0);
}

void UIController::shopDailyUpdateChecking() {
    log::info("Shop daily noti checking");
    const bool hasNewProducts = DailyShopController::Instance->needAdvanceDate();
    const bool hasFreePack = FragPurchaseController::Instance->isAnyFreeFragAvailable();
    if (hasNewProducts) log::info("Daily refreshed and not get in yet");
    if (hasFreePack) log::info("Free frag can draw");
    // The bools add as 0 or 1, so the count is 0, 1 or 2.
    ownHud->go_shopNotification->setCount(hasNewProducts + hasFreePack);
}

void UIController::updateDrivers() {
    log::info("UIC - update Drivers display");
    using enum Hud::DriverStatus;
    VehiclesController& fleet = *VehiclesController::Instance;
    _needUpdateDriverStatus = false;
    // The order is a priority: jobs waiting to be completed win over jobs still running, and idle
    // needs both lists to be empty.
    if (!fleet.getWaitForCompleteJobs(VehicleJobType::None).empty()) {
        ownHud->showDriverStatus(CanCollect, "collect2");
    } else if (fleet.getWorkingIncompleteJobs(true).empty()) {
        ownHud->showDriverStatus(Idle, "idle");
    } else {
        _needUpdateDriverStatus = true;
        // The remaining time is never negative, so -1 makes the next countdown in update() write
        // its text.
        shownCountdown = -1;
        ownHud->showDriverStatus(DriversController::Instance->hasAnyAvailableDrivers() ? SomeFree : AllBusy, "empty");
    }
    updateDriverCount();
}

void UIController::updateDriverCount() {
    const DriversController& drivers = *DriversController::Instance;
    const int owned = drivers.getOwnedDrivers();
    // Drivers at work over drivers owned: 5 owned with 2 available reads 3/5.
    ownHud->tmp_drivers->setText(fmt::format("{0}/{1}", owned - drivers.getAvailableDrivers(), owned));
}

void UIController::update() {
    if (!_needUpdateDriverStatus) return;
    const VehicleJobData* next = VehiclesController::Instance->getNextDoneJob(VehicleJobType::None);
    if (!next || next->canComplete) {
        // Disarmed before the wait, so that later frames don't schedule the same call again during
        // the half second.
        _needUpdateDriverStatus = false;
        return callAfter(0.5, &UIController::updateDrivers);
    }
    const auto left = next->completeDate - Tembro::Utils::GetLocalDateTime();
    const int remaining = std::max(0, engine::toInt(left.totalSeconds()));
    // Stores the new value and stops if it was already shown, so the text changes once a second
    // and not on every frame.
    if (std::exchange(shownCountdown, remaining) == remaining) return;
    updateTime(remaining, *ownHud->tmp_driverStatus, {}, true);
    updateDriverCount();
}

std::string UIController::timeText(int time, bool isUpdateTime) {
    constexpr int Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
    const int hours = time % Day / Hour;
    const auto part = [](std::string_view unit, int count) {
        return engine::Localization::get(unit, std::to_string(count));
    };
    // From one day up, minutes and seconds are dropped: 93784 seconds gives 1 day and 2 hours.
    if (time >= Day) return part("time_days", time / Day) + (hours ? " " + part("time_hours", hours) : "");

    const int rest = time % Hour;
    std::string text;
    if (hours) text += part("time_hours", hours) + " ";
    if (rest >= Minute) text += part("time_minutes", rest / Minute) + " ";
    // Seconds are left out only for whole minutes of a fixed duration: 120 gives 2 minutes alone,
    // while 3600 gives 1 hour and 0 seconds.
    if (isUpdateTime || rest < Minute || rest % Minute) text += part("time_seconds", rest % Minute);
    return text;
}

// Whole minutes of a fixed duration end in a blank, which a label would show as "Trip: 1m ".
void UIController::updateTime(int time, ui::Text& tmp, std::string_view frontWording, bool isUpdateTime) {
    std::string text = timeText(time, isUpdateTime);
    while (text.ends_with(' ')) text.pop_back();
    // A text with a localization key takes the time as its value 0 and ignores frontWording.
    if (tmp.getKey().empty())
        tmp.setText(std::string(frontWording) + text);
    else
        tmp.setValue(0, text);
}

} // namespace haulton
