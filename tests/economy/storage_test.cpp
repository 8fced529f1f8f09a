/*
 * Checks what the stock accepts and keeps, what the product catalogue lists, and what a warehouse
 * upgrade needs. The three suite names stand for the same fixture. Room is counted in units, an
 * amount times the ratio of its product, so tests that change a ratio do so before they set the
 * room. Refusals are judged by what stays unchanged as well as by the answer or the log.
 */
#include "economy/economy_test.h"
#include "economy/manufacture_controller.h"
#include "world/population_controller.h"

namespace haulton {
namespace {

constexpr auto Wheat = ProductType::Wheat;
using Stock = EconomyTest;
using Catalogue = EconomyTest;
using Warehouse = EconomyTest;

TEST_F(Stock, GoodsThatDoNotFitAreRefusedAsAWhole) {
    profileOf(Wheat).storageRatio = 2;
    leaveRoomFor(9);
    // 5 wheat at 2 units need 10 and there are 9, so not even the four that would fit are taken.
    products().addProductsOwned(Wheat, 5);
    // Twice this amount does not fit in an int, and a wrapped product could pass for a small one.
    // It must be refused like the first.
    products().addProductsOwned(Wheat, std::numeric_limits<int>::max());
    EXPECT_EQ(log.errors, std::vector<std::string>(2, "Not Enough Storage"));
    EXPECT_EQ(products().getProductsOwned(Wheat), 0);

    // Exactly the 10 units needed: a full warehouse is allowed.
    leaveRoomFor(10);
    products().addProductsOwned(Wheat, 5);
    EXPECT_EQ(products().getProductsOwned(Wheat), 5);
    EXPECT_EQ(storage().getAvailableStorage(), 0);
}

TEST_F(Stock, ARemovalPassesAboveCapacityAndFreesOnlyWhatWasThere) {
    products().addProductsOwned(Wheat, 20);
    products().addProductsOwned(ProductType::Egg, 30);
    // Puts the capacity 40 units below what is stored. Removing must still work, as a check for
    // room here would lock the goods in.
    leaveRoomFor(-40);

    products().addProductsOwned(Wheat, -1);
    EXPECT_EQ(products().getProductsOwned(Wheat), 19);
    // Only 19 are left to take, so 19 are freed. Counting all 100 would leave the occupied room
    // too low for the eggs that remain.
    products().addProductsOwned(Wheat, -100);
    EXPECT_EQ(products().getProductsOwned(Wheat), 0);
    EXPECT_EQ(storage().getOccupiedStorage(), products().getStorageNeeded(ProductType::Egg, 30));
}

TEST_F(Stock, TaxIsPaidOutAsCoins) {
    const int coins = hub().coins();
    // Tax does not stay in the stock: 25 of it become 25 coins.
    products().addProductsOwned(ProductType::TaxMap1, 25);
    EXPECT_EQ(hub().coins(), coins + 25);
    EXPECT_EQ(products().getProductsOwned(ProductType::TaxMap1), 0);
}

TEST_F(Stock, AmountsAndCollectionTimersOutliveTheRun) {
    constexpr auto Tax = ProductType::TaxMap1;
    const int interval = profileOf(Tax).collectionInterval;
    // A timer that has not been started counts as ready.
    EXPECT_TRUE(products().isTimeToCollect(Tax));
    products().addProductsOwned(Wheat, 7);
    products().advanceCollectionTime(Tax);

    // The time while the game is closed counts. Two seconds short of the interval the tax is not
    // ready, and after two more it is.
    restart(interval - 2);
    EXPECT_EQ(products().getProductsOwned(Wheat), 7);
    EXPECT_EQ(storage().getOccupiedStorage(), products().getStorageNeeded(Wheat, 7));
    EXPECT_FALSE(products().isTimeToCollect(Tax));
    restart(2);
    EXPECT_TRUE(products().isTimeToCollect(Tax));
}

TEST_F(Stock, AListedRecordThatIsGoneIsMadeAnew) {
    products().getProductData(Wheat);
    // The file goes while the save still lists the record, so loading has to make an empty one and
    // write it again.
    XMLSerializer::DeleteFile("pd_Wheat");
    restart();
    EXPECT_EQ(products().getProductsOwned(Wheat), 0);
    EXPECT_TRUE(XMLSerializer::Exists("pd_Wheat"));
}

TEST_F(Catalogue, ALevelListsEachWarehouseGoodThatItOrAnEarlierOneBrings) {
    for (const int lv : {1, 7, hub().maxPlayerLv()}) {
        const auto listed = products().getProductsCanBeUnlockedAt(lv);
        for (const auto& [type, profile] : products().getAllProductProfiles()) {
            const int from = products().getProductCanBeUnlockedLv(type);
            // -1 stands for a good that no level brings, and a ratio of 0 for one that takes no
            // room; neither is listed.
            const bool expected = from != -1 && from <= lv && profile->storageRatio > 0;
            // The count is compared with a bool, so a good that is due must appear exactly once
            // and others not at all.
            EXPECT_EQ(std::ranges::count(listed, profile), expected) << engine::enumName(type) << " at " << lv;
        }
    }
}

TEST_F(Catalogue, MissionsMayAskForWhatIsUnlockedAndNotExcluded) {
    // The product must still be locked when the game starts, which the first check below confirms.
    ProductProfile& made = profileOf(engine::table<ManufactureProfile>().back().output.product);
    const auto isAsked = [&](std::vector<GoodsType> of) {
        return engine::contains(products().getMissionableProductsUnlocked(of), &made);
    };
    EXPECT_FALSE(isAsked({}));
    ManufactureController::Instance->unlockManufacture(made.type);
    // An empty list of types means no filter, not that nothing matches.
    EXPECT_TRUE(isAsked({}));
    EXPECT_TRUE(isAsked({made.goodsType}));
    EXPECT_FALSE(isAsked({GoodsType::Currency}));
    // The exclusion wins although the product is unlocked.
    made.excludedFromMissions = true;
    EXPECT_FALSE(isAsked({}));
}

TEST_F(Catalogue, TheMostValuableGoodsComeFirstAndAShortListIsNoAnswer) {
    EXPECT_FLOAT_EQ(products().getProductBaseMissionValue(1), 1.05f);
    EXPECT_FLOAT_EQ(products().getProductBaseMissionValue(10), 15);

    const auto all = products().getProductsCanBeUnlockedAt(1);
    // The later of the two gets the higher tier, so an answer in the order of the table would
    // fail.
    profileOf(all[1]->type).tier = 90;
    profileOf(all[2]->type).tier = 99;
    const auto best = [](int count) { return products().getHighestMissionValueMissionableProducts(count, false); };
    EXPECT_EQ(best(2), (std::vector{all[2], all[1]}));
    // Asking for none gives an empty list, while asking for one more than there are gives no list
    // at all, so callers must tell the two apart.
    EXPECT_EQ(best(0), ProductsController::Profiles{});
    EXPECT_EQ(best(static_cast<int>(all.size()) + 1), std::nullopt);
}

TEST_F(Warehouse, AnUpgradeNeedsPeopleCoinsAndANextLevel) {
    const int people = PopulationController::Instance->getTotalPopulation();
    StorageLevel& first = storageLevels().front();
    // Each row breaks one condition alone: no next level, one person too few, or a price of 51
    // with 50 coins.
    const std::tuple<bool, int, int> refusals[] = {{false, people, 50}, {true, people + 1, 50}, {true, people, 51}};
    setWallet(CurrencyType::Coin, 50);
    for (const auto& [hasNext, population, price] : refusals) {
        first.canUpgrade = hasNext;
        first.upgrade = {population, price};
        EXPECT_FALSE(storage().upgrade(false)) << hasNext << ' ' << population << ' ' << price;
    }

    first.upgrade = {people, 50};
    // The last row has left canUpgrade true, so only the price had to change. Exactly enough of
    // both will do, and the coins end at 0.
    EXPECT_TRUE(storage().upgrade(false));
    // One event in all, so the refused attempts above have sent none.
    EXPECT_EQ(countEvents("upgrade_storage"), 1);
    restart();
    EXPECT_EQ(hub().coins(), 0);
    EXPECT_EQ(storage().getCurrentStorageLimit(), storageLevels()[1].capacity);
}

TEST_F(Warehouse, TheReachableCapacityFollowsThePopulationThatALevelAllows) {
    // Fills the levels by formula, so the rows below pin its results.
    engine::data().document<StorageLevelsProfile>().populate();
    const std::tuple<int, int, int> rows[] = {{600, 30, 303}, {700, 110, 1122}, {800, 240, 2472}};
    for (int lv = 0; const auto& row : rows) {
        const StorageLevel& level = storage().getStorageLevel(++lv);
        EXPECT_EQ(std::tie(level.capacity, level.upgrade.requiredPopulation, level.upgrade.coins), row);
    }
    EXPECT_EQ(StorageLevelsProfile::ComputeTotalPopulation(6), 840);

    const int allowed = hub().getMaxPopulation(1);
    // The first three levels now ask for exactly what player level 1 allows, so the warehouse can
    // reach its fourth level and hold 900.
    for (const int lv : {1, 2, 3}) storageLevels()[lv - 1].upgrade.requiredPopulation = allowed;
    EXPECT_EQ(storage().getMaxPossibleStorage(), 900);
    // The way now ends at level 2 with 700, although level 3 still has a next one.
    storageLevels()[1].canUpgrade = false;
    EXPECT_EQ(storage().getMaxPossibleStorage(), 700);
    // One person too many for the first upgrade keeps the warehouse at 600. Later levels do not
    // count once one cannot be passed.
    storageLevels()[0].upgrade.requiredPopulation = allowed + 1;
    EXPECT_EQ(storage().getMaxPossibleStorage(), 600);
}

} // namespace
} // namespace haulton
