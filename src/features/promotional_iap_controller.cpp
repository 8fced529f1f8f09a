/*
 * Runs a chain of timed offers on saved records, one for each offer and one for the chain itself.
 * No timer drives it: updateStates compares the saved dates with the local clock, and start-up, a
 * level-up and the public calls that need current states trigger it. An offer ends by expiry or by
 * purchase, and either end hands its own list of suffixes to disableIAP, which opens the
 * follow-ups. Enabling an end point also dates the reset that lets the start offer open again.
 */
#include "features/promotional_iap_controller.h"

#include "core/feature_stores.h"
#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/platform_settings.h"
#include "core/utils.h"
#include "economy/fragment_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/engine.h"
#include "services/analytics_controller.h"
#include "services/iap_controller.h"
#include "vehicles/vehicle_draw_controller.h"

namespace haulton {
namespace {

using Tembro::Utils::GetLocalDateTime;

// Shares one key space with the product IDs, so no offer may have this as its ID.
constexpr auto _SaveID = "Main";
constexpr double DebugSeconds = 30;

// While value_bool is set, the chain starts over at value_date. value_text is the game's version.
CustomSaveData& chain() {
    return *PromotionalIAPSave::Instance->getCustomData(_SaveID);
}

// While value_bool is set, it is on offer until value_date. value_int is 1 once it has been shown.
CustomSaveData& stateOf(const PromotionalIAP& offer) {
    return *PromotionalIAPSave::Instance->getCustomData(offer.productID());
}

// The flag comes first because the date alone says nothing: onCreate gives locked offers the
// current date, which would otherwise soon read as expired.
bool isDue(const CustomSaveData& record) {
    return record.value_bool && record.value_date <= GetLocalDateTime();
}

const std::string& version() {
    return PlatformSettings::GetCurrentPlatformInfo().version;
}

// Stamps the running version on each write, so updateStates has to compare versions before
// anything saves.
void save() {
    chain().value_text = version();
    PromotionalIAPSave::Instance->save();
}

void report(const PromotionalIAP& offer, const std::string& what) {
    AnalyticsController::Instance->logEvent("promoIAP", {{offer.productID(), what}});
}

} // namespace

void PromotionalIAPController::onCreate() {
    PromotionalIAPSave& store = *PromotionalIAPSave::Instance;
    const engine::DateTime now = GetLocalDateTime();
    // A new chain record is due at once, so the first updateStates resets it, which clears the
    // flag, and can then open the start offer in the same pass.
    if (!store.hasCustomData(_SaveID))
        store.addCustomSaveData({.ID = _SaveID, .value_text = version(), .value_bool = true, .value_date = now});
    // Offers that joined the table since the last run get a locked record here. stateOf
    // dereferences what it looks up, so this has to come before updateStates.
    for (const PromotionalIAP& offer : getAllPromoIAPs())
        if (!store.hasCustomData(offer.productID()))
            store.addCustomSaveData({.ID = offer.productID(), .value_date = now});
    // Before saving, so that it sees the version of the last run.
    updateStates();
    save();
}

void PromotionalIAPController::onEnable() {
    listen(IAPController::OnPurchaseSuccess, [this](const InAppPurchaseInfo& info, bool) { onPurchaseSuccess(info); });
    listen(GameController::OnPlayerLvUp, &PromotionalIAPController::updateStates);
}

std::string PromotionalIAPController::getFullUnlockID(const std::string& suffix) {
    return engine::document<PromotionalIAPProfile>().unlockIDPrefix_android + suffix;
}

const std::vector<PromotionalIAP>& PromotionalIAPController::getAllPromoIAPs() const {
    return engine::document<PromotionalIAPProfile>().promotionalIAPs;
}

const PromotionalIAP* PromotionalIAPController::getPromoIAP(const std::string& productID) const {
    return engine::findBy(getAllPromoIAPs(), &PromotionalIAP::productID_android, productID);
}

bool PromotionalIAPController::isLevelEnough(const PromotionalIAP& offer) const {
    // Not through the hub, which is created later.
    return GameSave::CurrentGameData->playerLv >= offer.requestPlayerLv;
}

// Reads the saved flag alone. An offer whose time is over still counts as unlocked until
// updateStates has run.
bool PromotionalIAPController::isIAPUnlocked(const PromotionalIAP& offer) const {
    return stateOf(offer).value_bool;
}

int PromotionalIAPController::getNumUnlockedIAP() const {
    return static_cast<int>(
        std::ranges::count_if(getAllPromoIAPs(), [this](const PromotionalIAP& offer) { return isIAPUnlocked(offer); }));
}

void PromotionalIAPController::updateStates() {
    engine::log::info("PromoIAP updateState");
    // The reset saves the new version and clears the chain's flag, so neither condition holds
    // again on the next call.
    if (chain().value_text != version() || isDue(chain())) resetIAPs();

    const PromotionalIAP* start = engine::findBy(getAllPromoIAPs(), &PromotionalIAP::startPoint, true);
    // The count alone is not enough: after the end point's offer is gone it is 0 too, and only the
    // chain's flag holds the start offer back until the reset. A chain that stops earlier, say
    // because the player's level is too low for the follow-up, leaves the flag clear and begins
    // again at the next update.
    if (start && !chain().value_bool && isLevelEnough(*start) && getNumUnlockedIAP() == 0) enableIAP(*start);

    // A follow-up opened in this loop is dated from now, so time away is not charged to it. After
    // three days' absence, a 1440-minute offer expires here and its 1440-minute follow-up still
    // gets its full day.
    for (const PromotionalIAP& offer : getAllPromoIAPs())
        if (isDue(stateOf(offer))) disableIAPDueToUnbought(offer);
}

void PromotionalIAPController::resetIAPs() {
    engine::log::info("Promo IAPs are reset.");
    chain().value_bool = false;
    // Clears the flags directly, because disableIAP would open follow-ups and leave the chain
    // somewhere in its middle.
    for (const PromotionalIAP& offer : getAllPromoIAPs()) stateOf(offer).value_bool = false;
    save();
}

engine::DateTime PromotionalIAPController::dateAfter(engine::TimeSpan span) const {
    const bool hurried = editorDebug && engine::isDevelopment();
    return GetLocalDateTime() + (hurried ? engine::TimeSpan::fromSeconds(DebugSeconds) : span);
}

void PromotionalIAPController::enableIAP(const PromotionalIAP& offer) {
    engine::log::info("Enable Promo IAP: {0}", offer.productID());
    CustomSaveData& state = stateOf(offer);
    state.value_bool = true;
    // Fractions are dropped: 90.9 minutes count as 90, and less than one minute counts as none.
    state.value_date = dateAfter(engine::TimeSpan::fromMinutes(std::trunc(offer.time_mins_expiry)));
    // The pause runs from the opening of the last offer, not from its end. With 120 hours and an
    // offer of 1440 minutes, 96 hours remain once it expires.
    if (offer.endPoint) {
        chain().value_bool = true;
        chain().value_date = dateAfter(engine::TimeSpan::fromHours(std::trunc(time_hours_refreshAtEndPoint)));
    }
    save();
}

void PromotionalIAPController::disableIAP(const PromotionalIAP& offer, const std::vector<std::string>& followUps) {
    engine::log::info("Disable Promo IAP: {0}", offer.productID());
    CustomSaveData& state = stateOf(offer);
    // Locked before the follow-ups open, so an offer that names itself as a follow-up ends up
    // unlocked. Clearing value_int lets the next round report it as shown again.
    state.value_bool = false;
    state.value_int = 0;
    save();
    for (const std::string& suffix : followUps) {
        // A suffix that matches no offer, or one above the player's level, is passed over. Several
        // matches are on offer side by side.
        const PromotionalIAP* next = getPromoIAP(getFullUnlockID(suffix));
        if (next && isLevelEnough(*next)) enableIAP(*next);
    }
}

std::vector<const PromotionalIAP*> PromotionalIAPController::getUnlockedIAPs() {
    updateStates();
    std::vector<const PromotionalIAP*> unlocked;
    for (const PromotionalIAP& offer : getAllPromoIAPs()) {
        if (!isIAPUnlocked(offer)) continue;
        unlocked.push_back(&offer);
        // Marks the offer as shown and tests the old mark in one step. It is already in the result
        // by then, so only the report is skipped on later calls.
        if (std::exchange(stateOf(offer).value_int, 1) != 0) continue;
        report(offer, "shown");
        save();
    }
    return unlocked;
}

std::optional<engine::TimeSpan> PromotionalIAPController::getRemainingTime(const std::string& productID) {
    const PromotionalIAP* offer = getPromoIAP(productID);
    if (!offer || !isIAPUnlocked(*offer)) return std::nullopt;
    const auto left = Tembro::Utils::GetTimeLeft(stateOf(*offer).value_date);
    // Ends the expired offer and may open its follow-ups, so polling a countdown moves the chain
    // on. The empty result was taken before that and is still what the caller gets.
    if (!left) updateStates();
    return left;
}

bool PromotionalIAPController::buyPromoIAP(const std::string& productID) {
    // Without this, an offer that has just run out would pass the flag test below.
    updateStates();
    const PromotionalIAP* offer = getPromoIAP(productID);
    if (!offer || !isIAPUnlocked(*offer)) {
        engine::log::error("Promo IAP {0} is still locked", productID);
        return false;
    }
    GameController::Instance->buyIAP(productID);
    return true;
}

// What was paid for is granted, even if the offer has run out meanwhile.
void PromotionalIAPController::onPurchaseSuccess(const InAppPurchaseInfo& info) {
    engine::log::info("Promo IAP success: {0}", info.productIdentifier);
    if (info.purchasedPointType != IAPCurrencyType::Package) return;
    const PromotionalIAP* offer = getPromoIAP(info.productIdentifier);
    if (!offer) return engine::log::error("No Promo IAP with key: {0}", info.productIdentifier);

    for (const auto& [type, amount] : offer->currencies) GameController::Instance->addCurrency(amount, type);
    for (const auto& [ID, amount] : offer->frags) FragmentController::Instance->addFrags(ID, amount);
    for (const std::string& vehicleID : offer->vehicleIDs)
        VehicleDrawController::Instance->gainVehicle(vehicleID, VehicleDrawSource::PromoIAP);
    report(*offer, "bought");
    // Does not need the offer to be unlocked: one that expired during payment still opens its
    // bought follow-ups, beside those that the expiry opened.
    disableIAPDueToBought(*offer);
}

void PromotionalIAPController::listStates() {
    updateStates();
    engine::log::info("PromoIAP - ToBeReset: {0} - Reset Date: {1} - Version: {2}", chain().value_bool,
                      chain().value_date, chain().value_text);
    for (const PromotionalIAP& offer : getAllPromoIAPs())
        engine::log::info("{0} - Unlocked: {1} - Expiry: {2}", offer.productID(), isIAPUnlocked(offer),
                          stateOf(offer).value_date);
}

} // namespace haulton
