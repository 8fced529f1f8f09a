/*
 * Checks when the sponsor offer appears on returning to the city: the age of the save, the time
 * into the run, recent ads, purchases and a fitting gift all have a say. Each test moves the clock
 * or changes one condition, then asks isOffered().
 */
#include "services/ads_test.h"

#include "core/feature_stores.h"
#include "driver/sight.h"
#include "economy/storage_controller.h"
#include "services/ad_ledger.h"
#include "services/interstitial_controller.h"
#include "services/views/interstitial_ads_popup_info.h"
#include "ui/ui_controller.h"

namespace haulton {
namespace {

constexpr double Minute = 60, Hour = 3600;

class Sponsor : public AdsTest {
protected:
    static auto& rewards() { return engine::data().document<InterstitialRewardsProfile>().rewards; }

    // The check that follows the start of a run is over when this returns.
    void comeBackAfter(double seconds) {
        restart(seconds);
        wait(2);
    }

    void becomeEligible() {
        comeBackAfter(24 * Hour);
        skip(8 * Minute + 1);
        // Set after the restart, on the data of the run that will make the offer.
        rewards() = {{.currency = {CurrencyType::Diamond, 2}}};
    }

    // Returns to the city, and declines what comes.
    bool isOffered() {
        UIController::Instance->setState(SceneState::Game);
        wait(1.5);
        if (!engine::contains(driver::Sight::take().popups, "uiPopup_interstitialAds")) return false;
        // Closed again so that the next call sees a new offer and not this one.
        InterstitialAdsPopupInfo::Instance->closePopup();
        wait(1);
        return true;
    }
};

TEST_F(Sponsor, OffersBeginAfterADayAndEightMinutesIntoARunWithAnAdLoading) {
    skip(9 * Minute);
    EXPECT_FALSE(isOffered());
    comeBackAfter(24 * Hour);
    skip(7 * Minute);
    EXPECT_FALSE(isOffered());
    // The 2 seconds from comeBackAfter() and 8 minutes pass the limit, where 7 minutes did not.
    skip(Minute);
    EXPECT_EQ(network->interstitialLoads, 1);
    EXPECT_TRUE(isOffered());
}

TEST_F(Sponsor, WatchedAdsHoldOffersBackUntilTheyLeaveTheWindow) {
    becomeEligible();
    for (int ad = 0; ad < 6; ++ad) network->OnRewardedVideoRewarded();
    EXPECT_FALSE(isOffered()) << "too soon after an ad";
    ad_ledger::record(0.5f);
    skip(8 * Minute);
    EXPECT_TRUE(isOffered());

    // Six ads and one half still allowed an offer. This second half holds it back until 24 hours
    // have passed.
    ad_ledger::record(0.5f);
    skip(23 * Hour);
    EXPECT_FALSE(isOffered());
    skip(Hour);
    EXPECT_TRUE(isOffered());
    EXPECT_EQ(InterstitialSave::Instance->getAllCustomSaveData().size(), 1u);
}

TEST_F(Sponsor, ThereIsNoOfferForPayersOldSavesOrWithoutAGiftThatFits) {
    const std::pair<const char*, engine::Action> obstacles[] = {
        {"a purchase", [] { IAPSave::Instance->getCustomData("Main")->value_int = 1; }},
        {"an old save", [] { gameData().debutVersionCode = "0.8.12"; }},
        {"no version", [] { gameData().debutVersionCode = ""; }},
        {"no rewards", [] { rewards().clear(); }},
        {"no room", [] { rewards() = {{.products_min = StorageController::Instance->getAvailableStorage() + 1}}; }},
    };
    for (const auto& [what, putInTheWay] : obstacles) {
        startAfresh();
        becomeEligible();
        // Proves that an offer would come, so the obstacle alone explains its absence afterwards.
        ASSERT_TRUE(isOffered());
        putInTheWay();
        EXPECT_FALSE(isOffered()) << what;
    }
}

TEST_F(Sponsor, RemoteValuesReplaceTheDefaults) {
    // Half a minute replaces the eight, and zero hours remove the day's wait.
    remoteValues = {{"interstitial_noAdMins", 0.5}, {"interstitial_periodHours", std::int64_t{0}}};
    comeBackAfter(0);
    skip(30);
    EXPECT_TRUE(isOffered());
}

} // namespace
} // namespace haulton
