/*
 * Holds the feature tables against each other and against what the code that reads them takes for
 * granted, and throws when a rule is broken. checkFeatureData calls one function for each subject.
 * These go through their rows with a RowCheck, which is told the field and the message, and share
 * helpers for rewards, prices and store products. Within a function the order can matter, because
 * later steps build on what earlier ones have established. The tables are only read, and the lists
 * of IDs seen last no longer than one check.
 */
#include "features/data_rules.h"

#include "core/game_controller.h"
#include "core/odds.h"
#include "core/platform_info.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/localization.h"
#include "engine/base/text.h"
#include "features/achievement_profile.h"
#include "features/currency_conversion.h"
#include "features/daily_rewards.h"
#include "features/daily_shop_product.h"
#include "features/frag_purchase.h"
#include "features/promotion_ui_profile.h"
#include "features/promotional_iap.h"
#include "vehicles/vehicle_profile.h"

#include <map>

namespace haulton {
namespace {

using engine::RowCheck;

// A pack's ID names a save entry; no other entry begins like this.
constexpr std::string_view PackPrefix = "F_P_";

// The overloads let checkRewards take a list of currencies, fragments or items alike.
void checkReward(const RowCheck& check, std::string_view field, const CurrencyAmount& reward) {
    check.require(isStoredCurrency(reward.type) && reward.amount > 0, field,
                  "must be some of a currency that the wallet holds");
}

void checkReward(const RowCheck& check, std::string_view field, const FragmentAmount& reward) {
    // The ID must be in the fragment table, so a misspelt one is found here and not when the
    // reward is handed out.
    check.require(engine::findBy(engine::table<FragmentProfile>(), &FragmentProfile::ID, reward.ID), field,
                  "there is no fragment {0}", reward.ID);
    check.require(reward.amount > 0, field, "the amount of {0} must be above 0", reward.ID);
}

void checkReward(const RowCheck& check, std::string_view field, const std::string& item) {
    // Uses the game's own sorting of items, so that a name passes only if that function can place
    // it.
    check.require(GameController::getRewardsItemType(item) != GameController::RewardsItemType::Others, field,
                  "there is no rewards item {0}", item);
}

template <class List> void checkRewards(const RowCheck& check, std::string_view field, const List& rewards) {
    for (const auto& reward : rewards) checkReward(check, field, reward);
}

// The caller lists the currencies that its feature accepts, as packs and the daily shop differ in
// this.
void checkPrice(const RowCheck& check, std::string_view field, CurrencyAmount price,
                std::initializer_list<CurrencyType> allowed) {
    check.require(engine::contains(allowed, price.type), field, "cannot be paid with {0}", price.type);
    // A price of 0 passes for any allowed currency. For an ad the amount can only be 0 or 1: 2
    // coins are a price, 2 ads are not.
    check.require(price.amount >= 0 && (price.type != CurrencyType::AD || price.amount <= 1), field,
                  "{0} is no possible amount", price.amount);
}

// The most that one unit of a currency can be turned back into by a chain of trades.
double bestRoundTrip(CurrencyType start) {
    // Holds the best amount of each currency reached so far. One not reached yet reads as 0 and so
    // adds nothing to a trade.
    std::map<CurrencyType, double> most{{start, 1}};
    // A loop that visits no currency twice has at most as many trades as there are stored
    // currencies, so this many passes find it in whatever order the rows stand. With 100 coins for
    // 1 diamond and 1 diamond for 120 coins, 1 coin becomes 0.01 diamonds and then 1.2 coins,
    // which is a profit. The start keeps at least its 1.
    for (std::size_t trades = 0; trades < StoredCurrencies.size(); ++trades)
        for (const auto& [tier, from, to, icon] : engine::table<CurrencyConversion>())
            most[to.type] = std::max(most[to.type], most[from.type] * to.amount / from.amount);
    return most[start];
}

void checkConversions() {
    std::vector<std::string> seen;
    // This loop must finish before the next one begins: bestRoundTrip divides by the amounts of
    // all rows, and here they are shown to be above 0.
    for (const auto& [check, row] : engine::checkedRows<CurrencyConversion>()) {
        check.require(engine::addOnce(seen, row.tier), "tier", "Duplicated currency conversion: {0}", row.tier);
        checkReward(check, "from", row.from);
        checkReward(check, "to", row.to);
        check.require(bool(row.icon), "icon", "is missing");
    }
    // The small margin lets a fair round trip pass when rounding puts it a trifle above 1.
    for (const auto& [check, row] : engine::checkedRows<CurrencyConversion>())
        check.require(bestRoundTrip(row.from.type) <= 1 + 1e-9, "from", "{0} can be traded round at a profit",
                      row.from.type);
}

void checkPacks() {
    std::vector<std::string> seen;
    for (const auto& [check, row] : engine::checkedRows<FragPurchase>()) {
        check.require(row.ID.starts_with(PackPrefix), "ID", "must begin with {0}", PackPrefix);
        check.require(engine::addOnce(seen, row.ID), "ID", "Error - duplicated frag purchase {0}", row.ID);
        checkPrice(check, "price_currency", row.price_currency,
                   {CurrencyType::Diamond, CurrencyType::Free, CurrencyType::AD});
        // For other packs the first half is already true, so their price is left to the rule
        // above.
        check.require(row.ID != "F_P_2B" || row.price_currency.type == CurrencyType::Free, "price_currency",
                      "the tutorial's pack must be free");
        // Gathered over the whole pack, since completeness can be judged only once all its
        // combinations are known.
        std::vector<float> odds;
        for (const auto& [fragAmount, probability] : row.frags) {
            checkReward(check, "frags", fragAmount);
            odds.push_back(probability);
        }
        // As fragments and amounts are checked too, validCombinations has nothing left to drop
        // from a pack but combinations with no probability.
        check.require(areCompleteOdds(odds), "frags", "the odds must sum to 1");
    }
    // These packs are asked for by name, F_P_2 by the daily shop for one. The rule belongs to no
    // single row, so its check names just the file.
    for (const char* ID : {"F_P_2", "F_P_2B", "F_P_3", "F_P_4", "F_P_5"})
        RowCheck{FragPurchase::File}.require(engine::contains(seen, ID), "ID", "other features need {0}", ID);
}

void checkDailyShop() {
    for (const auto& [check, row] : engine::checkedRows<DailyShopProduct>()) {
        check.require(!row.category.empty(), "category", "is missing");
        // rankAs turns a name it does not know into N, so a misspelt rank would otherwise hand out
        // goods of rank N without an error.
        check.require(engine::enumFromName<FragmentRank>(row.rank).has_value(), "rank", "{0} is no rank", row.rank);
        checkPrice(check, "price", row.price, {CurrencyType::Coin, CurrencyType::Diamond, CurrencyType::AD});
        // For fragments the shop multiplies this by contentMultiplier, so a 0 in either would sell
        // nothing.
        check.require(row.amount > 0, "amount", "must be above 0");
        check.require(row.contentMultiplier > 0, "contentMultiplier", "must be above 0");
    }
}

void checkAchievements() {
    std::vector<std::string> IDs;
    std::vector<int> numbers;
    for (const auto& [check, row] : engine::checkedRows<AchievementUnitProfile>()) {
        const auto& [currencies, items] = row.rewardsProfile;
        check.require(!row.ID.empty() && engine::addOnce(IDs, row.ID), "ID", "must be given, and only once");
        // The number is an identity of its own: two rows with different IDs may still not share
        // it.
        check.require(engine::addOnce(numbers, row.numericID), "numericID", "{0} is taken", row.numericID);
        // The ID doubles as the key of the achievement's text.
        check.require(engine::Localization::has(row.ID), "ID", "{0} has no text", row.ID);
        check.require(row.target > 0, "target", "must be above 0");
        check.require(bool(row.icon), "icon", "is missing");
        // Either list may be empty, but not both.
        check.require(!currencies.empty() || !items.empty(), "rewardsProfile", "must not be empty");
        checkRewards(check, "rewardsProfile", currencies);
        for (const auto& [item, amount] : items) {
            checkReward(check, "rewardsProfile", item);
            check.require(amount == 1, "rewardsProfile", "the amount of {0} must be 1", item);
        }
    }
}

void checkBoxes() {
    std::vector<TreasureBoxRank> seen;
    for (const auto& [check, row] : engine::checkedRows<TreasureBoxProfile>()) {
        check.require(engine::addOnce(seen, row.rank), "rank", "{0} is there already", row.rank);
        check.require(!row.frags.empty() || !row.currencies.empty(), "frags", "a box must hold something");
        // Adds up the kinds wanted of each rank over all entries of one box; it starts afresh for
        // the next box.
        std::map<FragmentRank, int> kinds;
        for (const TBFragmentCount& entry : row.frags) {
            // Equal ends are allowed and fix the number.
            check.require(0 <= entry.min && entry.min <= entry.max && entry.min_subFragTypes <= entry.max_subFragTypes,
                          "frags", "a range must run upwards from 0 or more");
            const auto available =
                std::ranges::count(engine::table<FragmentProfile>(), entry.fragRank, &FragmentProfile::rank);
            // Two entries of one rank that want up to 2 and 3 kinds need 5 between them. With 4 in
            // the table the second entry fails, though each would fit alone.
            check.require((kinds[entry.fragRank] += entry.max_subFragTypes) <= available, "frags",
                          "rank {0} has only {1} kinds", entry.fragRank, available);
        }
        for (const auto& [type, min, max] : row.currencies) {
            // The upper end is checked as a reward and so must be above 0. A range from 0 to 5
            // passes, one from 0 to 0 does not.
            checkReward(check, "currencies", CurrencyAmount{type, max});
            check.require(0 <= min && min <= max, "currencies", "a range must run upwards from 0 or more");
        }
    }
}

void checkCalendar() {
    // The calendar is one document with a list inside, so its length is checked against the file
    // and its days as rows.
    const auto& days = engine::document<DailyRewardsCalendar>().dailyRewards;
    // As many as the calendar's page has room for: two rows of three and the last day below them.
    constexpr std::size_t MostDays = 7;
    RowCheck{DailyRewardsCalendar::File}.require(!days.empty(), "dailyRewards", "must not be empty");
    RowCheck{DailyRewardsCalendar::File}.require(days.size() <= MostDays, "dailyRewards", "has more than {0} days",
                                                 MostDays);
    for (const auto& [check, day] : engine::checkedRows(days, DailyRewardsCalendar::File)) {
        // The sizes are summed so that any one kind of reward is enough.
        check.require(day.treasureBoxes.size() + day.currencies.size() + day.frags.size() + day.items.size() > 0,
                      "currencies", "a day must give something");
        check.require(day.items.size() <= 1, "items", "a day gives at most one item");
        checkRewards(check, "currencies", day.currencies);
        checkRewards(check, "frags", day.frags);
        checkRewards(check, "items", day.items);
        // Boxes are given by rank, which must have a row in the table of boxes.
        for (const TBAmount& box : day.treasureBoxes)
            check.require(engine::findBy(engine::table<TreasureBoxProfile>(), &TreasureBoxProfile::rank, box.rank),
                          "treasureBoxes", "there is no box of rank {0}", box.rank);
    }
}

// Looks in the current edition's products only. An ID missing there gives null, which the first
// half of the condition catches before the type is read; a product of another type fails as well.
void checkPackage(const RowCheck& check, std::string_view field, const std::string& productID) {
    const InAppPurchaseInfo* product = engine::document<PlatformProfile>().current().getInAppPurchaseInfo(productID);
    check.require(product && product->purchasedPointType == IAPCurrencyType::Package, field, "{0} is no Package of {1}",
                  productID, PlatformProfile::File);
}

// Null for one that does not exist.
std::vector<const PromotionalIAP*> followUps(const PromotionalIAP& offer) {
    // Follow-ups are stored as suffixes: with a prefix of "offer_" the suffix "2" means "offer_2".
    const auto& [prefix, offers] = engine::document<PromotionalIAPProfile>();
    // Bought and unbought follow-ups go into one list, since the checks treat both branches alike.
    std::vector<const PromotionalIAP*> found;
    for (const auto* suffixes : {&offer.boughtUnlockIDSuffixes, &offer.unboughtUnlockIDSuffixes})
        for (const std::string& suffix : *suffixes)
            found.push_back(engine::findBy(offers, &PromotionalIAP::productID_android, prefix + suffix));
    return found;
}

// Walks every branch from the start, which itself may be the end. Each follow-up must exist, as
// its pointer is followed without a test.
bool leadsToAnEnd(const PromotionalIAP& start) {
    std::vector reached{&start};
    // The list grows while it is walked, so it goes by index; an iterator would not survive a
    // reallocation. Adding each offer once makes the walk stop even when offers lead back to each
    // other.
    for (std::size_t i = 0; i < reached.size(); ++i)
        for (const PromotionalIAP* next : followUps(*reached[i])) engine::addOnce(reached, next);
    return std::ranges::any_of(reached, &PromotionalIAP::endPoint);
}

void checkOfferLooks() {
    std::vector<std::string> seen;
    // A look that no offer uses is let through; checkOffers demands only the reverse, that each
    // offer has a look.
    for (const auto& [check, look] : engine::checkedRows<PromotionUIProfile>()) {
        check.require(engine::addOnce(seen, look.productID), "productID", "Duplicated product ID: {0}", look.productID);
        check.require(engine::Localization::has(look.title), "title", "{0} has no text", look.title);
    }
}

void checkOffers() {
    const auto& offers = engine::document<PromotionalIAPProfile>().promotionalIAPs;
    std::vector<std::string> seen;
    for (const auto& [check, offer] : engine::checkedRows(offers, PromotionalIAPProfile::File)) {
        check.require(engine::addOnce(seen, offer.productID()), "productID_android", "is there already");
        check.require(
            engine::findBy(engine::table<PromotionUIProfile>(), &PromotionUIProfile::productID, offer.productID()),
            "productID_android", "has no row in {0}", PromotionUIProfile::File);
        // Both the offer's own product and its shadow must be packages in the current edition.
        checkPackage(check, "productID_android", offer.productID());
        checkPackage(check, "productID_shadow_android", offer.shadowProductID());
        check.require(offer.time_mins_expiry >= 1, "time_mins_expiry", "must be at least 1");
        check.require(offer.vehicleIDs.size() + offer.currencies.size() + offer.frags.size() > 0, "currencies",
                      "an offer must give something");
        checkRewards(check, "currencies", offer.currencies);
        checkRewards(check, "frags", offer.frags);
        for (const std::string& ID : offer.vehicleIDs)
            check.require(engine::findBy(engine::table<VehicleProfile>(), &VehicleProfile::ID, ID), "vehicleIDs",
                          "there is no truck {0}", ID);
        // Must be settled for all offers before leadsToAnEnd runs, which would otherwise follow a
        // null pointer. The message names the bought list even when the suffix stands in the
        // other.
        check.require(!engine::contains(followUps(offer), nullptr), "boughtUnlockIDSuffixes",
                      "a follow-up, bought or unbought, is no offer");
    }
    const RowCheck whole{PromotionalIAPProfile::File};
    // Besides keeping the chain to one beginning, this ensures that the search in the next step
    // finds an offer to dereference.
    whole.require(std::ranges::count_if(offers, &PromotionalIAP::startPoint) == 1, "startPoint",
                  "exactly one offer must start the chain");
    whole.require(leadsToAnEnd(*engine::findBy(offers, &PromotionalIAP::startPoint, true)), "endPoint",
                  "none can be reached from the start");
}

void checkEdition() {
    // Only the edition for the current platform is looked at.
    const PlatformInfo& edition = engine::document<PlatformProfile>().current();
    std::vector<int> version;
    // A part that is no number becomes -1, which is then refused wherever it stands.
    for (const std::string_view number : engine::split(edition.version, '.'))
        version.push_back(engine::parseNumber<int>(number).value_or(-1));
    // Compared number by number, so 0.10.0 counts as later than 0.9.0, which a comparison of text
    // would get wrong. A bare 0.9 is shorter and therefore counts as earlier.
    RowCheck{PlatformProfile::File}.require(!engine::contains(version, -1) && version >= std::vector{0, 9, 0},
                                            "version", "must be 0.9.0 or later");

    for (const auto& [check, product] : engine::checkedRows(edition.inAppPurchaseInfo, PlatformProfile::File)) {
        using enum IAPCurrencyType;
        // A store sells a product that is not consumable only once to an account, so a currency
        // pack could not be bought again. Other kinds may have any item type.
        check.require(product.iapItemType == IAPItemType::Consumable ||
                          !engine::contains(std::array{Coin, PCoin, Package}, product.purchasedPointType),
                      "iapItemType", "currency packs and offers must be Consumable");
    }
}

} // namespace

// Each check reads the tables afresh and uses no result of another, so the order decides only
// which mistake is reported first.
void checkFeatureData() {
    checkConversions();
    checkPacks();
    checkDailyShop();
    checkAchievements();
    checkBoxes();
    checkCalendar();
    checkOfferLooks();
    checkOffers();
    checkEdition();
}

} // namespace haulton
