/*
 * Turns event parameters into text pairs in their given order; a null value stays without text.
 */
#include "services/analytics_agent.h"

namespace haulton {

platform::EventParameters asText(const AnalyticsParams& param) {
    platform::EventParameters texts;
    for (const auto& [key, value] : param) texts.emplace_back(key, value.text);
    return texts;
}

} // namespace haulton
