/*
 * Grants new trucks and takes the price of a box. A box draw rolls a rank, the rank draw picks a
 * model of it, and both gainVehicle overloads end in the one that adds the truck, tells the
 * listeners and logs it. Payment comes last, so a draw that grants nothing costs nothing.
 */
#include "vehicles/vehicle_draw_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/odds.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/engine.h"
#include "services/analytics_controller.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

// Takes the price without checking the balance, so the caller must have done that. Free draws
// never get here and are not counted.
void charge(CurrencyAmount price) {
    GameController::Instance->addCurrency(-price.amount, price.type);
    auto& counters = GameController::GameCountData();
    ++counters.drawVehicles;
    GameSave::SaveGameData(counters);

    auto& analytics = *AnalyticsController::Instance;
    analytics.logEvent("draw_vehicle_by", {{engine::enumName(price.type), price.amount}});
    analytics.logEvent("draw_vehicle", {{"times", counters.drawVehicles}});
    analytics.logEvent("total_draw_vehicle");
}

} // namespace

const VehicleDrawProfile* VehicleDrawController::getProfile(VehicleDrawRank rank, CurrencyType currency) const {
    for (const auto& profile : engine::table<VehicleDrawProfile>())
        if (profile.rank == rank && profile.currencyAmount.type == currency) return &profile;
    return nullptr;
}

std::vector<const VehicleDrawProfile*> VehicleDrawController::getAllProfiles(CurrencyType first) const {
    std::vector<const VehicleDrawProfile*> all;
    for (const auto& profile : engine::table<VehicleDrawProfile>()) all.push_back(&profile);
    // The partition is stable, so both groups keep their load order.
    std::ranges::stable_partition(all, [&](const auto* profile) { return profile->currencyAmount.type == first; });
    return all;
}

bool VehicleDrawController::hasEnoughCurrency(const VehicleDrawProfile& profile) const {
    return GameController::Instance->hasEnoughCurrency(profile.currencyAmount.amount, profile.currencyAmount.type);
}

void VehicleDrawController::draw(const VehicleDrawProfile& profile, VehicleDrawSource source, bool free) {
    if (!free && !hasEnoughCurrency(profile))
        return engine::log::error("Not enough currency to draw vehicle of rank {0}", profile.rank);
    const VehicleRank rank = profile.rankAt(rollOdds());
    // Odds that add up to less than 1 leave rolls without a rank; such a draw ends before anything
    // is granted or charged.
    if (rank == VehicleRank::None) return engine::log::error("Should not be happening. Check probability settings");

    engine::log::info("Draw Result: {0}", rank);
    // The grant has to stand first in the condition: a rank without models returns false, and the
    // price is then left alone.
    if (draw(rank, source, &profile) && !free) charge(profile.currencyAmount);
}

bool VehicleDrawController::draw(VehicleRank rank, VehicleDrawSource source, const VehicleDrawProfile* profile) {
    const auto candidates = VehiclesController::Instance->getVehicleProfiles(rank);
    if (candidates.empty()) {
        engine::log::error("No vehicle of rank {0}", rank);
        return false;
    }
    gainVehicle(*engine::random().pick(candidates), source, profile);
    return true;
}

void VehicleDrawController::gainVehicle(const VehicleProfile& model, VehicleDrawSource source,
                                        const VehicleDrawProfile* profile) {
    // The truck joins the fleet before the event, so listeners can already find it there.
    VehiclesController::Instance->addVehicle(model.ID);
    OnVehicleDrawn(model, source, profile);
    AnalyticsController::Instance->logEvent("unlock_vehicle", {{"vehicle_id", model.ID}});
    // The same event name is logged twice, first with the model as the value, then with the model
    // as the key and its source as the value.
    AnalyticsController::Instance->logEvent("unlock_vehicle", {{model.ID, engine::enumName(source)}});
}

void VehicleDrawController::gainVehicle(const std::string& vehicleID, VehicleDrawSource source,
                                        const VehicleDrawProfile* profile) {
    const auto& fleet = *VehiclesController::Instance;
    // Checked before the lookup, so an unknown ID never reaches getVehicleProfile.
    if (!fleet.hasVehicleProfile(vehicleID)) return engine::log::error("No vehicle profile with ID {0}", vehicleID);
    gainVehicle(fleet.getVehicleProfile(vehicleID), source, profile);
}

} // namespace haulton
