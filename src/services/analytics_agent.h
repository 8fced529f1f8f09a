#pragma once

#include "platform/analytics.h"

#include <fmt/format.h>

namespace haulton {

// A parameter's value in its own text form: digits for a number, the member's name for an enum.
struct AnalyticsValue {
    AnalyticsValue() = default;
    AnalyticsValue(std::nullptr_t) {}
    AnalyticsValue(bool value) : text(value ? "True" : "False") {}
    template <class T> AnalyticsValue(const T& value) : text(fmt::format("{0}", value)) {}

    std::optional<std::string> text;
};

using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

platform::EventParameters asText(const AnalyticsParams& param);

class IAnalyticsAgent {
public:
    virtual ~IAnalyticsAgent() = default;

    virtual void init() = 0;
    virtual void logEvent(const std::string& eventID, const AnalyticsParams& param) = 0;
    virtual void logTimedEvent(const std::string& eventID, const AnalyticsParams& param) = 0;
    virtual void endTimedEvent(const std::string& eventID, const AnalyticsParams& param) = 0;
    virtual void logPayment(const platform::Payment& payment, const AnalyticsParams& param) = 0;
};

} // namespace haulton
