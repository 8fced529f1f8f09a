#pragma once

#include "core/platform_info.h"
#include "engine/scene/singleton.h"

namespace haulton {

// Selects the store edition that is running. It is the first thing of the first scene.
class PlatformSettings : public engine::Singleton<PlatformSettings> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated PlatformSettings."};

    static const PlatformInfo& GetCurrentPlatformInfo() { return *Instance->currentPlatform; }
    // These give null when there is none.
    static const PlatformInfo* GetPlatformInfo(const std::string& bundleID);
    static const InAppPurchaseInfo* GetInAppPurchaseInfo(const std::string& id);
    static const InAppPurchaseInfo* GetInAppPurchaseInfoByIndex(int i);

private:
    void onCreate() override;

    engine::OrderedMap<std::string, const PlatformInfo*> PlatformDatas;
    const PlatformInfo* currentPlatform = nullptr;
};

} // namespace haulton
