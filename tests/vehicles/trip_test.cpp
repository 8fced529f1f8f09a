/*
 * Watches the trucks that drive on the map for units with a job: their states, the bubble above
 * them, their return to the pool and what a tap does. dispatch() sends a unit and returns its
 * truck, and the waiting helpers run the game until that truck reaches or leaves a state. Trucks
 * are pooled, so a reference may later stand for another trip.
 */
#include "engine/scene/engine.h"
#include "vehicles/fleet_fixture.h"
#include "vehicles/vehicle.h"
#include "world/maps_controller.h"

namespace haulton {
namespace {

using enum VehicleActionState;

class Trip : public FleetTest {
protected:
    static constexpr auto Van = "truck_boxVan";

    // The base constructor has already filled the catalogue, so the first row is its van. Tests
    // here must use Van as the model's ID.
    Trip() { data.table<VehicleProfile>().front().ID = Van; }

    // The collection time is set before the unit is sent, so the new job lasts that long. The
    // truck is looked up by the session ID in the job record, and the pointer is dereferenced, so
    // the dispatch has to succeed.
    Vehicle& dispatch(const std::string& unit, int seconds = 60) {
        engine::findBy(data.table<ProductProfile>(), &ProductProfile::type, crop().type)->collectionTime = seconds;
        EXPECT_TRUE(harvest(unit));
        return *fleet().getVehicle(fleet().getVehicleJobData(unit).sessionID);
    }
    bool reaches(const Vehicle& truck, VehicleActionState state) {
        return rig.waitUntil([&] { return truck.actionState() == state; }, 60);
    }
    // Waits for the state to begin and then measures it in engine time. A truck that goes back to
    // its pool may keep its last state, so the measurement also ends when its node turns inactive;
    // EndJourney needs this.
    double secondsIn(const Vehicle& truck, VehicleActionState state) {
        EXPECT_TRUE(reaches(truck, state));
        const double start = engine::time().elapsed;
        rig.waitUntil([&] { return truck.actionState() != state || !truck.node().isActive(); }, 60);
        return engine::time().elapsed - start;
    }
    static bool showsBubble() {
        const engine::Node* bubble = fleet().container_indicators->findNode("jobBubble");
        return bubble && bubble->isActive();
    }
};

// Each round trip has 5 seconds at the building, with the bubble shown, and 2 seconds of
// EndJourney. When the time is up the truck disappears, but its goods still wait to be claimed.
TEST_F(Trip, ATruckMakesRoundTripsUntilItsTimeIsUpAndShowsItsBubbleAtTheBuilding) {
    const Vehicle& truck = dispatch(first(Van), 100);
    // Copied, because the truck will have been handed back by the time the ID is needed.
    const std::string session = truck.sessionID();
    for (int trip = 0; trip < 2; ++trip) {
        ASSERT_TRUE(reaches(truck, DoingJob));
        const auto building = MapsController::Instance->getBuildingFloorCenter(MapType::Map1, crop().collectionSource);
        EXPECT_LT(glm::distance(truck.node().position, building), 12);
        EXPECT_TRUE(showsBubble());
        EXPECT_NEAR(secondsIn(truck, DoingJob), 5, 0.05);
        EXPECT_FALSE(showsBubble());
        EXPECT_NEAR(secondsIn(truck, EndJourney), 2, 0.05);
    }
    EXPECT_TRUE(rig.waitUntil([&] { return !fleet().hasVehicle(session); }, 130));
    EXPECT_TRUE(fleet().canClaimResources(first(Van)));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Trip, AHurriedTruckEndsItsRoundAndItsUnitNeverShowsTwice) {
    const std::string unit = first(Van);
    const Vehicle& hurried = dispatch(unit);
    ASSERT_TRUE(reaches(hurried, Moving));
    // Hurried without payment and then claimed, the unit is free to be sent again while its first
    // truck is still on the road. The second truck keeps its body hidden until the first one is
    // gone, and the hurried stop lasts 1 second instead of 5.
    fleet().instantCompleteJob(fleet().getVehicleJobData(unit), false);
    frames(2);
    fleet().claimResources(unit);
    const Vehicle& next = dispatch(unit);

    EXPECT_NEAR(secondsIn(hurried, DoingJob), 1, 0.05);
    EXPECT_FALSE(next.isBodyActive());
    // Called only to wait until the state is over; the duration is not checked.
    secondsIn(hurried, EndJourney);
    frames(2);
    EXPECT_FALSE(hurried.node().isActive());
    EXPECT_TRUE(next.isBodyActive());
}

TEST_F(Trip, TrucksSentTogetherAppearOneAfterTheOther) {
    const Vehicle &one = dispatch(first(Van)), &other = dispatch(add(Van));
    ASSERT_TRUE(rig.waitUntil([&] { return one.isBodyActive() && other.isBodyActive(); }, 5));
    EXPECT_GT(glm::distance(one.node().position, other.node().position), 3);
}

TEST_F(Trip, ATruckGoesBackToItsPoolOnceAndItsWaitsEndWithIt) {
    int returns = 0;
    engine::Lifetime listening;
    Vehicle::OnVehicleReturnedPool.subscribe(&listening, [&] { ++returns; });
    Vehicle& truck = dispatch(first(Van));
    ASSERT_TRUE(reaches(truck, DoingJob));
    truck.returnToPool();
    truck.returnToPool();
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(showsBubble());

    // The pool has to hand out the same object for the next check to mean anything. If the stop
    // that was cut short were still being timed, it would end the new one before its 5 seconds.
    ASSERT_EQ(&dispatch(add(Van)), &truck);
    EXPECT_NEAR(secondsIn(truck, DoingJob), 5, 0.05);
}

TEST_F(Trip, ATapFollowsATruckWhichIsSeenOnItsOwnMapOnly) {
    const Vehicle& truck = dispatch(first(Van));
    ASSERT_TRUE(reaches(truck, DoingJob));
    hand.tap(Van);
    EXPECT_EQ(hub().state(), GameState::Following);

    MapsController::Instance->loadMap(MapType::Map2);
    EXPECT_FALSE(truck.isBodyActive() || showsBubble());
    MapsController::Instance->loadMap(MapType::Map1);
    EXPECT_TRUE(truck.isBodyActive() && showsBubble());

    wait(2);
    hand.tap(Van);
    // Eight minutes are far longer than the 60-second job. Once the followed truck has left, the
    // game must return to Navigation by itself.
    for (int i = 0; i < 8; ++i) skip(60);
    EXPECT_FALSE(truck.node().isActive());
    EXPECT_EQ(hub().state(), GameState::Navigation);
}

} // namespace
} // namespace haulton
