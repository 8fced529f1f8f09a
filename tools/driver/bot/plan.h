#pragma once

#include "driver/bot/supply.h"

namespace driver::bot {

// When the player will be at the game.
struct Diary {
    engine::DateTime visitEnds, nextVisit;
    engine::TimeSpan visitLength;

    engine::TimeSpan playLeftUntil(engine::DateTime deadline) const;
};

// What the bot is working towards: every mission that it can serve, then as much of one event
// mission, a driver and a few upgrades as the warehouse has room for. It is made anew from the state
// of the game before each move, so it needs no memory and can take over any save.
class Plan {
public:
    explicit Plan(const Diary& diary);

    Supply supply;
    // Those that want more goods, the ones closest to their end first.
    std::vector<BuildingMissionData*> openMissions;
    std::vector<const BuildingData*> upgrades;
    // The room that throwing out what nobody asks for would have to make for an event mission.
    int roomForEvent = 0;

private:
    void planMissions();
    void planEvent(const Diary& diary);
    void planDriver();
    void planUpgrades(BulidingFunctionCategory category, int count, float mostValue);
    bool fits(const Order& order) const;
    void takeOn(const Order& order);

    int room = 0;
    // The goods, still out of reach, that running missions need.
    std::set<ProductType> missed;
};

} // namespace driver::bot
