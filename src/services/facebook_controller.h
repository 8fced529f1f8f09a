#pragma once

#include "engine/scene/singleton.h"
#include "services/analytics_agent.h"

namespace haulton {

// Starts the platform's social kit and tells it that the game is being played.
class FacebookController : public engine::Singleton<FacebookController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated FacebookController."};

    // Both do nothing until the kit has started.
    static void LogEvent(const std::string& name, std::optional<float> valueToSum, const AnalyticsParams& param);
    static void LogPurchase(double price, const std::string& sku);

private:
    void onCreate() override;
};

} // namespace haulton
