#include "support/wallet_test.h"

#include "features/daily_rewards_controller.h"
#include "features/daily_shop_controller.h"
#include "features/frag_purchase_controller.h"

namespace haulton {
namespace {

// The three things that come back each day, each paying one fragment of its own kind.
class DayEdges : public WalletTest {
protected:
    struct Visit {
        const char* time;
        int days; // how often each has paid by the end of this visit
    };

    DayEdges() {
        data.table<FragPurchase>() = {
            {.ID = "free", .price_currency = {Free, 0}, .frags = {{{PartsN, 1}, 1}}, .dailyQuota = 1}};
        data.table<DailyShopProduct>() = {{.category = "parts", .rank = "R"}};
        data.document<DailyRewardsCalendar>() = {true, {{.frags = {{PartsSR, 1}}}, {.frags = {{PartsSR, 1}}}}};
    }

    static void takeEverything() {
        FragPurchaseController::Instance->purchase("free", false);
        DailyShopController::Instance->buyProduct(*DailyShopController::Instance->generateProducts().at(0));
        DailyRewardsController::Instance->claimDailyRewards(nullptr, nullptr, 1);
    }

    // Once with the game running throughout, and once with it closed between the visits.
    void play(const std::vector<Visit>& visits) {
        for (const bool closing : {false, true}) {
            setClock(visits[0].time);
            startAfresh();
            for (const auto& [time, days] : visits) {
                setClock(time);
                if (closing) restart();
                frames(1);
                takeEverything();
                takeEverything();
                EXPECT_THAT((std::array{parts(PartsN), parts(PartsR), parts(PartsSR)}), testing::Each(days))
                    << time << (closing ? ", closed in between" : "");
            }
        }
    }
};

TEST_F(DayEdges, ANewDayBeginsAtMidnightNotAfterTwentyFourHours) {
    play({{"2027-01-04T23:59:00", 1},
          {"2027-01-04T23:59:59", 1},
          {"2027-01-05T00:00:00", 2},
          {"2027-01-05T23:59:30", 2}});
}

TEST_F(DayEdges, AWeekAwayPaysOneDay) {
    play({{"2027-12-28T12:00:00", 1},
          {"2028-01-04T08:00:00", 2},
          {"2028-01-04T22:00:00", 2},
          {"2028-01-05T08:00:00", 3}});
}

TEST_F(DayEdges, SettingTheClockBackPaysNothingUntilANewDayIsReached) {
    play({{"2027-01-10T12:00:00", 1},
          {"2027-01-09T12:00:00", 1},
          {"2019-06-01T12:00:00", 1},
          {"2027-01-10T23:00:00", 1},
          {"2027-01-11T00:00:01", 2}});
}

TEST_F(DayEdges, DaysOfTwentyThreeAndTwentyFiveHoursPayOnce) {
    // Summer time skips an hour of 28 March and repeats one of 31 October. Some zones change at midnight.
    play({{"2027-03-28T01:59:00", 1},
          {"2027-03-28T03:00:00", 1},
          {"2027-03-29T00:00:00", 2},
          {"2027-10-31T02:59:00", 3},
          {"2027-10-31T02:00:00", 3},
          {"2027-10-31T23:59:00", 3},
          {"2027-11-01T00:30:00", 4},
          {"2027-10-31T23:31:00", 4},
          {"2027-11-01T00:00:00", 4}});
}

} // namespace
} // namespace haulton
