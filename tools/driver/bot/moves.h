#pragma once

#include "driver/bot/plan.h"

// The things that the bot can do. A move does one thing that takes a person a tap or a few, through
// the operation that the page would call, and says whether it found anything to do.
namespace driver::bot {

// Trucks and missions (haulage_moves.cpp)
bool claimMission();
bool unloadTruck();
// Only on trips that take no longer than this.
bool deliver(const Plan& plan, engine::TimeSpan longest);
bool collectGoods(const Plan& plan);
bool collectTax();
int capacityOf(const SubVehicleData& truck);
// Changes to a map at once.
void travelTo(MapType map);

// The factory (factory_moves.cpp)
bool harvest(const Plan& plan);
bool queueJob(const Plan& plan);
bool useUpSurplus(const Plan& plan);
bool throwOutSurplus(const Plan& plan);
bool upgradeMachine(const Plan& plan);

// The city (city_moves.cpp)
bool buyBuilding();
bool upgradeBuilding(const Plan& plan);
bool upgradeWarehouse();
bool workStation();
// What is left once the buildings on sale and the warehouse's next level are paid for.
int spareCoins();

// The shop and the garage (shop_moves.cpp)
bool claimCalendar();
bool openFreePack();
bool buyDailyParts();
bool claimAchievement();
bool hireDriver();
bool drawTruck();
bool upgradeTruck();
bool dismantleTruck();
// The drivers, each with an option, whom the player could hire for good at this level.
std::vector<std::pair<const DriverPurchase*, std::size_t>> driversForGood();
// The wallet holds the price, or the shop would exchange coins for what is missing.
bool canRaise(const CurrencyAmount& price);
// Makes one such exchange.
bool exchangeFor(CurrencyType currency);

} // namespace driver::bot
