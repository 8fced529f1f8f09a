/*
 * Follows the trains that missions bring into the town. SetUp starts a mission, so each test
 * begins with a train on its way. Tests then change the stock, claim, give up or let time pass,
 * and read the cars as a string of X and _ and the train's distance from the platform.
 */
#include "core/pool_system.h"
#include "missions/event_missions_controller.h"
#include "missions/trains/event_mission_transport.h"
#include "missions/trains/train_profile.h"
#include "missions/views/event_mission_cargo.h"
#include "world/town_test.h"

namespace haulton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Trains : public TownTest {
protected:
    Trains() {
        data.document<EventMissionsProfile>() = {{{Map1, "1"}, {Map1, "2"}}};
        for (const auto good : {ProductType::Wheat, ProductType::Egg, ProductType::Milk}) profileOf(good).tier = 8;
        setCapacity(200);
    }
    void SetUp() override {
        TownTest::SetUp();
        ownThreeGoods();
        frames(1);
        events().startMission(Map1, "1");
    }

    static EventMissionsController& events() { return *EventMissionsController::Instance; }
    // The pool may keep trains that have left, so inactive ones are dropped and the size counts
    // those in use.
    static std::vector<Train*> trains() {
        auto found = PoolSystem::Instance->node().getAllInChildren<Train>();
        std::erase_if(found, [](const Train* train) { return !train->node().isActive(); });
        return found;
    }
    // For each train its cars, X for a loaded one.
    static std::vector<std::string> loads() {
        std::vector<std::string> found;
        for (const Train* train : trains()) {
            std::string& cars = found.emplace_back();
            for (const EventMissionCargo* car : train->cargos) cars += car->isLoaded() ? 'X' : '_';
        }
        return found;
    }
    static void stock(int line, int times = 1) {
        const auto [product, amount] = events().getMissionProducts(Map1, "1").at(line);
        products().addProductsOwned(product, amount * times);
    }
    // Measures the first active train along x; at throws if there is none.
    float offPlatform() {
        return std::abs(trains().at(0)->node().position.x - data.document<TrainProfile>().stations[0].platforms[0]);
    }
};

TEST_F(Trains, ATrainRollsInShowsTheStockAndLeavesLoaded) {
    stock(0);
    stock(2);
    // The goods are in the warehouse already, but the cars show them only once the train has
    // arrived.
    EXPECT_THAT(loads(), ElementsAre("___"));
    wait(10);
    EXPECT_LT(offPlatform(), 1);
    EXPECT_THAT(loads(), ElementsAre("X_X"));
    stock(0, -1);
    EXPECT_THAT(loads(), ElementsAre("__X"));

    stock(0);
    restart();
    frames(1);
    EXPECT_EQ(offPlatform(), 0);
    EXPECT_THAT(loads(), ElementsAre("X_X"));

    stock(1);
    events().completeMission(Map1, "1", false);
    wait(4);
    EXPECT_GT(offPlatform(), 20);
    // The claim used up the goods, yet the departing train keeps its load.
    EXPECT_THAT(loads(), ElementsAre("XXX"));
    wait(12);
    EXPECT_THAT(loads(), IsEmpty());
}

TEST_F(Trains, ALongFrameEndsAtTheTargetAndGivingUpEmptiesTheCars) {
    stock(1);
    skip(60);
    EXPECT_LT(offPlatform(), 3);
    EXPECT_THAT(loads(), ElementsAre("_X_"));
    events().giveUpMission(Map1, "1");
    EXPECT_THAT(loads(), ElementsAre("___"));
    wait(1);
    skip(60);
    EXPECT_THAT(loads(), IsEmpty());
}

TEST_F(Trains, TheTrainOfAnExpiredMissionMakesWayForTheNext) {
    skip(7 * 3600);
    events().startMission(Map1, "1");
    // Seven hours cover both the run and the rest, so the slot starts again while the old train is
    // still leaving.
    EXPECT_EQ(trains().size(), 2u);
    wait(16);
    EXPECT_EQ(trains().size(), 1u);
    EXPECT_LT(offPlatform(), 1);
}

} // namespace
} // namespace haulton
