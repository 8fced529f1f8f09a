/*
 * Indexes the store editions of the loaded profile by bundle ID when the component is created and
 * picks out the running one, which the product lookups then search. It holds pointers into the
 * profile document, so that must stay in place while they are used.
 */
#include "core/platform_settings.h"

#include "engine/assets/data_folder.h"

namespace haulton {

void PlatformSettings::onCreate() {
    const auto& profile = engine::document<PlatformProfile>();
    for (const PlatformInfo& edition : profile.platformInfo) {
        // The first edition with an ID wins; a later one is logged and left out.
        if (GetPlatformInfo(edition.bundleID))
            engine::log::error("Same bundle ID: {0}", edition.bundleID);
        else
            PlatformDatas.set(edition.bundleID, &edition);
    }
    currentPlatform = &profile.current();
}

const PlatformInfo* PlatformSettings::GetPlatformInfo(const std::string& bundleID) {
    const auto* found = Instance->PlatformDatas.find(bundleID);
    return found ? *found : nullptr;
}

const InAppPurchaseInfo* PlatformSettings::GetInAppPurchaseInfo(const std::string& id) {
    return GetCurrentPlatformInfo().getInAppPurchaseInfo(id);
}

const InAppPurchaseInfo* PlatformSettings::GetInAppPurchaseInfoByIndex(int i) {
    return GetCurrentPlatformInfo().getInAppPurchaseInfoByIndex(i);
}

} // namespace haulton
