/*
 * Tests how maps are unlocked, switched and searched, and how journeys and truck types are looked
 * up. The tests drive MapsController and LogisticsController directly, sometimes after changing a
 * map or a table by hand. Order matters in them: some lookups depend on the current map, journeys
 * are read when their map is loaded, and the table of trucks is read at a restart.
 */
#include "world/building.h"
#include "world/logistics_controller.h"
#include "world/town_test.h"

namespace haulton {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Maps = TownTest;

TEST_F(Maps, OnlyTheFirstIsOpenAtFirstAndEveryStartIsThere) {
    EXPECT_THAT(gameData().mapData, UnorderedElementsAre("map_Common", "map_Map1", "map_Map2", "map_Map3"));
    EXPECT_FALSE(maps().isMapUnlocked(Map2));
    // Map2 opens at level 4, which the steps below reach. Map3 has -1 in place of a level.
    EXPECT_EQ(maps().getUnlockedLevel(Map2), 4);
    EXPECT_EQ(maps().getUnlockedLevel(Map3), -1);

    reachLevel(4);
    maps().loadMap(Map2);
    restart();
    EXPECT_TRUE(maps().isMapUnlocked(Map1));
    EXPECT_TRUE(maps().isMapUnlocked(Map2));
    EXPECT_FALSE(maps().isMapUnlocked(Common));
    // Map2 was loaded before the restart, yet the game begins on Map1 again. What is kept is that
    // Map2 is unlocked.
    EXPECT_EQ(maps().currentMap()->type, Map1);
}

TEST_F(Maps, ASwitchIsAnnouncedAtOnceAndMadeAfterItsDelay) {
    const int& started = tally(MapsController::OnMapLoadStarted);
    const int& loaded = tally(MapsController::OnMapLoaded);
    int loadedWhenFinished = 0;
    // The tally is a live reference, so the callback records how many loads had been announced
    // when it ran. A 1 proves that OnMapLoaded comes before the callback.
    maps().loadMap(Map2, 0.5f, [&] { loadedWhenFinished = loaded; });
    EXPECT_EQ(started, 1);
    // At 0.4 of the 0.5 delay the old map still stands; 0.2 later the switch is done.
    wait(0.4);
    EXPECT_EQ(maps().currentMap()->type, Map1);
    wait(0.2);
    EXPECT_EQ(loadedWhenFinished, 1);
    EXPECT_FALSE(maps().getMap(Map1)->node().isActive());

    maps().loadMap(Map3); // it has no root
    EXPECT_EQ(started, 1);
    // Counts as a load, but Common has no place of its own to go to: the map that was current
    // stays active.
    maps().loadMap(Common);
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(maps().getMap(Map2)->node().isActive());
}

TEST_F(Maps, ASharedBuildingIsFoundFromEveryMap) {
    const auto place = [](MapType root, MapType map, BuildingType type) {
        Building& building = maps().getMap(root)->node().spawn<Building>("building", map, type);
        maps().getMap(root)->addBuilding(building);
        return &building;
    };
    // Stands under the root of Map1 but is registered as Common, so a search from Map2 finds it as
    // well.
    Building* shared = place(Map1, Common, Station);
    Building* local = place(Map2, Map2, Residence30);
    EXPECT_EQ(maps().getBuilding(Map2, Station), shared);
    // Common also covers the current map. That is still Map1, which has no such building; once
    // Map2 is loaded the same call finds it.
    EXPECT_EQ(maps().getBuilding(Common, Residence30), nullptr);
    EXPECT_TRUE(log.has("No key found: Map1_Residence30"));

    maps().loadMap(Map2);
    EXPECT_EQ(maps().getBuilding(Common, Residence30), local);
    local->node().position = {1, 2, 3};
    local->pt_center->position = {10, 10, 10};
    // Across the ground the centre counts, 1 + 10 and 3 + 10, but the height is the building's own
    // 2 and not the 12 of the centre.
    EXPECT_EQ(maps().getBuildingFloorCenter(Map2, Residence30), engine::Vec3(11, 2, 13));
}

TEST_F(Maps, JourneysBelongToTheirMapAndAreTakenOnce) {
    const auto journey = [] { return LogisticsController::Instance->getLogisticsJourney(Warehouse, Residence30); };
    auto& authored = maps().getMap(Map2)->logisticsJourneys;
    authored.push_back({.refName = "first", .destination = Residence30});
    maps().loadMap(Map2);
    maps().loadMap(Map1);
    EXPECT_EQ(journey(), nullptr);

    // The journey was taken on the first load, so a later change to the authored list has no
    // effect and "first" is still found.
    authored.back().refName = "second";
    maps().loadMap(Map2);
    ASSERT_NE(journey(), nullptr);
    EXPECT_EQ(journey()->refName, "first");
}

TEST_F(Maps, TheGoodsOfATruckTypeAreTheInverseOfTheTable) {
    using enum VehicleType;
    // WildTruck is in both rows and so must come back with both goods. Drink has no row and gives
    // an empty list, not an error.
    data.table<LogisticsVehicle>() = {{GoodsType::Food, {FoodTruck, WildTruck}}, {GoodsType::Material, {WildTruck}}};
    restart();
    LogisticsController& logistics = *LogisticsController::Instance;
    EXPECT_THAT(logistics.getSupportedGoodsType(WildTruck), ElementsAre(GoodsType::Food, GoodsType::Material));
    EXPECT_THAT(logistics.getVehicleTypesFor(GoodsType::Food), ElementsAre(FoodTruck, WildTruck));
    EXPECT_TRUE(logistics.getVehicleTypesFor(GoodsType::Drink).empty());
}

} // namespace
} // namespace haulton
