/*
 * Covers the jobs that units are sent on: deliveries to building missions, collecting goods and
 * collecting tax. A dispatch takes stock, a driver and the unit; the clock then ends the job, and
 * a claim or the mission receives the load. Tests prepare the mission with ask() and the stock
 * with setStock(), dispatch, and move the clock with finish(), skip() or restart(). They check the
 * job record, the free drivers and the exact error that was logged.
 */
#include "vehicles/fleet_fixture.h"

#include "economy/storage_controller.h"
#include "missions/building_missions_controller.h"
#include "world/buildings_controller.h"
#include "world/tax_controller.h"

namespace haulton {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Jobs : public FleetTest {
protected:
    static BuildingMissionsController& missions() { return *BuildingMissionsController::Instance; }
    static BuildingMissionData& mission() { return *missions().getBuildingMissions(MapType::Map1).at(0); }
    static VehicleJobData& job(const std::string& subID) { return fleet().getVehicleJobData(subID); }
    static int stock() { return products().getProductsOwned(crop().type); }
    // Only the difference is added, and it may be negative: going from 20 to 0 adds -20.
    static void setStock(int amount) { products().addProductsOwned(crop().type, amount - stock()); }

    // Makes the first mission ask for the crop.
    void ask(int amount, int seconds = 60) {
        // The frames come first because mission() reads the first entry of the map's list, which
        // has to exist by then. The edited mission is saved at the end so that it survives a
        // restart.
        frames(2);
        mission().inputType = crop().type;
        mission().inputAmount = amount;
        mission().timeNeeded = seconds;
        GameSave::SaveGameData(mission());
    }
    static bool deliver(const std::string& subID) { return fleet().assignMission(subID, mission()); }
    // Moves the clock by exactly the time the job has left, so other jobs with later dates stay
    // under way.
    void finish(const std::string& subID) { skip((job(subID).completeDate - clock.now()).totalSeconds()); }
};

// The mission needs 10. The van fills up at 4 and leaves 6; the first r could carry 8 but finds 3
// in stock; the second has plenty of stock but only 3 are still needed. Loads on the road
// therefore count as covered before they arrive. Nine drivers keep that limit out of the way.
TEST_F(Jobs, ALoadIsTheLeastOfStockCapacityAndWhatIsStillNeeded) {
    gameData().drivers = 9;
    ask(10);
    for (const auto& [model, held, load] : {std::tuple{"van", 50, 4}, {"r", 3, 3}, {"r", 50, 3}}) {
        setStock(held);
        const std::string unit = add(model);
        ASSERT_TRUE(deliver(unit));
        EXPECT_EQ(job(unit).deliveryAmount, load);
        EXPECT_EQ(stock(), held - load);
    }
    // A null mission matches the units of any mission.
    EXPECT_EQ(fleet().getSubVehiclesOnMission(nullptr).size(), 3u);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// The refusals build on each other, so their order matters. The van's load of 4 covers the whole
// mission, and the spare's harvest uses the second driver. From then on several reasons hold at
// once, and the logged one shows which check comes first: a busy unit before missing drivers, and
// missing drivers before a covered mission.
TEST_F(Jobs, ARefusedDispatchSaysWhyAndTakesNothing) {
    gameData().drivers = 2;
    ask(4);
    const std::string van = first("van"), spare = add("van"), third = add("van");
    const auto refused = [&](const std::string& unit, const char* reason) {
        const int before = stock(), working = fleet().getNumWorkingSubVehicles();
        // Earlier errors are cleared so that the check can demand exactly one message.
        log.clear();
        EXPECT_FALSE(deliver(unit));
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(stock(), before);
        EXPECT_EQ(fleet().getNumWorkingSubVehicles(), working);
    };
    setStock(0);
    refused(van, "No Resources left");
    setStock(20);
    refused(first("tipper"), "unmatched vehicle type");
    ASSERT_TRUE(deliver(van));
    refused(spare, "will be done by other dispatched vehicles");
    ASSERT_TRUE(harvest(spare));
    refused(third, "No available drivers");
    refused(van, "vehicle in use");
    finish(van);
    refused(third, "is done already");
    EXPECT_FALSE(fleet().collectResources(third, BuildingType::Residence1));
    EXPECT_FALSE(harvest(first("tipper")));
}

TEST_F(Jobs, ADeliveryEndsByTheClockWhileTheGameIsClosed) {
    ask(10, 600);
    setStock(20);
    const std::string van = first("van"), idle = add("van");
    ASSERT_TRUE(deliver(van));
    // The tipper is in neither list because its type does not match. The last argument adds units
    // that are already working.
    EXPECT_THAT(IDs(fleet().getSubVehiclesFor(mission(), false, false)), ElementsAre(idle));
    EXPECT_THAT(IDs(fleet().getSubVehiclesFor(mission(), false, true)), ElementsAre(van, idle));

    // The delivery takes 600 seconds. After 590 with the game closed it is still going; 11 more
    // bring it to 601, and the next frame hands over the 4 units and frees the driver.
    restart(590);
    frames(1);
    EXPECT_TRUE(fleet().isVehicleWorking(van));
    restart(11);
    frames(1);
    EXPECT_EQ(job(van).jobType, VehicleJobType::None);
    EXPECT_EQ(mission().inputCollected, 4);
    EXPECT_EQ(drivers().getAvailableDrivers(), drivers().getOwnedDrivers());
}

TEST_F(Jobs, WhatDoesNotFitTheWarehouseKeepsTruckAndDriverWaiting) {
    // Each unit of the crop now fills two places in the warehouse.
    engine::findBy(data.table<ProductProfile>(), &ProductProfile::type, crop().type)->storageRatio = 2;
    const auto leaveRoom = [](int units) {
        // Occupies the surplus, or gives space back when the figure is negative: with 1 place
        // free, asking for 28 occupies -27.
        StorageController::Instance->occupyStorage(StorageController::Instance->getAvailableStorage() - units);
    };
    const std::string unit = add("van", 17);
    ASSERT_TRUE(harvest(unit));
    fleet().claimResources(unit);
    EXPECT_TRUE(log.has("Resource Collection not completed yet"));
    finish(unit);
    EXPECT_THAT(fleet().getSubVehiclesCollecting(crop().type, false), testing::IsEmpty());
    EXPECT_THAT(fleet().getWaitForCompleteJobs(VehicleJobType::None), ElementsAre(&job(unit)));

    // The load is 20. Room for 13 takes 6 units and leaves 14 on the truck; room for 1 takes none;
    // room for 28 takes the last 14. The driver is still held at the start of each round, and even
    // the claim that moved nothing sends its event.
    for (const auto& [room, owned, left] : {std::tuple{13, 6, 14}, {1, 6, 14}, {28, 20, 0}}) {
        EXPECT_EQ(drivers().getAvailableDrivers(), drivers().getOwnedDrivers() - 1);
        leaveRoom(room);
        fleet().claimResources(unit);
        EXPECT_EQ(stock(), owned);
        EXPECT_EQ(job(unit).deliveryAmount, left);
    }
    EXPECT_FALSE(fleet().isVehicleWorking(unit));
    EXPECT_EQ(sent(fmt::format("claim_resources {0}=van", crop().type)), 3);
}

TEST_F(Jobs, TheTaxOfficeLoadsTheMapsTaxAndThenHasToWait) {
    BuildingsController::Instance->unlockBuilding({BuildingType::TaxOffice, MapType::Map1, 1});
    const ProductType taxGood = products().getProductProfile(BuildingType::TaxOffice, MapType::Map1)->type;
    // The collection time may already have passed, and the clock must not be moved backwards,
    // hence the floor of 0.
    skip(std::max(0.0, (products().getNextCollectionTime(taxGood) - clock.now()).totalSeconds()));
    const int tax = TaxController::Instance->computeTax(MapType::Map1), coins = hub().coins();
    const std::string van = first("van");

    ASSERT_TRUE(fleet().collectResources(van, BuildingType::TaxOffice));
    EXPECT_FALSE(fleet().collectResources(add("van"), BuildingType::TaxOffice));
    EXPECT_TRUE(log.has("Next collection time is"));
    finish(van);
    fleet().claimResources(van);
    // Without this, a tax of 0 would let the coin check pass with nothing paid.
    EXPECT_GT(tax, 0);
    EXPECT_EQ(hub().coins(), coins + tax);
}

// Twenty-nine minutes cost 3 diamonds: 2 are too few and leave the truck driving, while 10 become
// 7. No frame runs between the two paid calls, so the second one meets the job just after it was
// hurried and must not charge again.
TEST_F(Jobs, HurryingChargesTheTimeLeftOnce) {
    ask(10, 29 * 60);
    setStock(20);
    const std::string van = first("van");
    ASSERT_TRUE(deliver(van));
    hold(2, Diamond);
    fleet().instantCompleteJob(job(van), true);
    frames(1);
    EXPECT_TRUE(fleet().isVehicleWorking(van));

    hold(10, Diamond);
    fleet().instantCompleteJob(job(van), true);
    fleet().instantCompleteJob(job(van), true);
    frames(1);
    EXPECT_EQ(hub().diamonds(), 7);
    EXPECT_EQ(mission().inputCollected, 4);
}

// Hurrying the mission costs its own price. A truck on its way is then released if the diamonds
// left would cover its price, but they are not taken: the balance stays at vanPrice. One diamond
// less and the truck drives on, with an error logged.
TEST_F(Jobs, AHurriedMissionFreesForNothingTheTrucksWhoseTimeThePlayerCouldPayFor) {
    for (const auto& [short_, drivesOn] : {std::pair{0, false}, {1, true}}) {
        startAfresh();
        ask(10, 3600);
        setStock(20);
        const std::string van = first("van");
        ASSERT_TRUE(deliver(van));
        // Copied first, because the mission is about to be finished and its record may not stay as
        // it is.
        const BuildingType building = mission().bulidingType;
        const int vanPrice = fleet().getInstantCompleteJobPrice(job(van));
        hold(missions().getCurrencyToInstantFinishMission(MapType::Map1, building) + vanPrice - short_, Diamond);
        missions().instantFinishMission(MapType::Map1, building);
        frames(1);
        EXPECT_EQ(fleet().isVehicleWorking(van), drivesOn) << short_;
        EXPECT_EQ(hub().diamonds(), vanPrice - short_);
        if (drivesOn)
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot instant complete job for " + van)));
        else
            EXPECT_THAT(log.errors, testing::IsEmpty());
        finish(van);
        EXPECT_FALSE(fleet().isVehicleWorking(van));
    }
}

// The slow job is sent first yet listed second, so the order comes from the dates. A job whose
// time is up leaves the incomplete list but remains the next done job until it is claimed. None as
// the type means any job.
TEST_F(Jobs, JobsAreListedByTheirDates) {
    ask(10, 86'400);
    setStock(20);
    const std::string slow = first("van"), quick = add("van");
    EXPECT_EQ(fleet().getNextDoneJob(VehicleJobType::None), nullptr);
    ASSERT_TRUE(deliver(slow) && harvest(quick));
    EXPECT_THAT(fleet().getWorkingIncompleteJobs(true), ElementsAre(&job(quick), &job(slow)));
    EXPECT_EQ(fleet().getNextDoneJob(VehicleJobType::BuildingMission), &job(slow));
    finish(quick);
    EXPECT_THAT(fleet().getWorkingIncompleteJobs(true), ElementsAre(&job(slow)));
    EXPECT_EQ(fleet().getNextDoneJob(VehicleJobType::None), &job(quick));
}

TEST_F(Jobs, AJobSentAfterALongerOneEndsInItsOwnTime) {
    ask(10, 86'400);
    setStock(20);
    const std::string slow = first("van"), quick = add("van");
    ASSERT_TRUE(deliver(slow));
    // These frames let the game run with the day-long job alone, before a shorter one arrives that
    // has to end ahead of it.
    frames(2);
    ASSERT_TRUE(harvest(quick));
    finish(quick);
    EXPECT_TRUE(job(quick).canComplete);
    EXPECT_TRUE(job(slow).isUnderWay());
}

} // namespace
} // namespace haulton
