#pragma once

#include "core/currency.h"
#include "economy/product_type.h"
#include "engine/scene/singleton.h"

namespace haulton {

// A currency, or, when products_min is above 0, that many of some good up to but not products_max.
struct InterstialRewardsOption {
    CurrencyAmount currency;
    int products_min = 0;
    int products_max = 0;
    ENGINE_FIELDS(currency, products_min, products_max)
};

struct InterstitialRewardsProfile {
    static constexpr auto File = "sponsor_rewards.json";

    std::vector<InterstialRewardsOption> rewards;
    ENGINE_FIELDS(rewards)
};

// Now and then offers a small gift for watching an interstitial, to a player who has never paid and
// has not watched many ads of late.
class InterstitialController : public engine::Singleton<InterstitialController> {
public:
    static constexpr auto SaveID = "Main";

    // A currency, or else a good and how many of it; only what was really granted.
    static inline engine::Event<std::optional<CurrencyAmount>, ProductType, int> OnRewardsClaimed;

    // Switches for the development environment.
    bool shortenPeriodHrs_editorDebug = false;
    bool forceFail_editorDebug = false;

    void listStatus();

private:
    struct Offer {
        CurrencyAmount currency;
        ProductType product = ProductType::None;
        int productAmount = 0;
    };

    void onCreate() override;
    void onEnable() override;

    engine::Routine allowOffersLater();
    engine::Routine checkShortly();
    bool isOfferDue();
    bool isVersionCompatible() const;
    std::optional<Offer> pickOffer() const;
    void makeOffer();
    void confirm(const Offer& offer);
    void grant(const Offer& offer);
    engine::DateTime windowStart() const;

    float noAdMins() const;
    int tutorialStep() const;
    int periodHours() const;
    float adsValue() const;

    std::string activateSinceDebutAppVersion = "0.9.0";
    // What holds while the remote configuration says nothing.
    int checkPeriodHrs = 24;
    int checkAdsValue = 7;
    int checkNoAdMins = 8;
    float InterstitialToRewardedAdRatio = 0.5f;
    int checkTutorialStep = 39;

    bool _canShow = false;
};

} // namespace haulton
