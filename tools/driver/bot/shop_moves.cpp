/*
 * Takes what the shop gives for nothing, and spends on parts, drivers and trucks. Each move acts
 * on the first offer that passes its checks and returns. Coins for parts and truck upgrades are
 * held to a share of spareCoins, so that buildings and the warehouse come first. The exchange of
 * coins serves the plan, which asks canRaise before it counts on an upgrade, and the city moves,
 * which call exchangeFor when that upgrade is due.
 */
#include "driver/bot/moves.h"
#include "features/achievement_controller.h"
#include "features/daily_rewards_controller.h"
#include "features/daily_shop_controller.h"
#include "features/frag_purchase_controller.h"
#include "features/shop_controller.h"
#include "vehicles/vehicle_draw_controller.h"

namespace driver::bot {
namespace {

// The smallest trade of coins for a currency, or null.
const CurrencyConversion* exchangeTo(CurrencyType currency) {
    // The first match is returned, so this relies on the trades being listed from small to large.
    for (const CurrencyConversion& trade : ShopController::Instance->getAllCurrencyConversion())
        if (trade.from.type == CurrencyType::Coin && trade.to.type == currency) return &trade;
    return nullptr;
}

VehiclesController::Units largestFirst() {
    return fleet().getOwnedSubVehicleData(SubVehicleDataSortMethod::Capacity);
}

// More trucks than drivers, so that one of the right type is usually at home.
std::size_t trucksWorthKeeping() {
    // With 3 drivers, 6 trucks are kept, and dismantleTruck looks only from the seventh on.
    return static_cast<std::size_t>(2 * drivers().getOwnedDrivers());
}

} // namespace

bool claimCalendar() {
    DailyRewardsController& calendar = *DailyRewardsController::Instance;
    if (!calendar.canHaveAnyRewards() || calendar.areAllRewardsClaimed() || calendar.isRewardsClaimedToday())
        return false;
    // The controller pays out through these two callbacks, one for currency and one for items, and
    // both end at the hub.
    calendar.claimDailyRewards([](int amount, CurrencyType type) { hub().addCurrency(amount, type); },
                               [](const std::string& item) { hub().claimDailyRewardsItems(item); }, 1);
    return true;
}

bool openFreePack() {
    FragPurchaseController& packs = *FragPurchaseController::Instance;
    for (const FragPurchase& pack : packs.getAllProfiles()) {
        // The quota has to be asked here, because the move reports success without looking at what
        // the purchase did.
        if (!pack.visible || pack.price_currency.type != CurrencyType::Free || !packs.isPurchaseQuotaEnough(pack.ID))
            continue;
        packs.purchase(pack.ID, false);
        return true;
    }
    return false;
}

bool buyDailyParts() {
    DailyShopController& shop = *DailyShopController::Instance;
    const auto products = shop.generateProducts();
    // The visit is recorded once a day, even when nothing is then bought.
    if (!shop.isDailyShopVisitedToday()) shop.recordDailyVisit();
    // With 1000 coins to spare, a part at 250 is bought and one at 251 is not. When spareCoins is
    // negative, nothing that costs coins passes, but free products still do.
    const int pocketMoney = spareCoins() / 4;
    for (const DailyShopProduct* product : products) {
        const auto [currency, price] = product->price;
        const bool cheap = currency == CurrencyType::Free || (currency == CurrencyType::Coin && price <= pocketMoney);
        if (!cheap || !shop.isProductLeft(*product)) continue;
        shop.buyProduct(*product);
        return true;
    }
    return false;
}

bool claimAchievement() {
    AchievementController& achievements = *AchievementController::Instance;
    for (const AchievementUnitProfile* goal : achievements.getActiveAchievements()) {
        if (!achievements.isAchievementCompleted(goal->ID)) continue;
        achievements.completeAchievement(goal->ID, false, false);
        return true;
    }
    return false;
}

std::vector<std::pair<const DriverPurchase*, std::size_t>> driversForGood() {
    std::vector<std::pair<const DriverPurchase*, std::size_t>> offers;
    for (const DriverPurchase* offer : drivers().getAllProfilesSorted()) {
        if (offer->unlockType != DriverPurchaseType::Progress || drivers().isDriverActivated(offer->ID) ||
            !drivers().isPrerequisiteUnlocked(offer->ID))
            continue;
        // Each option within the level becomes an entry of its own, so one driver can appear
        // several times with different indexes.
        for (std::size_t i = 0; i < offer->options.size(); ++i)
            if (offer->options[i].lv <= hub().playerLv()) offers.emplace_back(offer, i);
    }
    return offers;
}

bool hireDriver() {
    for (const auto& [offer, index] : driversForGood()) {
        const auto option = static_cast<int>(index);
        // Options that ask for no goods are passed over, just as the plan passes over them when it
        // gathers goods for a driver.
        if (!offer->options[index].needProducts || !drivers().hasEnoughCurrencyToPurchase(offer->ID, option)) continue;
        drivers().purchaseDriver(offer->ID, option);
        return true;
    }
    return false;
}

// Common trucks until there are enough to go round; after that it saves up for better boxes.
bool drawTruck() {
    VehicleDrawController& draws = *VehicleDrawController::Instance;
    // Every truck has a job record, also an idle one.
    const bool fewTrucks = std::ssize(fleet().getAllVehicleJobData()) < drivers().getOwnedDrivers() + 2;
    // The key box is tried before the diamond box, and only one is opened. With 4 drivers, 5
    // trucks still mean rank N for the key box, and 6 mean rank R.
    for (const VehicleDrawProfile* box :
         {draws.getProfile(fewTrucks ? VehicleDrawRank::N : VehicleDrawRank::R, CurrencyType::Key),
          draws.getProfile(VehicleDrawRank::SR, CurrencyType::Diamond)}) {
        if (!box || !draws.hasEnoughCurrency(*box)) continue;
        draws.draw(*box, VehicleDrawSource::Box, false);
        return true;
    }
    return false;
}

bool upgradeTruck() {
    auto trucks = largestFirst();
    // Each truck on the road needs a driver, so only as many of the largest trucks as there are
    // drivers are worth upgrading.
    trucks.resize(std::min(trucks.size(), static_cast<std::size_t>(drivers().getOwnedDrivers())));
    // The lowest level first, where an upgrade is cheapest.
    std::ranges::stable_sort(trucks, {}, &SubVehicleData::lv);
    for (const SubVehicleData* truck : trucks) {
        if (!fleet().hasEnoughCurrencyToUpgrade(truck->subID)) continue;
        // Half of what is spare is the limit: with 400 spare, a cost of 200 passes and 201 does
        // not.
        if (fleet().getUpgradeCost(truck->subID)->coins > spareCoins() / 2) continue;
        fleet().upgrade(truck->subID);
        return true;
    }
    return false;
}

bool dismantleTruck() {
    const auto trucks = largestFirst();
    // The list runs from the largest down, so the trucks worth keeping are the ones skipped. With
    // no more trucks than that, the loop does not run.
    for (std::size_t i = trucksWorthKeeping(); i < trucks.size(); ++i) {
        if (!fleet().canSell(trucks[i]->subID)) continue;
        fleet().sell(trucks[i]->subID);
        return true;
    }
    return false;
}

bool canRaise(const CurrencyAmount& price) {
    const int missing = price.amount - hub().getCurrency(price.type);
    if (missing <= 0) return true;
    const CurrencyConversion* trade = exchangeTo(price.type);
    if (!trade) return false;
    // Recipes are worth more than the next building.
    const int budget = price.type == CurrencyType::Research ? hub().coins() : spareCoins();
    // Rounds up to whole trades: if 25 are missing and a trade gives 10 for 100 coins, three
    // trades are needed and the budget must hold 300.
    return (missing + trade->to.amount - 1) / trade->to.amount * trade->from.amount <= budget;
}

// A single trade may leave the currency still short, so it takes repeated calls to reach a price.
// The check is against all coins, not spareCoins, because the plan has already weighed the budget
// with canRaise.
bool exchangeFor(CurrencyType currency) {
    const CurrencyConversion* trade = exchangeTo(currency);
    if (!trade || trade->from.amount > hub().coins()) return false;
    ShopController::Instance->convertCurrency(trade->tier);
    return true;
}

} // namespace driver::bot
