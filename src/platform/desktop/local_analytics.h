/*
 * Turns analytics and social events into lines of a local file. LocalAnalytics and LocalSocial
 * each hold a shared pointer to an EventFile, so one passed to both gathers their events in one
 * place and lives until its last holder is gone. Each call hands over a name and its parameters.
 */
#pragma once

#include "platform/social.h"

#include <fstream>
#include <memory>

namespace platform::desktop {

// One JSON line an event. A full file takes the place of the one before it, FILE.1.
class EventFile {
public:
    // Only the name is kept here: the stream is default-constructed, so building an EventFile
    // opens nothing on the disk.
    explicit EventFile(std::string file) : path(std::move(file)) {}

    EventStatus append(std::string_view kind, const std::string& name, const EventParameters& parameters);

private:
    std::string path;
    std::ofstream stream;
    std::size_t size = 0;
};

// These two write to that file; nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(std::shared_ptr<EventFile> to) : file(std::move(to)) {}

    void start(const Session&) override {}
    int agentVersion() const override { return 1; }
    EventStatus logEvent(const std::string& name, const EventParameters& parameters, bool timed) override;
    void endTimedEvent(const std::string& name, const EventParameters& parameters) override;
    EventStatus logPayment(const Payment& payment, const EventParameters& parameters) override;

private:
    std::shared_ptr<EventFile> file;
};

class LocalSocial : public Social {
public:
    explicit LocalSocial(std::shared_ptr<EventFile> to) : file(std::move(to)) {}

    bool isInitialized() const override { return initialized; }
    void init(engine::Action done) override;
    // Goes the way of any other app event, with no value to sum and no parameters.
    void activateApp() override { logAppEvent("activate_app", std::nullopt, {}); }
    void logAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override;
    void logPurchase(double price, const EventParameters& parameters) override;

private:
    std::shared_ptr<EventFile> file;
    bool initialized = false;
};

} // namespace platform::desktop
