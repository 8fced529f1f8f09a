/*
 * Checks building upgrades in the small town from offer to payment: when they fall due, which
 * goods and currency they ask for, what they change, and how a refresh by ad replaces the goods.
 * Most tests first own three goods and raise the player level, because an offer needs both. Many
 * expected numbers follow from the town's unlock levels and product tiers, so a change to those
 * tables shifts them.
 */
#include "world/town_test.h"

namespace haulton {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum ProductType;
using Input = BuildingUpgradeInput;

class Upgrades : public TownTest {
protected:
    // Residence7 then offers the upgrade of value 42: to level 2, from player level 4, for 3 blueprints.
    static void offerUpgradeWorth42() {
        // Wheat is owned from the start, so the two farms make three goods, without which nothing
        // is offered. Residence7 is for sale from level 3, and its first upgrade falls due one
        // level later.
        ownThreeGoods();
        reachLevel(3);
        own(Map1, Residence7);
        reachLevel(4);
    }
    static void upgradeForFree(BuildingType building, int times) {
        while (times--) city().upgradeBuilding(Map1, building, false);
    }
};

TEST_F(Upgrades, TheScheduleFollowsFromTheLevelUnlocks) {
    // Both buildings unlock at level 3. A residence reaches level n at player level 3 + n - 1, so
    // 2 comes at 4 and 21 at 23. A source runs one level later, so 2 comes at 5 and 11 at 14. The
    // bakery instead follows the levels of its recipes.
    const auto residence = city().getAllUpgrades(Map1, Residence7), source = city().getAllUpgrades(Map1, Sawmill);
    ASSERT_EQ(residence.size(), 20u);
    EXPECT_EQ(residence.front(), (BuildingUpgrade{4, 2}));
    EXPECT_EQ(residence.back(), (BuildingUpgrade{23, 21}));
    ASSERT_EQ(source.size(), 10u);
    EXPECT_EQ(source.front(), (BuildingUpgrade{5, 2}));
    EXPECT_EQ(source.back(), (BuildingUpgrade{14, 11}));
    EXPECT_THAT(city().getAllUpgrades(Map1, Bakery),
                ElementsAre(BuildingUpgrade{6, 2, Flour}, BuildingUpgrade{9, 3, Bread}));
    EXPECT_TRUE(city().getAllUpgrades(Map1, TaxOffice).empty());
}

TEST_F(Upgrades, NothingIsOfferedUntilTheThirdGoodWhichDrawsWhatHasWaited) {
    own(Map1, EggFarm);
    reachLevel(2);
    EXPECT_FALSE(city().isBuildingUpgradeable(Map1, Residence1));
    // The upgrade of Residence1 has been due since level 2 but had just two goods to draw from.
    // Buying the third good draws it without a further level.
    own(Map1, MilkFarm);
    EXPECT_EQ(city().getUpgradeReqs(Map1, Residence1).size(), 3u);
    EXPECT_FALSE(city().isBuildingUpgradeable(Map1, Residence2)) << "not bought";
    EXPECT_FALSE(city().isBuildingUpgradeable(Map1, WheatFarm)) << "offered from level 3";
}

TEST_F(Upgrades, ItTakesItsGoodsAndCurrencyOnlyWhenAllAreThere) {
    offerUpgradeWorth42();
    // The goods were drawn before this restart, so finding them afterwards shows that they are
    // kept in the save.
    restart();
    EXPECT_THAT(city().getUpgradeReqs(Map1, Residence7),
                UnorderedElementsAre(Input{Wheat, 14}, Input{Egg, 7}, Input{Milk, 5}));
    products().addProductsOwned(Wheat, 20);
    products().addProductsOwned(Egg, 7);
    // One milk short at first, then one blueprint short. Neither attempt may take anything, or the
    // final one would lack goods and the 20 - 14 = 6 wheat left at the end would not come out.
    products().addProductsOwned(Milk, 4);
    setWallet(CurrencyType::Blueprint, 3);
    city().upgradeBuilding(Map1, Residence7, true);
    products().addProductsOwned(Milk, 1);
    setWallet(CurrencyType::Blueprint, 2);
    city().upgradeBuilding(Map1, Residence7, true);
    EXPECT_EQ(log.count("requirement not fulfilled yet."), 2);

    setWallet(CurrencyType::Blueprint, 3);
    city().upgradeBuilding(Map1, Residence7, true);
    EXPECT_THAT(reported("building_upgrade"), ElementsAre("Map1_Residence7=2"));
    restart();
    EXPECT_EQ(record(Map1, Residence7).lv, 2);
    EXPECT_EQ(hub().blueprints(), 0);
    EXPECT_EQ(products().getProductsOwned(Wheat), 6);
    EXPECT_EQ(StorageController::Instance->getOccupiedStorage(), 6);
    // Level 3 of this building falls due at player level 5, and the player is at 4.
    EXPECT_TRUE(city().getUpgradeReqs(Map1, Residence7).empty());
}

TEST_F(Upgrades, ValueAndCurrencyFollowTheKindOfBuildingAndTheLevelOfTheOffer) {
    ownThreeGoods();
    own(Map1, Bakery);
    reachLevel(30);
    // The three values in these tests fit 10.5 x level x tier: 4 x 1 gives 42, 5 x 2 gives 105 and
    // 6 x 2 gives 126.
    EXPECT_FLOAT_EQ(city().getUpgradeMissionValue(Map2, Residence1), 105) << "level 5, on a map of tier 2";
    EXPECT_FLOAT_EQ(city().getUpgradeMissionValue(Map1, Bakery), 126) << "level 6, a building of tier 2";
    EXPECT_EQ(city().getCurrencyToUpgrade(Map1, Bakery), (CurrencyAmount{CurrencyType::Research, 5}));
    EXPECT_EQ(city().getCurrencyToUpgrade(Map1, WheatFarm), (CurrencyAmount{CurrencyType::Ticket, 3}));
    // The amounts are 0.7 times the level, rounded up: 5 gives 3.5 and so 4. Levels 10 and 20 give
    // exactly 7 and 14, where a slight rounding error upwards would show as one more.
    for (const auto& [playerLv, amount] :
         {std::pair{2, 2}, {3, 3}, {4, 3}, {5, 4}, {7, 5}, {9, 7}, {10, 7}, {20, 14}}) {
        // Residence1 unlocks at level 1, so its upgrade to level n falls due at player level n.
        // Standing one level below makes that the next offer.
        city().setBuildingLevel({Residence1, Map1, playerLv - 1});
        EXPECT_EQ(city().getCurrencyToUpgrade(Map1, Residence1), (CurrencyAmount{CurrencyType::Blueprint, amount}))
            << playerLv;
    }
}

TEST_F(Upgrades, AnInstantUpgradeTakesOnlyDiamondsAndOnlyWhenItGoesThrough) {
    offerUpgradeWorth42();
    setWallet(CurrencyType::Blueprint, 5);
    setWallet(CurrencyType::Diamond, 3);
    city().instantFinishUpgrade(Map1, Residence7);
    EXPECT_EQ(record(Map1, Residence7).lv, 1);

    // The price is 4 diamonds, so the 3 above were one too few, and 200,000 must be left even
    // after the second call.
    setWallet(CurrencyType::Diamond, 200'004);
    city().instantFinishUpgrade(Map1, Residence7);
    city().instantFinishUpgrade(Map1, Residence7); // the next is not offered yet
    EXPECT_EQ(record(Map1, Residence7).lv, 2);
    EXPECT_EQ(hub().diamonds(), 200'000);
    EXPECT_EQ(hub().blueprints(), 5);
}

TEST_F(Upgrades, ResidencesGrowSourcesQuickenAndShopsTeachRecipes) {
    ownThreeGoods();
    own(Map1, Bakery);
    reachLevel(21);
    const std::string style = record(Map1, Residence1).buildingAp.substr(1);
    const int& restyled = tally(BuildingsController::OnBuildingAppearanceUpdated);
    // The steps stop on both sides of a change of look: building levels 5, 6, 20 and 21. They add
    // up to the 20 upgrades of a residence, and the event is expected for each, whether or not the
    // look changes.
    for (const auto& [steps, tier] : {std::pair{4, "1"}, {1, "2"}, {14, "4"}, {1, "5"}}) {
        upgradeForFree(Residence1, steps);
        EXPECT_EQ(record(Map1, Residence1).buildingAp, tier + style);
    }
    EXPECT_EQ(restyled, 20);

    EXPECT_FLOAT_EQ(city().getBuildingSpeedup(Map1, WheatFarm), 1);
    upgradeForFree(WheatFarm, 10);
    EXPECT_FLOAT_EQ(city().getBuildingSpeedup(Map1, WheatFarm), 1.5f);
    EXPECT_FLOAT_EQ(city().getBuildingSpeedup(Map1, Residence1), 1);

    upgradeForFree(Bakery, 1);
    EXPECT_THAT(gameData().unlockedManufactures, ElementsAre(Flour));
    EXPECT_EQ(city().getUpgradeReqs(Map1, Bakery).size(), 3u) << "the next upgrade's goods are drawn at once";
}

TEST_F(Upgrades, TheGoodsAlwaysFitHalfTheWarehouseOrNoneAreDrawn) {
    offerUpgradeWorth42();
    own(Map1, Sawmill);
    profileOf(Wood).tier = 4; // egg, milk and wood ask for 7 + 5 + 3, and any set with wheat for more
    // Half of 31 just holds the 15 units of egg, milk and wood, while the smallest set with wheat
    // takes 14 + 5 + 3 = 22.
    setCapacity(31);
    log.clear();
    for (int draw = 0; draw < 300; ++draw) {
        // Draws depend on the frame count, so a new frame gives each of the 300 rounds a draw of
        // its own.
        frames(1);
        ASSERT_TRUE(city().generateUpgradeMission(Map1, Residence7, true));
        ASSERT_THAT(city().getUpgradeReqs(Map1, Residence7),
                    UnorderedElementsAre(Input{Egg, 7}, Input{Milk, 5}, Input{Wood, 3}));
    }
    EXPECT_TRUE(log.has("Always break half-storage limit for Map1 Residence7."));

    // Half of 29 is 14.5, below the smallest set of 15. The draw fails, and the goods drawn before
    // stay in place.
    setCapacity(29);
    EXPECT_FALSE(city().generateUpgradeMission(Map1, Residence7, true));
    EXPECT_TRUE(log.has("Map1 Residence7 smoke test failed"));
    EXPECT_THAT(city().getUpgradeReqs(Map1, Residence7), Contains(Input{Wood, 3}));
}

TEST_F(Upgrades, ARefreshSucceedsOnlyWithAnAdAndNewGoods) {
    offerUpgradeWorth42();
    const int& succeeded = tally(BuildingsController::OnRefreshUpgradeMissionSucceeded);
    const int& failed = tally(BuildingsController::OnRefreshUpgradeMissionFailed);
    // With three goods owned the set is the same each time, so the changed tier is what makes the
    // new draw differ: milk falls from 5 to 3.
    profileOf(Milk).tier = 4;
    city().refreshUpgradeMission(Map1, Residence7);
    watchAd();
    EXPECT_THAT(city().getUpgradeReqs(Map1, Residence7), Contains(Input{Milk, 3}));

    city().refreshUpgradeMission(Map1, Residence7);
    // The upgrade goes through while the ad is still open, so no offer is left to refresh when it
    // ends. That is the first failure; the second comes from having no ad.
    upgradeForFree(Residence7, 1);
    watchAd();
    runOutOfAds();
    city().refreshUpgradeMission(Map1, Residence1);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 2);
}

} // namespace
} // namespace haulton
