#include "driver/bot/plan.h"

#include "driver/bot/moves.h"
#include "engine/scene/engine.h"

#include <algorithm>
#include <climits>

namespace driver::bot {
namespace {

using Category = BulidingFunctionCategory;

// A person who also serves the missions finds time for one job or trip in this many seconds.
constexpr double SecondsPerErrand = 12;

Order upgradeOrder(const BuildingData& building) {
    Order order;
    if (building.upgradeReqs)
        for (const auto& [good, amount] : *building.upgradeReqs) order.push_back({good, amount});
    return order;
}

// The jobs and trips that an order would add.
int errandsFor(const Order& order, Supply supply) {
    supply.toCollect.clear();
    supply.toMake.clear();
    supply.add(order);
    const int load = capacityOf(*fleet().getOwnedSubVehicleData(SubVehicleDataSortMethod::Capacity).front());
    int errands = static_cast<int>(supply.toMake.size());
    for (const ProductAmount& line : supply.toCollect) errands += (line.amount + load - 1) / load;
    return errands;
}

// A recipe learnt before its ingredients can be had would bring orders that cannot be filled.
bool canUse(ProductType recipe, const Supply& supply) {
    return recipe == ProductType::None || supply.canObtain(factory().getManufactureProfile(recipe)->inputs);
}

// A person would rather see a few towers rise than every house gain a floor: the later a residence
// comes on its map, and the later the map, the more its work weighs.
int reluctance(const BuildingData& building) {
    if (!city().isBuildingResidential(building)) return 1;
    const auto& all = city().residences();
    const auto older =
        std::ranges::count(all.begin(), std::ranges::find(all, &building), building.mapType, &BuildingData::mapType);
    return (static_cast<int>(older) + 1) * static_cast<int>(building.mapType);
}

void addMissed(std::set<ProductType>& missed, ProductType good, const Supply& supply) {
    if (supply.canObtain(good) || !missed.insert(good).second) return;
    if (goods().getProductProfile(good)->canManufacture)
        for (const ProductAmount& input : factory().getManufactureProfile(good)->inputs)
            addMissed(missed, input.product, supply);
}

} // namespace

engine::TimeSpan Diary::playLeftUntil(engine::DateTime deadline) const {
    const auto thisVisit = std::min(deadline, visitEnds) - engine::now();
    return thisVisit + std::clamp(deadline - nextVisit, engine::TimeSpan{}, visitLength);
}

Plan::Plan(const Diary& diary) {
    planMissions();
    // A tenth stays free for loads in passing.
    room = warehouse().getAvailableStorage() - warehouse().getCurrentStorageLimit() / 10;
    planEvent(diary);

    // What an upgrade may ask for and still be worth the work grows with the square of the level.
    const auto lv = static_cast<float>(hub().playerLv());
    planUpgrades(Category::EndSellingPoint, 3, std::numeric_limits<float>::max());
    planDriver();
    planUpgrades(Category::Residential, 4, 20 * lv + 5 * lv * lv);
    planUpgrades(Category::RawResource, 1, 15 * lv);
}

void Plan::planMissions() {
    for (const MapType map : engine::enumValues<MapType>())
        for (BuildingMissionData* mission : missions().getBuildingMissions(map)) {
            addMissed(missed, mission->inputType, supply);
            if (supply.canObtain(mission->inputType) && missions().getRemainingInputNeeded(*mission) > 0)
                openMissions.push_back(mission);
        }
    std::ranges::stable_sort(openMissions, {},
                             [](auto* mission) { return missions().getRemainingInputNeeded(*mission); });
    for (const BuildingMissionData* mission : openMissions)
        supply.add({{mission->inputType, missions().getRemainingInputNeeded(*mission)}});
}

// Its rewards are what the upgrades of the later levels ask for, so a person makes room for it when the
// time allows, by throwing out what nobody asks for.
void Plan::planEvent(const Diary& diary) {
    std::vector<std::pair<int, Order>> feasible;
    std::optional<int> lacking;
    for (const EventMissionSlot& slot : station().getEventMissionSlots(StationMap)) {
        if (!station().isInProgress(StationMap, slot.slotNum)) continue;
        const Order order = station().getMissionProducts(StationMap, slot.slotNum);
        if (!supply.canObtain(order)) continue;
        const auto deadline = engine::now() + *station().getRemainingTimeToExpiry(StationMap, slot.slotNum);
        const int errands = errandsFor(order, supply);
        if (errands * SecondsPerErrand > diary.playLeftUntil(deadline).totalSeconds()) continue;
        if (fits(order))
            feasible.emplace_back(errands, order);
        else
            lacking = std::min(lacking.value_or(INT_MAX), supply.shortage(order) - std::max(room, 0));
    }
    if (!feasible.empty())
        takeOn(std::ranges::min(feasible, {}, &std::pair<int, Order>::first).second);
    else if (lacking)
        roomForEvent = *lacking;
}

void Plan::planDriver() {
    for (const auto& [offer, index] : driversForGood())
        if (offer->options[index].needProducts)
            if (const auto asked = drivers().getReqProduct(*offer, offer->options[index]); asked && fits({*asked}))
                takeOn({*asked});
}

void Plan::planUpgrades(Category category, int count, float mostValue) {
    // Shops that lead to a good which a mission waits for come first, then the least work.
    std::vector<std::tuple<bool, int, const BuildingData*>> candidates;
    for (const BuildingData* building : city().getAllBoughtBuildings()) {
        const auto [map, type] = std::pair(building->mapType, building->bulidingType);
        if (city().getFunctionCategory(map, type) != category) continue;
        const auto next = city().isBuildingUpgradeable(map, type);
        if (!next || !canUse(next->manufacture, supply)) continue;
        if (city().getUpgradeMissionValue(map, type) > mostValue) continue;
        // The upgrade panel draws the goods as it opens.
        if (upgradeOrder(*building).empty() && !city().generateUpgradeMission(map, type, false)) continue;
        const bool awaited = std::ranges::any_of(city().getAllUpgrades(map, type), [&](const BuildingUpgrade& upgrade) {
            return upgrade.lv > building->lv && missed.contains(upgrade.manufacture);
        });
        // By what is still missing, so that goods which were gathered do not clog the warehouse.
        candidates.emplace_back(!awaited, supply.shortage(upgradeOrder(*building)) * reluctance(*building), building);
    }
    std::ranges::stable_sort(candidates, {}, [](const auto& entry) { return std::pair(get<0>(entry), get<1>(entry)); });

    for (const auto& [unawaited, work, building] : candidates) {
        const Order order = upgradeOrder(*building);
        if (!fits(order) || !canRaise(*city().getCurrencyToUpgrade(building->mapType, building->bulidingType)))
            continue;
        takeOn(order);
        upgrades.push_back(building);
        if (--count == 0) return;
    }
}

bool Plan::fits(const Order& order) const {
    return supply.canObtain(order) && supply.shortage(order) <= std::max(room, 0);
}

void Plan::takeOn(const Order& order) {
    room -= supply.shortage(order);
    supply.add(order);
}

} // namespace driver::bot
