#pragma once

#include "core/platform_info.h"
#include "services/ad_network_type.h"

namespace haulton {

// In this one file an enum may be given by its number too.
template <engine::NamedEnum E> struct NameOrNumber {
    E member;

    void transfer(engine::Archive& archive) {
        if (!archive.isNumber()) return archive.value(member);
        int number = 0;
        archive.value(number);
        if (!enumTable(member).contains(number))
            archive.fail(fmt::format("{0} is no {1}", number, enumTable(member).typeName));
        member = static_cast<E>(number);
    }
};

struct AdNetworkProfile {
    NameOrNumber<PlatformType> platform{PlatformType::Universal};
    NameOrNumber<AdNetworkType> network{AdNetworkType::None};
    int weight = 1;
    ENGINE_FIELDS(platform, network, weight)
};

struct AdMediationProfile {
    std::vector<AdNetworkProfile> adNetworkProfiles;
    std::vector<AdNetworkProfile> bannerNetworkProfiles;
    // In seconds; unless it is above 0 the mediation keeps its own.
    int autoShowInterstitialInterval = -1;
    int autoShowVideoInterval = -1;
    int autoShowIncentivizedAdInterval = -1;
    int autoRetryBannerInterval = -1;
    int refreshBannerInterval = -1;
    ENGINE_FIELDS(adNetworkProfiles, bannerNetworkProfiles, autoShowInterstitialInterval, autoShowVideoInterval,
                  autoShowIncentivizedAdInterval, autoRetryBannerInterval, refreshBannerInterval)
};

struct AppCustomDataUnit {
    std::string key;
    std::string value;
    ENGINE_FIELDS(key, value)
};

struct AppCustomData {
    std::vector<AppCustomDataUnit> data;
    ENGINE_FIELDS(data)
};

// Only the mediation's profile is read. Without the file the game has no ads.
struct AppConfig {
    static constexpr auto File = "appConfig/defaultConfig.json";

    int versionCode = 0;
    NameOrNumber<ADType> autoAdType{ADType::Interstitial};
    AdMediationProfile adMediationProfile;
    AppCustomData customData;
    ENGINE_FIELDS(versionCode, autoAdType, adMediationProfile, customData)
};

} // namespace haulton
