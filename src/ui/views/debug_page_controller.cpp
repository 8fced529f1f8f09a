#include "ui/views/debug_page_controller.h"

#include "core/game_controller.h"
#include "economy/fragment_controller.h"
#include "services/app_audio_controller.h"
#include "ui/page.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

struct Gift {
    const char* button;
    CurrencyAmount gives;
};

constexpr Gift Gifts[] = {
    {"btn_addDiamonds", {CurrencyType::Diamond, 10000}}, {"btn_addCoins", {CurrencyType::Coin, 10000}},
    {"btn_addKeys", {CurrencyType::Key, 10000}},         {"btn_addResearch", {CurrencyType::Research, 100}},
    {"btn_addTickets", {CurrencyType::Ticket, 100}},     {"btn_addBlueprints", {CurrencyType::Blueprint, 100}},
};
constexpr int FragmentGift = 1000;

std::string plus(int amount) {
    return fmt::format("+{0}", amount);
}

} // namespace

void DebugPageController::onCreate() {
    createPageView(*this, SceneState::Debug);
}

void DebugPageController::build(ui::Builder& b) {
    const UISpriteContainer& sprites = *UISpriteContainer::Instance;
    const auto close = [] { ui::sendEvent("event_debug_close"); };
    b.frame({.size = ui::FrameSize::WideDialog, .title = "debug_title", .onClose = close, .color = theme::Purple}, [&] {
        b.grid(3, [&] {
            for (const Gift& gift : Gifts)
                b.button(gift.button, theme::Go, [&gift] { ui_clicked_currency(gift.gives); })
                    .sprite(sprites.getCurrencyIcon(gift.gives.type))
                    .text(plus(gift.gives.amount));
        });
        b.grid(4, [&] {
            for (const FragmentRank rank : engine::enumValues<FragmentRank>())
                b.button("btn_addFrag" + engine::enumName(rank), theme::Plain, [rank] { ui_clicked_frag(rank); })
                    .sprite(sprites.getFragmentIcon(rank))
                    .text(fmt::format("{0} {1}", rank, plus(FragmentGift)));
        });
        b.grid(2, [&] {
            b.button("btn_levelup", theme::Offer, ui_clicked_levelup).sprite(sprites.spr_exp).key("levelUp_title");
            b.button("btn_bgm", theme::Primary, [] { u_clicked_bgm("inGame"); }).icon("🎵").text("inGame");
        });
    });
}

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
    if (hub.playerLv() < hub.maxPlayerLv()) hub.addExp(hub.getNextLvExp() - hub.exp(), false);
}

void DebugPageController::u_clicked_bgm(const std::string& name) {
    AppAudioController::playBGM(name);
    PopupUIController::Instance->showToast("empty", "changed bgm to " + name);
}

} // namespace haulton
