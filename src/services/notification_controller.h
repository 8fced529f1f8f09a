#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/singleton.h"

namespace haulton {

// Schedules reminders on the game's one channel. Their numbers are kept in the main save, so that a
// later run can cancel them.
class NotificationController : public engine::Singleton<NotificationController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Violated Singleton."};
    static constexpr auto NotificationChannel = "game_channel_ID";

    // The ID is only logged.
    void setNotification(const std::string& ID, const std::string& title, const std::string& message,
                         engine::DateTime target, double minMinutes);
    void setNotification(const std::string& ID, const std::string& title, const std::string& message,
                         double delayMinutes, double minMinutes);
    // Needs no instance: the full reset runs before this controller is made.
    static void removeAllNotification();

    bool isPermissionGranted() const { return true; }
    bool isRejectedPreviously() const;
    void setRejectedPreviously(bool rejected);
    engine::Routine requestAuthorization();
    void toSystemSettings();

private:
    void onCreate() override;

    std::string iconID_small_android = "haulton";
    std::string iconID_big_android = "haulton";
};

} // namespace haulton
