/*
 * Starts missions, works out their goods and rewards, and settles claims. startMission tests
 * whether a request can fit the warehouse, draws one, and writes goods, seed and player level to
 * the slot's record before the end date that sets it running. Rewards are not stored: getRewards
 * draws them again from that seed and level. A claim checks time and stock, once more after an ad,
 * then takes the goods, pays and ends the mission. The random generator is shared, so it is
 * reseeded around these draws.
 */
#include "missions/event_missions_controller.h"

#include "core/feature_stores.h"
#include "core/game_controller.h"
#include "core/odds.h"
#include "core/utils.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "services/watch_ad_controller.h"
#include "ui/ui_controller.h"
#include "world/goods_request.h"

namespace haulton {

namespace {

using Products = EventMissionsController::Products;

// Rounds down, so a limit of 75 gives 37. The limit is read on each call, so a change to it counts
// from the next start.
int halfStorage() {
    return StorageController::Instance->getCurrentStorageLimit() / 2;
}

// Equal shares, of which each pair trades a little; an odd one out stays as it is.
std::vector<float> spreadShares(float share, std::size_t count) {
    constexpr float Spread = 0.13f;
    std::vector<float> shares(count, share);
    for (std::size_t first = 0; first < count; first += 2) {
        const float traded = engine::random().range(-Spread, Spread);
        // What one of a pair gains the other loses, so the sum stays share * count. With three
        // shares the last has no partner, and writing to first + 1 would go past the end.
        if (first + 1 == count) break;
        shares[first] += traded;
        shares[first + 1] -= traded;
    }
    return shares;
}

// Empty when the amounts would take more than half the warehouse.
std::vector<ProductAmount> requestOf(const Products& products, const std::vector<float>& shares) {
    std::vector<ProductAmount> request;
    int total = 0;
    for (std::size_t i = 0; i < products.size(); ++i) {
        request.push_back({products[i]->type, goods_request::amountWorth(shares[i], *products[i])});
        // Saturates because a sum that wrapped to a negative number would pass the limit below. A
        // total of exactly half the warehouse is still accepted.
        total = engine::saturatingAdd(total, request.back().amount);
    }
    if (total > halfStorage()) return {};
    for (std::size_t i = 0; i < products.size(); ++i)
        engine::log::info(
            "Event Mission Inputs: {0} - Product Total Value: {1} - Product Value: {2} - Product Amount: {3}",
            request[i].product, shares[i], products[i]->missionValue(), request[i].amount);
    return request;
}

// Gives Blueprint in half of the cases, and Research and Ticket in a quarter each.
CurrencyType drawUpgradeCurrency() {
    if (engine::random().value() < 0.5f) return CurrencyType::Blueprint;
    return engine::random().value() < 0.5f ? CurrencyType::Research : CurrencyType::Ticket;
}

bool isInStock(const ProductAmount& line) {
    return ProductsController::Instance->getProductsOwned(line.product) >= line.amount;
}

} // namespace

// With a limit of 200 and a mission value of 40 this is 40 * 100 * 0.5 = 2000. A third of that is
// about 667, or 16.7 units of this product; cheaper ones need more units for the same share, so
// the total still has to be checked.
int EventMissionsController::getNeededValue(const ProductProfile& maxValueProductProfile) {
    return engine::toInt(maxValueProductProfile.missionValue() * static_cast<float>(halfStorage()) * 0.5f);
}

int EventMissionsController::genProductAmountsFromSelectedProfiles(std::vector<ProductAmount>& productAmounts,
                                                                   const Products& selectedProfiles,
                                                                   float requiredMissionValue) {
    productAmounts.clear();
    int total = 0;
    for (const ProductProfile* product : selectedProfiles) {
        productAmounts.push_back(
            {product->type, goods_request::amountWorth(requiredMissionValue / _neededProducts, *product)});
        total = engine::saturatingAdd(total, productAmounts.back().amount);
    }
    return total;
}

// The list is filled even when the test fails, and startMission passes it on as the fallback
// request. Its first entry sets the needed value, so it must be tested for empty before front().
bool EventMissionsController::isMissionValueSmokeTestPassed(MapType, const std::string&,
                                                            Products& highestValueProducts) const {
    highestValueProducts = goods_request::mostValuableProducts(_neededProducts);
    if (highestValueProducts.empty()) return false;
    const auto value = static_cast<float>(getNeededValue(*highestValueProducts.front()));
    std::vector<ProductAmount> amounts;
    return genProductAmountsFromSelectedProfiles(amounts, highestValueProducts, value) <= halfStorage();
}

bool EventMissionsController::checkCanStart(MapType map, const std::string& slotNum) {
    if (const auto left = getRemainingTimeToExpiry(map, slotNum))
        engine::log::error("Event mission cannot be started as it still has time left - {0}", describe(left));
    else if (const auto rest = getRemainingTimeToReset(map, slotNum))
        engine::log::error("Event mission cannot be started as it time-of-reset is not reached - {0}", describe(rest));
    else if (getSlotType(map, slotNum) == EventMissionSlotType::Ad && !getRemainingTimeToDisable(map, slotNum))
        engine::log::error("Event mission cannot be started as it is disabled - {0}", "");
    else if (!isRequiredLvReached(map, slotNum))
        engine::log::error("Event mission cannot be started as start lv isn't reached yet");
    else
        return true;
    return false;
}

// Returns without an event if the slot is not ready or no request can be made. Those tests come
// before the goods and dates are written, so a refused start leaves the previous ones in place.
void EventMissionsController::startMission(MapType map, const std::string& slotNum) {
    if (!checkCanStart(map, slotNum)) return;
    Products mostValuable;
    if (!isMissionValueSmokeTestPassed(map, slotNum, mostValuable)) {
        engine::log::warning("{0} {1} smoke test failed", map, slotNum);
        return;
    }
    reseedByFrame();
    engine::log::info("Event Mission Start - {0} {1}", map, slotNum);
    const auto request = drawRequest(map, slotNum, mostValuable);
    if (request.empty()) return;

    CustomSaveData& record = getSlotSave(map, slotNum);
    // The pairs below are appended, so without this the goods of the previous mission would stay
    // in the request.
    record.values_int.clear();
    // Products are stored as the numbers of ProductType, so those numbers must keep their meaning
    // for existing saves.
    for (const auto& [product, amount] : request)
        record.values_int.insert(record.values_int.end(), {static_cast<int>(product), amount});
    // Seed and level are fixed here, so a level gained during the mission does not change its
    // rewards.
    record.value_int = generateRandSeed();
    record.value_float = static_cast<float>(GameController::Instance->playerLv());
    engine::log::info("Hour to add: {0}", getExpiryHours());
    // Comes last because it also saves the fields set above.
    setEndDate(map, slotNum, Tembro::Utils::GetLocalDateTime().addHours(getExpiryHours()));
    OnStartMissionSucceeded(map, slotNum);
}

std::vector<ProductAmount> EventMissionsController::drawRequest(MapType map, const std::string& slotNum,
                                                                const Products& mostValuable) {
    const float share = static_cast<float>(getNeededValue(*mostValuable.front())) / _neededProducts;
    // Cheap goods may need more than half the warehouse to reach their share, so other goods and
    // another spread are tried. An empty draw ends the search at once.
    for (int attempt = 0; attempt < goods_request::RandomAttempts; ++attempt) {
        const Products products = goods_request::drawProducts(_neededProducts);
        if (products.empty()) {
            engine::log::error("Not enough possible products are found for {0} {1}", map, slotNum);
            return {};
        }
        if (auto request = requestOf(products, spreadShares(share, _neededProducts)); !request.empty()) return request;
    }
    engine::log::warning("Always break half-storage limit for {0} {1}. Use highest value products instead.", map,
                         slotNum);
    if (auto request = requestOf(mostValuable, spreadShares(share, _neededProducts)); !request.empty()) return request;
    // Without the spread these are the amounts that passed the smoke test.
    return requestOf(mostValuable, std::vector<float>(_neededProducts, share));
}

// Reseeds the shared generator before drawing, so later draws follow from that seed as well. In
// development an elapsed time of 12.5 gives the seed 12500.
int EventMissionsController::generateRandSeed() {
    if (engine::isDevelopment())
        engine::random().seed(engine::toInt(engine::time().unscaledElapsed * 1000));
    else
        reseedByFrame();
    return engine::random().range(0, 9999999);
}

std::vector<ProductAmount> EventMissionsController::getMissionProducts(MapType map, const std::string& slotNum,
                                                                       bool logDetails) {
    const std::vector<int>& pairs = getSlotSave(map, slotNum).values_int;
    std::vector<ProductAmount> request;
    // Product and amount take turns in the list, six numbers for three goods. Testing i + 1 leaves
    // out an unpaired last number and fails at once for an empty list, where size() - 1 would wrap
    // around.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const ProductProfile* product =
            ProductsController::Instance->getProductProfile(static_cast<ProductType>(pairs[i]));
        if (!product) continue; // it has left the data since the start
        request.push_back({product->type, pairs[i + 1]});
        if (logDetails)
            engine::log::info("Event Mission Inputs: {0} - Product Amount: {1} - (Product Value: {2})", product->type,
                              pairs[i + 1], product->missionValue());
    }
    return request;
}

int EventMissionsController::getSavedPlayerLv(MapType map, const std::string& slotNum) {
    return engine::toInt(getSlotSave(map, slotNum).value_float);
}

// At level 7 this gives 70 coins, 2.1 diamonds rounded up to 3, 25.2 keys rounded down to 25, and
// 3.5 of an upgrade currency rounded up to 4. The level is a double so that the divisions keep
// their fraction.
int EventMissionsController::getRewardsAmount(MapType map, const std::string& slotNum, CurrencyType currency) {
    const double lv = getSavedPlayerLv(map, slotNum);
    switch (currency) {
    case CurrencyType::Coin: return engine::toInt(lv * 10);
    case CurrencyType::Diamond: return engine::ceilToInt(lv * 3 / 10);
    case CurrencyType::Key: return engine::floorToInt(lv * 36 / 10);
    case CurrencyType::Blueprint:
    case CurrencyType::Research:
    case CurrencyType::Ticket: return engine::ceilToInt(lv / 2);
    default: return 0;
    }
}

std::vector<CurrencyAmount> EventMissionsController::getRewards(MapType map, const std::string& slotNum,
                                                                bool logDetails) {
    std::vector currencies{CurrencyType::Coin, CurrencyType::Diamond, CurrencyType::Key};
    // The saved seed makes the draws come out the same on each call, so the rewards shown are the
    // ones paid. Adding or reordering draws would change the rewards of missions already running.
    engine::random().seed(getSlotSave(map, slotNum).value_int);
    // The draw is an index from 0 to 2; a 1, for example, drops diamonds and leaves coins and
    // keys.
    currencies.erase(currencies.begin() + engine::random().range(0, 3));
    currencies.push_back(drawUpgradeCurrency());
    // Without this, draws made afterwards would go on from the mission's fixed seed and repeat
    // after each call.
    reseedByFrame();

    std::vector<CurrencyAmount> rewards;
    for (const CurrencyType currency : currencies) {
        rewards.push_back({currency, getRewardsAmount(map, slotNum, currency)});
        if (logDetails) engine::log::info("Rewards: {0} {1}", currency, rewards.back().amount);
    }
    return rewards;
}

bool EventMissionsController::isMissionCompleted(MapType map, const std::string& slotNum) {
    return isInProgress(map, slotNum) && std::ranges::all_of(getMissionProducts(map, slotNum), isInStock);
}

// Outside a running mission the result is three None entries. While one runs it has an entry for
// each line that getMissionProducts returns, which can be fewer than three if a product has left
// the data.
std::vector<ProductType> EventMissionsController::areMissionProductsEnough(MapType map, const std::string& slotNum) {
    if (!isInProgress(map, slotNum)) return std::vector(_neededProducts, ProductType::None);
    std::vector<ProductType> covered;
    for (const ProductAmount& line : getMissionProducts(map, slotNum))
        covered.push_back(isInStock(line) ? line.product : ProductType::None);
    return covered;
}

// isMissionCompleted tests the time too; testing it here first gives expiry its own log line,
// apart from missing goods.
bool EventMissionsController::checkCanComplete(MapType map, const std::string& slotNum) {
    if (!getRemainingTimeToExpiry(map, slotNum))
        engine::log::error("Event mission cannot be completed as it expires");
    else if (!isMissionCompleted(map, slotNum))
        engine::log::info("Mission not completed yet");
    else
        return true;
    return false;
}

void EventMissionsController::completeMission(MapType map, const std::string& slotNum, bool watchAdForDoubleRewards) {
    constexpr auto Reason = GameController::AdReason_EventMissionDoubleReward;
    if (!checkCanComplete(map, slotNum)) return;
    if (!watchAdForDoubleRewards) return completeMission_action(map, slotNum, false);

    const engine::DateTime endDate = getSlotSave(map, slotNum).value_date;
    WatchAdController::Instance->showRewardAd(
        Reason, [=] { Instance->completeMissionAfterAd(map, slotNum, endDate, true); },
        [=] {
            UIController::Instance->reportAdsClose(Reason, AdResult::Fail);
            Instance->completeMissionAfterAd(map, slotNum, endDate, false);
            engine::log::error("Ad Failed");
        });
}

// While the ad ran, the goods may have gone, and the mission may have ended or made way for another;
// the end date tells which one the ad was for.
void EventMissionsController::completeMissionAfterAd(MapType map, const std::string& slotNum, engine::DateTime endDate,
                                                     bool doubled) {
    // Giving up, resetting or claiming writes another end date, so a claim left over from before
    // is dropped here without payment or event.
    if (getSlotSave(map, slotNum).value_date != endDate || !checkCanComplete(map, slotNum)) return;
    completeMission_action(map, slotNum, doubled);
    OnDoubleRewardSucceeded(doubled);
}

// Expects that checkCanComplete has just passed, as the stock is not looked at again before the
// goods are taken.
void EventMissionsController::completeMission_action(MapType map, const std::string& slotNum, bool doubled) {
    OnCompleteMissionStarted(map, slotNum);
    for (const auto& [product, amount] : getMissionProducts(map, slotNum))
        ProductsController::Instance->addProductsOwned(product, -amount);
    for (const auto& [currency, amount] : getRewards(map, slotNum))
        GameController::Instance->addCurrency(engine::saturatingMultiply(amount, doubled ? 2 : 1), currency);
    // Ends the mission at once, so checkCanComplete refuses a second claim, and the rest counts
    // from the claim instead of the planned end.
    setEndDate(map, slotNum, justNow());
    OnCompleteMissionCompleted(map, slotNum);
}

} // namespace haulton
