/*
 * Starts the social kit when the controller is created and reports the app as active, at once if
 * the kit already runs, otherwise from the callback of its start.
 */
#include "services/facebook_controller.h"

#include "platform/services.h"
#include "platform/social.h"

namespace haulton {
namespace {

platform::Social& social() {
    return *platform::services().social;
}

} // namespace

void FacebookController::onCreate() {
    if (social().isInitialized()) return social().activateApp();
    social().init([] {
        // The callback also comes when the start failed, so the state is asked again.
        if (!social().isInitialized()) return engine::log::info("The social kit failed to initialise");
        engine::log::info("FacebookController inited");
        social().activateApp();
    });
}

void FacebookController::LogEvent(const std::string& name, std::optional<float> valueToSum,
                                  const AnalyticsParams& param) {
    if (social().isInitialized()) social().logAppEvent(name, valueToSum, asText(param));
}

void FacebookController::LogPurchase(double price, const std::string& sku) {
    if (social().isInitialized()) social().logPurchase(price, {{"sku", sku}});
}

} // namespace haulton
