/*
 * Plays the opening of the game end to end through the controllers' public operations, with no
 * goods or levels handed out. Two helpers carry the work: one sends trucks to a product's source
 * until enough is owned, the other uses it to stock a running mission, deliver the goods and
 * finish it. The first test repeats missions until the level rises; the second buys the first
 * level's buildings, upgrades one and harvests the recipe that this unlocks. Both end by requiring
 * an empty error log.
 */
#include "economy/economy_test.h"
#include "economy/manufacture_controller.h"
#include "missions/building_missions_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"

namespace haulton {
namespace {

constexpr auto Town = MapType::Map1;
constexpr double LongEnough = 600; // seconds, for any job of the first levels

// Plays through the operations that the pages call, and is granted nothing.
class CoreLoop : public EconomyTest {
protected:
    static BuildingsController& buildings() { return *BuildingsController::Instance; }
    static BuildingMissionsController& missions() { return *BuildingMissionsController::Instance; }
    static VehiclesController& fleet() { return *VehiclesController::Instance; }
    static std::string truckFor(ProductType product) {
        return fleet().getSubVehiclesFor(product, false, false).at(0)->subID;
    }

    // Makes sure the source building is bought, then repeats send, wait and claim until the owned
    // amount reaches the target, so goods already in stock shorten the work. The limit of 50 trips
    // turns a stalled economy into a failure instead of an endless loop. A failed ASSERT leaves
    // just this function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void collect(ProductType product, int amount) {
        const BuildingType source = profileOf(product).collectionSource;
        if (!buildings().isBuildingBought(Town, source)) buildings().buyBuilding(Town, source);
        for (int trips = 0; products().getProductsOwned(product) < amount; ++trips) {
            const std::string truck = truckFor(product);
            ASSERT_TRUE(trips < 50 && fleet().collectResources(truck, source)) << engine::enumName(product);
            skip(LongEnough);
            fleet().claimResources(truck);
        }
    }

    // Picks a mission whose input can be fetched from a building, since one that asks for a
    // manufactured product could not be served by collecting.
    void serveAMission() {
        const auto running = missions().getBuildingMissions(Town);
        const auto raw = std::ranges::find_if(running, [](const BuildingMissionData* mission) {
            return profileOf(mission->inputType).collectionSource != BuildingType::None;
        });
        ASSERT_NE(raw, running.end());
        const BuildingType customer = (*raw)->bulidingType;
        ASSERT_NO_FATAL_FAILURE(collect((*raw)->inputType, (*raw)->inputAmount));
        for (int trips = 0; !missions().isWorkingMissionDone(Town, customer); ++trips) {
            // Looked up anew for each trip, because the restart below comes between trips and a
            // reference from before it must not be used after it.
            BuildingMissionData& mission = *missions().getMissionData(Town, customer);
            ASSERT_TRUE(trips < 50 && fleet().assignMission(truckFor(mission.inputType), mission));
            restart(LongEnough);
            wait(0.5);
        }
        ASSERT_TRUE(missions().finishMission(Town, customer));
    }
};

TEST_F(CoreLoop, CollectingAndDeliveringEarnsTheSecondLevel) {
    // Ten missions are the most that the second level may cost; a slower curve fails here rather
    // than looping on.
    for (int served = 0; hub().playerLv() < 2; ++served) {
        ASSERT_LT(served, 10);
        ASSERT_NO_FATAL_FAILURE(serveAMission());
    }
    EXPECT_FALSE(missions().getBuildingMissions(Town).empty());
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(CoreLoop, AnUpgradedShopTeachesARecipeThatTheFactoryMakes) {
    const LevelUnlock& first = hub().getLvUnlockMap().at(1);
    for (const BuildingLevel& site : first.buildings)
        if (buildings().isBuildingBuyable(site.map, site.building)) buildings().buyBuilding(site.map, site.building);

    ManufactureController& factory = *ManufactureController::Instance;
    const ManufactureProfile& recipe = *factory.getManufactureProfile(first.manufactures.at(0));
    buildings().generateUpgradeMission(Town, recipe.unlockBuilding, true);
    for (const BuildingUpgradeInput& input : buildings().getUpgradeReqs(Town, recipe.unlockBuilding))
        ASSERT_NO_FATAL_FAILURE(collect(input.inputType, input.neededAmount));
    buildings().upgradeBuilding(Town, recipe.unlockBuilding, true);

    for (const auto& [input, amount] : recipe.inputs) ASSERT_NO_FATAL_FAILURE(collect(input, amount));
    const ManufactureStatus* job = factory.manufacture(recipe.output.product);
    ASSERT_TRUE(job);
    skip(LongEnough);
    factory.harvestManufacture(*job);

    // An exact match: one harvest gives one batch, and none of it may have been owned before.
    EXPECT_EQ(products().getProductsOwned(recipe.output.product), recipe.output.amount);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

} // namespace
} // namespace haulton
