/*
 * Works out what must be collected and made to fill orders. The constructor counts the stock, with
 * loads on collecting trucks and the output of jobs on machines. Each order then claims from that
 * count, and what is missing goes to toCollect or toMake, so orders added earlier get the stock
 * first.
 */
#include "driver/bot/supply.h"

#include "engine/assets/data_folder.h"

#include <algorithm>

namespace driver::bot {

Supply::Supply() {
    // Has to come first, since the stock is counted over the goods found here.
    findObtainable();
    for (const ProductType good : obtainable) unclaimed[good] = goods().getProductsOwned(good);
    for (const auto& [subID, job] : fleet().getAllVehicleJobData())
        if (job.jobType == VehicleJobType::ResourceCollection) unclaimed[job.product] += job.deliveryAmount;
    for (const auto& machine : engine::table<ManufactureLevelProfile>())
        for (const ManufactureStatus& job : factory().getAllManufactureStatus(machine.type))
            unclaimed[job.product] += factory().getManufactureProfile(job.product)->output.amount;
}

void Supply::findObtainable() {
    const auto unlocked = goods().getMissionableProductsUnlocked();
    // Passes repeat until one adds nothing, as a recipe may be listed before its ingredients.
    // Starting at 1 makes the first pass run on the empty set.
    for (std::size_t before = 1; before != obtainable.size();) {
        before = obtainable.size();
        for (const ProductProfile* good : unlocked)
            if (!good->canManufacture || canObtain(factory().getManufactureProfile(good->type)->inputs))
                obtainable.insert(good->type);
    }
}

bool Supply::canObtain(const Order& order) const {
    return std::ranges::all_of(order, [&](const ProductAmount& line) { return canObtain(line.product); });
}

void Supply::add(const Order& order) {
    for (const auto& [good, amount] : order) need(good, amount);
}

int Supply::spare(ProductType good) const {
    const auto found = unclaimed.find(good);
    return found == unclaimed.end() ? 0 : found->second;
}

int Supply::shortage(const Order& order) const {
    int items = 0;
    for (const auto& [good, amount] : order) items += std::max(0, amount - spare(good));
    return items;
}

void Supply::need(ProductType good, int amount) {
    wanted.insert(good);
    int& left = unclaimed[good];
    left -= amount;
    if (left >= 0) return;

    if (!goods().getProductProfile(good)->canManufacture) {
        // The deficit moves to the line and left returns to 0: with 10 in stock, needs of 15 and
        // then 5 bring the line to 5 and then 10.
        ProductAmount* line = engine::findBy(toCollect, &ProductAmount::product, good);
        (line ? *line : toCollect.emplace_back(good, 0)).amount += -std::exchange(left, 0);
        return;
    }
    const ManufactureProfile& recipe = *factory().getManufactureProfile(good);
    // Short by 5 with a recipe that yields 2, three jobs are listed and the 1 left over serves
    // later orders.
    while (left < 0) {
        left += recipe.output.amount;
        toMake.push_back(good);
        add(recipe.inputs);
    }
}

} // namespace driver::bot
