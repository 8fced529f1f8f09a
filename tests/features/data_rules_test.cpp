/*
 * Proves that the data checks notice each kind of damage they are meant to catch. The shipped data
 * must pass first; then each case reloads it, spoils one thing and expects an error that names the
 * file and the reason. A new rule is covered by adding a case with its file, a piece of its
 * message and the change that breaks it.
 */
#include "features/data_rules.h"

#include "core/platform_info.h"
#include "engine/base/run_local.h"
#include "features/achievement_profile.h"
#include "features/currency_conversion.h"
#include "features/daily_rewards.h"
#include "features/daily_shop_product.h"
#include "features/frag_purchase.h"
#include "features/promotion_ui_profile.h"
#include "features/promotional_iap.h"
#include "support/engine_test.h"
#include "vehicles/data_rules.h"
#include "vehicles/driver_purchase.h"
#include "vehicles/vehicle_draw_profile.h"
#include "vehicles/vehicle_profile.h"

#include <gmock/gmock.h>

namespace haulton {
namespace {

using ShopData = EngineTest;

// Vehicle data goes first, so if both halves were broken, the error would come from the vehicles.
void checkAll() {
    checkVehicleData();
    checkFeatureData();
}

TEST_F(ShopData, ABrokenRuleIsReportedWithItsFileAndReason) {
    // Without this, a fault already in the shipped data could be mistaken for the result of a
    // case.
    ASSERT_NO_THROW(checkAll());
    using enum CurrencyType;
    // These three look the data up at each call, because the loop replaces the whole folder and a
    // reference kept from here would point into the old one. The return type must be a reference
    // too, or the damage would be done to a copy.
    const auto offers = [&]() -> auto& {
        return data.document<PromotionalIAPProfile>().promotionalIAPs;
    };
    const auto edition = [&]() -> auto& {
        return data.document<PlatformProfile>().platformInfo[0];
    };
    const auto day = [&]() -> auto& {
        return data.document<DailyRewardsCalendar>().dailyRewards[0];
    };
    const std::vector<std::tuple<std::string, std::string, engine::Action>> cases{
        {"vehicles", "has no model", [&] { data.table<VehicleProfile>().resize(1); }},
        {"vehicle_draws", "sum to 1", [&] { data.table<VehicleDrawProfile>()[0].p_SSR += 0.01f; }},
        {"vehicle_draws", "priced in diamonds", [&] { data.table<VehicleDrawProfile>().resize(1); }},
        {"drivers", "must begin with", [&] { data.table<DriverPurchase>()[0].ID = "__GCS"; }},
        {"drivers", "must cost", [&] { data.table<DriverPurchase>().back().options[0].price_currency.type = IAP; }},
        {"drivers", "another driver's face",
         [&] { data.table<DriverPurchase>()[1].icon = data.table<DriverPurchase>()[0].icon; }},
        {"conversions", "at a profit",
         [&] {
             // Going round the circle gains: 98 diamonds buy 4900 coins, those buy 490 keys, and
             // those buy 100 diamonds. At 50 keys instead of 49 it would just break even.
             data.table<CurrencyConversion>() = {{"a", {Diamond, 1}, {Coin, 50}, {"x"}},
                                                 {"b", {Coin, 100}, {Key, 10}, {"x"}},
                                                 {"c", {Key, 49}, {Diamond, 10}, {"x"}}};
         }},
        {"fragment_packs", "no fragment", [&] { data.table<FragPurchase>()[0].frags[0].fragAmount.ID = "f_x"; }},
        {"fragment_packs", "must be free",
         [&] {
             engine::findBy(data.table<FragPurchase>(), &FragPurchase::ID, "F_P_2B")->price_currency = {Diamond, 1};
         }},
        {"daily_shop", "is no rank", [&] { data.table<DailyShopProduct>()[0].rank = "sr"; }},
        {"achievements", "must be 1",
         [&] {
             // An item can be given once at a time, so an amount of 2 breaks the rule.
             data.table<AchievementUnitProfile>()[0].rewardsProfile.randomOneItem = {{"v_n", 2}};
         }},
        {"treasure_boxes", "kinds", [&] { data.table<TreasureBoxProfile>()[0].frags[0].max_subFragTypes = 99; }},
        {"daily_rewards", "at most one item",
         [&] {
             // Two items on one day break the limit; the unknown item has a case of its own below.
             day().items = {"v_n", "v_r"};
         }},
        {"daily_rewards", "no rewards item", [&] { day().items = {"v_x"}; }},
        {"daily_rewards", "more than 7 days",
         [&] {
             auto& days = data.document<DailyRewardsCalendar>().dailyRewards;
             // One more day is enough, since the shipped calendar has seven. If it were shortened,
             // this case would no longer fail as expected.
             days.push_back(days.back());
         }},
        {"offers", "is no offer", [&] { offers()[0].unboughtUnlockIDSuffixes = {"nothing"}; }},
        {"offers", "has no row in", [&] { data.table<PromotionUIProfile>().pop_back(); }},
        {"offers", "exactly one", [&] { offers()[0].startPoint = offers()[1].startPoint = true; }},
        {"offers", "none can be reached",
         [&] {
             // The chain needs an end that can be reached, so the flag is taken from all offers at
             // once.
             for (auto& offer : offers()) offer.endPoint = false;
         }},
        {"platform", "0.9.0", [&] { edition().version = "0.8.12"; }},
        {"platform", "Consumable", [&] { edition().inAppPurchaseInfo[0].iapItemType = IAPItemType::NonConsumable; }},
    };
    for (const auto& [file, reason, damage] : cases) {
        engine::endRun(); // the models that were read point into the last folder
        // A fresh copy for each case keeps the damage from adding up, so the error can be traced
        // to this case alone.
        data = engine::DataFolder(build::resourceFolder("data"));
        damage();
        // Both parts must be in the message: the right file with another reason would mean that a
        // different rule had fired.
        EXPECT_THAT(checkAll, testing::ThrowsMessage<engine::DataError>(
                                  testing::AllOf(testing::HasSubstr(file + ".json"), testing::HasSubstr(reason))));
    }
}

} // namespace
} // namespace haulton
