/*
 * Keeps the ledger as one index entry and one further entry for each ad, named by its number.
 * record adds to both, while pruneAndSum drops what is too old and totals the rest. open has to
 * come first, because index() dereferences the index entry without a check.
 */
#include "services/ad_ledger.h"

#include "core/feature_stores.h"
#include "core/utils.h"
#include "services/interstitial_controller.h"

namespace haulton::ad_ledger {
namespace {

// Holds the number of the last ad, the numbers of those still kept, and the date of the beginning.
CustomSaveData& index() {
    return *InterstitialSave::Instance->getCustomData(InterstitialController::SaveID);
}

std::string entryID(int number) {
    return fmt::format("inter_{0}", number);
}

void remove(int number) {
    InterstitialSave::Instance->removeCustomSaveData(entryID(number));
    // The entry and its number in the index go together, and are saved together.
    std::erase(index().values_int, number);
    InterstitialSave::Instance->save();
}

} // namespace

void open() {
    if (InterstitialSave::Instance->hasCustomData(InterstitialController::SaveID)) return;
    InterstitialSave::Instance->addCustomSaveData(
        {.ID = InterstitialController::SaveID, .value_date = Tembro::Utils::GetLocalDateTime()});
    InterstitialSave::Instance->save();
}

engine::DateTime beginning() {
    return index().value_date;
}

void record(float value) {
    // The counter is not lowered when ads are removed, so a new ad does not take over the name of
    // a pruned one.
    const int number = ++index().value_int;
    const engine::DateTime now = Tembro::Utils::GetLocalDateTime();
    index().values_int.push_back(number);
    InterstitialSave::Instance->addCustomSaveData(
        {.ID = entryID(number), .value_float = value, .value_int = number, .value_date = now});
    InterstitialSave::Instance->save();
    engine::log::info("IC save ad: {0}", now);
}

Summary pruneAndSum(engine::DateTime windowStart) {
    Summary summary;
    // Walks over a copy, newest first, because remove erases from the list itself.
    for (const int number : std::vector(index().values_int.rbegin(), index().values_int.rend())) {
        const CustomSaveData* entry = InterstitialSave::Instance->getCustomData(entryID(number));
        // An ad recorded exactly at windowStart is kept. A number without an entry is removed as
        // well.
        if (entry && entry->value_date >= windowStart) {
            summary.totalValue += entry->value_float;
            // Compares dates instead of taking the first entry's, since local time can be set back
            // between two ads.
            summary.latest = std::max(summary.latest, entry->value_date);
            continue;
        }
        if (entry) engine::log::info("IC remove ad: {0}", entry->value_date);
        remove(number);
    }
    return summary;
}

} // namespace haulton::ad_ledger
