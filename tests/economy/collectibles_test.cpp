/*
 * Checks how fragments are counted, converted and listed, and how items are owned, selected and
 * sold. The tests bend rows of the loaded tables in place, call the controllers and read back
 * counts, callbacks and logged errors. A restart in the middle shows that a result comes from the
 * save and not just from memory.
 */
#include "core/platform_settings.h"
#include "economy/collectible_rules.h"
#include "economy/economy_test.h"
#include "economy/fragment_controller.h"
#include "economy/item_controller.h"

namespace haulton {
namespace {

class Fragments : public EconomyTest {
protected:
    static FragmentController& fragments() { return *FragmentController::Instance; }
    // Has to be a kind of rank SSR, because the conversion test bends the SSR row and expects that
    // to apply here.
    const std::string ID = "f_vehicle_up_ssr";
};

TEST_F(Fragments, ACountStaysBetweenZeroAndItsMaximumAndIsSaved) {
    const int max = fragments().getMaxFrags(ID);
    fragments().addFrags(ID, max - 1);
    // One short of the maximum there is room for 1, so 4 of 5 would overflow.
    EXPECT_EQ(fragments().getOverflowFrags(ID, 5), 4);
    // The count is not zero here, so a plain int sum would overflow. The result must still be the
    // maximum.
    fragments().addFrags(ID, std::numeric_limits<int>::max());
    restart();
    EXPECT_EQ(fragments().getFrags(ID), max);
    fragments().reduceFrags(ID, max + 7);
    EXPECT_EQ(fragments().getFrags(ID), 0);
}

TEST_F(Fragments, NothingIsStoredForAnUnknownKindOrByTakingFromOneNeverHeld) {
    fragments().addFrags("f_unknown", 3);
    fragments().reduceFrags(ID, 3);
    // Comparing the whole list also proves that each of the two calls logs one error, in the order
    // of the calls.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Cannot register frag as no frag profile found: f_unknown",
                                                    "Save doesn't have record of f_vehicle_up_ssr."}));
    EXPECT_EQ(fragments().getFrags("f_unknown"), 0);
}

TEST_F(Fragments, AreTakenOnlyWhenTheyConvertIntoSomething) {
    // A reference into the table, so that assigning to it in the loop changes the rate that the
    // controller uses.
    auto& row = *engine::findBy(engine::data().table<FragConversion>(), &FragConversion::rank, FragmentRank::SSR);
    fragments().addFrags(ID, 10);
    std::vector<CurrencyAmount> paid;
    // A target of None and a rate of 0 are refused, each with an error and without taking
    // fragments. The third rate pays 4 * 25 = 100 coins and leaves 10 - 4 = 6 fragments.
    for (const auto& [to, each] :
         {CurrencyAmount{CurrencyType::None, 25}, {CurrencyType::Coin, 0}, {CurrencyType::Coin, 25}}) {
        row = {row.rank, to, each};
        fragments().convertToCurrency(ID, 4, [&](int amount, CurrencyType type) { paid.push_back({type, amount}); });
    }
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(paid, (std::vector<CurrencyAmount>{{CurrencyType::Coin, 100}}));
    EXPECT_EQ(fragments().getFrags(ID), 6);
}

TEST_F(Fragments, AreListedInTheOrderOfTheRanksAskedFor) {
    using enum FragmentRank;
    using enum FragmentCategory;
    auto& kinds = engine::data().table<FragmentProfile>();
    kinds = {{"f_a", N, C3}, {"f_b", SR, C1}, {"f_c", SR, C3}, {"f_d", R, C3}};
    // f_b falls out by category and f_d by rank. f_c comes before f_a although the table has them
    // the other way round, since SR is asked for first.
    EXPECT_EQ(fragments().getAllFragmentProfiles({SR, N}, C3), (FragmentController::Profiles{&kinds[2], &kinds[0]}));
}

TEST_F(Fragments, TheDataMustHoldTheUpgradeKinds) {
    // The table is changed after loading, so the check is called by hand on what is left.
    std::erase_if(engine::data().table<FragmentProfile>(), [this](const auto& kind) { return kind.ID == ID; });
    EXPECT_THROW(checkCollectibleData(), engine::DataError);
}

using Items = EconomyTest;

TEST_F(Items, AreOwnedOnceAndSelectedWhenAsked) {
    std::vector<std::string> selected;
    // Declared after the list that the callback writes to, and therefore destroyed before it.
    engine::Lifetime listening;
    ItemController::OnSetUsingItem.subscribe(&listening, [&](const std::string& ID) { selected.push_back(ID); });

    EXPECT_TRUE(ItemController::Instance->unlockItem("horn", true));
    EXPECT_TRUE(ItemController::Instance->unlockItem("flag", false));
    // The flag is already owned, so this is refused and the request to select it has no effect:
    // the horn stays in use.
    EXPECT_FALSE(ItemController::Instance->unlockItem("flag", true));

    EXPECT_EQ(selected, std::vector<std::string>{"horn"});
    restart();
    EXPECT_EQ(gameData().items, (std::vector<std::string>{"horn", "flag"}));
    EXPECT_EQ(ItemController::Instance->getUsingItemID(), "horn");
}

TEST_F(Items, AreGroupedByTypeAndSoldUnderTheirEditionsSKU) {
    const PlatformType here = PlatformSettings::GetCurrentPlatformInfo().platformType;
    // Picks a platform other than the one the test runs on, so that the expectations hold on
    // either.
    const PlatformType elsewhere = here == PlatformType::IPad ? PlatformType::IPhone : PlatformType::IPad;
    auto& items = engine::data().table<ItemProfile>();
    items = {{.ID = "a", .typeID = "horns", .iAPSKUs = {{elsewhere, "other"}, {here, "ours"}}},
             {.ID = "b", .typeID = "flags", .iAPSKUs = {{elsewhere, "other"}}},
             {.ID = "c", .typeID = "horns"}};

    EXPECT_EQ(ItemController::Instance->getCategorizedItemProfiles("horns"),
              (std::vector<const ItemProfile*>{&items[0], &items[2]}));
    EXPECT_EQ(ItemController::Instance->getTypeCount("hats"), 0);
    // Our entry is second in its list, so simply taking the first would fail. An item sold only
    // elsewhere has no SKU here, which is not the same as an empty one.
    EXPECT_EQ(items[0].iapSKU(), "ours");
    EXPECT_EQ(items[1].iapSKU(), std::nullopt);
}

} // namespace
} // namespace haulton
