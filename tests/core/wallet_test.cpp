/*
 * Checks the player's balances, what counts as payable, the price of hurrying, and the granting of
 * purchases and reward items. Amounts go in through the hub or the purchase callback and are read
 * back from the hub, the fragment controller and the events sent. The reward tests also listen for
 * drawn vehicles, recording rank and source, to see which item IDs lead to a draw.
 */
#include "core/platform_info.h"
#include "economy/economy_test.h"
#include "economy/fragment_controller.h"
#include "features/frag_purchase.h"
#include "services/iap_controller.h"
#include "vehicles/vehicle_draw_controller.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

using enum CurrencyType;
using Wallet = EconomyTest;

TEST_F(Wallet, StopsAtZeroAndAtTheTopAndAnnouncesOnlyRealChanges) {
    constexpr int Most = std::numeric_limits<int>::max();
    for (const CurrencyType type : StoredCurrencies) {
        setWallet(type, 30);
        // A new list and listener for each currency, so that changes to one are not counted for
        // the next.
        std::vector<std::tuple<CurrencyType, int, int>> changes;
        engine::Lifetime listening;
        GameController::OnCurrencyChanged.subscribe(
            &listening, [&](CurrencyType changed, int from, int to) { changes.emplace_back(changed, from, to); });

        // From 30: adding 0 changes nothing, -50 stops at 0, -1 has no effect there, 7 is added,
        // Most would overflow and stops at the top, and 1 more has no effect. Six calls thus give
        // three announcements, each with the real amounts before and after.
        for (const int amount : {0, -50, -1, 7, Most, 1}) hub().addCurrency(amount, type);
        // AD is not a stored currency, so spending it must not announce a change.
        hub().addCurrency(-1, AD);

        EXPECT_EQ(changes, (decltype(changes){{type, 30, 0}, {type, 0, 7}, {type, 7, Most}})) << engine::enumName(type);
    }
}

TEST_F(Wallet, EachCurrencyIsSavedOnItsOwn) {
    int amount = 0;
    // Each balance gets a different number, 1 to 6, so two currencies sharing or swapping a place
    // in the save would be noticed.
    for (const CurrencyType type : StoredCurrencies) setWallet(type, ++amount);
    restart();
    EXPECT_EQ((std::array{hub().coins(), hub().diamonds(), hub().keys(), hub().blueprints(), hub().researches(),
                          hub().tickets()}),
              (std::array{1, 2, 3, 4, 5, 6}));
}

TEST_F(Wallet, KnowsWhichPricesCanBePaid) {
    setWallet(Key, 10);
    FragmentController::Instance->addFrags("f_vehicle_up_ssr", 4);
    // Stored currencies and fragments need at least the price: 4 fragments pay 4 but not 5. Free,
    // IAP, Code and None pass at 99 with nothing held, while Stage and Custom3 are refused even at
    // 0.
    const std::tuple<int, CurrencyType, bool> cases[] = {{10, Key, true},      {11, Key, false}, {4, Fragment, true},
                                                         {5, Fragment, false}, {99, Free, true}, {99, IAP, true},
                                                         {99, Code, true},     {99, None, true}, {0, Stage, false},
                                                         {0, Custom3, false},  {2, AD, false}};
    for (const auto& [price, type, payable] : cases)
        EXPECT_EQ(hub().hasEnoughCurrency(price, type, "f_vehicle_up_ssr"), payable) << price << engine::enumName(type);
}

// At 30 and 90 minutes, double precision on the float ratios would ask for one diamond more.
TEST_F(Wallet, HurryingIsPricedInSinglePrecision) {
    // Prices round up from one diamond for each 10 minutes of a truck's job and for each 3 of a
    // factory's, with a minimum of 1 that also covers negative time. For example, 10.5 minutes
    // give 1.05 and 3.5, so 2 and 4; 95 give 9.5 and 31.67, so 10 and 32.
    const std::tuple<float, int, int> cases[] = {{-2, 1, 1},    {0.5f, 1, 1}, {3, 1, 1},   {7.5f, 1, 3}, {10, 1, 4},
                                                 {10.5f, 2, 4}, {30, 3, 10},  {90, 9, 30}, {95, 10, 32}};
    for (const auto& [minutes, truck, factory] : cases) {
        EXPECT_EQ(hub().getInstantCompleteVehicleJobPrice(minutes), truck) << minutes;
        EXPECT_EQ(hub().getInstantCompleteManufacturePrice(minutes), factory) << minutes;
    }
}

TEST_F(Wallet, APurchaseIsGrantedAlsoWhenTheStoreCannotDescribeIt) {
    setWallet(Coin, 0);
    setWallet(Diamond, 0);
    int amount = 1;
    for (const IAPCurrencyType kind : {IAPCurrencyType::Coin, IAPCurrencyType::PCoin, IAPCurrencyType::Feature})
        IAPController::OnPurchaseSuccess(
            {.productIdentifier = "unlisted", .purchasedPointType = kind, .amount = amount *= 10}, false);

    EXPECT_EQ(hub().coins(), 10);
    EXPECT_EQ(hub().diamonds(), 100);
    EXPECT_EQ(countEvents("purchase"), 3);
    // A purchase event is sent for each grant, but a payment event is not, as the store knows no
    // product called "unlisted".
    EXPECT_EQ(countEvents("payment"), 0);
}

class RewardsItems : public EconomyTest {
protected:
    void SetUp() override {
        // The game has to be set up before listening starts, so draws made during the set-up are
        // not recorded.
        EconomyTest::SetUp();
        VehicleDrawController::OnVehicleDrawn.subscribe(
            &listening, [this](const VehicleProfile& model, VehicleDrawSource source, const VehicleDrawProfile*) {
                ranks.push_back(model.rank);
                sources.push_back(source);
            });
    }

    engine::Lifetime listening;
    std::vector<VehicleRank> ranks;
    std::vector<VehicleDrawSource> sources;
};

TEST_F(RewardsItems, DrawsAreFreeAndRecordWhoGaveThem) {
    const int diamonds = hub().diamonds();
    hub().claimAchievementRewardsItems("v_n", 2);
    hub().claimDailyRewardsItems("v_sr_100");
    hub().claimAchievementRewardsItems("v_r_100", 1);

    using enum VehicleDrawSource;
    // Four draws are expected, since the first call asks for two. An ASSERT, because the lines
    // below index the third and fourth rank. Just the "_100" items are checked for rank; the
    // result of "v_n" is left open.
    ASSERT_EQ(sources, (std::vector{Achievement, Achievement, DailyRewards, Achievement}));
    EXPECT_EQ(ranks[2], VehicleRank::SR);
    EXPECT_EQ(ranks[3], VehicleRank::R);
    EXPECT_EQ(hub().diamonds(), diamonds);
}

TEST_F(RewardsItems, OnlyTheListedIDsGrantAnything) {
    // Sums the holdings of each fragment kind in the table, so a grant of whatever kind changes
    // the total.
    const auto fragments = [] {
        int held = 0;
        for (const auto& kind : engine::table<FragmentProfile>())
            held += FragmentController::Instance->getFrags(kind.ID);
        return held;
    };
    const int before = fragments();
    // IDs match by exact spelling and case: "V_N" is not "v_n". None of these may draw a vehicle
    // or add fragments.
    for (const char* ID : {"V_N", "v_n_1", "F_P_1", ""}) hub().claimDailyRewardsItems(ID);
    EXPECT_TRUE(ranks.empty());
    EXPECT_EQ(fragments(), before);

    // A listed ID does raise the total, which shows that the sum above would have noticed a grant.
    hub().claimDailyRewardsItems("F_P_2");
    EXPECT_GT(fragments(), before);
}

TEST_F(RewardsItems, AListedItemWhoseDrawOrPackHasLeftTheDataGrantsNothing) {
    // Takes out the normal box priced in diamonds and the pack "F_P_2", leaving their item IDs
    // without anything to grant.
    rig.editSave([&] {
        std::erase_if(data.table<VehicleDrawProfile>(), [](const VehicleDrawProfile& box) {
            return box.rank == VehicleDrawRank::N && box.currencyAmount.type == Diamond;
        });
        std::erase_if(data.table<FragPurchase>(), [](const FragPurchase& pack) { return pack.ID == "F_P_2"; });
    });
    const auto held = [] {
        int frags = 0;
        for (const auto& kind : engine::table<FragmentProfile>())
            frags += FragmentController::Instance->getFrags(kind.ID);
        // Fragments and vehicle jobs are compared together, so neither kind of grant can slip
        // through.
        return std::pair(frags, VehiclesController::Instance->getAllVehicleJobData().size());
    };
    const auto before = held();
    log.clear();
    hub().claimDailyRewardsItems("v_n");
    hub().claimDailyRewardsItems("F_P_2");
    EXPECT_EQ(held(), before);
    // Each failed claim logs one error naming its item, in the order of the calls; the log was
    // cleared after the edit, so nothing earlier counts.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("v_n"), testing::HasSubstr("F_P_2")));
}

} // namespace
} // namespace haulton
