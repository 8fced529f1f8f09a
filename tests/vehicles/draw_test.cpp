/*
 * Tests how a truck is drawn from a box: how a roll becomes a rank, whether many rolls match the
 * odds, how draws spread over the trucks of a rank, and when a paid draw takes its price. The
 * mapping in rankAt needs no game, while the other cases use the fleet fixture because a draw
 * changes trucks, currency and events. Cases built on chance compare counts with a tolerance, not
 * with fixed results.
 */
#include "vehicles/fleet_fixture.h"

#include "core/odds.h"
#include "vehicles/vehicle_draw_controller.h"

namespace haulton {
namespace {

class TruckDraws : public FleetTest {
protected:
    static VehicleDrawController& draws() { return *VehicleDrawController::Instance; }
    static std::size_t owned() { return fleet().getAllVehicleJobData().size(); }
};

TEST(DrawOdds, ARollTakesTheFirstRankWhoseRunningSumIsAboveIt) {
    using enum VehicleRank;
    // The running sums are 0.6, 0.9, 0.98 and 1. A roll of 0.59 gives N, but 0.6 gives R, because
    // a sum must be above the roll and not equal to it.
    const VehicleDrawProfile whole{.p_N = 0.6f, .p_R = 0.3f, .p_SR = 0.08f, .p_SSR = 0.02f};
    // The odds of rounded add up to 0.99999, so a roll just above that still gets the last rank
    // with a chance. Those of gap stop at 0.9, which is too far off for rounding, so 0.95 gives
    // None. A roll of 0 skips N in rounded, as its sum is 0 too.
    const VehicleDrawProfile rounded{.p_R = 0.33333f, .p_SR = 0.66666f}, gap{.p_N = 0.6f, .p_R = 0.3f};
    for (const auto& [profile, roll, rank] : {std::tuple{whole, 0.59f, N},
                                              {whole, 0.6f, R},
                                              {whole, 0.95f, SR},
                                              {whole, 0.99f, SSR},
                                              {rounded, 0.f, R},
                                              {rounded, 0.9999999f, SR},
                                              {gap, 0.95f, None}})
        EXPECT_EQ(profile.rankAt(roll), rank) << roll;
}

TEST_F(TruckDraws, AHundredThousandRollsMatchTheOddsOfEveryBox) {
    constexpr int Rolls = 100'000;
    for (const VehicleDrawProfile* box : draws().getAllProfiles()) {
        std::array<int, 5> counts{};
        // Slots 0 to 3 match the ranks in odds(); the fifth catches rolls without a rank and must
        // stay empty.
        for (int i = 0; i < Rolls; ++i) ++counts.at(static_cast<std::size_t>(box->rankAt(rollOdds())));
        EXPECT_EQ(counts[4], 0) << box->ID();
        for (std::size_t rank = 0; rank < 4; ++rank) {
            // This is the standard deviation of a binomial count. A chance of 0.3 expects 30000
            // hits with a deviation of about 145, so about 652 either way passes. A chance of 0
            // allows no hit at all.
            const double chance = box->odds()[rank], deviation = std::sqrt(Rolls * chance * (1 - chance));
            EXPECT_NEAR(counts[rank], Rolls * chance, 4.5 * deviation) << box->ID() << " rank " << rank;
        }
    }
}

TEST_F(TruckDraws, FreeDrawsFollowTheOddsAmongRanksAndAreEvenWithinOne) {
    const VehicleDrawProfile box{.currencyAmount = {Key, 1}, .p_N = 0.6f, .p_SR = 0.4f};
    const int keys = hub().keys();
    for (int i = 0; i < 500; ++i) draws().draw(box, VehicleDrawSource::Achievement, true);
    // Of 500 draws 60% are N, 300 shared by two models, and 40% are SR, 200 for one. The tolerance
    // of 30% lets 105 to 195 pass for the van, but for r it is zero.
    for (const auto& [model, expected] : {std::pair{"van", 150}, {"tipper", 150}, {"r", 0}, {"sr", 200}})
        EXPECT_NEAR(double(fleet().getVehicleData(model).subVehicleDatas.size()), expected, expected * 0.3) << model;
    EXPECT_EQ(hub().keys(), keys);
    EXPECT_EQ(GameController::GameCountData().drawVehicles, 0);
}

TEST_F(TruckDraws, TheFirstDrawAfterAStartIsNotAlwaysTheSame) {
    const VehicleDrawProfile box{.p_R = 0.5f, .p_SR = 0.5f};
    // The number of frames before the draw differs from start to start. If the draws vary, twelve
    // equal results at even odds have a chance of 1 in 2048.
    for (int start = 1; start <= 12; ++start) {
        restart(60);
        frames(start);
        draws().draw(box, VehicleDrawSource::Box, true);
    }
    EXPECT_TRUE(fleet().getVehicleData("r").owned && fleet().getVehicleData("sr").owned);
}

TEST_F(TruckDraws, APaidDrawChargesOnlyWhenItGrants) {
    // Dropping the last truck leaves its rank without a model, which withoutModel relies on.
    rig.editSave([&] { data.table<VehicleProfile>().pop_back(); });
    const VehicleDrawProfile dear{.currencyAmount = {Key, 51}, .p_R = 1}, blank{.currencyAmount = {Key, 50}},
        withoutModel{.currencyAmount = {Key, 50}, .p_SSR = 1}, good{.currencyAmount = {Key, 50}, .p_R = 1};
    int announced = 0;
    VehicleDrawController::OnVehicleDrawn.subscribe(&log, [&] { ++announced; });
    hold(50, Key);
    // Each box fails for its own reason: dear costs 51 with 50 held, blank has no odds, and
    // withoutModel finds no truck. With the unknown vehicle below, that makes four errors and no
    // charge.
    for (const auto& box : {dear, blank, withoutModel}) draws().draw(box, VehicleDrawSource::Box, false);
    draws().gainVehicle("unknown", VehicleDrawSource::Code);
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(hub().keys(), 50);
    EXPECT_EQ(owned(), 2u);

    draws().draw(good, VehicleDrawSource::Box, false);
    EXPECT_EQ(hub().keys(), 0);
    EXPECT_EQ(owned(), 3u);
    // The count covers the whole test, so the refused draws announced nothing.
    EXPECT_EQ(announced, 1);
    for (const char* event :
         {"unlock_vehicle vehicle_id=r", "unlock_vehicle r=Box", "draw_vehicle_by Key=50", "draw_vehicle times=1"})
        EXPECT_EQ(sent(event), 1) << event;
}

TEST_F(TruckDraws, TheBoxesOfOneCurrencyCanBeListedFirst) {
    using enum VehicleDrawRank;
    auto& boxes = data.table<VehicleDrawProfile>() = {{N, {Key}}, {N, {Diamond}}, {R, {Key}}, {R, {Diamond}}};
    // The asked currency comes first and table order holds within both groups. The result points
    // into the table itself, so addresses are compared.
    EXPECT_THAT(draws().getAllProfiles(Diamond), testing::ElementsAre(&boxes[1], &boxes[3], &boxes[0], &boxes[2]));
    EXPECT_EQ(draws().getProfile(R, Key), &boxes[2]);
    EXPECT_EQ(draws().getProfile(SR, Key), nullptr);
}

} // namespace
} // namespace haulton
