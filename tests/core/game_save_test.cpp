/*
 * Checks how game data is stored under string keys, indexed in a main record and read back,
 * including what happens to older layouts, damaged entries, vetoed saves and a full reset.
 * Entities go through GameSave, which notes their keys in the main record "__GCS"; the feature
 * stores keep lists of records under keys of their own. Most cases write raw text with
 * XMLSerializer or the save file and then load it through the higher layer. The tests at the end
 * cover platform lookups, weighted picks and the time to midnight.
 */
#include "app/save_rules.h"
#include "core/feature_stores.h"
#include "core/game_save.h"
#include "core/platform_settings.h"
#include "core/utils.h"
#include "driver/temporary_folder.h"
#include "economy/product_data.h"
#include "engine/save/save_file.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using namespace haulton;
using testing::ElementsAre;
using testing::Field;

class Records : public EngineTest {
protected:
    Records() { root().spawn<PlatformSettings>("PlatformSettings"); }

    // Reads the record back from the save rather than from CurrentGameData, so a change held just
    // in memory does not show. A missing or unreadable record makes value() throw.
    static GameData stored() { return GameSave::ReadGameData().value(); }

    // The folder is declared before the save that lives in it: members are built in this order and
    // destroyed in reverse, so the path outlasts the file.
    driver::TemporaryFolder folder;
    engine::SaveFile save{folder.path, "secret"};
};

TEST_F(Records, AnEntityIsIndexedOnceAndReadBack) {
    GameSave::SaveGameData(ProductData{ProductType::Steak, 3});
    GameSave::SaveGameData(ProductData{ProductType::Steak, 4, clock.now()});
    GameSave::SaveGameData(GameCountData{.doneMissions = 2});
    // The second save of Steak replaces the first without adding another index entry, and the
    // counters under "__GCD" are not indexed at all.
    EXPECT_THAT(stored().indexedEntries(), ElementsAre("pd_Steak"));
    EXPECT_EQ(GameSave::LoadGameData<ProductData>("pd_Steak").value().nextCollectTime, clock.now());
    EXPECT_EQ(GameSave::LoadGameData<GameCountData>("__GCD").value().doneMissions, 2);
    EXPECT_FALSE(GameSave::LoadGameData<ProductData>("pd_Egg"));
    EXPECT_TRUE(log.has("Deserialize - Do not have the file: pd_Egg"));
}

TEST_F(Records, TheIndexesOfAnEarlierVersionAreFoldedIntoTheMainRecordOnce) {
    // The main record already lists products but has no mapData. Its own product list therefore
    // wins, so pd_Egg from the old index is dropped, while the map list is taken over. The old
    // entry is gone after this one load.
    XMLSerializer::Store("__GCS", R"({"coins": 7, "productData": ["pd_Steak"]})");
    XMLSerializer::Store("__GCI", R"({"productData": ["pd_Egg"], "mapData": ["md_Map1"]})");
    EXPECT_THAT(GameSave::LoadGameData().productData, ElementsAre("pd_Steak"));
    EXPECT_THAT(GameSave::CurrentGameData->mapData, ElementsAre("md_Map1"));
    EXPECT_FALSE(XMLSerializer::Exists("__GCI"));
    EXPECT_THAT(XMLSerializer::Load("__GCS").value(), testing::HasSubstr(R"("mapData":["md_Map1"])"));
    EXPECT_EQ(stored().coins, 7);

    // A later save must extend the list in the main record and must not bring the separate index
    // entry back.
    GameSave::SaveGameData(ProductData{ProductType::Egg, 1});
    EXPECT_THAT(XMLSerializer::Load("__GCS").value(), testing::HasSubstr(R"("productData":["pd_Steak","pd_Egg"])"));
    EXPECT_FALSE(XMLSerializer::Exists("__GCI"));
}

// A damaged entry of an earlier version's indexes is damage like any other when the save opens.
using SaveCheck = EngineTest;

TEST_F(SaveCheck, TakesTheIndexesOfAnEarlierVersionForPartOfTheMainRecord) {
    const driver::TemporaryFolder folder;
    const auto open = [&] { return std::make_unique<engine::SaveFile>(folder.path, "secret", checkSave); };
    {
        // The inner scope destroys this save before the folder is opened again. The state at
        // close() is sound; the bad index is committed after it, so the next opening finds damage
        // in the latest state and has an earlier one to fall back on.
        const auto save = open();
        XMLSerializer::Store("__GCS", R"({"coins": 7})");
        XMLSerializer::Store("__GCI", R"({"productData": []})");
        ASSERT_TRUE(save->close());
        XMLSerializer::Store("__GCI", R"({"productData": 3})");
        save->commit();
    }
    const auto save = open();
    EXPECT_TRUE(save->wasRestored());
    EXPECT_EQ(GameSave::LoadGameData().coins, 7);
}

TEST_F(Records, ADeletedEntityLeavesItsIndex) {
    GameSave::SaveGameData(ProductData{ProductType::Steak, 3});
    GameSave::SaveGameData(ProductData{ProductType::Egg, 1});
    // The product type is enough to delete by, since the key pd_Steak is built from it; the amount
    // plays no part.
    GameSave::DeleteGameData(ProductData{ProductType::Steak});
    EXPECT_FALSE(XMLSerializer::Exists("pd_Steak"));
    EXPECT_THAT(stored().productData, ElementsAre("pd_Egg"));
}

TEST_F(Records, TheVetoBlocksEverySaveButTheFirstOfANewGame) {
    *GameSave::CheckProceedSave = [] { return false; };
    GameSave::CurrentGameData->coins = 5;
    GameSave::SaveCore(true, false);
    GameSave::SaveGameData(ProductData{ProductType::Steak, 3});
    EXPECT_EQ(stored().coins, 1000);
    EXPECT_THAT(save.names(), ElementsAre("__GCS"));
}

TEST_F(Records, AnEntryThatCannotBeReadIsLoggedAndReadsAsNoneButTheMainRecordIsNeverMadeAnewOverIt) {
    // As they stand in the save, below the key of their value.
    const std::pair<const char*, const char*> entries[] = {
        {"of the wrong shape", "MAIN\n{\"coins\": 7, \"productData\": 3}"},
        {"no JSON", "MAIN\n{\"coins\": 7,"},
        {"without its value", "{\"coins\": 7}"},
    };
    for (const auto& [what, text] : entries) {
        SCOPED_TRACE(what);
        // Written beneath XMLSerializer, because Store would wrap the text properly and the broken
        // forms could not be produced.
        save.write("__GCS", text);
        log.clear();
        EXPECT_FALSE(XMLSerializer::Deserialize<GameData>("__GCS"));
        EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("__GCS")));
        GameData game{.coins = 3};
        // Reading into an existing object is all or nothing. In the first case "coins": 7 is
        // readable and just productData is wrong, yet the target must keep its 3.
        EXPECT_FALSE(XMLSerializer::DeserializeInto("__GCS", game));
        EXPECT_EQ(game.coins, 3) << "half read";

        // Loading the main record throws instead of starting a new one, and the bytes in the save
        // stay as they were, so the player's data is not overwritten by defaults.
        EXPECT_THROW(GameSave::LoadGameData(), engine::SaveError);
        EXPECT_EQ(*save.read("__GCS"), text);
    }
}

TEST_F(Records, TheFullResetLeavesANewMainRecordAndEveryStoreEmpty) {
    const std::string player = GameSave::CurrentGameData->ID;
    GameSave::CurrentGameData->coins = 5;
    GameSave::SaveGameData(ProductData{ProductType::Steak, 3});
    GameSave::SaveGameData(GameCountData{});
    // Counts the records of a store of either form: those with a static Instance are asked for
    // their list, the remaining form is reached through treasurePoolData(). The choice is made at
    // compile time for each type.
    const auto contents = []<class Store>(std::type_identity<Store>) {
        if constexpr (requires { Store::Instance; })
            return Store::Instance->getAllCustomSaveData().size();
        else
            return Store::treasurePoolData().boxDetails.size();
    };
    // Puts a record marked "old" into each store and saves it, so that the check after the reset
    // can search the raw text for that word.
    FeatureStores::forEach([]<class Store>(std::type_identity<Store>) {
        if constexpr (requires { Store::Instance; }) {
            Store::Instance->addCustomSaveData({.ID = "old"});
            Store::Instance->save();
        } else {
            Store::treasurePoolData().boxDetails.push_back({.ID = "old"});
            Store::Save();
        }
    });

    GameSave::DeleteSave();
    EXPECT_EQ(stored().coins, 1000);
    EXPECT_NE(stored().ID, player);
    std::size_t stores = 0;
    FeatureStores::forEach([&]<class Store>(std::type_identity<Store> store) {
        ++stores;
        EXPECT_EQ(contents(store), 0u) << typeid(Store).name();
    });
    // Guards the loop itself: if a store dropped out of the list, its check would vanish without a
    // failure. Adding a store means raising this number.
    EXPECT_EQ(stores, 13u);
    for (const std::string& name : save.names())
        EXPECT_THAT(XMLSerializer::Load(name).value(), testing::Not(testing::HasSubstr("old"))) << name;
    EXPECT_FALSE(XMLSerializer::Exists("pd_Steak") || XMLSerializer::Exists("__GCD"));
}

TEST_F(Records, AStoreFindsTheLastRecordOfAnIDAndKeepsItsList) {
    // The ID "a" stands twice on purpose. Lookup gives the later one, with value 2, while the list
    // keeps all three records.
    XMLSerializer::Store("__FS", R"([{"ID": "a", "value_int": 1}, {"ID": "b"}, {"ID": "a", "value_int": 2}])");
    auto& store = *FragmentSave::Instance;
    EXPECT_EQ(store.getCustomData("a")->value_int, 2);
    EXPECT_EQ(store.getAllCustomSaveData().size(), 3u);

    // Adding a record under an ID already held updates the existing object, so the pointer taken
    // before reads 7. In the list it moves to the end: a, b, a becomes a, a, b.
    const CustomSaveData* b = store.getCustomData("b");
    store.addCustomSaveData({.ID = "b", .value_int = 7});
    EXPECT_EQ(b->value_int, 7);
    EXPECT_THAT(
        store.getAllCustomSaveData(),
        ElementsAre(Field(&CustomSaveData::ID, "a"), Field(&CustomSaveData::ID, "a"), Field(&CustomSaveData::ID, "b")));

    // Removal takes the last record of the ID, which uncovers the earlier one with value 1; a
    // second removal is needed before the ID is gone.
    store.removeCustomSaveData("a");
    EXPECT_EQ(store.getCustomData("a")->value_int, 1);
    store.removeCustomSaveData("a");
    EXPECT_FALSE(store.hasCustomData("a"));
    // The stored text was never rewritten, so loading again brings the removed records back.
    store.load();
    EXPECT_TRUE(store.hasCustomData("a")) << "nothing is written without save()";
}

TEST_F(Records, AbsentListsLoadAsEmpty) {
    // Three forms of absence must all give an empty list: a null field, a null in place of a whole
    // store, and a field left out of a record.
    XMLSerializer::Store("__GCS", R"({"coins": 7, "items": null})");
    XMLSerializer::Store("__FS", "null");
    XMLSerializer::Store("__RS", R"([{"ID": "rated"}])");
    EXPECT_EQ(GameSave::LoadGameData().coins, 7);
    EXPECT_TRUE(GameSave::CurrentGameData->items.empty());
    EXPECT_TRUE(GameSave::CurrentGameData->indexedEntries().empty());
    EXPECT_TRUE(FragmentSave::Instance->getAllCustomSaveData().empty());
    EXPECT_TRUE(RatingSave::Instance->getCustomData("rated")->values_int.empty());
}

TEST_F(Records, EditionsAreLookedUpSafely) {
    // Valid indexes run from 0 to the size less one; the size itself and -1 give nothing instead
    // of reading outside the list. An unknown bundle ID, by contrast, throws.
    const auto products = std::ssize(PlatformSettings::GetCurrentPlatformInfo().inAppPurchaseInfo);
    EXPECT_TRUE(PlatformSettings::GetInAppPurchaseInfoByIndex(static_cast<int>(products) - 1));
    EXPECT_FALSE(PlatformSettings::GetInAppPurchaseInfoByIndex(static_cast<int>(products)));
    EXPECT_FALSE(PlatformSettings::GetInAppPurchaseInfoByIndex(-1));
    EXPECT_THROW(PlatformProfile{.currentBundleID = "nobody"}.current(), engine::DataError);
}

using Utilities = EngineTest;

TEST_F(Utilities, PicksSkipWhatHasNoChance) {
    using namespace Tembro;
    // The picks are random, so each is repeated 50 times to give a wrong one a chance to show.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(MathUtils::RandomSelectWithWeight({0, 5, 0}), 1);
        EXPECT_EQ(Utils::RandomGetFromListExcept<int>({1, 2, 1}, {2}), 1);
    }
    // With nothing left to choose, both functions return 0. For the weights that is also a valid
    // index, so a caller cannot tell the two apart by the result.
    EXPECT_EQ(MathUtils::RandomSelectWithWeight({0, 0}), 0);
    EXPECT_EQ(Utils::RandomGetFromListExcept<int>({1, 2}, {2, 1}), 0);
}

TEST_F(Utilities, AtMidnightTheNextDayIsAWholeDayAway) {
    clock.set(engine::DateTime::from({2027, 1, 4, 23, 59, 59}));
    EXPECT_EQ(Tembro::Utils::GetTimeSpanToNextDay().totalSeconds(), 1);
    // One second later it is exactly midnight, and the answer must be 24 hours rather than 0.
    clock.set(clock.now().addSeconds(1));
    EXPECT_EQ(Tembro::Utils::GetTimeSpanToNextDay().totalHours(), 24);
}

} // namespace
