/*
 * Turns a reward's text id into the draw or fragment pack it stands for. getRewardsItemType sorts
 * the id by the tables below, and claimRewardsItems then hands it to the vehicle draw or the
 * fragment controller. The daily and achievement methods add only their source and, for
 * achievements, a repeat count.
 */
#include "core/game_controller.h"

#include "features/frag_purchase_controller.h"
#include "vehicles/vehicle_draw_controller.h"

namespace haulton {
namespace {

// Each row ties two ids to one rank: boxDraw draws from that rank's box, rankDraw asks for the
// rank itself. "v_r" thus looks up the profile of box R, while "v_r_100" draws with
// VehicleRank::R.
struct VehicleItems {
    std::string_view boxDraw;
    std::string_view rankDraw;
    VehicleDrawRank box;
    VehicleRank rank;
};

constexpr std::array VehicleItemsByRank{
    VehicleItems{"v_n", "v_n_100", VehicleDrawRank::N, VehicleRank::N},
    VehicleItems{"v_r", "v_r_100", VehicleDrawRank::R, VehicleRank::R},
    VehicleItems{"v_sr", "v_sr_100", VehicleDrawRank::SR, VehicleRank::SR},
    VehicleItems{"v_ssr", "v_ssr_100", VehicleDrawRank::SSR, VehicleRank::SSR},
};

constexpr std::array<std::string_view, 4> FragmentPacks{"F_P_2", "F_P_3", "F_P_4", "F_P_5"};

} // namespace

void GameController::claimRewardsItems(const std::string& itemID, VehicleDrawSource source) {
    engine::log::info("claim rewards item: {0}", itemID);
    switch (getRewardsItemType(itemID)) {
    case RewardsItemType::VehicleBoxDraw:
        // If the controller has no profile for the box, an error is logged and the player receives
        // nothing.
        if (const VehicleDrawProfile* box = getRewardsItemVehicleDrawProfile(itemID))
            VehicleDrawController::Instance->draw(*box, source, true);
        else
            engine::log::error("No draw profile for rewards item {0}", itemID);
        break;
    case RewardsItemType::VehicleRankDraw:
        VehicleDrawController::Instance->draw(getRewardsItemVehicleRank(itemID), source);
        break;
    case RewardsItemType::FragBoxDraw:
        if (const FragPurchase* pack = FragPurchaseController::Instance->getPurchaseProfile(itemID))
            FragPurchaseController::Instance->applyFragPurchase(*pack, 1);
        else
            engine::log::error("No fragment pack for rewards item {0}", itemID);
        break;
    // Ids found in none of the tables end here and grant nothing; the log line above is their only
    // trace.
    case RewardsItemType::Others: break;
    }
}

void GameController::claimDailyRewardsItems(const std::string& itemID) {
    claimRewardsItems(itemID, VehicleDrawSource::DailyRewards);
}

void GameController::claimAchievementRewardsItems(const std::string& itemID, int amount) {
    // Each round is a draw of its own, so an amount of 3 can give three different results. Zero or
    // less gives nothing.
    for (int claimed = 0; claimed < amount; ++claimed) claimRewardsItems(itemID, VehicleDrawSource::Achievement);
}

// An id must match a table entry in full, so "v_r" is not mistaken for "v_r_100".
GameController::RewardsItemType GameController::getRewardsItemType(const std::string& itemID) {
    if (engine::findBy(VehicleItemsByRank, &VehicleItems::boxDraw, itemID)) return RewardsItemType::VehicleBoxDraw;
    if (engine::findBy(VehicleItemsByRank, &VehicleItems::rankDraw, itemID)) return RewardsItemType::VehicleRankDraw;
    return engine::contains(FragmentPacks, itemID) ? RewardsItemType::FragBoxDraw : RewardsItemType::Others;
}

// None is the answer for any id that is not a rank draw, box ids included. claimRewardsItems asks
// only after the type check, so it does not pass None on.
VehicleRank GameController::getRewardsItemVehicleRank(const std::string& itemID) const {
    const VehicleItems* items = engine::findBy(VehicleItemsByRank, &VehicleItems::rankDraw, itemID);
    return items ? items->rank : VehicleRank::None;
}

const VehicleDrawProfile* GameController::getRewardsItemVehicleDrawProfile(const std::string& itemID) const {
    const VehicleItems* items = engine::findBy(VehicleItemsByRank, &VehicleItems::boxDraw, itemID);
    // The box is looked up by its Diamond profile, although the reward is granted without a charge
    // being made here.
    return items ? VehicleDrawController::Instance->getProfile(items->box, CurrencyType::Diamond) : nullptr;
}

} // namespace haulton
