/*
 * Checks the tables of trucks, draws and drivers and the showroom document against the rules that
 * the game's data must keep. Each check walks its rows, names the offending field, and collects
 * what it has seen in a local list to find duplicates. Where every rank must be covered, a second
 * loop then looks for ranks that are absent, which no single row could reveal. The checks share no
 * state with each other.
 */
#include "vehicles/data_rules.h"

#include "core/odds.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/localization.h"
#include "engine/world3d/models.h"
#include "vehicles/driver_purchase.h"
#include "vehicles/showroom_profile.h"
#include "vehicles/vehicle_draw_profile.h"
#include "vehicles/vehicle_profile.h"

namespace haulton {
namespace {

// A driver's ID names a save entry; no other entry begins like this.
constexpr std::string_view DriverPrefix = "driver_";

void checkModels() {
    std::vector<std::string> seen;
    for (const auto& [check, row] : engine::checkedRows<VehicleProfile>()) {
        // addOnce both tests and records: it is false when the ID is in the list already. An empty
        // ID fails before it gets there.
        check.require(!row.ID.empty() && engine::addOnce(seen, row.ID), "ID", "must be given, and only once");
        check.require(engine::hasModel(row.ID), "ID", "there is no model \"{0}\"", row.ID);
        // Since the title equals the ID, the text looked up next is the one for the ID, and a
        // missing text is reported under that field.
        check.require(row.title == row.ID, "title", "must be the ID");
        check.require(engine::Localization::has(row.title), "ID", "{0} has no text", row.title);
        check.require(row.type != VehicleType::None, "type", "is missing");
        check.require(row.rank != VehicleRank::None, "rank", "must not be None");
        check.require(row.baseBuilding == BuildingType::Warehouse, "baseBuilding", "journeys start at the Warehouse");
    }
    // A rank without a row leaves nothing for the loop above to complain about, so the table is
    // searched once for each rank.
    for (const VehicleRank rank : {VehicleRank::N, VehicleRank::R, VehicleRank::SR, VehicleRank::SSR})
        engine::RowCheck{VehicleProfile::File}.require(
            engine::findBy(engine::table<VehicleProfile>(), &VehicleProfile::rank, rank), "rank", "{0} has no model",
            rank);
}

void checkDraws() {
    std::vector<std::string> seen;
    for (const auto& [check, row] : engine::checkedRows<VehicleDrawProfile>()) {
        const auto [currency, amount] = row.currencyAmount;
        // The ID is made from rank and currency. A rank may thus have one row for keys and one for
        // diamonds, but not two for the same currency.
        check.require(engine::addOnce(seen, row.ID()), "rank", "Duplicated vehicle draw profile: {0}", row.ID());
        check.require((currency == CurrencyType::Key || currency == CurrencyType::Diamond) && amount > 0,
                      "currencyAmount", "must be some keys or diamonds");
        check.require(areCompleteOdds(row.odds()), "p_N", "the odds must sum to 1");
    }
    // By now the list holds the IDs of the rows. A rank that can be drawn for keys alone fails
    // here.
    for (const VehicleDrawRank rank : engine::enumValues<VehicleDrawRank>())
        engine::RowCheck{VehicleDrawProfile::File}.require(
            engine::contains(seen, VehicleDrawProfile::GetID(rank, CurrencyType::Diamond)), "rank",
            "{0} has no draw priced in diamonds", rank);
}

void checkOption(const engine::RowCheck& check, const DriverPurchase& driver, const DriverPurchaseOption& option) {
    // What counts as a valid price depends on how the driver is unlocked. Outside the ad drivers
    // an amount of 0 passes, so an option may cost nothing, or goods alone.
    const auto [currency, amount] = option.price_currency;
    if (driver.unlockType == DriverPurchaseType::Ad)
        check.require(currency == CurrencyType::AD && amount <= 1, "options", "{0} must cost one ad", option.optionID);
    else
        check.require(isStoredCurrency(currency) && amount >= 0, "options",
                      "{0} must cost a currency that the wallet holds", option.optionID);
    check.require(option.lv >= 1, "options", "the lv of {0} must be at least 1", option.optionID);
    // Forever is -1, so -1 and 5 pass, while 0 and -2 fail.
    check.require(option.time_hrs > 0 || option.time_hrs == DriverPurchaseOption::Forever, "options",
                  "the time_hrs of {0} must be above 0, or left out", option.optionID);
}

void checkDrivers() {
    std::vector<std::string> seen;
    std::vector<engine::Sprite> faces;
    for (const auto& [check, row] : engine::checkedRows<DriverPurchase>()) {
        check.require(engine::addOnce(faces, row.icon), "icon", "is another driver's face too");
        // The prerequisite is looked up before this row's own ID joins the list below. A driver
        // therefore cannot require itself, and two drivers cannot require each other, because one
        // of them would have to name a row further down. Keep this order of the two checks.
        check.require(row.prerequisite.empty() || engine::contains(seen, row.prerequisite), "prerequisite",
                      "{0} is not a driver above this one", row.prerequisite);
        check.require(row.ID.starts_with(DriverPrefix), "ID", "must begin with {0}", DriverPrefix);
        check.require(engine::addOnce(seen, row.ID), "ID", "{0} is there already", row.ID);
        check.require(engine::Localization::has(row.name), "name", "{0} has no text", row.name);
        check.require(bool(row.icon), "icon", "is missing");
        check.require(!row.options.empty(), "options", "must not be empty");
        for (const DriverPurchaseOption& option : row.options) checkOption(check, row, option);
    }
}

// The three kinds of box name their rank field differently and use different rank types, so the
// caller passes a pointer to the member. Any rank type used here needs the values N, R, SR and
// SSR.
template <class Box, class Rank>
void checkBoxes(const char* field, const std::vector<Box>& boxes, Rank Box::*rank, const char* duplicated) {
    const engine::RowCheck check{ShowroomProfile::File};
    std::vector<Rank> seen;
    for (const Box& box : boxes) {
        // The caller's text comes right before the rank in the message, hence the colon and space
        // at its end.
        check.require(engine::addOnce(seen, box.*rank), field, "{0}{1}", duplicated, box.*rank);
        check.require(engine::hasModel(box.go_model), field, "{0} is no model", box.go_model);
    }
    // Boxes of further ranks are allowed, but these four must be there.
    for (const Rank needed : {Rank::N, Rank::R, Rank::SR, Rank::SSR})
        check.require(engine::contains(seen, needed), field, "needs a box of rank {0}", needed);
}

void checkShowroom() {
    const auto& showroom = engine::document<ShowroomProfile>();
    checkBoxes("list_vehicleDraw3DProfile", showroom.list_vehicleDraw3DProfile, &DrawVehicle3DProfile::drawRank,
               "Duplicated vehilce draw rank: ");
    checkBoxes("list_vehicleRank3DProfile", showroom.list_vehicleRank3DProfile, &DrawVehicleByRank3DProfile::rank,
               "Duplicated vehicle rank: ");
    checkBoxes("list_fragmentDraw3DProfile", showroom.list_fragmentDraw3DProfile, &DrawFragment3DProfile::rank,
               "Duplicated fragment draw rank: ");
}

} // namespace

void checkVehicleData() {
    checkModels();
    checkDraws();
    checkDrivers();
    checkShowroom();
}

} // namespace haulton
