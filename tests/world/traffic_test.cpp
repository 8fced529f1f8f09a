/*
 * Runs simulated cars and trucks through the real game loop and checks how many are out, how they
 * give way, and that jams dissolve. Cars come from the traffic manager of a map, while send() and
 * drive() put trucks without a job record on a journey. Both kinds live under the pool's node,
 * where onTheRoad() finds the active ones. RushHour adds a steady supply of trucks and samples
 * positions over long runs on three maps.
 */
#include "core/pool_system.h"
#include "engine/scene/engine.h"
#include "support/game_test.h"
#include "vehicles/auto_driven_vehicle.h"
#include "vehicles/vehicle_profile.h"
#include "world/maps_controller.h"
#include "world/path_follower.h"
#include "world/traffic/traffic_manager.h"

#include <map>

namespace haulton {
namespace {

using engine::Vec3;
using enum VehicleActionState;

class Traffic : public GameTest {
protected:
    static MapsController& maps() { return *MapsController::Instance; }
    static int carsOn(MapType map) { return maps().getTrafficManager(map).autoVehiclesOnMap(); }
    // Adds just the difference, so the total lands on the threshold of the level whatever was
    // earned before.
    static void reachLevel(int lv) { hub().addExp(hub().getLvExp(lv) - hub().exp(), false); }
    MapTraffic& firstMap() { return data.document<TrafficProfile>().maps.front(); }

    static std::vector<Vehicle*> onTheRoad() {
        auto vehicles = PoolSystem::Instance->node().getAllInChildren<Vehicle>();
        // Vehicles that wait in the pool are children of its node too, so the inactive ones have
        // to be dropped before counting.
        std::erase_if(vehicles, [](const Vehicle* vehicle) { return !vehicle->isBodyActive(); });
        return vehicles;
    }

    // A truck without a job record, which drives the journey for that long.
    Vehicle& send(const LogisticsJourney& journey, float seconds) {
        const auto& models = data.table<VehicleProfile>();
        // Goes through the models in turn: the first truck takes index 0, and after the last model
        // it starts over.
        Vehicle& truck = *PoolSystem::GetObject<Vehicle>(models[sent % models.size()].ID);
        const std::string ID = std::to_string(++sent);
        truck.useIndicator = false;
        // The third argument rises with each truck sent. The test of blocked trucks relies on
        // this, as it expects the last one sent to drive on.
        truck.init(ID, ID, sent);
        truck.assignJob(journey, seconds);
        return truck;
    }
    Vehicle& drive(Vec3 from, Vec3 to) {
        auto& path = engine::Engine::current().root().spawn<LogisticsPath>("path", std::vector{from, to});
        // The one path serves both directions. 1000 seconds is far longer than the tests that call
        // this run, so the trucks are still on their journey when they are checked.
        return send({.forth = &path, .back = &path}, 1000);
    }

    int sent = 0;
};

TEST_F(Traffic, CarsComeFromLevelTwoUpToTheCapOfTheLevelAndLeaveAMapThatIsLeft) {
    // Pairs of player level and cap, here with the higher level first. Level 2 falls under the
    // entry for level 1 and gets 2 cars; level 1 itself still gets none.
    firstMap().trafficSimulationProfiles = {{3, 5}, {1, 2}};
    // Equal bounds leave nothing to chance, and 1000 lies far beyond the waits of this test. The
    // next test sets 5 to see cars both come and go within a minute.
    firstMap().appear_auto_time_min = firstMap().appear_auto_time_max = 1000;
    restart();
    for (const auto& [lv, cars] : {std::pair{1, 0}, {2, 2}, {3, 5}}) {
        reachLevel(lv);
        wait(12);
        EXPECT_EQ(carsOn(MapType::Map1), cars) << lv;
        EXPECT_EQ(std::ssize(onTheRoad()), cars) << lv;
    }
    maps().loadMap(MapType::Map2);
    EXPECT_TRUE(onTheRoad().empty());
    // Time goes on after the map is left, to show that its cars do not come back.
    for (int i = 0; i < 30; ++i) skip(10);
    EXPECT_EQ(carsOn(MapType::Map1), 0);
}

TEST_F(Traffic, CarsLogTheirComingTheCountOutAndEachChangeOfState) {
    firstMap().appear_auto_time_min = firstMap().appear_auto_time_max = 5;
    restart();
    reachLevel(3);
    log.clear();
    wait(60);
    ASSERT_GT(log.count("Generate auto vehicle"), 1);

    // Each car that comes or goes logs how many are out then.
    constexpr std::string_view CountLine = "Map1 auto vehicles: ";
    // Starts from 0, the count before the first car, so the first logged line has to read 1.
    // Logged counts of 1, 2, 1 make steps of one each and leave gone at 1.
    std::vector<int> counts{0};
    for (const std::string& line : log.lines)
        if (line.starts_with(CountLine)) counts.push_back(std::stoi(line.substr(CountLine.size())));
    int gone = 0;
    for (std::size_t i = 1; i < counts.size(); ++i) {
        EXPECT_EQ(std::abs(counts[i] - counts[i - 1]), 1) << i;
        gone += counts[i] < counts[i - 1];
    }
    EXPECT_GT(gone, 0);
    // Ties the log to the manager: the last count logged must be the number still out.
    EXPECT_EQ(counts.back(), carsOn(MapType::Map1));

    for (const char* change : {"WaitForStart -> Moving", "Moving -> EndJourney", "EndJourney -> Idle"})
        EXPECT_TRUE(log.has(std::string(" action state: ") + change)) << change;
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Traffic, NeverDrawsFromTheGeneratorOfTheRules) {
    reachLevel(2);
    wait(1);
    // A copy, which keeps the state of this moment. A single draw by the traffic during the wait
    // would set the two generators apart, and their next numbers would differ. The check for more
    // than one car makes sure that there was traffic to draw.
    engine::Random untouched = engine::random();
    wait(10);
    ASSERT_GT(carsOn(MapType::Map1), 1);
    EXPECT_EQ(engine::random().next(), untouched.next());
}

TEST_F(Traffic, ATruckKeepsItsDistanceAndIgnoresTheOppositeLane) {
    // The slow truck starts 10 units ahead in the same lane, and the oncoming one passes 2 units
    // to the side. The fast one must close up without coming within 4 units and without stopping,
    // while the oncoming one keeps exactly its own speed in each frame.
    Vehicle& slow = drive({0, 0, 10}, {0, 0, 200});
    slow.speed = 3;
    slow.enableTurbo(false);
    const Vehicle& fast = drive({0, 0, 0}, {0, 0, 200});
    const Vehicle& oncoming = drive({2, 0, 40}, {2, 0, -200});
    wait(1);
    for (int frame = 0; frame < 600; ++frame) {
        frames(1);
        ASSERT_GT(slow.node().position.z - fast.node().position.z, 4);
        ASSERT_GT(fast.pathFollower.speed, 2);
        ASSERT_EQ(oncoming.pathFollower.speed, oncoming.speed);
    }
}

TEST_F(Traffic, OfTrucksThatBlockEachOtherTheHighestOrderDrivesOn) {
    // Two that meet at a crossing; four that each stand before the side of the next.
    const std::vector<std::vector<std::pair<Vec3, Vec3>>> tangles{
        {{{-1.7f, 0, 0}, {1, 0, 0}}, {{0, 0, -1.7f}, {0, 0, 1}}},
        {{{-1.6f, 0, 1.4f}, {1, 0, 0}},
         {{1.4f, 0, 1.6f}, {0, 0, -1}},
         {{1.6f, 0, -1.4f}, {-1, 0, 0}},
         {{-1.4f, 0, -1.6f}, {0, 0, 1}}}};
    data.table<VehicleProfile>().assign(
        1, *engine::findBy(data.table<VehicleProfile>(), &VehicleProfile::ID, "truck_boxVan"));
    for (const auto& tangle : tangles) {
        // Each tangle starts in a fresh game, so trucks of the one before are not in the way. The
        // counter of trucks runs on, which is fine since just the order within a tangle matters.
        startAfresh();
        std::vector<Vehicle*> trucks;
        // Each pair is a meeting spot and a heading of length 1. The truck starts 20 units before
        // the spot: (-1.7, 0, 0) heading along x gives a path from x = -21.7 to 198.3.
        for (const auto& [at, heading] : tangle) trucks.push_back(&drive(at - heading * 20.f, at + heading * 200.f));
        const auto hasStopped = [](const Vehicle* truck) { return truck->pathFollower.speed == 0; };
        wait(1);
        ASSERT_TRUE(rig.waitUntil([&] { return hasStopped(trucks.front()); }, 5));
        EXPECT_FALSE(hasStopped(trucks.back()));
        wait(8);
        // A truck still caught in the tangle would stand about 2 units from the origin, so more
        // than 10 means that it got through.
        for (const Vehicle* truck : trucks) EXPECT_GT(glm::length(truck->node().position), 10) << tangle.size();
    }
}

TEST_F(Traffic, ATruckPushesIntoAQueueThatNeverLetsItIn) {
    Vehicle& across = drive({0, 0, 0}, {200, 0, 0});
    // With no speed and no turbo this truck blocks the crossing for good. The other must still
    // wait before it after 10 seconds and be past it after 20.
    across.speed = 0;
    across.enableTurbo(false);
    const Vehicle& waiting = drive({0, 0, -10}, {0, 0, 200});
    wait(10);
    EXPECT_LT(waiting.node().position.z, -2);
    wait(10);
    EXPECT_GT(waiting.node().position.z, 5);
}

// The cap of cars, and a dozen trucks at work.
class RushHour : public Traffic, public testing::WithParamInterface<MapType> {
protected:
    void SetUp() override {
        Traffic::SetUp();
        reachLevel(40);
        maps().loadMap(GetParam());
    }

    void keepTrucksBusy() {
        // Finished trucks go first, before the pool can hand one out again and leave it in the
        // list twice. One truck at most is added per call, so the dozen takes 12 calls to build
        // up, or 3 seconds at steps of 0.25.
        std::erase_if(trucks, [](const Vehicle* truck) { return !truck->node().isActive(); });
        if (trucks.size() < 12)
            trucks.push_back(&send(dice.pick(maps().currentMap()->logisticsJourneys), dice.range(30.f, 200.f)));
    }

    // In seconds, the longest that any vehicle stays on one spot.
    double longestStandstill(double seconds) {
        constexpr double Step = 0.25;
        std::map<std::string, std::pair<Vec3, double>> lastMoves;
        double longest = 0;
        for (double now = 0; now < seconds; now += Step) {
            keepTrucksBusy();
            wait(Step);
            const auto vehicles = onTheRoad();
            for (const Vehicle* vehicle : vehicles) {
                const Vec3 position = vehicle->node().position;
                // The first sighting stores the spot and time; later ones get the stored pair back
                // by reference, so the next line updates the map itself. Distance is measured from
                // the stored spot, not from the last sample, so slow creeping adds up until it
                // passes 1 unit and restarts the clock.
                auto& [spot, since] = lastMoves.try_emplace(vehicle->sessionID(), position, now).first->second;
                if (glm::distance(spot, position) > 1) spot = position, since = now;
                longest = std::max(longest, now - since);
                ++sightings;
                // A close pair counts twice per sample, once from each side.
                for (const Vehicle* other : vehicles)
                    overlaps += other != vehicle && glm::distance(other->node().position, position) < 1.2f;
            }
        }
        return longest;
    }

    // A generator of its own with a fixed seed, so the choice of journeys neither varies between
    // runs nor draws from the game's generator.
    engine::Random dice{7};
    std::vector<Vehicle*> trucks;
    int sightings = 0, overlaps = 0;
};

TEST_P(RushHour, NobodyStandsStillForLongEvenAfterLongFramesHavePiledThemUp) {
    for (int i = 0; i < 40; ++i) {
        keepTrucksBusy();
        // Alternates single frames of 2 and 30 seconds, 640 seconds in all, so vehicles move in
        // great leaps.
        rig.frame(i % 2 ? 30 : 2);
    }
    EXPECT_LT(longestStandstill(120), 60);
}

// The longest test of the traffic, a few seconds for each map; sanitized builds leave it out.
TEST_P(RushHour, NobodyStandsStillForAMinuteInHalfAnHour) {
    EXPECT_LT(longestStandstill(1800), 60);
    // With 20,000 sightings, fewer than 100 overlaps may occur, which is at most 49 sightings of a
    // close pair.
    EXPECT_LT(overlaps, sightings / 200);
}

INSTANTIATE_TEST_SUITE_P(EachMap, RushHour, testing::Values(MapType::Map1, MapType::Map2, MapType::Map3));

} // namespace
} // namespace haulton
