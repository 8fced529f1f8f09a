#pragma once

#include "platform/desktop/worker.h"
#include "platform/notifications.h"

#include <set>

namespace platform::desktop {

// Shows reminders through notify-send, for as long as the game's process lives.
class DesktopNotifications : public Notifications {
public:
    void registerChannel(const NotificationChannel&) override {}
    int send(const Notification& notification, const std::string& channelID) override;
    void cancel(int number) override;

private:
    int lastNumber = 0;
    std::set<int> scheduled; // the worker's own
    Worker worker;
};

} // namespace platform::desktop
