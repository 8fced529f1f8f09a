/*
 * Schedules the reminders that call the player back and keeps the switch that turns them on.
 * setNotifications asks the mission, tax and manufacture controllers for their next dates, adds a
 * midnight and a long-absence reminder, and passes them to NotificationController. Each reminder
 * gets a fresh id, so a second call adds to the earlier ones instead of replacing them unless
 * removeNotifications runs in between.
 */
#include "core/game_controller.h"

#include "core/utils.h"
#include "economy/manufacture_controller.h"
#include "engine/save/preferences.h"
#include "engine/scene/engine.h"
#include "features/daily_rewards_controller.h"
#include "missions/building_missions_controller.h"
#include "services/notification_controller.h"
#include "world/tax_controller.h"

namespace haulton {
namespace {

#ifdef __ANDROID__
// Applies until the player's choice is stored: on under Android, off elsewhere.
constexpr int NotificationsByDefault = 1;
#else
constexpr int NotificationsByDefault = 0;
#endif

// Comes to 4320 minutes. As a double it is taken as minutes from now, not as a date.
constexpr double MinutesUntilMissed = 3 * 24 * 60;

struct Notice {
    const char* title;
    const char* text;
};

Notice midnightNotice() {
    const DailyRewardsController& calendar = *DailyRewardsController::Instance;
    // With no daily reward left to promise, the notice speaks of the shop instead.
    if (!calendar.canHaveAnyRewards() || calendar.areAllRewardsClaimed())
        return {"Free Daily Spare Parts!", "..and Daily Shop has new products too!"};

    const auto title = "Daily Rewards!";
    const DailyRewards& next = calendar.getRewards();
    // The first match wins, so a day that holds both "v_r" and "v_sr" gets the RARE text.
    if (engine::contains(next.items, "v_r")) return {title, "Free RARE vehicle is waiting for you!"};
    if (engine::contains(next.items, "v_sr")) return {title, "Free SUPER RARE vehicle is waiting for you!"};
    return {title, next.frags.empty() ? "Get free vehicles or spare parts!" : "Get free spare parts!"};
}

} // namespace

bool GameController::notiOn() const {
    return engine::preferences().getInt("NOTIF", NotificationsByDefault) == 1;
}

// Only the preference changes; reminders already scheduled are not touched.
void GameController::setNotiOn(bool on) {
    engine::preferences().setInt("NOTIF", on ? 1 : 0);
}

void GameController::setNotifications() {
    if (!notiOn()) return;
    // `when` is a date, or the minutes from now.
    const auto schedule = [this](Notice notice, auto when) {
        NotificationController::Instance->setNotification(engine::noise().guid(), notice.title, notice.text, when,
                                                          minNotiMinutes);
    };

    if (engine::DateTime done; BuildingMissionsController::Instance->getNextToBeDoneMission(done))
        schedule({"Mission Accomplished!", "Claim your rewards now!"}, done);
    // The start of tomorrow by local time: at 15:00 this is nine hours ahead.
    schedule(midnightNotice(), Tembro::Utils::GetLocalDateTime().date().addDays(1));
    // The call fills in the date, and a result of Common means that no map has tax coming.
    if (engine::DateTime due; TaxController::Instance->getNextToBeCollectedTaxMap(due) != MapType::Common)
        schedule({"Want More Coins?", "You can collect tax now!"}, due);
    schedule({"The citizens are waiting for you", "They need your supplies!"}, MinutesUntilMissed);
    if (const ManufactureStatus* last = ManufactureController::Instance->getLastToBeCompletedManufacture())
        schedule({"All Manufactures Completed", "Collect and use them now!"}, last->completeDate);
}

void GameController::removeNotifications() {
    NotificationController::removeAllNotification();
}

} // namespace haulton
