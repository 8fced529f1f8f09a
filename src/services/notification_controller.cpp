/*
 * Sends reminders to the platform and keeps the number that each send returns in the main save, as
 * text. A target time is first turned into a delay in minutes, so both forms end in the same send.
 * Cancelling walks the saved numbers and nothing else, which is why each send is followed by a
 * save. The rejection flag is kept apart from these, in the preferences.
 */
#include "services/notification_controller.h"

#include "core/game_save.h"
#include "core/utils.h"
#include "engine/base/text.h"
#include "engine/save/preferences.h"
#include "engine/scene/engine.h"
#include "platform/link_opener.h"
#include "platform/notifications.h"
#include "platform/services.h"

namespace haulton {
namespace {

constexpr auto rejectKey = "rejectedNoti";

platform::Notifications& service() {
    return *platform::services().notifications;
}

} // namespace

void NotificationController::onCreate() {
    service().registerChannel({.id = NotificationChannel,
                               .name = "Game Channel",
                               .description = "Game Notifications",
                               .highImportance = true,
                               .privateOnLockScreen = true});
}

// A target already past counts as 0 minutes, which the minimum may then raise: one an hour ago
// with a minimum of 30 fires in 30 minutes.
void NotificationController::setNotification(const std::string& ID, const std::string& title,
                                             const std::string& message, engine::DateTime target, double minMinutes) {
    const double minutesLeft = (target - Tembro::Utils::GetLocalDateTime()).totalMinutes();
    setNotification(ID, title, message, std::max(0.0, minutesLeft), minMinutes);
}

void NotificationController::setNotification(const std::string& ID, const std::string& title,
                                             const std::string& message, double delayMinutes, double minMinutes) {
    const float delay = std::max(static_cast<float>(delayMinutes), static_cast<float>(minMinutes));
    engine::log::info("Set notification: {0}, {1}, {2}, {3}", ID, title, message, delay);
    const int number = service().send({.title = title,
                                       .text = message,
                                       .smallIcon = iconID_small_android,
                                       .largeIcon = iconID_big_android,
                                       .fireTime = Tembro::Utils::GetLocalDateTime().addMinutes(delay)},
                                      NotificationChannel);
    // Adds to the list and replaces nothing, so a second call with the same ID leaves the first
    // one's entry in place.
    GameSave::CurrentGameData->notifications.push_back(std::to_string(number));
    GameSave::SaveCore(true, false);
}

void NotificationController::removeAllNotification() {
    engine::log::info("Remove all notification");
    // The list is emptied before the cancelling starts, so an entry that is no number is logged
    // and dropped, and does not turn up again at the next call.
    for (const std::string& stored : std::exchange(GameSave::CurrentGameData->notifications, {})) {
        if (const auto number = engine::parseNumber<int>(stored))
            service().cancel(*number);
        else
            engine::log::warning("Not a notification's number: {0}", stored);
    }
    GameSave::SaveCore(true, false);
}

bool NotificationController::isRejectedPreviously() const {
    return engine::preferences().getInt(rejectKey) == 1;
}

void NotificationController::setRejectedPreviously(bool rejected) {
    // True is stored as 1, the one value that isRejectedPreviously takes for a rejection.
    engine::preferences().setInt(rejectKey, rejected);
}

engine::Routine NotificationController::requestAuthorization() {
    co_await engine::nextFrame();
    if (engine::isDevelopment()) co_await engine::nextFrame();
}

void NotificationController::toSystemSettings() {
    platform::services().linkOpener->openSystemPage("app-settings:");
}

} // namespace haulton
