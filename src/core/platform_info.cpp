/*
 * Looks up in-app purchases by product identifier or position, and the edition that matches the
 * current bundle ID.
 */
#include "core/platform_info.h"

#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"

namespace haulton {

const InAppPurchaseInfo* PlatformInfo::getInAppPurchaseInfo(const std::string& productIdentifier) const {
    return engine::findBy(inAppPurchaseInfo, &InAppPurchaseInfo::productIdentifier, productIdentifier);
}

const InAppPurchaseInfo* PlatformInfo::getInAppPurchaseInfoByIndex(int i) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return i >= 0 && i < std::ssize(inAppPurchaseInfo) ? &inAppPurchaseInfo[static_cast<std::size_t>(i)] : nullptr;
}

const PlatformInfo& PlatformProfile::current() const {
    const PlatformInfo* edition = engine::findBy(platformInfo, &PlatformInfo::bundleID, currentBundleID);
    // The dereference below relies on this check not returning when no edition was found.
    engine::RowCheck{File}.require(edition, "currentBundleID", "no edition has the bundle ID \"{0}\"", currentBundleID);
    return *edition;
}

} // namespace haulton
