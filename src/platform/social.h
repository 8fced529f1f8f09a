#pragma once

#include "engine/base/action.h"
#include "platform/analytics.h"

namespace platform {

// A social network's kit, which only hears that the game is being played.
class Social {
public:
    virtual ~Social() = default;

    virtual bool isInitialized() const = 0;
    // `done` runs on the main thread, whether it worked or not.
    virtual void init(engine::Action done) = 0;
    virtual void activateApp() = 0;
    virtual void logAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
    virtual void logPurchase(double price, const EventParameters& parameters) = 0;
};

} // namespace platform
