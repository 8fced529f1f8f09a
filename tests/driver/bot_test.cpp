/*
 * Plays whole games with an automatic player and holds their pace to bounds, then checks that the
 * audit of a save names the damage done to it. The playthroughs start afresh from a seed, and the
 * long one learns what the bot did from controller events and from the log. The audit test starts
 * from a save that passes, patches one entry at a time and puts it back before the next case.
 */
#include "driver/bot/bot.h"

#include "driver/audit.h"
#include "economy/manufacture_controller.h"
#include "features/frag_purchase_controller.h"
#include "missions/event_missions_controller.h"
#include "support/game_test.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace haulton;

namespace {

using Pace = GameTest;
using Audit = GameTest;

TEST_F(Pace, LevelTwoComesWithinFiveMinutesAndLevelFiveWithinForty) {
    for (const int seed : {1, 2, 3}) {
        // The seed goes in before the fresh start, so that the new game is the one that runs with
        // it.
        rig.options.seed = seed;
        startAfresh();
        driver::Bot bot(rig);
        const double toTwo = bot.playTo(2).minutesPlayed;
        EXPECT_LE(toTwo, 5) << seed;
        // The sum takes each result as the minutes of its own stretch, so the same bot has to
        // carry on from level 2: 4 minutes and then 30 make 34, which is within 40.
        EXPECT_LE(toTwo + bot.playTo(5).minutesPlayed, 40) << seed;
    }
}

class TheCap : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(TheCap, TakesTwentyToNinetyDaysAndUsesTheWholeGame) {
    rig.options.seed = GetParam();
    startAfresh();
    int eventMissions = 0, freePacks = 0;
    bool claiming = false;
    std::set<CurrencyType> earnedByTrain;
    EventMissionsController::OnCompleteMissionStarted.subscribe(&log, [&] { claiming = true; });
    EventMissionsController::OnCompleteMissionCompleted.subscribe(&log, [&] {
        claiming = false;
        ++eventMissions;
    });
    FragPurchaseController::OnFragObtained.subscribe(&log, [&](const std::string&, int, const FragPurchase& pack) {
        freePacks += pack.price_currency.type == CurrencyType::Free;
    });
    GameController::OnCurrencyChanged.subscribe(&log, [&](CurrencyType type, int from, int to) {
        // Counts a currency only if it rises between the start and the end of a mission's
        // completion. A change from 10 to 15 in that window counts; one from 15 to 10, or a rise
        // outside it, does not.
        if (claiming && to > from) earnedByTrain.insert(type);
    });

    const driver::Bot::Pace pace = driver::Bot(rig).playTo(40);
    EXPECT_THAT(pace.days, testing::AllOf(testing::Ge(20), testing::Le(90)));
    // What is free each day is taken each day: the free parts, and the calendar from level 2.
    EXPECT_GE(freePacks, static_cast<int>(pace.days));
    // The cast drops a part of a day, so 30.6 days ask for 30 free packs but 29 daily rewards.
    EXPECT_GE(log.count("Daily rewards - "), static_cast<int>(pace.days) - 1);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_GE(eventMissions, 3);
    EXPECT_THAT(earnedByTrain,
                testing::IsSupersetOf({CurrencyType::Blueprint, CurrencyType::Research, CurrencyType::Ticket}));
    EXPECT_GT(GameController::GameCountData().drawVehicles, 0) << "it pays for draws";
    // Walks the table itself, so a machine added there fails this test until the bot gets a job
    // done on it.
    for (const auto& machine : data.table<ManufactureLevelProfile>())
        EXPECT_TRUE(log.has(fmt::format("({0}). Completion", machine.type))) << engine::enumName(machine.type);
    for (const char* deed : {"Buy Building: Map1", "Buy Building: Map2", "Buy Building: Map3", "Draw Result",
                             ": lv 5 -> lv 6", "Storage lv 5 -> 6", "TaxMap2 next collection time"})
        EXPECT_TRUE(log.has(deed)) << deed;

    std::map<MapType, std::set<char>> tiers;
    for (const BuildingData* residence : BuildingsController::Instance->residences())
        tiers[residence->mapType].insert(residence->buildingAp.front());
    EXPECT_THAT(tiers[MapType::Map1], testing::Contains(testing::Ge('4'))) << "the city has grown a skyline";
    EXPECT_THAT(tiers[MapType::Map3], testing::Contains(testing::Ge('2')));

    const int trips = log.count("Assign Vehicle Mission"), missions = log.count("Finish mission");
    // 100 finished missions allow at most 400 trips.
    EXPECT_LE(trips, 4 * missions) << "a mission takes a handful of trips";
}

INSTANTIATE_TEST_SUITE_P(Pace, TheCap, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& seed) { return fmt::format("Seed{0}", seed.param); });

TEST_F(Audit, NamesTheInvariantThatASaveBreaks) {
    struct Case {
        std::string entry, change, fault;
    };
    // Taken from the running game, as the residence case needs the ID of a vehicle that exists.
    // There must be at least one job record, because begin() is dereferenced.
    const std::string truck = VehiclesController::Instance->getAllVehicleJobData().begin()->first;
    const Case cases[] = {
        {"__GCS", R"({"storage": 3})", "the stock takes 0"},
        {"__GCS", R"({"keys": -1})", "negative"},
        {"__GCS", R"({"productData": ["pd_Gold"]})", "does not exist"},
        {"__GCS", R"({"vehicleJobData": []})", "has no job record"},
        {"bm_Map1_Residence1", R"({"subVehicleIDs": [")" + truck + R"("]})", "does not work on it"},
        {"bmmm_Map1", R"({"inMissionBuildings": ["Residence1"]})", "does not list"},
        {"bmmm_Map1", R"({"numBuildingMissionsUsingUnlockedProducts": 0})", "but there are 2"},
    };
    frames(1);
    // The untouched save has to pass first, or a fault found below could not be put down to its
    // patch.
    ASSERT_NO_THROW(driver::audit());
    for (const auto& [entry, change, fault] : cases) {
        const std::string sound = *XMLSerializer::Load(entry);
        auto broken = engine::Json::parse(sound);
        // A merge patch replaces the keys it names, arrays as a whole, and leaves the others
        // alone. The entry stays complete apart from the one change.
        broken.merge_patch(engine::Json::parse(change));
        XMLSerializer::Store(entry, broken.dump());
        EXPECT_THAT(driver::audit, testing::ThrowsMessage<driver::Failure>(testing::HasSubstr(fault)));
        // Puts the entry back so that faults do not add up. EXPECT_THAT lets the loop reach this
        // line even when a case fails.
        XMLSerializer::Store(entry, sound);
    }
}

} // namespace
