#pragma once

#include "services/analytics_agent.h"

namespace haulton {

// The agent that speaks to the platform's analytics service. It drops every call before init.
class FlurryController : public IAnalyticsAgent {
public:
    void init() override;
    void logEvent(const std::string& eventID, const AnalyticsParams& param) override;
    void logTimedEvent(const std::string& eventID, const AnalyticsParams& param) override;
    void endTimedEvent(const std::string& eventID, const AnalyticsParams& param) override;
    void logPayment(const platform::Payment& payment, const AnalyticsParams& param) override;

private:
    bool _inited = false;
};

} // namespace haulton
