/*
 * Lays out the debug page and runs its buttons: currency and fragment gifts, a level-up, music and
 * developer tools. onCreate makes the page view and attaches the two helper components, build()
 * draws the grids, and the handlers call the game's controllers directly. Handlers that need no
 * page state are static, while those for the finder and camera go through the page object.
 */
#include "ui/views/debug_page_controller.h"

#include "core/game_controller.h"
#include "economy/fragment_controller.h"
#include "services/app_audio_controller.h"
#include "services/interstitial_controller.h"
#include "services/screen_capture_controller.h"
#include "services/views/localization_finder.h"
#include "services/views/rating_system_controller.h"
#include "ui/page.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

// One gift button: its name, and the currency and amount that it grants, shows and takes its icon
// from.
struct Gift {
    const char* button;
    CurrencyAmount gives;
};

// Must have static lifetime, because the buttons built from it keep references to its entries.
constexpr Gift Gifts[] = {
    {"btn_addDiamonds", {CurrencyType::Diamond, 10000}}, {"btn_addCoins", {CurrencyType::Coin, 10000}},
    {"btn_addKeys", {CurrencyType::Key, 10000}},         {"btn_addResearch", {CurrencyType::Research, 100}},
    {"btn_addTickets", {CurrencyType::Ticket, 100}},     {"btn_addBlueprints", {CurrencyType::Blueprint, 100}},
};
// Used for both the button's text and the grant, so the two can't drift apart.
constexpr int FragmentGift = 1000;
// For the page to get out of the picture.
constexpr float CaptureDelay = 1;

void closePage() {
    ui::sendEvent("event_debug_close");
}

std::string plus(int amount) {
    return fmt::format("+{0}", amount);
}

} // namespace

void DebugPageController::onCreate() {
    createPageView(*this, SceneState::Debug);
    // The finder goes on the parent node and the camera on the page's own. Buttons read both
    // pointers through the page when pressed, so neither is needed while the page is being built.
    finder = &node().parent()->add<LocalizationFinder>();
    camera = &node().add<ScreenCaptureController>();
    camera->fileName = "haulton-screenshot";
}

void DebugPageController::build(ui::Builder& b) {
    const UISpriteContainer& sprites = *UISpriteContainer::Instance;
    b.frame(
        {.size = ui::FrameSize::WideDialog, .title = "debug_title", .onClose = closePage, .color = theme::Purple}, [&] {
            b.grid(3, [&] {
                // Adding an entry to Gifts is enough to get another button here.
                for (const Gift& gift : Gifts)
                    b.button(gift.button, theme::Go, [&gift] { ui_clicked_currency(gift.gives); })
                        .sprite(sprites.getCurrencyIcon(gift.gives.type))
                        .text(plus(gift.gives.amount));
            });
            b.grid(4, [&] {
                // Goes through the enum's values, so a new rank gets its button by itself, with
                // its icon looked up by that rank.
                for (const FragmentRank rank : engine::enumValues<FragmentRank>())
                    b.button("btn_addFrag" + engine::enumName(rank), theme::Plain, [rank] { ui_clicked_frag(rank); })
                        .sprite(sprites.getFragmentIcon(rank))
                        .text(fmt::format("{0} {1}", rank, plus(FragmentGift)));
            });
            b.grid(2, [&] {
                b.button("btn_levelup", theme::Offer, ui_clicked_levelup).sprite(sprites.spr_exp).key("levelUp_title");
                b.button("btn_bgm", theme::Primary, [] { u_clicked_bgm("inGame"); }).icon("🎵").text("inGame");
            });
            b.grid(4, [&] { buildTools(b); });
        });
}

void DebugPageController::buildTools(ui::Builder& b) {
    b.button("btn_testRate", theme::Plain, [] { RatingSystemController::Instance->testRate(); }).key("debug_rating");
    b.button("btn_listAds", theme::Plain, [] { InterstitialController::Instance->listStatus(); }).key("debug_listAds");
    b.button("btn_findTexts", theme::Plain, [this] { finder->findRef(); }).key("debug_findTexts");
    b.button("btn_capture", theme::Plain, [this] { ui_clicked_capture(); }).key("debug_capture");
}

void DebugPageController::ui_clicked_capture() {
    // Closing comes first, and the shot follows after CaptureDelay, or the page itself would be in
    // the picture.
    closePage();
    callAfter(CaptureDelay, [this] { camera->capture(); });
}

// Takes the gift by value and repeats the granted amount in a toast: 100 shows as +100.
void DebugPageController::ui_clicked_currency(CurrencyAmount gift) {
    GameController::Instance->addCurrency(gift.amount, gift.type);
    PopupUIController::Instance->showToast("empty", plus(gift.amount));
}

void DebugPageController::ui_clicked_frag(FragmentRank rank) {
    FragmentController::Instance->addFrags(VehiclesController::UpgradeFragName(rank), FragmentGift);
    PopupUIController::Instance->showToast("empty", plus(FragmentGift));
}

void DebugPageController::ui_clicked_levelup() {
    GameController& hub = *GameController::Instance;
    // Adds exactly what is missing: with 160 exp and the next level at 250, it grants 90. At the
    // highest level it does nothing.
    if (hub.playerLv() < hub.maxPlayerLv()) hub.addExp(hub.getNextLvExp() - hub.exp(), false);
}

// Takes the track's name, which both selects the music and appears in the toast.
void DebugPageController::u_clicked_bgm(const std::string& name) {
    AppAudioController::playBGM(name);
    PopupUIController::Instance->showToast("empty", "changed bgm to " + name);
}

} // namespace haulton
