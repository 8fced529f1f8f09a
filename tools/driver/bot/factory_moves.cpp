/*
 * Keeps the machines busy and the warehouse from clogging. The plan's supply steers it: goods in
 * toMake are queued, wanted goods are harvested even when room is short, and only what the orders
 * leave over is used up or thrown out. A move changes one thing at most, so the plan can be made
 * afresh before the next.
 */
#include "driver/bot/moves.h"
#include "engine/assets/data_folder.h"

#include <algorithm>

namespace driver::bot {
namespace {

bool isCramped() {
    // Whole-number division: at a limit of 200, the warehouse is cramped with 19 places free but
    // not with 20.
    return warehouse().getAvailableStorage() < warehouse().getCurrentStorageLimit() / 10;
}

bool hasWorkFor(ManufactureType machine, const Plan& plan) {
    return std::ranges::any_of(plan.supply.toMake,
                               [&](ProductType good) { return factory().getManufactureType(good) == machine; });
}

} // namespace

// Goods that nobody asks for may stay on their machine, where they take no room.
bool harvest(const Plan& plan) {
    for (const auto& machine : engine::table<ManufactureLevelProfile>()) {
        // Finished goods fill the completion slots while the machine has other work, now or in the
        // plan. They are then harvested even if unwanted, or that work would be held up.
        const bool stalled =
            !factory().isEnoughCompletionSlots(machine.type) &&
            (hasWorkFor(machine.type, plan) || factory().getNotCompletedManufactureSlots(machine.type) > 0);
        for (const ManufactureStatus& job : factory().getAllManufactureStatus(machine.type)) {
            // The first unfinished job ends the look at this machine, which relies on jobs being
            // listed in the order they finish.
            if (!factory().isManufactureCompleted(job)) break;
            if (isCramped() && !stalled && !plan.supply.isWanted(job.product)) continue;
            // A load that does not fit is passed over, since a smaller one further on may still go
            // in.
            if (!warehouse().isStorageEnough(factory().getManufactureProfile(job.product)->output.amount)) continue;
            factory().harvestManufacture(job);
            return true;
        }
    }
    return false;
}

bool queueJob(const Plan& plan) {
    // Supply lists a good ahead of its ingredients, so the first that can start is the one nearest
    // to a finished order.
    for (const ProductType good : plan.supply.toMake)
        if (factory().canManufacture(good, false)) return factory().manufacture(good) != nullptr;
    return false;
}

// Throwing goods out wastes them, so a full warehouse is first eased by feeding what is spare to an idle machine.
bool useUpSurplus(const Plan& plan) {
    if (warehouse().getAvailableStorage() >= warehouse().getCurrentStorageLimit() / 40) return false;
    for (const ProductType good : factory().getAllUnlockedManufactures(MapType::Common)) {
        const ManufactureProfile& recipe = *factory().getManufactureProfile(good);
        const auto jobs = std::ssize(factory().getAllManufactureStatus(recipe.manufactureType));
        // The last slot stays free for planned work: with three slots, a job is added to one
        // running but not to two. Ingredients must come from what the orders have not claimed.
        if (jobs + 1 < factory().getManufactureSlots(good) && plan.supply.shortage(recipe.inputs) == 0 &&
            factory().canManufacture(good, false))
            return factory().manufacture(good) != nullptr;
    }
    return false;
}

bool upgradeMachine(const Plan& plan) {
    for (const auto& machine : engine::table<ManufactureLevelProfile>()) {
        const int lv = factory().getManufactureTypeData(machine.type).lv;
        const bool bottleneck = !factory().isEnoughtEmptySlots(machine.type) && hasWorkFor(machine.type, plan);
        // At most half the diamonds go on one upgrade: with 50 in hand, a price of 25 passes and
        // 26 does not.
        if (bottleneck && factory().canUpgrade(machine.type) &&
            machine.getLevel(lv).upgradeCost.diamonds <= hub().diamonds() / 2)
            return factory().upgrade(machine.type);
    }
    return false;
}

// Only as much as an event mission needs, from the largest heap of what no plan asks for, ten at a tap.
bool throwOutSurplus(const Plan& plan) {
    if (plan.roomForEvent <= 0) return false;
    int surplus = 0;
    const ProductProfile* largest = nullptr;
    for (const ProductProfile* good : goods().getMissionableProductsUnlocked()) {
        if (plan.supply.isWanted(good->type)) continue;
        const int owned = goods().getProductsOwned(good->type);
        surplus += owned;
        if (!largest || owned > goods().getProductsOwned(largest->type)) largest = good;
    }
    // Nothing goes unless the unwanted goods together could make all the room. As the room asked
    // for is above zero, passing this test also means that largest is set.
    if (surplus < plan.roomForEvent) return false;
    constexpr int Tap = 10;
    const int owned = goods().getProductsOwned(largest->type);
    // Rounds up to whole taps: room for 23 takes 30, or the entire heap if that is smaller.
    goods().addProductsOwned(largest->type, -std::min(owned, (plan.roomForEvent + Tap - 1) / Tap * Tap));
    return true;
}

} // namespace driver::bot
