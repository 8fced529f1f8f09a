/*
 * Exchanges one currency for another by the tier's row in the conversion table, through two
 * functions that must both be set before a known tier is converted.
 */
#include "features/shop_controller.h"

#include "engine/assets/data_folder.h"
#include "services/analytics_controller.h"

namespace haulton {

const std::vector<CurrencyConversion>& ShopController::getAllCurrencyConversion() const {
    return engine::table<CurrencyConversion>();
}

void ShopController::convertCurrency(const std::string& tier) {
    const auto* conversion = engine::findBy(getAllCurrencyConversion(), &CurrencyConversion::tier, tier);
    if (!conversion) return engine::log::info("No tier {0}", tier);

    const CurrencyAmount from = conversion->from, to = conversion->to;
    if (checkEnoughCurrency(from.amount, from.type)) {
        engine::log::info("Convert {0} {1} to {2} {3}", from.amount, from.type, to.amount, to.type);
        // One function serves both directions, so the price goes in negated: a price of 10 is
        // added as -10.
        addCurrency(-from.amount, from.type);
        addCurrency(to.amount, to.type);
    } else {
        engine::log::info("Not enough {0} to be converted for tier {1}", from.type, tier);
    }
    AnalyticsController::Instance->logEvent("convert_currency", {{"tier", tier}});
}

} // namespace haulton
