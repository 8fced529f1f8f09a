/*
 * Works the factory and storage pages by tapping named buttons, then checks the screen, the
 * machine's queue and the game data. The fixture unlocks bread before each test, and its helpers
 * open the page, supply inputs and queue a job. Sight::take reads the screen at that moment, so it
 * is called again after taps that change it. The storage tests share the fixture but put their own
 * levels in the table.
 */
#include "driver/sight.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "economy/views/factory_page_ui_controller.h"
#include "support/game_test.h"
#include "world/population_controller.h"

#include <gmock/gmock.h>

namespace {

using namespace haulton;
using driver::Sight;
using testing::ElementsAre;

class FactoryPage : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        factory().unlockManufacture(ProductType::Bread);
    }

    static ManufactureController& factory() { return *ManufactureController::Instance; }
    static ProductsController& stock() { return *ProductsController::Instance; }
    static const ManufactureProfile& bread() { return *factory().getManufactureProfile(ProductType::Bread); }
    static std::size_t jobs() { return factory().getAllManufactureStatus(bread().manufactureType).size(); }

    // Waits a second after the tap, so that what it opens or closes is in place before the next
    // tap or look.
    void tap(const std::string& name) {
        hand.tap(name);
        wait(1);
    }
    void open() { tap("b_Common_Warehouse"); }
    void supply() {
        for (const auto& [input, amount] : bread().inputs) stock().addProductsOwned(input, amount);
    }
    // Needs the factory page to be open. It brings the inputs for exactly one job, so the stock is
    // as before once the job is queued.
    void bake() {
        supply();
        tap("btn_recipe");
        tap("btn_make");
    }
    void fillTheWarehouse() {
        // Asks for as many eggs as there are free units, which relies on an egg taking one unit.
        // With more per egg the goods would not fit and would be refused as a whole.
        stock().addProductsOwned(ProductType::Egg, StorageController::Instance->getAvailableStorage());
    }
};

TEST_F(FactoryPage, OpensOnAMachineThatCanWorkAndPrefersOneWithFinishedGoods) {
    open();
    EXPECT_EQ(FactoryPageUIController::Instance->getCurrentType(), bread().manufactureType);
    bake();
    tap("btn_close");
    factory().unlockManufacture(ProductType::Flour);
    // The bread is done by now and flour's machine is unlocked as well, so the page has a choice
    // and must take the one with goods to harvest.
    skip(bread().time);
    open();
    EXPECT_EQ(FactoryPageUIController::Instance->getCurrentType(), bread().manufactureType);
    tap("btn_harvest");
    EXPECT_EQ(stock().getProductsOwned(ProductType::Bread), bread().output.amount);
    tap("btn_close");
    open();
    // With the bread harvested, that preference is gone and the page opens on flour's machine.
    EXPECT_EQ(FactoryPageUIController::Instance->getCurrentType(), factory().getManufactureType(ProductType::Flour));
}

// Drawn as disabled, yet still tapped for the answer.
bool refuses(const std::string& button) {
    const std::optional<driver::Target> target = Sight::take().find(button);
    // A button that is not on the screen gives false too, so a false answer does not prove that it
    // is shown.
    return target && target->enabled && target->refusing;
}

TEST_F(FactoryPage, AMissingInputLeadsToItsSource) {
    open();
    tap("btn_recipe");
    EXPECT_TRUE(refuses("btn_make"));
    tap("btn_make");
    EXPECT_THAT(Sight::take().popups, ElementsAre("uiPopup_redirectProduct"));
    EXPECT_EQ(jobs(), 0u);
    // The first tap closes the popup and the second the page behind it.
    tap("btn_close");
    tap("btn_close");
    supply();
    open();
    tap("btn_recipe");
    EXPECT_FALSE(refuses("btn_make"));
}

TEST_F(FactoryPage, WithoutRoomNeitherACancelNorAHarvestLosesAnything) {
    open();
    bake();
    bake();
    fillTheWarehouse();
    // In the first round a job is still running and its refund does not fit; in the second its
    // goods do not. Both times the popup comes up and the two jobs stay.
    for (const char* button : {"btn_cancelJob", "btn_harvest"}) {
        tap(button);
        EXPECT_THAT(Sight::take().popups, ElementsAre("uiPopup_storageRedirect")) << button;
        EXPECT_EQ(jobs(), 2u);
        tap("btn_close");
        // Finishes the first job, so that the second round has something to harvest.
        skip(bread().time);
    }
}

TEST_F(FactoryPage, AStalledMachineOffersNoHurryUntilItIsEmptied) {
    open();
    // Runs once more than there are slots. With 2 slots, two finished jobs fill them and the third
    // cannot start, however much time is skipped.
    for (int i = 0; i <= factory().getManufactureSlots(ProductType::Bread); ++i) {
        bake();
        skip(bread().time);
    }
    EXPECT_TRUE(Sight::take().showsText("No room"));
    EXPECT_FALSE(Sight::take().find("btn_instantFinishAds"));
    // Frees a slot, so the waiting job starts and can be hurried.
    tap("btn_harvest");

    gameData().diamonds = 0;
    tap("btn_instantFinish");
    EXPECT_THAT(Sight::take().popups, ElementsAre("uiPopup_currency_doubleBtn"));
    tap("btn_close");
    // One diamond is the whole price here: the tap that led to a popup at 0 now finishes the job
    // and leaves nothing.
    gameData().diamonds = 1;
    tap("btn_instantFinish");
    EXPECT_EQ(gameData().diamonds, 0);
    EXPECT_EQ(factory().getNotCompletedManufactureSlots(ProductType::Bread), 0);
}

using StoragePage = FactoryPage;

TEST_F(StoragePage, FollowsDiscardsAndLosesItsButtonAtTheLastLevel) {
    auto& levels = data.document<StorageLevelsProfile>().levels;
    // Level 1 holds 50 and asks for 10 coins and no people; level 2 holds 80 and is the last. Of
    // 11 wheat, 10 are thrown away, hence 1/50 and then 1/80.
    levels = {{1, 50, true, {0, 10}}, {2, 80, false}};
    stock().addProductsOwned(ProductType::Wheat, 11);
    tap("btn_storage");
    tap("btn_product");
    tap("btn_deleteTen");
    tap("btn_close");
    EXPECT_TRUE(Sight::take().showsText("1/50"));
    tap("btn_upgrade");
    // The first tap opens the popup and this one confirms in it.
    tap("btn_upgrade");
    EXPECT_TRUE(Sight::take().showsText("1/80"));
    EXPECT_FALSE(Sight::take().find("btn_upgrade"));
}

TEST_F(StoragePage, AnUpgradeThatWillBeRefusedLooksSoAndStillSaysWhy) {
    const int people = PopulationController::Instance->getTotalPopulation();
    // The first two cases are one person and one coin short, and the last has exactly enough. It
    // comes last because it alone raises the level, while the others count on starting from level
    // 1.
    const std::tuple<StorageUpgrade, bool, const char*> cases[] = {
        {{people + 1, 0}, true, "population"},
        {{0, hub().coins() + 1}, true, "uiPopup_currency_doubleBtn"},
        {{people, hub().coins()}, false, ""},
    };
    for (const auto& [needs, refused, answer] : cases) {
        data.document<StorageLevelsProfile>().levels = {{1, 50, true, needs}, {2, 80, false}};
        // Each case starts with a restarted game, so it begins with its own levels and without the
        // popups of the case before.
        restart();
        tap("btn_storage");
        EXPECT_EQ(refuses("btn_upgrade"), refused);
        tap("btn_upgrade");
        EXPECT_EQ(refuses("btn_upgrade"), refused) << "the popup's";
        tap("btn_upgrade");
        const Sight sight = Sight::take();
        EXPECT_EQ(StorageController::Instance->getCurrentStorageLevel().lv, refused ? 1 : 2);
        if (refused) {
            // The answer is either a text on the screen or the name of a popup, so one of the two
            // is enough.
            EXPECT_TRUE(sight.showsText(answer) || engine::contains(sight.popups, answer)) << answer;
        }
    }
}

} // namespace
