/*
 * Tests the hiring of drivers: the order of the shop list, the end of hired time, the reasons for
 * a refusal, the goods asked as payment and hires paid with an ad. The constructor swaps the
 * purchase table for five small offers, so the cases rely on those IDs and option indexes. A hire
 * goes through purchaseDriver; with an ad it is settled later, when the test finishes or fails
 * that ad.
 */
#include "vehicles/fleet_fixture.h"

#include "economy/storage_controller.h"

namespace haulton {
namespace {

class Drivers : public FleetTest {
protected:
    // gtest constructs the fixture before it calls SetUp, so the offers are already in place when
    // setup runs.
    Drivers() {
        using Type = DriverPurchaseType;
        data.table<DriverPurchase>() = {
            {"day", Type::Diamond, {{"24h", 1, 24, {Diamond, 20}}, {"store", 1, 24, {IAP, 1}}}},
            {"goods", Type::Progress, {{.optionID = "goods", .price_currency = {Coin, 5}, .needProducts = true}}},
            {"ad", Type::Ad, {{"ad", 1, 2, {AD, 1}}}},
            {"later", Type::Subscription, {{.lv = 3}}, "day"},
            {"adAndGoods", Type::Ad, {{"both", 1, 2, {AD, 1}, true}}},
        };
    }

    // value() throws when the offer asks for no goods, so a wrong ID or table fails here.
    static ProductAmount goodsFor(const std::string& ID) {
        const DriverPurchase& purchase = drivers().getPurchaseProfile(ID);
        return drivers().getReqProduct(purchase, purchase.options[0]).value();
    }
};

TEST_F(Drivers, TheShopListsAdsThenProgressThenTheRest) {
    std::vector<std::string> order;
    for (const DriverPurchase* purchase : drivers().getAllProfilesSorted()) order.push_back(purchase->ID);
    // Within a kind the table order is kept, so ad stays ahead of adAndGoods although day and
    // goods come first in the table.
    EXPECT_THAT(order, testing::ElementsAre("ad", "adAndGoods", "goods", "day", "later"));
}

TEST_F(Drivers, TimeRunsOutWhileTheGameIsClosedButTheTrucksDriveOn) {
    gameData().drivers = 1;
    hold(20, Diamond);
    drivers().purchaseDriver("day", 0);
    EXPECT_EQ(hub().diamonds(), 0);
    EXPECT_EQ(drivers().getDiamondsDrivers(), 1);
    EXPECT_EQ(sent("purchase_driver day=24h"), 1);
    ASSERT_TRUE(harvest(first("van")) && harvest(add("van")));

    // Two drivers, one owned and one hired, serve two trucks. After 86391 of 86400 seconds the
    // hire still counts, so none is free. Ten more seconds end it while both trucks drive on: 1 -
    // 2 gives -1, which must not count as available.
    restart(24 * 3600 - 10);
    wait(1);
    EXPECT_EQ(drivers().getAvailableDrivers(), 0);
    restart(10);
    frames(1);
    EXPECT_EQ(drivers().getAvailableDrivers(), -1);
    EXPECT_FALSE(drivers().hasAnyAvailableDrivers());
}

TEST_F(Drivers, ARefusedPurchaseSaysWhyAndCostsNothing) {
    const auto refused = [&](const char* ID, int option, const char* reason) {
        // Balances are read anew and the log is cleared at each call, so refusals can be checked
        // one after another with a single error expected.
        const int diamonds = hub().diamonds(), owned = drivers().getOwnedDrivers();
        log.clear();
        drivers().purchaseDriver(ID, option);
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(reason)));
        EXPECT_EQ(hub().diamonds(), diamonds);
        EXPECT_EQ(drivers().getOwnedDrivers(), owned);
    };
    hold(19, Diamond);
    refused("day", 0, "Not enough currency/products");
    refused("day", 1, "Not enough currency/products");
    refused("goods", 0, "Not enough currency/products");
    // The level is checked before the prerequisite, so the second reason shows up once the level
    // is raised to 3.
    refused("later", 0, "Not enough player level");
    gameData().playerLv = 3;
    refused("later", 0, "Need to unlock prerequisite first");
    // Enough diamonds remain for a second hire, so the refusal must come from the running one and
    // not from the price.
    hold(100, Diamond);
    drivers().purchaseDriver("day", 0);
    refused("day", 0, "Driver is already activated");
}

TEST_F(Drivers, TheGoodsAskedForGrowWithTheLevel) {
    for (const auto& [lv, value] : {std::pair{1, 10}, {2, 20}, {3, 30}, {4, 50}, {5, 70}, {10, 240}, {20, 880}})
        EXPECT_EQ(DriversController::getReqMissionValue(lv), value) << lv;
}

TEST_F(Drivers, TheSameGoodsAreAskedForUntilTheyArePaid) {
    const ProductAmount goods = goodsFor("goods");
    // The number of frames before the visits differs, so a fresh pick could come out differently;
    // the goods must survive the restarts unchanged.
    for (int visit = 1; visit <= 4; ++visit) {
        restart();
        frames(visit);
        EXPECT_EQ(goodsFor("goods"), goods);
    }
    // One item more than asked is added, so the single one left shows that exactly the amount was
    // taken.
    products().addProductsOwned(goods.product, goods.amount + 1);
    drivers().purchaseDriver("goods", 0);
    EXPECT_EQ(products().getProductsOwned(goods.product), 1);
    EXPECT_FALSE(drivers().getPurchaseData("goods").requiredProduct);

    // A driver paid with goods does not run out, not even after 1000 days away.
    restart(1000 * 86'400.0);
    frames(1);
    EXPECT_EQ(drivers().getProgressDrivers(), 1);
}

TEST_F(Drivers, GoodsThatCouldNeverFitTheWarehouseAreNotAskedFor) {
    for (auto& good : data.table<ProductProfile>()) good.tier = 1;
    data.table<DriverPurchase>()[1].options[0].lv = hub().maxPlayerLv();
    // Entry 1 is the goods offer. Unless its value at the top level exceeds the largest warehouse,
    // the refusal below would prove nothing, so the test stops here.
    ASSERT_GT(DriversController::getReqMissionValue(hub().maxPlayerLv()),
              StorageController::Instance->getMaxPossibleStorage());
    EXPECT_FALSE(drivers().hasEnoughCurrencyToPurchase("goods", 0));
    EXPECT_TRUE(log.has("Even highest value product doesn't fulfill storage requirement"));
}

TEST_F(Drivers, AnAdHiresAndChargesOnlyWhenItPaysAndTheGoodsAreStillThere) {
    const auto [good, amount] = goodsFor("adAndGoods");
    products().addProductsOwned(good, amount);
    drivers().purchaseDriver("adAndGoods", 0);
    failAd();
    EXPECT_TRUE(log.has("Ad Failed"));
    EXPECT_EQ(products().getProductsOwned(good), amount);

    drivers().purchaseDriver("adAndGoods", 0);
    // One item goes missing while the ad is running. The goods are counted again when it ends, so
    // even a paid ad hires nobody.
    products().addProductsOwned(good, -1);
    finishAd();
    EXPECT_EQ(drivers().getADDrivers(), 0);

    products().addProductsOwned(good, 1);
    drivers().purchaseDriver("adAndGoods", 0);
    finishAd();
    EXPECT_EQ(drivers().getADDrivers(), 1);
    EXPECT_EQ(products().getProductsOwned(good), 0);
    // Three attempts were made, but just the one that hired is reported.
    EXPECT_EQ(sent("purchase_driver_by_ads times=1"), 1);
}

} // namespace
} // namespace haulton
