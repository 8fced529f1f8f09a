#pragma once

#include "engine/base/event.h"
#include "platform/plain_value.h"

namespace platform {

enum class ConfigOrigin { Default, Cached, Remote };

// Tuning values that can change without a new build.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // Once for each fetch, on the main thread.
    engine::Event<ConfigOrigin> OnFetchCompleted;

    virtual void setCustomUserID(const std::string& userID) = 0;
    virtual void fetch() = 0;
    // What was fetched last, perhaps in an earlier run.
    virtual const PlainMap& values() const = 0;
};

} // namespace platform
