/*
 * Follows building missions from generation through truck deliveries to the claim, the instant
 * finish or the refresh, and checks both the live mission and the saved master record of its map.
 * The master record lists the buildings with a running mission and counts those limited to goods
 * the player has, so ending or replacing a mission must keep the two in step. Deliveries depend on
 * the clock: the tests send trucks, move time on and then look at what was collected. Restarts and
 * deleted records check that the same state can be rebuilt from the save.
 */
#include "missions/building_missions_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/town_test.h"

namespace haulton {
namespace {

using testing::ElementsAre;
using enum ProductType;

class BuildingMissions : public TownTest {
protected:
    static BuildingMissionsController& missions() { return *BuildingMissionsController::Instance; }
    static VehiclesController& fleet() { return *VehiclesController::Instance; }
    static BuildingMissionData& mission(MapType map = Map1, BuildingType building = Residence1) {
        return *missions().getMissionData(map, building);
    }
    static BuildingMissionMasterMapData storedMaster() {
        return GameSave::LoadGameData<BuildingMissionMasterMapData>("bmmm_Map1").value();
    }

    // Sends a new truck, with a driver of its own, that carries this much.
    static std::string send(BuildingMissionData& to, int load) {
        ++gameData().drivers;
        fleet().addVehicle(engine::table<VehicleProfile>().front().ID);
        const std::string subID = fleet().getSubVehiclesFor(to, false, false).front()->subID;
        // The goods must be in the warehouse before the truck is assigned, since the load it takes
        // is checked against this amount straight after.
        products().addProductsOwned(to.inputType, load);
        EXPECT_TRUE(fleet().assignMission(subID, to));
        EXPECT_EQ(fleet().getVehicleJobData(subID).deliveryAmount, load);
        return subID;
    }
    static void claim(BuildingType building) {
        missions().fulfillMission(Map1, building);
        EXPECT_TRUE(missions().finishMission(Map1, building));
    }
};

TEST_F(BuildingMissions, AMapRunsFiveOfWhichTwoAskForGoodsThePlayerHas) {
    own(Map1, Bakery); // it accepts only food, which nobody has yet
    EXPECT_TRUE(log.has("No possible product is found for Map1 Bakery"));
    // With Residence1 there are now six homes for five places, so one has to wait until a mission
    // is claimed.
    for (const auto home : {Residence2, Residence3, Residence4, Residence5, Residence6}) own(Map1, home);
    restart();

    std::vector<bool> mayLackTheGood;
    for (const auto* running : missions().getBuildingMissions(Map1))
        mayLackTheGood.push_back(running->usePossibleInsteadOfUnlockedProducts);
    EXPECT_THAT(mayLackTheGood, ElementsAre(false, false, true, true, true));
    EXPECT_EQ(mission(Map1, Residence2).inputType, Wheat);
    EXPECT_FALSE(missions().isWorkingOnMission(Map1, Residence7));

    claim(Residence2);
    EXPECT_EQ(storedMaster().inMissionBuildings.size(), 5u);
    // The claimed mission was one of the two limited to goods in hand, so the mission that fills
    // the gap must be of that kind too, which brings the count back to two.
    EXPECT_FALSE(missions().getBuildingMissions(Map1).back()->usePossibleInsteadOfUnlockedProducts);
    EXPECT_EQ(storedMaster().numBuildingMissionsUsingUnlockedProducts, 2);
}

TEST_F(BuildingMissions, RewardsFollowTheLevelOfTheStart) {
    // The coins fit 20 plus 3 for each level above the first, capped at 300: level 94 gives 299,
    // and level 95 would give 302. The keys fit 5 plus 1 per level, capped at 50, which level 46
    // reaches exactly.
    for (const auto& [lv, coins, keys] :
         {std::tuple{1, 20, 5}, {3, 26, 7}, {10, 47, 14}, {46, 155, 50}, {94, 299, 50}, {95, 300, 50}})
        EXPECT_THAT(missions().getRewards({.startPlayerLv = lv}),
                    ElementsAre(CurrencyAmount{CurrencyType::Coin, coins}, CurrencyAmount{CurrencyType::Key, keys}));
    // At level 100 the expected experience is the gap from level 99 divided by 101, the level plus
    // one, in whole numbers.
    const int lastGap = hub().getLvExp(100) - hub().getLvExp(99);
    for (const auto& [lv, exp] : {std::pair{1, 5}, {2, 7}, {10, 33}, {20, 60}, {100, lastGap / 101}})
        EXPECT_EQ(missions().getExp({.startPlayerLv = lv}), exp) << lv;
}

TEST_F(BuildingMissions, TheAmountMakesUpTheValueAndFitsHalfTheWarehouse) {
    reachLevel(10); // value 66
    profileOf(Wheat).tier = 3;
    struct Case {
        std::vector<BuildingMissionLevelSettings> kinds;
        int amount, seconds;
    };
    // At level 10 a row starting at 11 does not apply yet, so the first case uses {1, 40, 1}.
    // Value 66 over tier 3 is 22, which ends as 20; the factor 2 of the second case makes it 11,
    // which ends as 10. In the third case no row applies, and the result is 30 seconds with the
    // amount of factor 1.
    for (const Case& example :
         {Case{{{1, 40, 1}, {11, 99, 9}}, 20, 40}, {{{10, 50, 2}}, 10, 50}, {{{11, 99, 9}}, 20, 30}}) {
        data.document<BuildingMissionMasterProfile>().levelSettings = example.kinds;
        // An amount of 20 needs a capacity of 40: 39 must be refused without a mission being
        // generated.
        setCapacity(2 * example.amount - 1);
        EXPECT_FALSE(missions().generateMission(Map1, Residence1));
        setCapacity(2 * example.amount);
        ASSERT_TRUE(missions().generateMission(Map1, Residence1));
        EXPECT_EQ(mission().missionValue, 66);
        EXPECT_EQ(mission().inputAmount, example.amount);
        EXPECT_EQ(mission().timeNeeded, example.seconds);
    }

    data.document<PlayerLevelsProfile>().playerLevels[1].expNeeded = 1; // a first mission of no value
    startAfresh();
    EXPECT_EQ(mission().inputAmount, 1);
}

TEST_F(BuildingMissions, ItIsReadyWithItsLastTruckAndSaysWhen) {
    const int& ready = tally(BuildingMissionsController::OnMissionReadyDone);
    engine::DateTime when;
    ASSERT_EQ(mission().inputAmount, 5);
    const std::string first = send(mission(), 2);
    // Assigning the same truck again must not count its load twice, so 5 less 2 leaves 3 to send.
    // Until those are on their way, no finishing time can be given.
    missions().assignVehicle(first, mission());
    EXPECT_EQ(missions().getRemainingInputNeeded(mission()), 3);
    EXPECT_EQ(missions().getNextToBeDoneMission(when), nullptr);

    skip(10);
    send(mission(), 3);
    EXPECT_EQ(missions().getNextToBeDoneMission(when), &mission());
    EXPECT_EQ(when, clock.now().addSeconds(30));

    // The first truck left 31 seconds ago and has delivered, while the second needs 30 seconds and
    // left 21 ago. Ten more seconds complete the mission.
    skip(21);
    EXPECT_EQ(mission().inputCollected, 2);
    EXPECT_FALSE(missions().finishMission(Map1, Residence1));
    skip(10);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(missions().getNextToBeDoneMission(when), &mission());
    EXPECT_EQ(when, clock.now());
}

TEST_F(BuildingMissions, AClaimPaysOnceAndTheNextMissionIsOfTheNewLevel) {
    reachLevel(10);
    const int coins = hub().coins(), keys = hub().keys(), exp = hub().exp();
    claim(Residence1);
    EXPECT_FALSE(missions().finishMission(Map1, Residence1));
    EXPECT_THAT(reported("done_mission"), ElementsAre("total=1"));
    restart();
    // The mission began at level 1, so it pays that level's 20 coins, 5 keys and 5 experience
    // although the player is now at level 10.
    EXPECT_EQ(std::tuple(hub().coins() - coins, hub().keys() - keys, hub().exp() - exp), std::tuple(20, 5, 5));
    EXPECT_EQ(mission().startPlayerLv, 10);
    EXPECT_EQ(mission().inputCollected, 0);
}

TEST_F(BuildingMissions, AGiftOnAnotherMapAsksAtOnceAndGetsItsGoodsWhileTheGameIsClosed) {
    reachLevel(4);
    maps().loadMap(Map2);
    ASSERT_TRUE(missions().isWorkingOnMission(Map2, Residence1));
    send(mission(Map2), 2);
    restart(60);
    frames(2);
    EXPECT_EQ(mission(Map2).inputCollected, 2);
    EXPECT_FALSE(missions().isAnyVehicleOnMission(mission(Map2)));
    // The building of the same name on the first map must not be credited with the delivery.
    EXPECT_EQ(mission(Map1).inputCollected, 0);
}

TEST_F(BuildingMissions, AnInstantFinishFreesItsTrucksAndCreditsNothingToTheNextMission) {
    const std::string truck = send(mission(), 2);
    setWallet(CurrencyType::Diamond, 0);
    missions().instantFinishMission(Map1, Residence1);
    setWallet(CurrencyType::Diamond, 1);
    missions().instantFinishMission(Map1, Residence2); // idle
    EXPECT_EQ(hub().exp(), 0);

    // Enough for the truck's time too, which it does not cost.
    const int truckPrice = fleet().getInstantCompleteJobPrice(fleet().getVehicleJobData(truck));
    setWallet(CurrencyType::Diamond, 1 + truckPrice);
    missions().instantFinishMission(Map1, Residence1);
    // These frames give a delivery still under way the chance to reach the next mission, which
    // must stay unstarted.
    frames(2);
    EXPECT_EQ(hub().diamonds(), truckPrice);
    EXPECT_EQ(hub().exp(), 5);
    EXPECT_FALSE(fleet().isVehicleWorking(truck));
    EXPECT_FALSE(missions().isMissionStarted(mission()));
    EXPECT_THAT(reported("building_upgrade_instant"), ElementsAre("times=1", "type=Residential"));
}

TEST_F(BuildingMissions, ARefreshThatCannotReplaceTheMissionChangesNothing) {
    own(Map1, Residence2);
    reachLevel(2);
    std::vector<bool> outcomes;
    BuildingMissionsController::OnMissionRefreshed.subscribe(
        &listening, [&](const auto&, bool replaced) { outcomes.push_back(replaced); });
    const auto before = storedMaster();

    missions().refreshBuildingMission(Map1, Residence2);
    // The truck leaves while the ad is running, so by the time the ad ends the mission has started
    // and may no longer be replaced.
    send(mission(Map1, Residence2), 1);
    watchAd();
    missions().refreshBuildingMission(Map1, Residence1);
    // Half of this capacity is 1, too little for a new mission, so the watched ad changes nothing
    // here either.
    setCapacity(2);
    watchAd();
    EXPECT_EQ(storedMaster(), before);
    EXPECT_EQ(mission().startPlayerLv + mission(Map1, Residence2).startPlayerLv, 2);

    setCapacity(1000);
    missions().refreshBuildingMission(Map1, Residence1);
    watchAd();
    EXPECT_EQ(mission().startPlayerLv, 2);
    // A replaced mission goes to the end of the list, which is why Residence1 now comes second.
    EXPECT_THAT(storedMaster().inMissionBuildings, ElementsAre(Residence2, Residence1));
    EXPECT_EQ(storedMaster().numBuildingMissionsUsingUnlockedProducts, 2);

    runOutOfAds();
    missions().refreshBuildingMission(Map1, Residence1);
    EXPECT_THAT(outcomes, ElementsAre(false, false, true, false));
    EXPECT_THAT(reported("building_upgrade_refresh"), ElementsAre("times=1", "type=Residential"));
}

TEST_F(BuildingMissions, LostRecordsLeaveNoPlaceTakenAndNoTruckBooked) {
    own(Map1, Residence2);
    const std::string truck = send(mission(), 2);
    // The deletions add up: each pass removes one more record and expects the same state, with
    // both places filled and no truck booked.
    for (const std::string& lost : {"vjd_" + truck, std::string("bm_Map1_Residence2"), std::string("bmmm_Map1")}) {
        rig.editSave([&] { XMLSerializer::DeleteFile(lost); });
        EXPECT_FALSE(missions().isAnyVehicleOnMission(mission())) << lost;
        EXPECT_TRUE(missions().isWorkingOnMission(Map1, Residence2)) << lost;
        EXPECT_THAT(storedMaster().inMissionBuildings, ElementsAre(Residence1, Residence2)) << lost;
        EXPECT_EQ(storedMaster().numBuildingMissionsUsingUnlockedProducts, 2) << lost;
    }
}

} // namespace
} // namespace haulton
