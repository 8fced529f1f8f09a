/*
 * Checks what the player owns and what it is worth: starting units, levels, upgrade prices,
 * dismantling, sorting, and how records survive a restart or a changed save. Tests act through the
 * fleet controller and then read back units, parts, sent events or logged errors. Several restart
 * the game midway, so that the later checks read what was saved and not what was still in memory.
 */
#include "vehicles/fleet_fixture.h"

#include "driver/audit.h"
#include "engine/scene/engine.h"
#include "vehicles/vehicle_level_controller.h"

namespace haulton {
namespace {

using testing::ElementsAre;
using Fleet = FleetTest;
using Parts = std::vector<FragmentAmount>;

// Five models less the two defaults leave three unowned. The second round repeats the counts after
// a restart, to show that loading does not grant the default units again; a van added later takes
// the next traffic order, 3.
TEST_F(Fleet, ANewGameOwnsOneIdleUnitOfEachDefaultModel) {
    for (const bool restarted : {false, true}) {
        if (restarted) restart();
        EXPECT_EQ(fleet().getAllVehicleData().size(), 5u);
        EXPECT_EQ(fleet().getUnownedVehicleData().size(), 3u);
        EXPECT_EQ(fleet().getAllVehicleJobData().size(), 2u);
        EXPECT_EQ(fleet().getNumWorkingSubVehicles(), 0);
        EXPECT_EQ(fleet().getSubVehicleData(first("van")).trafficOrder, 1);
        EXPECT_EQ(fleet().getSubVehicleData(first("tipper")).trafficOrder, 2);
    }
    EXPECT_EQ(fleet().getSubVehicleData(add("van")).trafficOrder, 3);
}

TEST_F(Fleet, AUnitIDThatIsInUseIsDrawnAgain) {
    setClock("2027-03-09T07:05:01");
    engine::noise().seed(7);
    const std::string one = add("van");
    // With the clock fixed and the noise seeded as before, the second unit draws the same first
    // candidate. The IDs can differ only if that candidate is rejected, even though it belongs to
    // another model.
    engine::noise().seed(7);
    EXPECT_NE(add("r"), one);
    EXPECT_THAT(one, testing::MatchesRegex("vSID_2027-03-09-07-05-01_[0-9]{1,5}"));
}

// Each level adds one to the load and 0.05 to the speed bonus, from a base set by rank. An r
// starts at 8 and 0.2, so level 22 gives 8 + 21 = 29 and 0.2 + 21 * 0.05 = 1.25. The top levels
// are 17, 23, 35 and 41.
TEST_F(Fleet, RankAndLevelFixLoadSpeedAndUpgradeCost) {
    struct Case {
        const char* model;
        int lv, capacity;
        float speedUp;
        int coins;
        Parts frags; // none at the top level
    };
    for (const auto& [model, lv, capacity, speedUp, coins, frags] : std::vector<Case>{
             {"van", 1, 4, 0, 10, {{PartsN, 8}}},
             {"van", 5, 8, 0.2f, 12, {{PartsN, 10}}},
             {"van", 17, 20, 0.8f, 0, {}},
             {"r", 22, 29, 1.25f, 57, {{PartsN, 73}, {PartsR, 48}}},
             {"r", 23, 30, 1.3f, 0, {}},
             {"sr", 34, 49, 2.05f, 185, {{PartsN, 185}, {PartsSR, 69}}},
             {"sr", 35, 50, 2.1f, 0, {}},
             {"ssr", 1, 40, 0.8f, 40, {{PartsN, 40}, {PartsSSR, 1}}},
             {"ssr", 41, 80, 2.8f, 0, {}},
         }) {
        SCOPED_TRACE(fmt::format("{0} at {1}", model, lv));
        const VehicleLevelProfile level = fleet().getVehicleLevelProfile(model, lv);
        EXPECT_EQ(level.capacity, capacity);
        EXPECT_FLOAT_EQ(level.speedUp, speedUp);
        EXPECT_EQ(level.canUpgrade, !frags.empty());
        EXPECT_EQ(level.upgradeCost.has_value(), !frags.empty());
        // At the top level there is no cost to read, so an empty one stands in and compares equal
        // to the row's 0 coins and empty parts.
        EXPECT_EQ(level.upgradeCost.value_or(VehicleUpgradeCost{}).coins, coins);
        EXPECT_EQ(level.upgradeCost.value_or(VehicleUpgradeCost{}).fragAmounts, frags);
    }
}

// The step from level 1 to 2 costs an r 15 coins, 10 PartsN and 6 PartsR. The first try is a
// single PartsR short and must take nothing; the second leaves 5 coins, 1 PartsN and 0 PartsR.
TEST_F(Fleet, AnUpgradeNeedsAllOfItsPriceAndStopsAtTheTop) {
    const std::string unit = add("r");
    hold(20, Coin);
    fragments().addFrags(PartsN, 11);
    fragments().addFrags(PartsR, 5);
    fleet().upgrade(unit);
    EXPECT_TRUE(log.has("cannot be upgraded, lack of currency"));

    fragments().addFrags(PartsR, 1);
    fleet().upgrade(unit);
    restart();
    EXPECT_EQ(fleet().getSubVehicleData(unit).lv, 2);
    EXPECT_THAT((std::array{hub().coins(), parts(PartsN), parts(PartsR)}), ElementsAre(5, 1, 0));
    EXPECT_EQ(sent("upgrade_vehicle r=2"), 1);

    fleet().upgradeAllToMax();
    fleet().upgrade(unit);
    EXPECT_TRUE(log.has("cannot be upgraded anymore"));
    EXPECT_EQ(fleet().getSubVehicleData(unit).lv, 23);
}

// The third is rounded up: the 40 PartsN that an ssr needs for level 2 give back 14. The units get
// their level without paying, so the price follows from the level itself. All four ranks are
// listed, with zeros where nothing is returned.
TEST_F(Fleet, DismantlingReturnsTheRanksYieldAndAThirdOfThePartsSpent) {
    for (const auto& [model, lv, n, r, sr, ssr] :
         {std::tuple{"van", 1, 200, 0, 0, 0}, {"r", 3, 8, 65, 0, 0}, {"sr", 1, 0, 0, 10, 0}, {"ssr", 2, 14, 0, 0, 6}})
        EXPECT_EQ(fleet().getSellPrice(add(model, lv)),
                  (Parts{{PartsN, n}, {PartsR, r}, {PartsSR, sr}, {PartsSSR, ssr}}))
            << model;
}

TEST_F(Fleet, OnlyAnIdleSpareCanBeDismantledAndItLeavesNoRecord) {
    EXPECT_FALSE(fleet().canSell(first("van")));
    const std::string busy = first("van"), spare = add("van");
    ASSERT_TRUE(harvest(busy));
    fleet().sell(busy);
    EXPECT_EQ(parts(PartsN), 0);

    // The ID is read straight out of the record that the sale removes, not from the local copy.
    fleet().sell(fleet().getSubVehicleData(spare).subID);
    restart();
    EXPECT_EQ(parts(PartsN), 200);
    EXPECT_EQ(fleet().getVehicleData("van").subVehicleDatas.size(), 1u);
    EXPECT_FALSE(XMLSerializer::Exists("vjd_" + spare));
    EXPECT_EQ(sent("decompose_vehicle van=1"), 1);
    EXPECT_NO_THROW(driver::audit());
}

// Ties keep the unsorted order, which is that of the catalogue and then of the units. Under Speed,
// r5 and sr both have 0.4 and r5 stays ahead; Speed_Capacity puts sr first, as 16 beats 12.
// Filtering by None lets every type through.
TEST_F(Fleet, UnitsAreFilteredByTypeAndSortedGreatestFirst) {
    // Loads 4, 4, 12, 16 and 16; speed bonuses 0, 0, 0.4, 0.6 and 0.4.
    const std::string van = first("van"), tipper = first("tipper"), r5 = add("r", 5), r9 = add("r", 9), sr = add("sr");
    ASSERT_TRUE(harvest(van));
    using enum SubVehicleDataSortMethod;
    const auto listed = [](SubVehicleDataSortMethod method, std::vector<VehicleType> types = {}) {
        return IDs(fleet().getOwnedSubVehicleData(method, types));
    };
    EXPECT_THAT(listed(None, {VehicleType::None}), ElementsAre(van, tipper, r5, r9, sr));
    EXPECT_THAT(listed(None, {VehicleType::FoodTruck}), ElementsAre(sr));
    EXPECT_THAT(listed(Capacity_Speed), ElementsAre(r9, sr, r5, van, tipper));
    EXPECT_THAT(listed(Speed), ElementsAre(r9, r5, sr, van, tipper));
    EXPECT_THAT(listed(Speed_Capacity), ElementsAre(r9, sr, r5, van, tipper));
    EXPECT_THAT(listed(Working_Capacity_Speed), ElementsAre(van, r9, sr, r5, tipper));
}

TEST_F(Fleet, LostRecordsAreMadeAnew) {
    const std::string van = first("van");
    rig.editSave([&] {
        XMLSerializer::DeleteFile("vjd_" + van);
        XMLSerializer::DeleteFile("vd_tipper");
    });
    EXPECT_TRUE(harvest(van));
    // The tipper's ID is asked for anew, since its vehicle record was deleted. Two job records
    // afterwards mean that the repair left no extra one behind.
    EXPECT_FALSE(fleet().isSubVehicleWorking(first("tipper")));
    EXPECT_EQ(fleet().getAllVehicleJobData().size(), 2u);
}

TEST_F(Fleet, AModelThatLeavesTheCatalogueHoldsNoDriverAndComesBackWithItsUnits) {
    const std::string unit = add("ssr");
    ASSERT_TRUE(harvest(unit));
    auto& catalogue = data.table<VehicleProfile>();
    // The fixture lists ssr last, so back() is its row. It is copied before pop_back destroys it,
    // so that the same model can be put back later.
    const VehicleProfile retired = catalogue.back();
    rig.editSave([&] { catalogue.pop_back(); });
    EXPECT_EQ(fleet().getOwnedSubVehicleData(SubVehicleDataSortMethod::Capacity).size(), 2u);
    EXPECT_EQ(drivers().getAvailableDrivers(), drivers().getOwnedDrivers());

    rig.editSave([&] { catalogue.push_back(retired); });
    EXPECT_TRUE(fleet().isSubVehicleWorking(unit));
}

} // namespace
} // namespace haulton
