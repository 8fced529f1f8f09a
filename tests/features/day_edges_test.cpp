#include "support/wallet_test.h"

#include "engine/base/local_time.h"
#include "features/daily_rewards_controller.h"
#include "features/daily_shop_controller.h"
#include "features/frag_purchase_controller.h"

#include <chrono>

namespace haulton {
namespace {

// The three things that come back each day, each paying one fragment of its own kind.
class DayEdges : public WalletTest {
protected:
    struct Visit {
        std::string time;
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
            setClock(visits[0].time.c_str());
            startAfresh();
            for (const auto& [time, days] : visits) {
                setClock(time.c_str());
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

// The device stands in that zone for as long as this lives.
class InZone {
public:
    explicit InZone(const char* rule) {
        if (const char* own = std::getenv("TZ")) before = own;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~InZone() {
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before;
};

TEST_F(DayEdges, DaysOfTwentyThreeAndTwentyFiveHoursPayOnce) {
    using namespace std::chrono;
    // Zones that change in the night, just after midnight and just before it.
    constexpr auto Berlin = "CET-1CEST,M3.5.0,M10.5.0/3", Havana = "CST5CDT,M3.2.0/0,M11.1.0/1",
                   Santiago = "<-04>4<-03>,M9.1.6/24,M4.1.6/24";
    const std::tuple<const char*, sys_days, int> oddDays[] = {
        {Berlin, 2027y / 3 / 28, 23}, {Berlin, 2027y / 10 / 31, 25}, {Havana, 2027y / 3 / 14, 23},
        {Havana, 2027y / 11 / 7, 25}, {Santiago, 2027y / 9 / 5, 23}, {Santiago, 2027y / 4 / 3, 25}};

    for (const auto& [zone, day, length] : oddDays) {
        const InZone there(zone);
        // Hour by hour, from the eve to the morrow.
        std::vector<Visit> visits;
        for (auto instant = day - 11h - 30min; instant < day + 36h; instant += 1h) {
            const engine::DateTime local = engine::toLocalTime(system_clock::to_time_t(instant));
            const engine::DateTime first = visits.empty() ? local : *engine::DateTime::parse(visits[0].time);
            visits.push_back({local.toString(), 1 + (local.date() - first.date()).days()});
        }
        ASSERT_EQ(std::ranges::count(visits, 2, &Visit::days), length) << zone;
        // Only the nights are worth playing.
        std::erase_if(visits, [](const Visit& visit) {
            const int hour = engine::DateTime::parse(visit.time)->civil().hour;
            return hour > 2 && hour < 23;
        });
        play(visits);
    }
}

} // namespace
} // namespace haulton
