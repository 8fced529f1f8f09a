/*
 * Gives features one place to report to and keeps the agent behind it out of their sight. Calls go
 * through the singleton to the agent picked by agentType, and the extra parameters may be left
 * out.
 */
#pragma once

#include "engine/scene/singleton.h"
#include "services/analytics_agent.h"

namespace haulton {

enum class AnalyticsAgentType { Flurry };

// Where every feature reports what the player does:
//     AnalyticsController::Instance->logEvent("lv_up", {{"lv", lv}});
class AnalyticsController : public engine::Singleton<AnalyticsController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated AnalyticsController."};

    void logEvent(const std::string& eventID, const AnalyticsParams& param = {});
    void logTimedEvent(const std::string& eventID, const AnalyticsParams& param = {});
    void endTimedEvent(const std::string& eventID, const AnalyticsParams& param = {});
    void logPurchase(const std::string& productName, const std::string& productId, int quantity, double price,
                     const std::string& currency, const std::string& transactionId, const AnalyticsParams& param = {});

private:
    void onCreate() override;

    AnalyticsAgentType agentType = AnalyticsAgentType::Flurry;
    // Owned here and null until onCreate; the reporting methods use it without a check.
    std::unique_ptr<IAnalyticsAgent> _agent;
};

} // namespace haulton
