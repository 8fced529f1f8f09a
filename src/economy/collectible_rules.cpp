/*
 * Checks the conversion, fragment and item tables by themselves and against each other, and throws
 * at the first rule that is broken. References are looked up in the whole table, not in the rows
 * seen so far, so the order of rows does not matter to them. The order of the three checks only
 * decides which fault is reported first.
 */
#include "economy/collectible_rules.h"

#include "economy/fragment_controller.h"
#include "economy/item.h"
#include "engine/assets/data_folder.h"

namespace haulton {
namespace {

bool isFragment(const std::string& ID) {
    return engine::findBy(engine::table<FragmentProfile>(), &FragmentProfile::ID, ID) != nullptr;
}

void checkConversions() {
    std::vector<FragmentRank> seen;
    for (const auto& [check, row] : engine::checkedRows<FragConversion>()) {
        // addOnce is false for a value that seen holds already, so the second row of a rank is the
        // one reported.
        check.require(engine::addOnce(seen, row.rank), "rank", "{0} has a row already", row.rank);
        check.require(isStoredCurrency(row.to), "to", "must be a currency that the wallet holds");
        check.require(row.conversionMultiplier > 0, "conversionMultiplier", "must be above 0");
    }
}

void checkFragments() {
    const auto prefix = FragmentController::FragIDPrefix;
    std::vector<std::string> seen;
    for (const auto& [check, row] : engine::checkedRows<FragmentProfile>()) {
        check.require(row.ID.starts_with(prefix), "ID", "must begin with {0}", prefix);
        check.require(engine::addOnce(seen, row.ID), "ID", "{0} is there already", row.ID);
        check.require(row.max > 0, "max", "must be above 0");
        check.require(bool(row.icon), "icon", "is missing");
        // A rank in use needs a conversion, but a conversion whose rank no fragment has is
        // allowed.
        check.require(engine::findBy(engine::table<FragConversion>(), &FragConversion::rank, row.rank), "rank",
                      "{0} has no row in {1}", row.rank, FragConversion::File);
    }
    // These must exist whether or not an item refers to them, and no single row is at fault when
    // one is absent.
    for (const char* ID : {"f_vehicle_up_n", "f_vehicle_up_r", "f_vehicle_up_sr", "f_vehicle_up_ssr"})
        engine::RowCheck{FragmentProfile::File}.require(isFragment(ID), "ID", "truck upgrades need {0}", ID);
}

void checkItems() {
    std::vector<std::string> seen;
    for (const auto& [check, row] : engine::checkedRows<ItemProfile>()) {
        check.require(!row.ID.empty() && engine::addOnce(seen, row.ID), "ID", "must be given, and only once");
        check.require(!row.typeID.empty(), "typeID", "is missing");
        // An item may go without a fragment, but one that it names must exist.
        check.require(row.fragID.empty() || isFragment(row.fragID), "fragID", "there is no fragment {0}", row.fragID);
    }
}

} // namespace

void checkCollectibleData() {
    checkConversions();
    checkFragments();
    checkItems();
}

} // namespace haulton
