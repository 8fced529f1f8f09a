/*
 * Passes game events and payments to the platform's analytics service, with their parameters
 * turned to text by asText. init has to come first, as it starts the service and opens the gate
 * that the other calls check.
 */
#include "services/flurry_controller.h"

#include "core/platform_settings.h"
#include "platform/services.h"

namespace haulton {
namespace {

platform::Analytics& service() {
    return *platform::services().analytics;
}

void report(platform::EventStatus status) {
    engine::log::info("FC - Log event status: {0}", status);
}

} // namespace

void FlurryController::init() {
    engine::log::info("FlurryController init.");
    service().start({.apiKey = PlatformSettings::GetCurrentPlatformInfo().analyticsAPIKey,
                     .crashReporting = true,
                     .verboseLogging = true});
    // Set after start, so no event reaches a service that has not been started.
    _inited = true;
    engine::log::info("{0}", service().agentVersion());
}

void FlurryController::logEvent(const std::string& eventID, const AnalyticsParams& param) {
    if (_inited) report(service().logEvent(eventID, asText(param), false));
}

// The last argument marks the event as timed; endTimedEvent closes it under the same eventID.
void FlurryController::logTimedEvent(const std::string& eventID, const AnalyticsParams& param) {
    if (_inited) report(service().logEvent(eventID, asText(param), true));
}

void FlurryController::endTimedEvent(const std::string& eventID, const AnalyticsParams& param) {
    if (_inited) service().endTimedEvent(eventID, asText(param));
}

void FlurryController::logPayment(const platform::Payment& payment, const AnalyticsParams& param) {
    if (_inited) report(service().logPayment(payment, asText(param)));
}

} // namespace haulton
