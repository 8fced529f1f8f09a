/*
 * Shows notifications at their time by running notify-send from a worker. send() picks a number
 * and posts two tasks: one notes the number as scheduled, the delayed one shows the notification
 * if the number is still there. cancel() posts its removal. The set is touched only inside the
 * worker's tasks.
 */
#include "platform/desktop/desktop_notifications.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::desktop {
namespace {

void show(const Notification& notification) {
    const std::string icon = "--icon=" + notification.largeIcon;
    // The "--" ends the options, so a title that begins with a dash is still taken as text.
    const char* arguments[] = {"notify-send", "--app-name=Haulton",       icon.c_str(),
                               "--",          notification.title.c_str(), notification.text.c_str(),
                               nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0)
        waitpid(child, nullptr, 0);
    else
        engine::log::warning("A notification was not shown: notify-send cannot be run");
}

} // namespace

int DesktopNotifications::send(const Notification& notification, const std::string&) {
    const int number = ++lastNumber;
    worker.post([this, number] { scheduled.insert(number); });
    worker.post(
        [this, number, notification] {
            // erase returns 1 for a number still scheduled and 0 for a cancelled one, and forgets
            // the number in the same step.
            if (scheduled.erase(number)) show(notification);
        },
        (notification.fireTime - engine::now()).totalSeconds());
    return number;
}

// What an earlier run scheduled ended with that run, and needs no thread to cancel it.
void DesktopNotifications::cancel(int number) {
    if (number <= lastNumber) worker.post([this, number] { scheduled.erase(number); });
}

} // namespace platform::desktop
