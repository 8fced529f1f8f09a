/*
 * Checks which buildings a town owns, offers and unlocks, what they cost, and the population and
 * tax that follow from them. A record at level 0 is unlocked but not bought, and buying raises it
 * to 1. The tests change levels, wallet or player level, then read the controllers back; a restart
 * in between shows that a result came from the save and not from memory. Reaching player level 4
 * is what opens the second map here.
 */
#include "world/population_controller.h"
#include "world/tax_controller.h"
#include "world/town_test.h"

namespace haulton {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using Buildings = TownTest;

TEST_F(Buildings, ANewSaveOwnsTheDefaultsAndEachResidenceKeepsItsStyle) {
    EXPECT_TRUE(city().isBuildingBought(Map1, WheatFarm));
    EXPECT_TRUE(city().isBuildingBuyable(Map1, EggFarm));
    EXPECT_FALSE(city().isBuildingUnlocked(Map1, Sawmill));
    EXPECT_EQ(city().getBuildingData(Map2, Bakery), nullptr);
    EXPECT_FALSE(log.has("Ad hoc loading profile")) << "a locked map is no cause for a warning";
    EXPECT_EQ(record(Map1, WheatFarm).buildingAp, "default");

    const std::string style = record(Map1, Residence7).buildingAp;
    EXPECT_THAT(style, AnyOf("1_red", "1_blue"));
    // With green as the only suffix left, a style chosen anew after the restart could not match
    // the red or blue one, so equality proves that the saved style was kept.
    data.document<BuildingSettings>().residenceApSuffixes = {"green"};
    restart();
    EXPECT_EQ(city().getBuildingData("b_Map1_Residence7")->buildingAp, style);
}

TEST_F(Buildings, ASharedBuildingHasOneRecordAndIsNeverForSale) {
    EXPECT_EQ(city().getBuildingData(Map2, Warehouse), city().getBuildingData("b_Common_Warehouse"));
    // Level 0 would put an ordinary building up for sale; the shared one must count as unlocked
    // and still not be buyable.
    city().setBuildingLevel({Warehouse, Map1, 0});
    EXPECT_TRUE(city().isBuildingUnlocked(Map1, Warehouse));
    EXPECT_FALSE(city().isBuildingBuyable(Map1, Warehouse));
}

TEST_F(Buildings, ThePriceFollowsTheTiersOfBuildingAndMap) {
    // Profiles are built in place, so edits to the catalogue cannot move these prices. The second
    // map doubles the first at the same tier: tier 3 costs 163 there and 326 here.
    for (const auto& [map, tier, price] : {std::tuple{Map1, 1, 100},
                                           {Map1, 2, 123},
                                           {Map1, 3, 163},
                                           {Map1, 4, 229},
                                           {Map1, 5, 334},
                                           {Map1, 6, 501},
                                           {Map2, 3, 326},
                                           {Map3, 1, 9999999}})
        EXPECT_EQ((BuildingProfile{.map = map, .tier = tier}.price()), price) << tier;
}

TEST_F(Buildings, BuyingTakesTheExactPriceOnceAndRefusesLess) {
    // A reference to a running count, taken before the first purchase so that none is missed; it
    // is read once at the end.
    const int& bought = tally(BuildingsController::OnBuildingBought);
    setWallet(CurrencyType::Coin, 99);
    city().buyBuilding(Map1, EggFarm);
    EXPECT_TRUE(log.has("Not enough currency to buy Map1 EggFarm"));
    EXPECT_EQ(hub().coins(), 99);

    setWallet(CurrencyType::Coin, 100);
    // This must cost nothing: the farm bought next needs the whole 100, and the final count of 1
    // leaves no room for a second purchase.
    city().buyBuilding(Map1, Sawmill); // still locked
    city().buyBuilding(Map1, EggFarm);
    EXPECT_EQ(hub().coins(), 0);

    setWallet(CurrencyType::Coin, 100);
    city().buyBuilding(Map1, EggFarm);
    EXPECT_EQ(hub().coins(), 100);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(city().getRandomMissionBuilding(Map1, {Residence1}), None);
    restart();
    EXPECT_EQ(record(Map1, EggFarm).lv, 1);
}

TEST_F(Buildings, AnUnlockIsNeverLostAndNeverLowersALevel) {
    city().unlockBuilding({Residence1, Map2, 3});
    EXPECT_EQ(city().getRandomMissionBuilding(Map2, {}), Residence1);
    // Opening the map brings in its own buildings, which must not reset the residence from the
    // level 3 it was given beforehand.
    reachLevel(4);
    restart();
    EXPECT_EQ(record(Map2, Residence1).lv, 3);
    EXPECT_TRUE(city().isBuildingBuyable(Map2, Bakery));

    city().unlockBuilding({Station, Map1, 1});
    EXPECT_TRUE(log.has("Building Data Map1 - Station not found."));
}

TEST_F(Buildings, AListingHoldsWhatIsOwnedOrForSaleInOrderOfUnlock) {
    const auto sources = [] {
        std::vector<BuildingType> types;
        for (const auto* each : city().getBoughtAndBuyableBuildingsSorted(BulidingFunctionCategory::RawResource))
            types.push_back(each->bulidingType);
        return types;
    };
    EXPECT_THAT(sources(), ElementsAre(WheatFarm, EggFarm, MilkFarm));
    reachLevel(3);
    EXPECT_THAT(sources(), ElementsAre(WheatFarm, EggFarm, MilkFarm, Sawmill));
}

TEST_F(Buildings, ALostRecordIsMadeAnewAndOneWithoutAProfileStaysStored) {
    ownThreeGoods();
    rig.editSave([&] {
        // The two losses differ: the wheat farm loses its file and is made again as an owned
        // default, while the milk farm loses its catalogue row, so the town no longer counts it
        // but its file keeps level 1.
        XMLSerializer::DeleteFile("b_Map1_WheatFarm");
        std::erase_if(data.table<BuildingProfile>(), [](const BuildingProfile& row) { return row.type == MilkFarm; });
    });
    EXPECT_TRUE(log.has("Do not have the file: b_Map1_WheatFarm"));
    EXPECT_TRUE(city().isBuildingBought(Map1, WheatFarm));
    EXPECT_FALSE(city().isBuildingBought(Map1, MilkFarm));
    EXPECT_EQ(GameSave::LoadGameData<BuildingData>("b_Map1_MilkFarm").value().lv, 1);
}

TEST_F(Buildings, PopulationAndTaxCountEveryUnlockedMapAlsoAfterARestart) {
    city().setBuildingLevel({Residence2, Map1, 3});
    reachLevel(4);
    restart();
    // Each pass checks first and loads afterwards, so the first sees the town as restarted and the
    // second sees it with Map2 loaded. Residence2 gives 6 of the 8 people on Map1, and the total
    // of 10 leaves 2 for Map2.
    for (const MapType visited : {Map2, Map1}) {
        const auto& people = *PopulationController::Instance;
        EXPECT_EQ(people.getPopulation(Map1), 8);
        EXPECT_EQ(people.getPopulation(Map1, Residence2), 6);
        EXPECT_EQ(people.getPopulation(Map1, WheatFarm), 0);
        EXPECT_EQ(people.getTotalPopulation(), 10);
        EXPECT_EQ(TaxController::Instance->computeTax(Map1), 4);
        maps().loadMap(visited);
    }
}

TEST_F(Buildings, TheNextTaxIsTheEarliestOfTheBoughtOffices) {
    const TaxController& tax = *TaxController::Instance;
    engine::DateTime due;
    products().advanceCollectionTime(ProductType::TaxMap1);
    EXPECT_EQ(tax.getNextToBeCollectedTaxMap(due), Map1);
    EXPECT_EQ(due, clock.now().addHours(1));

    reachLevel(4);
    EXPECT_EQ(tax.getNextToBeCollectedTaxMap(due), Map2);
    // Both offices are now due an hour from the same moment, which makes the tie.
    products().advanceCollectionTime(ProductType::TaxMap2);
    EXPECT_EQ(tax.getNextToBeCollectedTaxMap(due), Map1) << "a tie goes to the first in the catalogue";

    // At level 0 neither office is bought, so the answer is Common, and the date left in due by
    // the call before must be cleared.
    for (const MapType map : {Map1, Map2}) city().setBuildingLevel({TaxOffice, map, 0});
    EXPECT_EQ(tax.getNextToBeCollectedTaxMap(due), Common);
    EXPECT_EQ(due, engine::DateTime{});
}

} // namespace
} // namespace haulton
