#pragma once

#include "engine/base/date_time.h"

#include <string>

namespace platform {

// What is not named here is off: no badge, lights or vibration, and do-not-disturb is respected.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = false;
    bool privateOnLockScreen = false;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;
};

// Reminders that the device shows while the game is in the background.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Returns the number by which it can be cancelled, in a later run too.
    virtual int send(const Notification& notification, const std::string& channelID) = 0;
    virtual void cancel(int number) = 0;
};

} // namespace platform
