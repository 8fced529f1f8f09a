/*
 * Replaces the analytics and notification services with doubles that write into one shared record.
 * Each run gets new doubles through standInFor, while the lists and the last number stay here and
 * carry on.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/notifications.h"
#include "platform/services.h"

#include <map>

// What the game has handed to the analytics and notification services. It outlives the runs of the
// game, as those do.
struct Outbox {
    std::vector<std::string> events;
    std::map<std::string, std::vector<std::string>> parameters; // by event, each as KEY=VALUE
    std::map<int, platform::Notification> scheduled;            // by number, so in order of sending

    // The doubles keep a reference to this outbox, so it must stay where it is for as long as the
    // services use it.
    void standInFor(platform::Services& services) {
        services.analytics = std::make_unique<Analytics>(*this);
        services.notifications = std::make_unique<Notifications>(*this);
    }

private:
    struct Analytics : platform::Analytics {
        explicit Analytics(Outbox& to) : outbox(to) {}
        void start(const Session&) override {}
        int agentVersion() const override { return 1; }
        platform::EventStatus logEvent(const std::string& name, const platform::EventParameters& with, bool) override {
            outbox.events.push_back(name);
            // A parameter without a value is written as "KEY=". Events of the same name add to one
            // list, in order of sending.
            for (const auto& [key, value] : with) outbox.parameters[name].push_back(key + "=" + value.value_or(""));
            return platform::EventStatus::Recorded;
        }
        void endTimedEvent(const std::string&, const platform::EventParameters&) override {}
        platform::EventStatus logPayment(const platform::Payment&, const platform::EventParameters& with) override {
            // Payments join the other events under the name "payment".
            return logEvent("payment", with, false);
        }
        Outbox& outbox;
    };

    struct Notifications : platform::Notifications {
        explicit Notifications(Outbox& to) : outbox(to) {}
        void registerChannel(const platform::NotificationChannel&) override {}
        int send(const platform::Notification& notification, const std::string&) override {
            // Numbers start at 1 and are not used again after a cancel, even in a later run.
            outbox.scheduled[++outbox.lastNumber] = notification;
            return outbox.lastNumber;
        }
        // Cancelling a number that is not scheduled changes nothing.
        void cancel(int number) override { outbox.scheduled.erase(number); }
        Outbox& outbox;
    };

    int lastNumber = 0;
};
