/*
 * Keeps the player's fragment counts in FragmentSave records and looks up the fixed data of each
 * kind in the profile table, the two being joined by ID. Additions and deductions both end in
 * addFrags, which registers the kind if needed, clamps the count and saves. Reading a count never
 * creates a record: it logs a warning and gives 0. Conversion goes from ID to rank to a rate row,
 * then deducts the fragments and lets the caller's action pay out the currency.
 */
#include "economy/fragment_controller.h"

#include "core/feature_stores.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"

namespace haulton {
namespace {

const FragmentProfile* findProfile(const std::string& ID) {
    return engine::findBy(engine::table<FragmentProfile>(), &FragmentProfile::ID, ID);
}

// Gives write access to the stored record: addFrags changes the count through this pointer and
// then saves. Null is taken to mean that no record exists.
CustomSaveData* findRecord(const std::string& ID) {
    return FragmentSave::Instance->getCustomData(ID, false);
}

} // namespace

const CustomSaveData* FragmentController::registerFragID(const std::string& ID) {
    // An existing record is returned before the profile is looked at, so a kind that is no longer
    // in the table still succeeds here.
    if (const CustomSaveData* record = findRecord(ID)) {
        engine::log::info("No need to register frag as it is already there: {0}", ID);
        return record;
    }
    if (!hasFragProfile(ID)) {
        engine::log::error("Cannot register frag as no frag profile found: {0}", ID);
        return nullptr;
    }
    engine::log::info("Register frag: {0}", ID);
    FragmentSave::Instance->addCustomSaveData({.ID = ID, .type = SaveType});
    FragmentSave::Instance->save();
    // Looked up again so that the caller gets the stored record, not the temporary passed in
    // above.
    return findRecord(ID);
}

// The profile is tested apart from the registration, because a stored record registers without
// one. getMaxFrags would then give 0 and the clamp below would wipe the count.
void FragmentController::addFrags(const std::string& ID, int amount) {
    // A count whose kind has left the data stays as it is stored.
    if (amount == 0 || !registerFragID(ID) || !getFragProfile(ID)) return;
    int& count = findRecord(ID)->value_int;
    const int before = count;
    // With a maximum of 99999, 99990 plus 20 is stored as 99999, and 5 minus 8 as 0. The
    // saturating sum keeps a huge amount from overflowing before the clamp.
    count = std::max(0, std::min(engine::saturatingAdd(before, amount), getMaxFrags(ID)));
    FragmentSave::Instance->save();
    engine::log::info("Frag {0}: {1} -> {2}", ID, before, count);
}

// The record is checked first because addFrags would otherwise create one just to deduct from it.
void FragmentController::reduceFrags(const std::string& ID, int amount) {
    if (amount == 0) return;
    if (!findRecord(ID)) return engine::log::error("Save doesn't have record of {0}.", ID);
    addFrags(ID, engine::saturatingMultiply(amount, -1));
}

int FragmentController::getFrags(const std::string& ID) const {
    if (const CustomSaveData* record = findRecord(ID)) return record->value_int;
    engine::log::warning("Save doesn't have record of {0}.", ID);
    return 0;
}

// An unknown kind has a maximum of 0, so isFragFull reports it as full.
int FragmentController::getMaxFrags(const std::string& ID) const {
    const FragmentProfile* profile = getFragProfile(ID);
    return profile ? profile->max : 0;
}

int FragmentController::getOverflowFrags(const std::string& ID, int ifAddAmount) const {
    // The room left is taken as a negative number: holding 99990 of 99999 and adding 20 gives -9 +
    // 20, so 11 are lost. Adding 5 gives -4, which becomes 0.
    if (const CustomSaveData* record = findRecord(ID))
        return std::max(0, engine::saturatingAdd(record->value_int - getMaxFrags(ID), ifAddAmount));
    engine::log::warning("Save doesn't have record of {0}. Return 0", ID);
    return 0;
}

// Silent when nothing is found, whereas getFragProfile logs an error.
bool FragmentController::hasFragProfile(const std::string& ID) const {
    return findProfile(ID) != nullptr;
}

const FragmentProfile* FragmentController::getFragProfile(const std::string& ID) const {
    const FragmentProfile* profile = findProfile(ID);
    if (!profile) engine::log::error("No fragment profile with ID {0}", ID);
    return profile;
}

FragmentRank FragmentController::getRank(const std::string& ID) const {
    if (const FragmentProfile* profile = findProfile(ID)) return profile->rank;
    engine::log::error("No profile with type {0}", ID);
    return FragmentRank::N;
}

FragmentCategory FragmentController::getFragmentCategory(const std::string& ID) const {
    const FragmentProfile* profile = getFragProfile(ID);
    return profile ? profile->category : FragmentCategory::None;
}

engine::Sprite FragmentController::getFragIcon(const std::string& ID) const {
    const FragmentProfile* profile = getFragProfile(ID);
    return profile ? profile->icon : engine::Sprite{};
}

FragmentController::Profiles FragmentController::getAllFragmentProfiles(FragmentRank rank) const {
    Profiles ofRank;
    for (const FragmentProfile& profile : engine::table<FragmentProfile>())
        if (profile.rank == rank) ofRank.push_back(&profile);
    if (ofRank.empty()) engine::log::error("No profiles found for rank {0}", rank);
    return ofRank;
}

// Results follow the order of the given ranks, then table order within a rank. A rank listed twice
// yields its kinds twice.
FragmentController::Profiles FragmentController::getAllFragmentProfiles(const std::vector<FragmentRank>& ranks,
                                                                        FragmentCategory category) const {
    Profiles matching;
    for (const FragmentRank rank : ranks)
        for (const FragmentProfile* profile : getAllFragmentProfiles(rank))
            if (profile->category == category) matching.push_back(profile);
    return matching;
}

// A multiplier of 5 turns 12 fragments into 60 of the row's currency. Type None marks a rank that
// has no row.
CurrencyAmount FragmentController::getCurrencyConversion(const std::string& ID, int fragAmount) const {
    const FragConversion* row = engine::findBy(engine::table<FragConversion>(), &FragConversion::rank, getRank(ID));
    if (!row) return {CurrencyType::None, 0};
    return {row->to, engine::saturatingMultiply(fragAmount, row->conversionMultiplier)};
}

CurrencyAmount FragmentController::convertToCurrency(const std::string& ID, int fragAmount,
                                                     const std::function<void(int, CurrencyType)>& addCurrencyAction) {
    engine::log::info("Attempt to convert {0} of amount {1} to currency", ID, fragAmount);
    const CurrencyAmount pay = getCurrencyConversion(ID, fragAmount);
    if (pay.type == CurrencyType::None) {
        engine::log::error("Cannot convert {0}. ItemUnlockType.None obtained.", ID);
        return {CurrencyType::None, 0};
    }
    // Reached when either the fragment amount or the multiplier is 0. The real currency type is
    // kept in the result, unlike in the refusal above.
    if (pay.amount == 0) {
        engine::log::error("Cannot convert {0}. Zero toAmount obtained.", ID);
        return pay;
    }
    engine::log::info("Frags conversion succeeded: {0} -> {1} of {2}", fragAmount, pay.amount, pay.type);
    // Both refusals return before this point, so they leave the count alone. The action must hold
    // a callable, since it is invoked after the deduction has been saved.
    reduceFrags(ID, fragAmount);
    addCurrencyAction(pay.amount, pay.type);
    return pay;
}

} // namespace haulton
