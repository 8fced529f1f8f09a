/*
 * Finds an item's store product by matching the running platform against its SKU list; a platform
 * without an entry gives nullopt.
 */
#include "economy/item.h"

#include "core/platform_settings.h"
#include "engine/base/lists.h"

namespace haulton {

std::optional<std::string> ItemProfile::iapSKU() const {
    const PlatformType store = PlatformSettings::GetCurrentPlatformInfo().platformType;
    const PlatformIAPSKU* entry = engine::findBy(iAPSKUs, &PlatformIAPSKU::platform, store);
    return entry ? std::optional(entry->iapSKU) : std::nullopt;
}

} // namespace haulton
