/*
 * Drives the shell's page changes through button taps and direct controller calls, then checks the
 * current state, the view on screen and whether the city is reported as covered. The fixture
 * listens to UIController::OnUIOpen and keeps the last value in isCityCovered, which the tests
 * read next to isOn. Checks that look for popups or texts come after tap, which waits on both
 * sides of the press, or after an explicit wait. Later cases mix pages with popups, truck draws,
 * building offers, ads and purchases, where the state and the visible view can differ.
 */
#include "core/platform_info.h"
#include "engine/widgets/view.h"
#include "features/frag_purchase_controller.h"
#include "services/iap_controller.h"
#include "services/rating_controller.h"
#include "shell_test.h"
#include "tutorial/tutorial_controller.h"
#include "ui/page.h"
#include "vehicles/vehicle_draw_controller.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"

using namespace haulton;
using testing::ElementsAre;

namespace {

class Navigation : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Just the last value is kept, so a check sees the outcome of a whole chain of opens and
        // closes, not the steps in between.
        UIController::OnUIOpen.subscribe(&listener, [this](bool open) { isCityCovered = open; });
    }

    static bool shows(SceneState page) { return ui::View::find(viewNameOf(page))->isShown(); }
    // Both halves are needed: a fragment result is shown while the state stays Game, so either
    // check alone could pass on the wrong screen.
    static bool isOn(SceneState page) { return shell().getCurrentState() == page && shows(page); }
    static void winTruck(VehicleDrawSource source = VehicleDrawSource::Box) {
        VehicleDrawController::Instance->draw(VehicleRank::N, source);
    }
    // Raises the inspect event with the building's own data and profile, in place of a tap in the
    // city. A building not yet bought answers with an offer, a bought one with its page.
    static void inspect(BuildingType type) {
        BuildingsController& buildings = *BuildingsController::Instance;
        GameController::OnInspectBuilding(*buildings.getBuildingData(MapType::Map1, type),
                                          *buildings.getBuildingProfile(MapType::Map1, type), false,
                                          ManufactureType::None);
    }

    bool isCityCovered = false;
};

TEST_F(Navigation, EveryPageCoversTheCityUntilItIsClosed) {
    // btn_shop and btn_coins share a page, so a failure prints the button, not the page. Each
    // round must end in the city, because the next tap starts from there.
    for (auto [button, page] : {std::pair{"btn_storage", SceneState::Store},
                                {"btn_garage", SceneState::Vehicles},
                                {"btn_map", SceneState::Map},
                                {"btn_shop", SceneState::Shop},
                                {"btn_coins", SceneState::Shop},
                                {"btn_settings", SceneState::Settings}}) {
        tap(button);
        EXPECT_TRUE(isOn(page) && isCityCovered && !shows(SceneState::Game)) << button;
        tap("btn_close");
        EXPECT_TRUE(isOn(SceneState::Game) && !isCityCovered) << button;
    }
}

TEST_F(Navigation, TheCurrentPageIsNotOpenedAgain) {
    std::vector<SceneState> states;
    UIController::OnChangeState.subscribe(&listener, [&](SceneState state) { states.push_back(state); });
    // Five calls may leave three states: the repeated toStorage and toMainScene add nothing, and
    // the jump from Store to Shop does not pass through Game.
    shell().toStorage();
    shell().toStorage();
    shell().redirectToShopCoin();
    shell().toMainScene();
    shell().toMainScene();
    EXPECT_THAT(states, ElementsAre(SceneState::Store, SceneState::Shop, SceneState::Game));
}

TEST_F(Navigation, ATutorialStepBarsTheButtonsButNotItsOwnHooks) {
    // Setting the flag by hand is enough to bar the buttons, so no tutorial step has to be played.
    TutorialController::Instance->inActiveStep = true;
    for (const auto* button : {"btn_storage", "btn_garage", "btn_map", "btn_shop", "btn_diamonds", "btn_settings"})
        tap(button);
    // One check serves all six taps: a page opened by any of them would still be there, as none of
    // them is a close button.
    EXPECT_TRUE(isOn(SceneState::Game));
    shell().tutorial_toShopVehicle();
    EXPECT_TRUE(isOn(SceneState::Shop));
}

TEST_F(Navigation, TheRatingIsAskedForAfterALevelUpAlsoDuringATutorialStep) {
    hub().ratingMinLv = 1;
    TutorialController::Instance->inActiveStep = true;
    shell().readyAskForRate();
    // The request is not checked at once; it gets a little over a second to come through.
    wait(1.1);
    EXPECT_TRUE(RatingController::Instance->isRatingDoneForCurrentVersion());
}

TEST_F(Navigation, AnAdClickIsAnnouncedAndTheFirstTutorialHookLeadsToTheButcher) {
    std::string reason;
    UIController::OnClickedAds.subscribe(&listener, [&](const std::string& clicked) { reason = clicked; });
    shell().showAds("AD_Frag");
    EXPECT_EQ(reason, "AD_Frag");
    EXPECT_TRUE(log.has("UIC - ******Show Ads: AD_Frag"));

    std::vector<BuildingType> redirected;
    UIController::OnRedirectBuilding.subscribe(&listener,
                                               [&](MapType map, BuildingType building, bool, ManufactureType) {
                                                   // A redirect on another map is left out of the list,
                                                   // so it would fail the check below just as a missing
                                                   // one would.
                                                   if (map == MapType::Map1) redirected.push_back(building);
                                               });
    shell().text1();
    EXPECT_THAT(redirected, ElementsAre(BuildingType::CowAbattoir));
}

TEST_F(Navigation, ADrawLeadsBackToTheShopOrGarageAndOtherwiseToTheCity) {
    using enum SceneState;
    // Pairs the way to the page where the draw starts with the page that collecting must return
    // to. Storage is no return target, so it falls back to Game. The cases share one game: the
    // second starts in the city, the third in the shop and the fourth in the garage, where the one
    // before ended.
    const std::tuple<engine::Action, SceneState> cases[] = {{[] {}, Game},
                                                            {[] { shell().redirectToDrawVehicle(); }, Shop},
                                                            {[] { shell().toVehiclePage(); }, Vehicles},
                                                            {[] { shell().toStorage(); }, Game}};
    for (const auto& [open, back] : cases) {
        open();
        winTruck();
        EXPECT_TRUE(isOn(DrawResult));
        ui::sendEvent("event_drawResultcollect");
        EXPECT_TRUE(isOn(back)) << engine::enumName(back);
    }
    // The last case ended in the city. A draw that comes from a promo purchase must leave it
    // there, with no result page to collect.
    winTruck(VehicleDrawSource::PromoIAP);
    EXPECT_TRUE(isOn(Game));
}

TEST_F(Navigation, FragmentsKeepTheStateAndStillGiveTheCityBack) {
    FragPurchaseController::Instance->applyFragPurchase("F_P_2", 1);
    // Unlike a truck draw, fragments show the result view without changing the state, so state and
    // view are checked apart.
    EXPECT_EQ(shell().getCurrentState(), SceneState::Game);
    EXPECT_TRUE(shows(SceneState::DrawResult) && isCityCovered);
    ui::sendEvent("event_drawResultcollect");
    EXPECT_TRUE(isOn(SceneState::Game) && !isCityCovered);

    // The same purchase on the map page must leave that page current and shown, with no collect
    // event sent first.
    shell().toMapPage();
    FragPurchaseController::Instance->applyFragPurchase("F_P_2", 1);
    EXPECT_TRUE(isOn(SceneState::Map));
}

TEST_F(Navigation, APopupThatOutlivesItsPageKeepsTheCityCovered) {
    shell().toStorage();
    popups().showPopupNotice("notice", "areYouSure");
    // The storage page goes, but the notice above it still covers the city, so the flag may not
    // drop before the notice is closed too.
    shell().toMainScene();
    EXPECT_TRUE(isCityCovered);
    tap("btn_close");
    EXPECT_FALSE(isCityCovered);
}

TEST_F(Navigation, TheCurtainStaysUntilTheMapIsLoaded) {
    MapsController::Instance->unlockMap(MapType::Map2);
    shell().toMapPage();
    shell().loadMap(MapType::Map2);
    ui::sendEvent("event_clickedMapClose");
    // After 0.3 seconds the state must still be Transition; a second later the city is back and
    // shows the new map.
    wait(Animation);
    EXPECT_TRUE(isOn(SceneState::Transition));
    wait(1);
    EXPECT_TRUE(isOn(SceneState::Game));
    EXPECT_EQ(sight().map, "Map2");
}

TEST_F(Navigation, ABuildingOpensItsPageOnceItIsBought) {
    const int price = BuildingsController::Instance->getCurrencyToBuy(MapType::Map1, BuildingType::EggFarm);
    const auto offerWith = [&](int coins) {
        // addCurrency takes a difference, so this sets the balance exactly: holding 20 with 7
        // wanted adds -13.
        hub().addCurrency(coins - hub().coins(), CurrencyType::Coin);
        inspect(BuildingType::EggFarm);
        wait(Animation);
        shell().tutorial_buyBuilding();
        wait(Animation);
    };
    // One coin short brings up the currency popup instead of a sale. It is closed so that it does
    // not stand in the way of the next offer.
    offerWith(price - 1);
    EXPECT_THAT(sight().popups, ElementsAre("uiPopup_currency_doubleBtn"));
    tap("btn_close");

    // The price is taken once, so 3 coins remain. Inspecting the building again then opens its
    // page and no second offer.
    offerWith(price + 3);
    EXPECT_EQ(textOf("tmp_coins"), "3");
    inspect(BuildingType::EggFarm);
    EXPECT_TRUE(isOn(SceneState::Mission));
}

// Each offer is a fresh copy of the popup; the copies overlap while one leaves and the next comes.
TEST_F(Navigation, TheOfferOnScreenIsTheOneThatIsAnswered) {
    BuildingsController& buildings = *BuildingsController::Instance;
    hub().addCurrency(100000, CurrencyType::Coin);
    const auto bought = [&](BuildingType type) { return buildings.isBuildingBought(MapType::Map1, type); };

    inspect(BuildingType::MilkFarm);
    tap("btn_close");
    inspect(BuildingType::MilkFarm);
    // hand.tap does not wait, unlike the tap above, so the second milk farm offer can still be
    // leaving when the egg farm's arrives. The purchase must go to the newest offer, not to the
    // copy on its way out.
    hand.tap("btn_close");
    inspect(BuildingType::EggFarm);
    wait(Animation);
    shell().tutorial_buyBuilding();
    EXPECT_TRUE(bought(BuildingType::EggFarm));
    EXPECT_FALSE(bought(BuildingType::MilkFarm));
}

TEST_F(Navigation, AFailedSponsorAdClosesItsOfferAndAnyOtherIsExplained) {
    popups().showPopupInterstitialAds({CurrencyType::Coin, 5}, ProductType::None, 0, {});
    // A failed sponsor ad just closes its offer without a notice. The next failure has another
    // reason and must be explained to the player.
    shell().reportAdsClose(GameController::ADReason_Sponsor, AdResult::Fail);
    EXPECT_FALSE(popups().isAnyPopupOpen());
    shell().reportAdsClose(GameController::AdReason_Frag, AdResult::Fail);
    wait(Animation);
    EXPECT_THAT(sight().popups, ElementsAre("uiPopup_notice"));
}

TEST_F(Navigation, EveryEndOfAPurchaseTakesTheConnectingPopupAway) {
    const auto succeeds = [](IAPCurrencyType type) {
        // The type is captured by copy because the returned action runs after this call has ended.
        return [type] {
            IAPController::OnPurchaseSuccess({.productIdentifier = "unknown", .purchasedPointType = type, .amount = 5},
                                             false);
        };
    };
    // Pairs an ending with the popups that may remain after it. An empty list means that the
    // connecting popup goes and nothing takes its place.
    const std::pair<engine::Action, std::vector<std::string>> cases[] = {
        {succeeds(IAPCurrencyType::Coin), {"uiPopup_getCurrency"}},
        {succeeds(IAPCurrencyType::Package), {}},
        {succeeds(IAPCurrencyType::Feature), {}},
        {[] { IAPController::OnPurchaseFail("unknown", ""); }, {"uiPopup_notice"}},
        {[] { IAPController::OnPurchaseCancel("unknown"); }, {"uiPopup_notice"}}};
    for (const auto& [end, left] : cases) {
        popups().showConnecting();
        end();
        wait(Animation);
        EXPECT_EQ(sight().popups, left);
        // A popup left over is closed so that the next case starts uncovered. The longer wait
        // gives the coins of the first case time to land.
        if (!left.empty()) tap("btn_close");
        wait(Flight);
        EXPECT_FALSE(isCityCovered);
    }
}

} // namespace
