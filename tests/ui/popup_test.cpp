/*
 * Checks popups as the player meets them: that they fit the screen, that a press runs the right
 * action once, and that opening and closing is announced in the right order. The fixture records
 * the values of PopupUIController::OnUIOpen in announced. A typical case opens a popup through
 * popups(), lets the animation pass, presses a button by name and then reads sight() or announced.
 * Other cases look up where a product comes from and check what the player is told about a damaged
 * save.
 */
#include "economy/manufacture_controller.h"
#include "economy/storage_controller.h"
#include "engine/assets/localization.h"
#include "engine/save/save_file.h"
#include "engine/widgets/builder.h"
#include "popup_samples.h"
#include "shell_test.h"
#include "ui/product_sources.h"
#include "world/maps_controller.h"

#include <fstream>

using namespace haulton;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Popups : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The whole sequence is kept, because a brief false between two popups would uncover the
        // city for a moment and a last-value flag would miss it.
        PopupUIController::OnUIOpen.subscribe(&listener, [this](bool open) { announced.push_back(open); });
    }

    static const ProductProfile& good(ProductType type) {
        return *ProductsController::Instance->getProductProfile(type);
    }

    std::vector<bool> announced;
};

TEST_F(Popups, EachFitsEveryScreenAndLanguageAndCanBeClosed) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), {1024, 768}, {2340, 1080}})
        for (const int language : {0, 1}) {
            // Size and language are set before a popup opens, so its layout is made for them.
            // Three sizes and two languages give six passes over the samples.
            engine::Engine::current().screen.size = size;
            engine::Localization::select(language);
            for (const auto& open : popupSamples()) {
                open();
                skip(Animation);
                // at(0) throws when nothing has opened, so a sample that shows no popup fails
                // here.
                const std::string name = sight().popups.at(0);
                EXPECT_EQ(sight().textFault(), std::nullopt) << name << " at " << size.x << " in " << language;
                hand.tap("btn_close");
                // Three flights make 4.5 seconds, enough for a popup that closes after its reward
                // has landed.
                for (int i = 0; i < 3; ++i) skip(Flight);
                // This stops the test, because a popup left open would be taken for the next
                // sample and spoil the results that follow.
                ASSERT_FALSE(popups().isAnyPopupOpen()) << name;
            }
        }
}

TEST_F(Popups, TheCityStaysCoveredWhileOneLeadsToTheNext) {
    popups().showToast("areYouSure");
    popups().showPopupDoubleBtn("notice", "areYouSure", "yes", "no",
                                [] { popups().showPopupNotice("notice", "noAds"); });
    tap("btn_confirm");
    // The confirm button closes the question and opens the notice, yet no false may come between
    // them. The toast raised first must not hold back the final false either.
    EXPECT_THAT(announced, ElementsAre(true, true, true));
    tap("btn_close");
    EXPECT_THAT(announced, ElementsAre(true, true, true, false));
}

// Whoever asks decides what each answer says and does, whichever of the two is left without an action.
TEST_F(Popups, EachAnswerOfAQuestionKeepsItsPlaceItsWordAndItsAction) {
    for (const bool onlySecond : {false, true}) {
        std::vector<std::string> ran;
        // The action runs after record has returned, so it copies the word and refers just to ran,
        // which lives until the end of the round.
        const auto record = [&](std::string what) -> engine::Action { return [&ran, what] { ran.push_back(what); }; };
        popups().showPopupDoubleBtn("confirmation", "sellThisVehicle", "no", "decompose",
                                    onlySecond ? engine::Action{} : record("first"), record("second"));
        wait(Animation);
        const auto first = sight().find("btn_confirm");
        const auto second = sight().find("btn_close");
        ASSERT_TRUE(first && second);
        EXPECT_LT(second->rect.origin.x, first->rect.origin.x) << "the authored places stay";
        tap("btn_confirm");
        // Without a first action the press must close the popup and run nothing; falling through
        // to the second action would decompose the truck unasked.
        EXPECT_EQ(ran, onlySecond ? std::vector<std::string>{} : std::vector<std::string>{"first"});
        EXPECT_FALSE(popups().isAnyPopupOpen());
    }
}

TEST_F(Popups, ADoubleTapAnswersOnce) {
    int answers = 0;
    popups().showPopupAskForAds([&] { ++answers; });
    wait(Animation);
    // The point is taken before the first press, since the button may no longer be found by name
    // afterwards. The second press follows with no wait, while the popup is leaving.
    const engine::Vec2 point = sight().find("btn_confirm")->tapPoint;
    hand.tapAt(point);
    hand.tapAt(point);
    EXPECT_EQ(answers, 1);
}

TEST_F(Popups, AnyHideTakesAPopupOutOfTheList) {
    popups().showPopupStorageInfo(good(ProductType::Wheat), {}, {}, {}, {});
    wait(Animation);
    // A press near the corner, not on a button, must hide the popup and announce it like a close
    // button does.
    hand.tapAt(engine::Vec2(5));
    EXPECT_THAT(announced, ElementsAre(true, false));

    // The second show and the second hide must be silent, so four calls add one true and one
    // false.
    popups().showConnecting();
    popups().showConnecting();
    popups().hideConnecting();
    popups().hideConnecting();
    EXPECT_THAT(announced, ElementsAre(true, false, true, false));
}

TEST_F(Popups, ARewardIsConfirmedWhenItLandsOrAtOnceIfItCannotFly) {
    constexpr auto Coin = CurrencyType::Coin;
    int confirmed = 0;
    popups().showPopupGetCurrency("gift", "5", Coin, shell().getCurrencyRT(Coin), shell().getCurrencyCollectEff(Coin),
                                  [&] { ++confirmed; });
    tap("btn_close");
    // tap has waited 0.3 seconds, but the reward is still flying. The button is disabled
    // meanwhile, so a second press cannot confirm twice.
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(sight().find("btn_close")->enabled);
    wait(Flight);
    EXPECT_EQ(confirmed, 1);

    // With no target and no effect nothing can fly, so confirming happens at the press. This popup
    // and the next bring the count from 1 to 3.
    popups().showPopupGetCurrency("gift", "5", Coin, nullptr, nullptr, [&] { ++confirmed; });
    tap("btn_close");
    popups().showPopupFragmentResult("f_vehicle_up_n", 5, nullptr, nullptr, [&] { ++confirmed; }, {});
    tap("btn_close");
    EXPECT_EQ(confirmed, 3);
    EXPECT_FALSE(popups().isAnyPopupOpen());
}

TEST_F(Popups, OddsAreSummedForEachRank) {
    // The two entries of the lower rank are not neighbours and must still be summed: 0.55 + 0.3
    // gives 85%, which leaves 15% for the other.
    popups().showPopupDrawFragmentInfo(
        {.frags = {{{"f_vehicle_up_n", 1}, 0.55f}, {{"f_vehicle_up_sr", 1}, 0.15f}, {{"f_vehicle_up_n", 2}, 0.3f}}});
    wait(Animation);
    EXPECT_THAT(textsOf("tmp_chance"), ElementsAre("85%", "15%"));
    tap("btn_close");
    popups().showPopupDrawVehicleInfo(VehicleRank::SR);
    wait(Animation);
    EXPECT_THAT(textsOf("tmp_chance"), ElementsAre("0%", "0%", "100%", "0%"));
    // Both info popups were opened, yet neither may appear in the announcements.
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(Popups, ARedirectClosesTheCallerAndItselfBeforeTheJump) {
    std::vector<std::string> steps;
    PopupUIController::OnRedirect.subscribe(&listener, [&](MapType, BuildingType building, bool, ManufactureType) {
        // Recording "too early" while a popup is open lets one list prove both the order of the
        // steps and that the popups were gone before the jump.
        steps.push_back(popups().isAnyPopupOpen() ? "too early" : engine::enumName(building));
    });
    popups().showPopupRedirectProduct(ProductType::Wheat, [&] { steps.emplace_back("caller"); });
    tap("btn_toSource");
    EXPECT_THAT(steps, ElementsAre("caller", "WheatFarm"));
}

TEST_F(Popups, AGoodLeadsToItsRecipeThenToItsMachineButNeverToALockedMap) {
    // While the recipe is locked, the first source leads to an upgrade. Once it is unlocked, the
    // mill is the single source.
    EXPECT_TRUE(getProductSources(good(ProductType::Flour)).at(0).redirectToUpgrade);
    ManufactureController::Instance->unlockManufacture(ProductType::Flour);
    EXPECT_THAT(getProductSources(good(ProductType::Flour)),
                ElementsAre(testing::Field(&RedirectTarget::manufactureType, ManufactureType::Mill_1)));

    // No source is offered while the second map is locked, rather than one that leads nowhere.
    EXPECT_THAT(getProductSources(good(ProductType::Cornflakes)), IsEmpty());
    MapsController::Instance->unlockMap(MapType::Map2);
    EXPECT_EQ(getProductSources(good(ProductType::Cornflakes)).at(0).map, MapType::Map2);
}

TEST_F(Popups, GoodsCanBeThrownAwayOnlyWhileThereAreEnoughAndEachButtonLearnsItByItsOwnPress) {
    ProductsController& products = *ProductsController::Instance;
    // Like the storage page, which removes nothing when too few are left.
    const auto throwingAway = [&](int amount) {
        return [&products, amount] {
            if (products.getProductsOwned(ProductType::Egg) >= amount)
                products.addProductsOwned(ProductType::Egg, -amount);
        };
    };
    const auto enabled = [](const char* button) { return sight().find(button)->enabled; };
    struct Case {
        int stock;
        const char* pressed;
        std::string left;
        bool oneEnabled, tenEnabled;
    };
    // A button checks the stock when the popup opens and again at its own press. With 9 eggs, ten
    // is disabled from the start. With 10, throwing away ten leaves 0 but one stays enabled, and
    // throwing away one leaves 9 but ten stays enabled.
    for (const Case& c : {Case{9, "btn_deleteOne", "8", true, false}, Case{10, "btn_deleteTen", "0", true, false},
                          Case{10, "btn_deleteOne", "9", true, true}}) {
        products.addProductsOwned(ProductType::Egg, c.stock - products.getProductsOwned(ProductType::Egg));
        popups().showPopupStorageInfo(good(ProductType::Egg), throwingAway(1), throwingAway(10), {}, {});
        tap(c.pressed);
        EXPECT_EQ(textOf("tmp_owned"), c.left) << c.stock << c.pressed;
        EXPECT_EQ(enabled("btn_deleteOne"), c.oneEnabled) << c.stock << c.pressed;
        EXPECT_EQ(enabled("btn_deleteTen"), c.tenEnabled) << c.stock << c.pressed;
        tap("btn_close");
    }
}

TEST_F(Popups, NoUpgradeIsOfferedAtTheLastLevel) {
    // Clearing canUpgrade on the first level makes the starting level act as the last, so no
    // upgrades have to be played.
    data.document<StorageLevelsProfile>().levels.front().canUpgrade = false;
    for (auto& machine : data.table<ManufactureLevelProfile>()) machine.levels.front().canUpgrade = false;
    popups().showPopupAskForUpgradeStorage({});
    popups().showPopupAskForUpgradeManufactory(ManufactureType::Mill_1, {});
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(Popups, ThePlayerIsToldOfTroubleWithTheSave) {
    engine::save().OnCommitFailed();
    wait(Animation);
    EXPECT_TRUE(sight().showsText("could not be saved"));

    // The path is copied before quitting, while the save is still at hand.
    const std::string file = engine::save().path();
    rig.quit();
    // The temporary stream closes at the end of this statement, so the broken file is fully
    // written before the game starts again.
    std::ofstream(file) << "not a save";
    rig.start();
    wait(Animation);
    EXPECT_TRUE(sight().showsText("last good copy"));
}

} // namespace
