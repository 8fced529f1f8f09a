/*
 * Buys through the currency, pack and daily-product controllers, then compares the wallet, the
 * parts, the logged errors and the sent events. The fixture's constructor replaces the shop tables
 * with small ones, so the expected numbers follow from the prices and amounts written there. A
 * purchase priced in ads has two stages: the purchase call starts the ad, and finishAd, failAd or
 * closeAd settles whether parts are granted.
 */
#include "support/wallet_test.h"

#include "features/daily_shop_controller.h"
#include "features/frag_purchase_controller.h"
#include "features/shop_controller.h"
#include "vehicles/vehicles_controller.h"

#include <set>

namespace haulton {
namespace {

class Shop : public WalletTest {
protected:
    Shop() {
        data.table<CurrencyConversion>() = {{"coins", {Diamond, 10}, {Coin, 500}}};
        const std::vector<FragPurchase::FragCombination> five{{{PartsN, 5}, 1}};
        // The order matters, because a later test reaches the ad pack as index 2. The blank pack
        // gives its whole probability to an empty outcome, so it can yield nothing.
        data.table<FragPurchase>() = {
            {.ID = "F_P_2", .price_currency = {Diamond, 10}, .frags = five},
            {.ID = "free", .price_currency = {Free, 0}, .frags = five, .dailyQuota = 1},
            {.ID = "ad", .price_currency = {AD, 1}, .frags = five, .dailyQuota = 1},
            {.ID = "blank", .price_currency = {Diamond, 10}, .frags = {{{}, 1}}},
        };
        auto& products = data.table<DailyShopProduct>() = {
            {.category = "parts", .rank = "R", .price = {Coin, 50}, .amount = 4, .contentMultiplier = 2},
            {.type = DailyShopProductType::FragDraw, .category = "pack", .price = {AD, 1}, .contentMultiplier = 3},
            {.type = DailyShopProductType::VehicleDraw, .category = "truck", .rank = "SR", .price = {Diamond, 7}},
        };
        // With fifty amounts to pick from, the same pick on all four days of the last test is very
        // unlikely.
        for (int amount = 1; amount <= 50; ++amount) products.push_back({.category = "many", .amount = amount});
    }

    static FragPurchaseController& packs() { return *FragPurchaseController::Instance; }
    static DailyShopController& daily() { return *DailyShopController::Instance; }
    // The tests rely on the order of the list: 0 is the parts, 1 the pack, 2 the truck and 3 one
    // of the fifty.
    static const DailyShopProduct& product(std::size_t index) { return *daily().generateProducts().at(index); }
};

TEST_F(Shop, AConversionTradesOnlyWhatIsHeld) {
    hold(19, Diamond);
    hold(0, Coin);
    // The first trade leaves 9 diamonds, too few for the second. The event still counts both, so
    // it records attempts on a known tier, not completed trades.
    for (const char* tier : {"coins", "coins", "unknown"}) ShopController::Instance->convertCurrency(tier);
    EXPECT_EQ(hub().diamonds(), 9);
    EXPECT_EQ(hub().coins(), 500);
    EXPECT_EQ(sent("convert_currency tier=coins"), 2);
    EXPECT_EQ(sent("convert_currency tier=unknown"), 0);
}

TEST_F(Shop, APackIsPaidForOnlyWhenItCanYieldSomething) {
    hold(19, Diamond);
    for (const char* ID : {"blank", "F_P_2", "F_P_2"}) packs().purchase(ID, false);
    EXPECT_THAT(log.errors,
                testing::ElementsAre("Check probability if they sum up to 1", "Not enough currency to purchase F_P_2"));
    EXPECT_EQ(hub().diamonds(), 9);
    EXPECT_EQ(parts(PartsN), 5);
    EXPECT_EQ(packs().getPurchasedCount("blank"), 0);
    EXPECT_EQ(sent("draw_frag_by draw_type=Diamond"), 1);
}

TEST_F(Shop, APacksOutcomesFollowItsOddsAndTheLastValidOneTakesWhatIsLeft) {
    // PartsSR is the last outcome with content, so it takes its own 0.1 and the empty 0.1: 400 of
    // 2000 draws. The tolerance of 90 is about four standard deviations at odds of 0.5.
    const FragPurchase pack{.frags = {{{PartsN, 1}, 0.5f}, {{PartsR, 1}, 0.3f}, {{PartsSR, 1}, 0.1f}, {{}, 0.1f}}};
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(packs().applyFragPurchase(pack, 1));
    for (const auto& [ID, expected] : {std::pair{PartsN, 1000}, {PartsR, 600}, {PartsSR, 400}})
        EXPECT_NEAR(parts(ID), expected, 90) << ID;
}

TEST_F(Shop, TheFreePackIsGoneUntilMidnightUnlessTheQuotaIsBypassed) {
    EXPECT_TRUE(packs().isAnyFreeFragAvailable());
    packs().purchase("free", false);
    restart();
    EXPECT_FALSE(packs().isAnyFreeFragAvailable());
    EXPECT_EQ(packs().getResetDate("free"), clock.now().date().addDays(1));
    packs().purchase("free", false);
    EXPECT_EQ(parts(PartsN), 5);
    packs().purchase("free", true);
    EXPECT_EQ(parts(PartsN), 10);
}

TEST_F(Shop, AnAdPaysOnceHoweverOftenItsButtonIsTapped) {
    const std::function<void()> packTap = [] { packs().purchase("ad", false); };
    const std::function<void()> dailyTap = [] { daily().buyProduct(product(1)); };
    for (const auto& [tap, yield] : {std::pair{packTap, 5}, {dailyTap, 15}}) {
        // Parts from the first pass are still held in the second. The daily pack yields 5 parts
        // times its contentMultiplier of 3, hence 15.
        const int before = parts(PartsN);
        tap();
        failAd();
        tap();
        closeAd();
        EXPECT_EQ(parts(PartsN), before);
        tap();
        finishAd();
        EXPECT_EQ(parts(PartsN), before + yield);
        tap();
        finishAd();
        EXPECT_EQ(parts(PartsN), before + yield);
    }
    EXPECT_EQ(sent("draw_frag_by_ads times=1"), 1);
}

TEST_F(Shop, WhatSoldOutWhileItsAdRanIsNotSoldAgain) {
    daily().buyProduct(product(1));
    // This product differs in rank and price, but sharing the category is enough to make the pack
    // count as sold when its ad finishes.
    daily().buyProduct({.category = "pack", .rank = "SSR", .price = {Free, 0}});
    finishAd();
    EXPECT_EQ(parts(PartsN), 0);

    packs().purchase("ad", false);
    // The quota drops while the ad is running, so it has to be checked again at the finish and not
    // just at the tap.
    data.table<FragPurchase>()[2].dailyQuota = 0;
    finishAd();
    EXPECT_EQ(parts(PartsN), 0);
}

TEST_F(Shop, EachDailyProductIsSoldOnceForItsPrice) {
    hold(120, Coin);
    hold(6, Diamond);
    const auto rareTrucks = [] {
        const auto units = VehiclesController::Instance->getOwnedSubVehicleData(SubVehicleDataSortMethod::None);
        return std::ranges::count_if(units, [](const SubVehicleData* unit) {
            return VehiclesController::Instance->getVehicleProfileBySubID(unit->subID).rank == VehicleRank::SR;
        });
    };
    const auto before = rareTrucks();
    // The first purchase takes 50 of 120 coins and gives 4 times 2 parts. The repeat is refused as
    // bought, and the truck costs 7 diamonds with 6 held.
    for (const std::size_t index : {0, 0, 2}) daily().buyProduct(product(index));
    EXPECT_THAT(log.errors,
                testing::ElementsAre("Already bought: parts - R", "Not enough currency to buy: truck - SR"));
    EXPECT_EQ(hub().coins(), 70);
    EXPECT_EQ(parts(PartsR), 8);

    hold(7, Diamond);
    daily().buyProduct(product(2));
    EXPECT_EQ(rareTrucks(), before + 1);
    for (const char* event :
         {"daily_shop 50_Frag_R=shown", "daily_shop 50_Frag_R=purchased", "daily_shop_total total=2"})
        EXPECT_EQ(sent(event), 1) << event;
}

TEST_F(Shop, TheDaysProductsSurviveARestartAndChangeWithTheDay) {
    std::set<int> seen;
    for (int day = 0; day < 4; ++day) {
        frames(day + 1);
        EXPECT_TRUE(daily().needAdvanceDate());
        const auto offered = daily().generateProducts();
        daily().buyProduct(product(0));
        // A minute later the list must be the same and the sale still recorded; only the restart
        // by 86,400 seconds below moves on a day.
        restart(60);
        EXPECT_EQ(daily().generateProducts(), offered);
        EXPECT_FALSE(daily().isProductLeft(product(0)));
        seen.insert(product(3).amount);
        restart(86'400);
    }
    EXPECT_GT(seen.size(), 1u);
}

} // namespace
} // namespace haulton
