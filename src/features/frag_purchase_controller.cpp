/*
 * Sells packs and opens them, for buyers as well as for features that give one away. purchase
 * checks funds, quota and contents and waits for an ad where that is the price; completePurchase
 * then counts, charges and opens the pack. applyFragPurchase is the opening alone, with no count
 * or charge. onCreate must run first, as it indexes the packs by ID and loads their saved counts.
 * The quota checks reach those counts through today, which renews them when they are due.
 */
#include "features/frag_purchase_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/odds.h"
#include "core/utils.h"
#include "economy/fragment_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "services/analytics_controller.h"
#include "services/watch_ad_controller.h"
#include "ui/ui_controller.h"

namespace haulton {
namespace {

void resetQuota(FragPurchaseData& data) {
    engine::log::info("Reset Frag Purchase Data - {0}", data.ID);
    // The coming midnight: ten minutes ahead at 23:50, almost a whole day at 00:10.
    data.resetDate = Tembro::Utils::GetLocalDateTime().date().addDays(1);
    data.count = 0;
    GameSave::SaveGameData(data);
}

// What a pack can really yield. Having nothing is a mistake in the data.
std::vector<FragPurchase::FragCombination> validCombinations(const FragPurchase& pack) {
    // A copy, so that dropping entries leaves the pack's own table as it is.
    auto valid = pack.frags;
    std::erase_if(valid, [](const auto& combination) {
        const auto& [ID, amount] = combination.fragAmount;
        return combination.probability <= 0 || amount <= 0 || !FragmentController::Instance->hasFragProfile(ID);
    });
    if (valid.empty()) engine::log::error("Check probability if they sum up to 1");
    return valid;
}

// The numbered events carry running totals, raised before they are sent, so the first draw reports
// 1. One save at the end keeps both counters.
void countPurchase(CurrencyType paidBy) {
    auto& counters = GameController::GameCountData();
    auto& analytics = *AnalyticsController::Instance;
    analytics.logEvent("draw_frag_by", {{"draw_type", engine::enumName(paidBy)}});
    analytics.logEvent("draw_frag", {{"times", ++counters.drawFrags}});
    analytics.logEvent("total_draw_frag");
    if (paidBy == CurrencyType::AD) analytics.logEvent("draw_frag_by_ads", {{"times", ++counters.ad_frags}});
    GameSave::SaveGameData(counters);
}

} // namespace

void FragPurchaseController::onCreate() {
    for (const FragPurchase& profile : getAllProfiles()) {
        // Points into the pack table, which must stay in place as long as this controller is used.
        _map_ID_fragPurchase.set(profile.ID, &profile);
        // A reference to the entry in the map, so a reset below changes what later calls read.
        FragPurchaseData& data =
            _map_ID_fragPurchaseData.set(profile.ID, GameSave::LoadOrCreate(FragPurchaseData{.ID = profile.ID}));
        // An unset date marks a pack with no earlier record. For packs without a quota this is the
        // only reset.
        if (data.resetDate == engine::DateTime{}) resetQuota(data);
    }
}

const std::vector<FragPurchase>& FragPurchaseController::getAllProfiles() const {
    return engine::table<FragPurchase>();
}

const FragPurchase* FragPurchaseController::getPurchaseProfile(const std::string& ID) const {
    return _map_ID_fragPurchase.contains(ID) ? _map_ID_fragPurchase.at(ID) : nullptr;
}

// Everything that judges or raises a count must come through here, or it may work with an earlier
// day's number.
FragPurchaseData& FragPurchaseController::today(const std::string& ID) {
    FragPurchaseData& data = _map_ID_fragPurchaseData.at(ID);
    const bool hasQuota = _map_ID_fragPurchase.at(ID)->dailyQuota != FragPurchase::Unlimited;
    // Midnight itself already counts as the new day. After several days away one reset is enough,
    // since the next date is reckoned from now.
    if (hasQuota && Tembro::Utils::GetLocalDateTime() >= data.resetDate) resetQuota(data);
    return data;
}

bool FragPurchaseController::hasEnoughCurrencyToPurchase(const std::string& ID) const {
    const CurrencyAmount price = _map_ID_fragPurchase.at(ID)->price_currency;
    return GameController::Instance->hasEnoughCurrency(price.amount, price.type);
}

bool FragPurchaseController::isPurchaseQuotaEnough(const std::string& ID) {
    const int quota = _map_ID_fragPurchase.at(ID)->dailyQuota;
    // A quota of 3 lets counts of 0, 1 and 2 through and stops at 3.
    return quota == FragPurchase::Unlimited || getPurchasedCount(ID) < quota;
}

// Not const, because asking for the quota may renew it and save.
bool FragPurchaseController::isAnyFreeFragAvailable() {
    return std::ranges::any_of(getAllProfiles(), [this](const FragPurchase& pack) {
        return pack.price_currency.type == CurrencyType::Free && isPurchaseQuotaEnough(pack.ID);
    });
}

bool FragPurchaseController::checkQuota(const std::string& ID) {
    if (isPurchaseQuotaEnough(ID)) return true;
    engine::log::error("Frag quota reached. {0} - resetDate: {1}", ID, getResetDate(ID));
    return false;
}

void FragPurchaseController::purchase(const std::string& ID, bool bypassCheck) {
    if (!bypassCheck && !hasEnoughCurrencyToPurchase(ID))
        return engine::log::error("Not enough currency to purchase {0}", ID);
    if (!bypassCheck && !checkQuota(ID)) return;
    const FragPurchase& pack = *_map_ID_fragPurchase.at(ID);
    // Applies even with bypassCheck: a pack that can yield nothing is turned down before an ad is
    // shown or anything is charged.
    if (validCombinations(pack).empty()) return;
    if (pack.price_currency.type != CurrencyType::AD) return completePurchase(ID);

    // ID is captured as a copy, to last until the ad has ended.
    WatchAdController::Instance->showRewardAd(
        GameController::AdReason_Frag,
        [self = engine::Handle<FragPurchaseController>(this), ID, bypassCheck] {
            // The quota is asked again, since another purchase may have used it up while the ad
            // ran.
            if (self && (bypassCheck || self->checkQuota(ID))) self->completePurchase(ID);
        },
        [] {
            // Nothing was counted or charged yet, so a failed ad leaves nothing to undo.
            UIController::Instance->reportAdsClose(GameController::AdReason_Frag, AdResult::Fail);
            engine::log::error("Ad Failed");
        });
}

void FragPurchaseController::completePurchase(const std::string& ID) {
    const FragPurchase* profile = _map_ID_fragPurchase.at(ID);
    // Renewed before it is raised, or a purchase just after midnight would be added to the old
    // day's count.
    FragPurchaseData& data = today(ID);
    const CurrencyAmount price = profile->price_currency;
    ++data.count;
    GameSave::SaveGameData(data);
    GameController::Instance->addCurrency(-price.amount, price.type);
    // A pack that is sold yields its plain contents; only other features multiply them.
    applyFragPurchase(*profile, 1);

    if (price.type == CurrencyType::AD)
        UIController::Instance->reportAdsClose(GameController::AdReason_Frag, AdResult::Success);
    countPurchase(price.type);
    engine::log::info("Frag Profile {0} purchased. Count: {1} ResetDate: {2}", ID, data.count, data.resetDate);
}

std::optional<FragmentAmount> FragPurchaseController::applyFragPurchase(const FragPurchase& pack,
                                                                        int contentMultiplier) {
    const auto valid = validCombinations(pack);
    if (valid.empty()) return std::nullopt;
    // Kept in the order of valid, so that the index drawn fits both lists.
    std::vector<float> odds;
    for (const auto& combination : valid) odds.push_back(combination.probability);
    // The pack may be paid for already, so it never comes up empty.
    const FragmentAmount won = valid[pickByOdds(odds, rollOdds()).value_or(valid.size() - 1)].fragAmount;

    // Drawing 5 with a multiplier of 3 adds and announces 15, while the caller gets the 5 back. A
    // result too large for an int is capped.
    const int amount = engine::saturatingMultiply(won.amount, contentMultiplier);
    FragmentController::Instance->addFrags(won.ID, amount);
    OnFragObtained(won.ID, amount, pack);
    return won;
}

// Here an unknown ID is logged and gives an empty result, which the daily shop takes as a failed
// delivery.
std::optional<FragmentAmount> FragPurchaseController::applyFragPurchase(const std::string& ID, int contentMultiplier) {
    if (const FragPurchase* pack = getPurchaseProfile(ID)) return applyFragPurchase(*pack, contentMultiplier);
    engine::log::error("No frag purchase with ID {0}", ID);
    return std::nullopt;
}

// Prints the counts as stored, without renewing them, so after midnight an old one can still
// appear.
void FragPurchaseController::listDataInfo() const {
    for (const auto& [ID, data] : _map_ID_fragPurchaseData)
        engine::log::info("{0} - count: {1} - resetDate: {2}", ID, data.count, data.resetDate);
}

} // namespace haulton
