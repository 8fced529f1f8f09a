/*
 * Holds the shipped data to the rules of checkContent, and checkContent to its promise to report a
 * broken one. The fixture's accessors return references into the loaded tables, so a test can
 * damage one value in memory and then expect a DataError that names the file and the reason.
 * Further tests compare the level tables with their formulas, measure the building models, and run
 * the check on a second thread. Objects made from a data folder point into it, so endRun has to
 * come before the next use of another folder.
 */
#include "app/content.h"

#include "core/level_unlock.h"
#include "core/platform_info.h"
#include "core/player_level.h"
#include "core/progression.h"
#include "economy/manufacture_profile.h"
#include "economy/storage_level.h"
#include "engine/base/run_local.h"
#include "engine/world3d/models.h"
#include "missions/building_mission_profile.h"
#include "missions/event_missions_profile.h"
#include "support/engine_test.h"
#include "vehicles/vehicle_profile.h"
#include "world/building_looks.h"
#include "world/logistics_vehicle.h"

#include <gmock/gmock.h>

#include <future>

using namespace haulton;

namespace {

class Content : public EngineTest {
protected:
    // Writing through the returned reference changes the data that checkContent reads; the files
    // on disk stay as they are. The type must have a row, since the result is dereferenced.
    ProductProfile& good(ProductType type) {
        return *engine::findBy(data.table<ProductProfile>(), &ProductProfile::type, type);
    }
    ManufactureProfile& recipe(ProductType output) {
        // Recipes are looked up by what they make, not by an input.
        return *std::ranges::find(data.table<ManufactureProfile>(), output,
                                  [](const auto& row) { return row.output.product; });
    }
    BuildingProfile& building(BuildingType type) {
        return *engine::findBy(data.table<BuildingProfile>(), &BuildingProfile::type, type);
    }
    // Levels count from 1 and the list from 0, so unlock(2) is the entry at index 1. The same goes
    // for level below.
    LevelUnlock& unlock(std::size_t lv) { return data.document<LevelUnlocksProfile>().levelUnlocks[lv - 1]; }
    PlayerLevel& level(std::size_t lv) { return data.document<PlayerLevelsProfile>().playerLevels[lv - 1]; }
    std::vector<StorageLevel>& warehouse() { return data.document<StorageLevelsProfile>().levels; }
    std::vector<EventMissionSlot>& slots() { return data.document<EventMissionsProfile>().missionSlots; }
};

TEST_F(Content, TheShippedTablesKeepTheirRulesAndTheDesignersFormulas) {
    ASSERT_NO_THROW(checkContent());
    EXPECT_GE(Progression().goodsAt(40).size(), 120u);

    // Makes a copy, which populate then fills by formula. Comparing it with the loaded table as
    // JSON shows a number in the shipped file that the formulas would not give.
    auto levels = data.document<PlayerLevelsProfile>();
    levels.populate();
    EXPECT_EQ(engine::toJson(levels), engine::toJson(data.document<PlayerLevelsProfile>()));
    auto unlocks = data.document<LevelUnlocksProfile>();
    unlocks.populate();
    EXPECT_EQ(engine::toJson(unlocks), engine::toJson(data.document<LevelUnlocksProfile>()));
}

TEST_F(Content, EveryBuildingStaysOnItsPlot) {
    const auto& looks = data.document<BuildingLooks>();
    for (const BuildingProfile& profile : data.table<BuildingProfile>()) {
        const engine::Bounds plot = engine::modelBounds(BuildingLooks::site(profile));
        // The train station is measured against a fixed 8 across instead of the width of its site
        // model.
        const float across = profile.type == BuildingType::TrainStation ? 8 : plot.max.x;
        const std::string body = looks.body(profile, profile.map, "5_cottage");
        const engine::Bounds bounds = engine::modelBounds(body);
        // Takes the farther side on each axis: a model from -3 to 2 reaches 3. Comparing that with
        // plot.max assumes that the plot lies evenly around the origin.
        const engine::Vec3 reach = glm::max(bounds.max, -bounds.min);
        // Eaves and branches may hang over a little.
        EXPECT_LE(reach.x, across + 0.5f) << body;
        EXPECT_LE(reach.z, plot.max.z + 0.5f) << body;
    }
}

// Each case breaks one rule in freshly loaded data and names a piece of the message it must lead
// to. A new rule in checkContent can be covered by one more row.
TEST_F(Content, ABrokenRuleIsReportedWithItsFileAndReason) {
    using enum ProductType;
    struct Case {
        std::string file, reason;
        // Runs in the loop below and not when the table is made, so it changes the folder that has
        // just been loaded.
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"player_levels", "without gaps", [&] { level(7).lv = 8; }},
        {"player_levels", "no experience", [&] { level(3).expNeeded = level(2).expNeeded + 1; }},
        {"player_levels", "residences house", [&] { level(40).maxPopulation = level(41).maxPopulation = 5000; }},
        {"level_unlocks", "must unlock", [&] { unlock(40).manufactures.clear(); }},
        {"level_unlocks", "listed twice", [&] { unlock(3).buildings.push_back(unlock(2).buildings[0]); }},
        {"level_unlocks", "before Map2 opens", [&] { std::swap(unlock(12).map, unlock(13).map); }},
        {"level_unlocks", "default building", [&] { building(BuildingType::EggFarm).isDefault = true; }},
        {"level_unlocks", "has no recipe", [&] { unlock(2).manufactures.push_back(Gold); }},
        {"level_unlocks", "three raw sources",
         [&] { building(BuildingType::EggFarm).tier = building(BuildingType::MilkFarm).tier = 8; }},
        {"level_unlocks", "accepts its good", [&] { good(Wheat).goodsType = GoodsType::Material; }},
        {"products", "has no row", [&] { data.table<ProductProfile>().pop_back(); }},
        {"products", "unlocked earlier", [&] { good(Burger).tier = 1; }},
        {"products", "must be 1", [&] { good(Wood).storageRatio = 2; }},
        {"products", "must be 0", [&] { good(TaxMap1).storageRatio = 1; }},
        {"products", "taxes only", [&] { good(Egg).collectionInterval = 60; }},
        {"products", "another good already", [&] { good(Milk).collectionSource = BuildingType::EggFarm; }},
        {"products", "that of another good", [&] { good(Milk).icon = good(Egg).icon; }},
        {"recipes", "named twice",
         [&] {
             // Adds a second entry for an input that the recipe already has.
             recipe(Flour).inputs.push_back({Wheat, 1});
         }},
        {"recipes", "cannot be had",
         [&] {
             recipe(Bread).inputs.push_back({Salt, 1});
         }},
        {"recipes", "cycle",
         [&] {
             // The shortest cycle there is: flour that needs flour.
             recipe(Flour).inputs.push_back({Flour, 1});
         }},
        {"recipes", "selling point", [&] { recipe(Bread).unlockBuilding = BuildingType::EggFarm; }},
        {"recipes", "opens after", [&] { recipe(Bread).unlockBuilding = BuildingType::McDons; }},
        {"machines", "never shrink", [&] { data.table<ManufactureLevelProfile>()[0].levels[1].slots = 1; }},
        {"warehouse", "last level only", [&] { warehouse().back().canUpgrade = true; }},
        {"warehouse", "no event mission fits", [&] { warehouse()[0].capacity = 5, warehouse()[0].upgrade = {}; }},
        {"buildings", "no level lists", [&] { unlock(2).buildings.pop_back(); }},
        {"buildings", "selling points only",
         [&] { building(BuildingType::Sawmill).acceptedGoods = {GoodsType::Food}; }},
        {"buildings", "does not fit half", [&] { building(BuildingType::McDons).tier = 90; }},
        {"building_looks", "no model", [&] { data.document<BuildingLooks>().mills = {"Nothing"}; }},
        {"vehicles", "no model", [&] { data.table<VehicleProfile>()[0].ID = "truck_nothing"; }},
        {"logistics", "no default truck", [&] { data.table<LogisticsVehicle>()[0].vehicleTypes.clear(); }},
        {"building_missions", "for level 1",
         [&] { data.document<BuildingMissionMasterProfile>().levelSettings[0].unlockedLv = 2; }},
        {"building_missions", "do not fit half", [&] { level(41).expNeeded += 1'000'000; }},
        {"event_missions", "must be PlayerLv", [&] { slots()[0].slotType = EventMissionSlotType::Ad; }},
        {"event_missions", "name a subscription", [&] { slots()[4].iapSKU_android = "nothing"; }},
        {"platform", "no edition has the bundle ID", [&] { data.document<PlatformProfile>().currentBundleID = "x"; }},
    };
    for (const auto& [file, reason, damage] : cases) {
        engine::endRun(); // what was made from the last folder points into it
        // Loading again undoes the damage of the case before, so the cases do not depend on their
        // order.
        data = engine::DataFolder(build::resourceFolder("data"));
        damage();
        // The file and the reason must stand in the same message. An error from another rule that
        // happens to trip first fails the case.
        EXPECT_THAT(checkContent, testing::ThrowsMessage<engine::DataError>(
                                      testing::AllOf(testing::HasSubstr(file + ".json"), testing::HasSubstr(reason))));
    }
}

// The game checks its data on another thread while its window opens.
TEST_F(Content, AreCheckedFromTheFolderThatTheThreadReadsAndTheMistakeReachesTheCaller) {
    // The damage goes into a second folder, and the fixture's own data stays whole. An error can
    // thus come only from reading the folder that the thread was given.
    engine::DataFolder damaged(build::resourceFolder("data"));
    damaged.document<PlatformProfile>().currentBundleID = "x";
    const auto checkDamaged = [&] {
        // Makes checkContent read the damaged folder for as long as this object lives.
        const engine::ReadingData reading(damaged);
        checkContent();
    };
    // launch::async forces a thread of its own, and get throws the error again in the calling
    // thread, where the matcher sees it.
    EXPECT_THAT([&] { std::async(std::launch::async, checkDamaged).get(); },
                testing::ThrowsMessage<engine::DataError>(testing::HasSubstr("platform.json")));
    engine::endRun(); // what was made from the damaged folder points into it
    // Back on the test's thread, the check reads the whole data again, so the damaged folder has
    // not stayed in use.
    EXPECT_NO_THROW(checkContent());
}

} // namespace
