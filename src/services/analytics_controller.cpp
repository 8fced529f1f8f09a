/*
 * Hands the game's events and purchases to a single agent that is made and initialised in
 * onCreate, so onCreate has to run before anything is reported.
 */
#include "services/analytics_controller.h"

#include "services/flurry_controller.h"

namespace haulton {

void AnalyticsController::onCreate() {
    switch (agentType) {
    // Picked once from agentType. A new enum member needs its own case here, or _agent stays null
    // when init() is called on it.
    case AnalyticsAgentType::Flurry: _agent = std::make_unique<FlurryController>(); break;
    }
    _agent->init();
}

void AnalyticsController::logEvent(const std::string& eventID, const AnalyticsParams& param) {
    _agent->logEvent(eventID, param);
}

void AnalyticsController::logTimedEvent(const std::string& eventID, const AnalyticsParams& param) {
    _agent->logTimedEvent(eventID, param);
}

void AnalyticsController::endTimedEvent(const std::string& eventID, const AnalyticsParams& param) {
    _agent->endTimedEvent(eventID, param);
}

void AnalyticsController::logPurchase(const std::string& productName, const std::string& productId, int quantity,
                                      double price, const std::string& currency, const std::string& transactionId,
                                      const AnalyticsParams& param) {
    // The braces fill the payment by position, so the order has to match its fields.
    _agent->logPayment({productName, productId, quantity, price, currency, transactionId}, param);
}

} // namespace haulton
