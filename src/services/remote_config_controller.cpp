/*
 * Starts the fetch of the settings and reads single values from the service's map, converting
 * numbers to the type asked for. Lookups do not wait for the fetch: until it ends they read what
 * the service holds at that moment, or give the default.
 */
#include "services/remote_config_controller.h"

#include "engine/base/log.h"
#include "platform/remote_config.h"
#include "platform/services.h"

#include <cmath>
#include <limits>

namespace haulton {
namespace {

platform::RemoteConfig& service() {
    return *platform::services().remoteConfig;
}

const char* describe(platform::ConfigOrigin origin) {
    switch (origin) {
    case platform::ConfigOrigin::Remote: return "RCC: New settings loaded this session; update values accordingly.";
    case platform::ConfigOrigin::Cached:
        return "RCC: No settings loaded this session; using cached values from a previous session.";
    default: return "RCC: No settings loaded this session; using default values.";
    }
}

// JSON has one kind of number: 8 is a fine float, and 24.0 a fine int.
template <class T> std::optional<T> numberAt(const platform::PlainMap& values, std::string_view key) {
    using Limits = std::numeric_limits<T>;
    // NaN fails both range comparisons below, so a key without a number ends as nullopt with no
    // case of its own.
    long double number = std::numeric_limits<long double>::quiet_NaN();
    if (const auto* whole = platform::valueAt<std::int64_t>(values, key)) number = *whole;
    if (const auto* real = platform::valueAt<double>(values, key)) number = *real;

    const bool inRange = number >= Limits::lowest() && number <= Limits::max();
    // As an int, 24.0 passes, while 24.5 and 3000000000 give nullopt. The range has to be checked
    // before the cast, since converting a floating value that does not fit an integer is
    // undefined.
    if (!inRange || (Limits::is_integer && number != std::trunc(number))) return std::nullopt;
    return static_cast<T>(number);
}

} // namespace

void RemoteConfigController::init(const std::string& userID) {
    // Subscribed before the fetch starts, so that even a completion raised at once is seen.
    service().OnFetchCompleted.subscribe(this, [this](platform::ConfigOrigin origin) {
        fetched = true;
        engine::log::info("{0}", describe(origin));
    });
    if (!userID.empty()) service().setCustomUserID(userID);
    service().fetch();
}

template <class T> T RemoteConfigController::getValue(std::string_view key, T defaultValue) const {
    // These two are taken only as stored: a number 1 does not count as true and gives the default.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        const T* value = platform::valueAt<T>(service().values(), key);
        return value ? *value : defaultValue;
    } else {
        return numberAt<T>(service().values(), key).value_or(defaultValue);
    }
}

// The template's body is visible only in this file, so a type without a line here would fail to
// link elsewhere.
template bool RemoteConfigController::getValue(std::string_view, bool) const;
template int RemoteConfigController::getValue(std::string_view, int) const;
template std::int64_t RemoteConfigController::getValue(std::string_view, std::int64_t) const;
template float RemoteConfigController::getValue(std::string_view, float) const;
template std::string RemoteConfigController::getValue(std::string_view, std::string) const;

} // namespace haulton
