/*
 * Checks the daily ladder of rewarded ads, where each watched ad pays the next step and midnight
 * starts it over, by moving the clock between ads and comparing diamonds.
 */
#include "services/ads_test.h"

#include "services/daily_ads_controller.h"

namespace haulton {
namespace {

constexpr double Hour = 3600;

// The game begins at nine in the morning.
class AdLadder : public AdsTest {
protected:
    AdLadder() {
        // Listed backwards on purpose of the test: step 1 pays 1 diamond and step 2 pays 20,
        // whatever their order here.
        data.document<DailyAdProfile>().rewards = {{2, {CurrencyType::Diamond, 20}}, {1, {CurrencyType::Diamond, 1}}};
    }

    static DailyAdsController& ladder() { return *DailyAdsController::Instance; }

    // The diamonds that it paid.
    int watch() {
        const int before = hub().diamonds(), shown = network->rewardedShown;
        ladder().watchAd();
        if (network->rewardedShown > shown) network->finishRewardedVideo();
        frames(2);
        return hub().diamonds() - before;
    }
};

TEST_F(AdLadder, StepsArePaidInOrderUntilMidnightStartsThemAgain) {
    network->rewardedAvailable = false;
    EXPECT_EQ(watch(), 0);
    restart();
    EXPECT_EQ(watch(), 1);
    // Nine plus 14 hours is 23:00, which leaves one hour until midnight.
    restart(14 * Hour);
    EXPECT_EQ(watch(), 20);
    EXPECT_EQ(watch(), 0);
    EXPECT_NEAR(ladder().getRemainingTime()->totalHours(), 1, 0.01);

    // Turning the clock back must not reopen the ladder. Then 23:00 minus 48 plus 50 hours is
    // 01:00 on the next day, 23 hours before the reset.
    restart(-48 * Hour);
    EXPECT_TRUE(ladder().areAllStepsCompleted());
    restart(50 * Hour);
    EXPECT_EQ(ladder().adStep(), 1);
    EXPECT_NEAR(ladder().getRemainingTime()->totalHours(), 23, 0.01);
}

TEST_F(AdLadder, AResetFoundOnTheWayToAnAdStillPaysTheStepOnShow) {
    watch();
    clock.advance(engine::TimeSpan::fromHours(24));
    EXPECT_EQ(watch(), 20);
    EXPECT_EQ(ladder().adStep(), 1);

    watch();
    watch();
    clock.advance(engine::TimeSpan::fromHours(24));
    EXPECT_EQ(watch(), 1) << "a finished ladder has no step to remember";
    EXPECT_EQ(ladder().adStep(), 2);
}

} // namespace
} // namespace haulton
