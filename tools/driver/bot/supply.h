#pragma once

#include "driver/bot/controllers.h"

#include <map>
#include <set>

namespace driver::bot {

using Order = std::vector<ProductAmount>;

// Works out what has to be collected and made to fill a row of orders, counting what is in stock and
// what is on its way. The first order has the first claim on everything.
class Supply {
public:
    Supply();

    // Its source is bought, or its recipe is known and so, in turn, are its ingredients.
    bool canObtain(ProductType good) const { return obtainable.contains(good); }
    bool canObtain(const Order& order) const;
    void add(const Order& order);

    // What no order has a claim on, in stock or on its way.
    int spare(ProductType good) const;
    bool isWanted(ProductType good) const { return wanted.contains(good); }
    // How many items of an order neither stock nor running work will cover.
    int shortage(const Order& order) const;

    // Both in order of urgency; a recipe is listed once for each job.
    Order toCollect;
    std::vector<ProductType> toMake;

private:
    void findObtainable();
    void need(ProductType good, int amount);

    std::map<ProductType, int> unclaimed;
    std::set<ProductType> obtainable, wanted;
};

} // namespace driver::bot
