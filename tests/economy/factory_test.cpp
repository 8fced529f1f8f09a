/*
 * Checks how a machine's queue is dated, stalled, hurried, cancelled and harvested. The fixture
 * gives flour and its mill small round numbers, so that dates can be worked out by hand. Tests
 * queue jobs, move time with goTo or close the game with restart, and then compare the whole queue
 * as pairs of state and completion date. Jobs follow one another, so a change to one can move the
 * dates of those behind it. A job that cannot be dated yet is Idle and Undated.
 */
#include "economy/economy_test.h"
#include "economy/manufacture_controller.h"

namespace haulton {
namespace {

using enum ManufactureState;
constexpr auto Wheat = ProductType::Wheat, Egg = ProductType::Egg, Flour = ProductType::Flour;
constexpr auto Mill = ManufactureType::Mill_1;

// A mill with two slots that makes 5 flour from 3 wheat and 2 eggs in ten minutes. It is 10:00.
class Factory : public EconomyTest {
protected:
    // The constructor runs before SetUp, so the unlocking there already meets this recipe. Both
    // rows must exist in the tables, as the results of the searches are dereferenced.
    Factory() {
        auto& recipes = data.table<ManufactureProfile>();
        ManufactureProfile& flour = *std::ranges::find(recipes, Flour, [](auto& row) { return row.output.product; });
        flour.output.amount = 5;
        flour.inputs = {{Wheat, 3}, {Egg, 2}};
        flour.time = 600;
        flour.manufactureType = Mill;
        // Level 1 has 2 slots and costs 4 diamonds to leave; level 2 has 3 slots and is the last.
        engine::findBy(data.table<ManufactureLevelProfile>(), &ManufactureLevelProfile::type, Mill)->levels = {
            {1, 2, true, {4}}, {2, 3, false, {}}};
    }

    void SetUp() override {
        EconomyTest::SetUp();
        factory().unlockManufacture(Flour);
        // Enough for ten jobs: 30 / 3 wheat and 20 / 2 eggs.
        products().addProductsOwned(Wheat, 30);
        products().addProductsOwned(Egg, 20);
        clock.set(at(10, 0));
    }

    using Queue = std::vector<std::pair<ManufactureState, engine::DateTime>>;
    static constexpr engine::DateTime Undated{};

    static ManufactureController& factory() { return *ManufactureController::Instance; }
    static engine::DateTime at(int hour, int minute, int second = 0) {
        return engine::DateTime::from({2027, 1, 4, hour, minute, second});
    }
    // Gives the factory's own record, so its address can be compared and it can be handed back to
    // the factory. The place counts from 0 and must be within the queue. After a harvest or a
    // cancel the same place means another job.
    static const ManufactureStatus& job(int place) {
        return *std::next(factory().getAllManufactureStatus(Mill).begin(), place);
    }
    static Queue queue() {
        Queue jobs;
        for (const auto& job : factory().getAllManufactureStatus(Mill)) jobs.emplace_back(job.state, job.completeDate);
        return jobs;
    }
    static void queueJobs(int count) {
        for (int queued = 0; queued < count; ++queued) ASSERT_TRUE(factory().manufacture(Flour));
    }
    // Brings exactly the price of the upgrade, so the wallet ends as it was.
    static void addThirdSlot() {
        hub().addCurrency(4, CurrencyType::Diamond);
        ASSERT_TRUE(factory().upgrade(Mill));
    }
    // Lets the factory notice what has finished by then.
    void goTo(engine::DateTime time) {
        clock.set(time);
        wait(0.2);
        // The clock goes on during the wait, so it is set once more. Jobs that start after this
        // call then get dates on the full minute.
        clock.set(time);
    }
};

TEST_F(Factory, AQueueWorksOnWhileTheGameIsClosedAndThenStalls) {
    queueJobs(2);
    EXPECT_EQ(queue(), (Queue{{Working, at(10, 10)}, {Idle, at(10, 20)}}));
    // Both slots are taken by unfinished jobs. The refusal takes no inputs: 30 - 2 * 3 = 24 wheat.
    EXPECT_FALSE(factory().manufacture(Flour));
    EXPECT_EQ(products().getProductsOwned(Wheat), 24);
    EXPECT_EQ(factory().getLastToBeCompletedManufacture(), &job(1));

    restart(3600);
    goTo(at(11, 0, 5));
    // Finished jobs do not keep a new one from being queued, but two of them fill the mill's
    // slots, so it waits without a date.
    queueJobs(1);
    goTo(at(11, 1));
    EXPECT_EQ(queue(), (Queue{{Completed, at(10, 10)}, {Completed, at(10, 20)}, {Idle, Undated}}));

    // The harvest frees a slot at 11:01, so the waiting job starts then and ends at 11:11. The
    // time it spent stalled does not count.
    factory().harvestManufacture(job(0));
    EXPECT_EQ(queue(), (Queue{{Completed, at(10, 20)}, {Working, at(11, 11)}}));
    EXPECT_EQ(products().getProductsOwned(Flour), 5);
}

TEST_F(Factory, AJobNeedsItsRecipeAndAllOfItsInputs) {
    // Leaves 1 egg, one short of the recipe. Adding one gives exactly enough, and with the recipe
    // locked even that does not help. Wheat stays at 30, as a refused job takes none of its
    // inputs.
    products().addProductsOwned(Egg, -19);
    EXPECT_FALSE(factory().manufacture(Flour));
    products().addProductsOwned(Egg, 1);
    EXPECT_TRUE(factory().canManufacture(Flour, false));
    gameData().unlockedManufactures.clear();
    EXPECT_FALSE(factory().manufacture(Flour));
    EXPECT_EQ(products().getProductsOwned(Wheat), 30);
}

TEST_F(Factory, AnUpgradeCostsDiamondsAndEndsAStall) {
    queueJobs(2);
    goTo(at(11, 0));
    queueJobs(1);
    // One diamond short of the price of 4.
    setWallet(CurrencyType::Diamond, 3);
    EXPECT_FALSE(factory().upgrade(Mill));

    setWallet(CurrencyType::Diamond, 9);
    EXPECT_TRUE(factory().upgrade(Mill));
    // The 5 diamonds left would cover another 4, so it is the last level that refuses this one.
    EXPECT_FALSE(factory().upgrade(Mill));
    restart();
    EXPECT_EQ(hub().diamonds(), 5);
    EXPECT_EQ(factory().getManufactureSlots(Mill), 3);
    // The third slot ends the stall at 11:00, and the job takes its full ten minutes from there.
    EXPECT_EQ(queue().back(), std::pair(Working, at(11, 10)));
}

TEST_F(Factory, AJobBehindAnUndatedOneGetsItsDateOnlyWhenItStarts) {
    addThirdSlot();
    queueJobs(3);
    goTo(at(10, 21));
    // Two finished jobs and a working one are ahead in a machine of three slots, so this fourth
    // job gets no date. The harvest below makes room but does not date it, and the job queued
    // after it stays undated as well.
    queueJobs(1);
    factory().harvestManufacture(job(0));
    queueJobs(1);
    EXPECT_EQ(queue(), (Queue{{Completed, at(10, 20)}, {Working, at(10, 30)}, {Idle, Undated}, {Idle, Undated}}));
}

// It would otherwise start only once the player is back, and take its whole time from then.
TEST_F(Factory, AnUndatedJobRunsWhileTheGameIsClosedFromTheEndOfTheOneInFront) {
    addThirdSlot();
    queueJobs(3);
    goTo(at(10, 21));
    queueJobs(1);
    factory().harvestManufacture(job(0));
    restart();
    goTo(at(12, 0));
    // The fourth job had no date when the game was closed. It is counted from 10:30, when the one
    // in front ended, and not from the return at 12:00.
    EXPECT_EQ(queue(), (Queue{{Completed, at(10, 20)}, {Completed, at(10, 30)}, {Completed, at(10, 40)}}));
}

TEST_F(Factory, CancellingRefundsEverythingAndChainsTheJobsBehindAnew) {
    addThirdSlot();
    queueJobs(3);
    goTo(at(10, 4));
    // The last job moves up from 10:30 to 10:20, behind the one that is still working.
    factory().cancelManufacture(job(1));
    EXPECT_EQ(queue(), (Queue{{Working, at(10, 10)}, {Idle, at(10, 20)}}));
    // The job behind starts at the moment of the cancel, 10:04, and so ends at 10:14. Three jobs
    // paid and two refunded leave 30 - 9 + 6 = 27 wheat and 20 - 6 + 4 = 18 eggs.
    factory().cancelManufacture(job(0));
    restart();
    EXPECT_EQ(queue(), (Queue{{Working, at(10, 14)}}));
    EXPECT_EQ(products().getProductsOwned(Wheat), 27);
    EXPECT_EQ(products().getProductsOwned(Egg), 18);
}

TEST_F(Factory, AJobStaysWhenItsGoodsDoNotFitOrItIsInTheWrongState) {
    queueJobs(2);
    goTo(at(10, 11));
    const Queue before = queue();
    // The first job is finished and can no longer be cancelled, and the second is not finished and
    // cannot be harvested. Each attempt logs an error.
    factory().cancelManufacture(job(0));
    factory().harvestManufacture(job(1));
    // Has the right product and state but is no entry of the queue, so it must not yield flour.
    ManufactureStatus stranger;
    stranger.product = Flour;
    stranger.state = Completed;
    factory().harvestManufacture(stranger);

    // The ratios change before the room is set, because the room is worked out from the occupied
    // units.
    profileOf(Flour).storageRatio = 2;
    profileOf(Egg).storageRatio = 3;
    // The batch needs 5 * 2 = 10 units, one more than there are.
    leaveRoomFor(9);
    factory().harvestManufacture(job(0));
    // The two eggs of the refund take 6 of the 8 units, and the three wheat do not fit in the
    // rest. Nothing is refunded in part. With the three errors above this makes five.
    leaveRoomFor(8);
    factory().cancelManufacture(job(1));

    EXPECT_EQ(log.errors.size(), 5u);
    EXPECT_EQ(queue(), before);
    EXPECT_EQ(products().getProductsOwned(Flour), 0);
    EXPECT_EQ(products().getProductsOwned(Wheat), 24);
}

TEST_F(Factory, HurryingIsPaidOnceAndPullsTheQueueForward) {
    queueJobs(2);
    goTo(at(10, 2, 30));
    setWallet(CurrencyType::Diamond, 2);
    EXPECT_FALSE(factory().canInstantCompleteManufacture(job(0), false));
    setWallet(CurrencyType::Diamond, 50);
    // The second job is still waiting behind the first, so it cannot be hurried whatever the
    // wallet holds.
    EXPECT_FALSE(factory().canInstantCompleteManufacture(job(1), false));

    factory().instantCompleteManufacture(job(0), false);
    // The repeated call takes nothing: 50 - 3 = 47. The first job now ends at 10:02:30, and the
    // second is dated ten minutes from there.
    factory().instantCompleteManufacture(job(0), false);
    wait(0.1);
    EXPECT_EQ(hub().diamonds(), 47);
    EXPECT_EQ(queue(), (Queue{{Completed, at(10, 2, 30)}, {Working, at(10, 12, 30)}}));
}

TEST_F(Factory, AnAdHurriesOnlyTheJobThatItWasWatchedForAndOnlyWhileThatRuns) {
    platform::HouseAd ad;
    // Keeps the ad instead of showing it, so that the test decides what happens before it
    // finishes.
    platform::services().presenter.showHouseAd = [&](const platform::HouseAd& shown) { ad = shown; };
    const auto watchAd = [&](const engine::Action& meanwhile) {
        // The wait for an ad lets time pass, so the clock is set to 10:00 only afterwards.
        ASSERT_TRUE(rig.waitUntil([] { return hub().hasAd(); }, 30));
        clock.set(at(10, 0));
        queueJobs(1);
        factory().instantCompleteManufacture(job(0), true);
        meanwhile();
        ad.finish();
        ad.close();
    };
    watchAd([] {});
    // The date is already pulled forward, but the factory has not yet noticed the end. The job is
    // still Working and can be cancelled to empty the mill.
    EXPECT_EQ(queue(), (Queue{{Working, at(10, 0)}}));
    factory().cancelManufacture(job(0));

    // The job the ad was for is gone when it finishes. The new one in its place keeps its full
    // time, until 10:10.
    watchAd([] {
        factory().cancelManufacture(job(0));
        queueJobs(1);
    });
    EXPECT_EQ(queue(), (Queue{{Working, at(10, 10)}}));
    factory().cancelManufacture(job(0));

    // The job ends by itself during the ad, so its date stays at 10:10.
    watchAd([this] { goTo(at(10, 11)); });
    EXPECT_EQ(queue(), (Queue{{Completed, at(10, 10)}}));
}

TEST_F(Factory, AJobWhoseRecipeHasLeftTheDataDoesNotBlockItsMachine) {
    queueJobs(1);
    // The data changes while the game is stopped, so the job is met again on loading, when its
    // recipe is gone.
    rig.quit();
    std::erase_if(data.table<ManufactureProfile>(), [](const auto& row) { return row.output.product == Flour; });
    // The level unlocks name the recipe too, so it has to leave both places.
    for (auto& unlock : data.document<LevelUnlocksProfile>().levelUnlocks) std::erase(unlock.manufactures, Flour);
    rig.start();
    // The orphaned job is dropped and both slots are free. The unlock that was saved for it is not
    // counted either.
    EXPECT_EQ(factory().getEmptyManufactureSlots(Mill), 2);
    EXPECT_EQ(factory().getUnlockManufacturesCount(MapType::Common), 0);
}

TEST_F(Factory, UnlockedRecipesAreListedOnceByMap) {
    const auto& recipes = data.table<ManufactureProfile>();
    const ProductType abroad = engine::findBy(recipes, &ManufactureProfile::unlockMap, MapType::Map2)->output.product;
    factory().unlockManufacture(abroad);
    // SetUp has already unlocked flour, so this repeat must not list it twice.
    factory().unlockManufacture(Flour);
    restart();
    // Common lists the recipes of both maps, while Map2 lists just its own.
    EXPECT_EQ(factory().getAllUnlockedManufactures(MapType::Common), (std::vector{Flour, abroad}));
    EXPECT_EQ(factory().getAllUnlockedManufactures(MapType::Map2), std::vector{abroad});
    EXPECT_TRUE(factory().getManufactureData(abroad).unlocked);
}

TEST_F(Factory, TabsFollowTheLevelOfEachMachinesFirstRecipe) {
    using enum ManufactureType;
    for (ManufactureProfile& recipe : data.table<ManufactureProfile>()) {
        // Takes the last recipe away from Oven_1, which then has no level to sort by and comes
        // last. Pan_1 comes first with 3 against 7 for the others.
        if (recipe.manufactureType == Oven_1) recipe.manufactureType = Mill;
        recipe.unlockLv = recipe.manufactureType == Pan_1 ? 3 : 7;
    }
    const auto tabs = factory().getManufactureLevelProfiles(true, {BuildingType::Warehouse});
    EXPECT_EQ(tabs.front()->type, Pan_1);
    EXPECT_EQ(tabs.back()->type, Oven_1);
    EXPECT_TRUE(factory().getManufactureLevelProfiles(true, {BuildingType::Bakery}).empty());
}

} // namespace
} // namespace haulton
