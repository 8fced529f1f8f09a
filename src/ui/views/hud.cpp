/*
 * Builds the main game view as one tree of widgets and keeps pointers to those that change later.
 * onCreate creates the view and has it built at once; build then hands each region to its own
 * build method, which stores the widgets it makes in the class's fields. counterOf and the show
 * methods reach the screen through those fields without a null check, so they need the built view.
 * Taps travel through clicked to UIController, apart from the drivers card, which calls
 * DriverProgressUIController.
 */
#include "ui/views/hud.h"

#include "core/effects/motions.h"
#include "ui/adapt_to_safe_area.h"
#include "ui/only_display_at_dev_build.h"
#include "ui/page.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "vehicles/views/driver_progress_ui_controller.h"

namespace haulton {
namespace {

using Edge = AdaptToSafeArea::AdaptEdge;

constexpr float LevelSize = 96, ExpBarWidth = 210, PlusSize = 42;
constexpr float DriversWidth = 300, DriversHeight = 134, LevelInfoWidth = 520;
// Where the columns of buttons begin, below the top bar.
constexpr float ColumnsTop = 142;
constexpr ui::Skin LevelPlate = ui::Skin{theme::Blue, 28}.bordered(theme::White, 5);

// Goes on the container of a group, not on its single buttons, so that the group adapts as one.
// The edge is the side of the screen that the group sits at.
void keepClear(engine::Node* node, Edge edge) {
    node->add<AdaptToSafeArea>(edge);
}

// For something that waits to be collected.
ui::Built<ui::Chip> hoppingBadge(ui::Builder& b, std::string name) {
    auto badge = b.badge(std::move(name));
    badge->node().add<AutoBounding>(
        AutoBounding::Settings{.stopDuration = 2, .vibratio = 4, .punchV = {0, theme::Gap}});
    return badge;
}

// Makes a tile's icon a place that rewards fly to.
void takeRewards(ui::Builder& b, ui::Button* tile, engine::Node*& target, engine::Node*& effect) {
    // Both pointers come in by reference, so these lines set the caller's own fields. The effect
    // is built inside the icon and therefore stays with it.
    target = &tile->icon->node();
    b.inside(*tile->icon, [&] { effect = addArrivalEffect(b); });
}

} // namespace

void Hud::onCreate() {
    ui::View::create(node(), viewNameOf(SceneState::Game), ui::Layer::Hud, [this](ui::Builder& b) {
        build(b);
    }).ensureBuilt();
}

// Turns a UIController method into a tap action. The action holds this and reads shell at the tap,
// so the Hud must outlive the buttons that carry it. The method can be const because constness
// does not reach through the reference shell.
engine::Action Hud::clicked(void (UIController::*handler)()) const {
    return [this, handler] { std::invoke(handler, shell); };
}

void Hud::build(ui::Builder& b) {
    using namespace ui::anchor;
    // This column holds only the top and bottom bars. The tools and the feature columns are placed
    // from the corners after it, so they take no room in it.
    b.box("hud").cover().padding(theme::Margin, theme::Gap + 4).column([&] {
        b.box().gap(theme::GapTiny).row([&] {
            keepClear(b.row([&] { buildLevel(b); }), Edge::Left);
            b.spacer();
            keepClear(b.row([&] { buildWallet(b); }).gap(theme::GapSmall), Edge::Right);
        });
        b.spacer();
        b.box().bottom().row([&] {
            buildDrivers(b);
            b.stack([&] { buildPinnedHint(b); }).grow().center();
            keepClear(b.row([&] { buildPageButtons(b); }).gap(16), Edge::Right);
        });
    });
    auto tools = b.box().at(TopLeft, TopLeft, {theme::Margin, ColumnsTop + theme::Gap}).gap(14);
    keepClear(tools.column([&] { buildTools(b); }), Edge::Left);
    // Offsets count from the top right corner, so a negative x moves inwards. The offers come
    // first in the row and so stand left of the features. Both boxes start empty.
    auto features = b.box().at(TopRight, TopRight, {-theme::Margin, ColumnsTop + theme::Gap}).top().row([&] {
        offerButtons = b.box("offerButtons").gap(14).column();
        featureButtons = b.box("featureButtons").gap(14).column();
    });
    keepClear(features, Edge::Right);
    buildLevelInfo(b);
}

void Hud::buildLevel(ui::Builder& b) {
    // The tap area is 96 + 210 = 306 wide and 96 high. The bar hangs from its right end with a
    // width of 210 + theme::GapSmall, so its left end lies theme::GapSmall inside the plate, which
    // takes the first 96.
    b.tapArea("btn_playerLevel", clicked(&UIController::ui_clickedPlayerLevelInfo_toggle))
        .size(LevelSize + ExpBarWidth, LevelSize)
        .with([&] {
            // It reaches under the plate.
            progressor_exp =
                b.progressBar("progressor_exp", theme::Sky).width(ExpBarWidth + theme::GapSmall).at(ui::anchor::Right);
            rt_expIcon = b.box("level")
                             .skin(LevelPlate)
                             .size(LevelSize, LevelSize)
                             .padding(theme::GapTiny)
                             .at(ui::anchor::Left)
                             .stack([&] { tmp_playerLevel = b.text("tmp_playerLevel", theme::LightTitle).center(); });
        });
    population = b.part<Counter>("population", "tmp_population", UISpriteContainer::Instance->spr_population);
}

void Hud::buildLevelInfo(ui::Builder& b) {
    // A tap anywhere puts it away.
    go_playerLevelInfo =
        b.tapArea("btn_close", clicked(&UIController::ui_clickedPlayerLevelInfo_cancel)).cover().hidden().with([&] {
            auto card = b.card().width(LevelInfoWidth).gap(theme::GapTiny);
            keepClear(card.at(ui::anchor::TopLeft, ui::anchor::TopLeft,
                              {theme::Margin + LevelSize + theme::Gap, ColumnsTop - theme::Gap}),
                      Edge::Left);
            card.column([&] {
                b.row([&] {
                    b.label("experience").grow();
                    tmp_playerLevelInfo =
                        b.amount("tmp_playerLevelInfo").sprite(UISpriteContainer::Instance->spr_exp)->text;
                });
                b.label("experienceHint", theme::Hint).wrap().left();
            });
        });
}

void Hud::buildWallet(ui::Builder& b) {
    // Returns a copy of the pointer, not a reference into wallet, so later growth of the vector
    // cannot spoil it. Each pill is listed in wallet, which is where counterOf looks for it.
    const auto counter = [&](CurrencyType type) {
        return wallet.emplace_back(b.part<WalletPill>("wallet", type, WalletPill::Refresh::OnRequest));
    };
    // The content refers to lambdas on the stack of buildWallet, so row has to run it before that
    // method returns.
    const auto leadingToShop = [&](std::string name, void (UIController::*handler)(), const ui::Content& content) {
        b.tapArea(std::move(name), clicked(handler)).height(theme::TapHeight).row(content);
    };
    const auto withPlus = [&](WalletPill* made) {
        made->pill->changeLayout().padding.right = 9;
        b.inside(*made->pill, [&] {
            b.box("plus").skin({theme::Green, 14}).size(PlusSize, PlusSize).stack([&] {
                b.text("tmp_plus", theme::LightBody).text("+").center();
            });
        });
    };
    // These three get no tap area, so they only show their amounts.
    for (const auto type : {CurrencyType::Blueprint, CurrencyType::Research, CurrencyType::Ticket}) counter(type);
    leadingToShop("btn_keys", &UIController::ui_clickedShop_vehicles, [&] { counter(CurrencyType::Key); });
    leadingToShop("btn_coins", &UIController::ui_clickedShop_coins, [&] { withPlus(counter(CurrencyType::Coin)); });
    leadingToShop("btn_diamonds", &UIController::ui_clickedShop_diamonds,
                  [&] { withPlus(counter(CurrencyType::Diamond)); });
    b.tile("btn_settings", "⚙", "", clicked(&UIController::ui_clickedSettings));
}

void Hud::buildTools(ui::Builder& b) {
    b.tile("btn_missionList", "📋", "", clicked(&UIController::ui_clicked_missionList));
    b.tile("btn_rssList", "🚜", "", clicked(&UIController::ui_clicked_rssList));
    img_indicatorMode =
        b.tile("btn_indicatorMode", "👁", "", clicked(&UIController::ui_clicked_toggleShowIndicator))->icon;
    b.tile("btn_debug", "🐞", "", clicked(&UIController::ui_clickedDebug))->node().add<OnlyDisplayAtDevBuild>();
}

void Hud::buildDrivers(ui::Builder& b) {
    // clicked takes only methods of UIController, so this card needs its own lambda. It looks
    // Instance up at the tap, so that controller need not exist yet when the card is built.
    auto card = b.card("btn_drivers", [] { DriverProgressUIController::Instance->ui_clickedDriver_progress(); });
    card->setStyle(theme::Tile);
    keepClear(card.size(DriversWidth, DriversHeight).padding(theme::Gap, 0).row([&] {
        img_driver = b.image("img_driver", theme::IconMedium + theme::GapSmall);
        b.box().gap(0).grow().left().column([&] {
            tmp_drivers = b.text("tmp_drivers", theme::Title);
            tmp_driverStatus = b.text("tmp_driverStatus", theme::Hint);
        });
        go_driversWaiting = hoppingBadge(b, "tmp_driversWaiting");
    }),
              Edge::Left);
}

void Hud::buildPinnedHint(ui::Builder& b) {
    // Starts hidden; showPinnedHint reveals it once it is given a key.
    uiBtn_tutorialPin = b.card("btn_tutorialPin", clicked(&UIController::ui_clickedTutorialPin))
                            .minSize(0, theme::ButtonHeight)
                            .hidden()
                            .row([&] {
                                img_tutorialIcon = b.image("img_tutorialIcon");
                                tmp_tutorialPin = b.text("tmp_tutorialPin", theme::Caption).wrap(3);
                            });
    uiBtn_tutorialPin->setStyle({theme::Card.filled(theme::PaleGold).bordered(theme::Orange, 4), theme::Ink, false});
}

void Hud::buildPageButtons(ui::Builder& b) {
    go_manufactureBtn = b.tile("btn_factory", "🏭", "factory", clicked(&UIController::ui_clicked_manufacture));
    auto storage = b.tile("btn_storage", "📦", "storage", clicked(&UIController::ui_clickedStorage));
    // Adds the mark to a tile that is already made. Its text is fixed here, so other code only has
    // to switch go_storageFull on or off.
    storage.with([&] {
        ui::Chip* full = b.badge("tmp_storageFull");
        full->text->setKey("storageFull_mark");
        go_storageFull = &full->node();
    });
    takeRewards(b, storage, rt_storageIcon, go_storageEff);
    takeRewards(b, b.tile("btn_garage", "🚚", "garage", clicked(&UIController::ui_clickedVehiclesPage)), rt_vehicleIcon,
                go_vehicleEff);
    b.tile("btn_map", "🗺", "map", clicked(&UIController::ui_clickedMap));
    b.tile("btn_shop", "🛒", "shop", clicked(&UIController::ui_clickedShop_generic)).with([&] {
        go_shopNotification = hoppingBadge(b, "tmp_numOfShopNoti");
    });
}

// Searches wallet in the order of building. A type that has no pill there, such as
// CurrencyType::AD, gives null, so callers must check.
WalletPill* Hud::counterOf(CurrencyType type) const {
    const auto found = std::ranges::find(wallet, type, &WalletPill::currency);
    return found == wallet.end() ? nullptr : *found;
}

void Hud::showIndicatorMode(DisplayIndicatorMode mode) {
    const UISpriteContainer& sprites = *UISpriteContainer::Instance;
    switch (mode) {
    case DisplayIndicatorMode::Normal: return img_indicatorMode->setSprite(sprites.spr_indicatorMode_normal);
    case DisplayIndicatorMode::Upgrade: return img_indicatorMode->setSprite(sprites.spr_indicatorMode_upgrade);
    case DisplayIndicatorMode::None: return img_indicatorMode->setSprite(sprites.spr_indicatorMode_none);
    }
}

void Hud::showDriverStatus(DriverStatus status, std::string_view key) {
    // In the order of DriverStatus.
    constexpr std::array Icons{&UISprites::spr_driver_idle, &UISprites::spr_driver_canCollect,
                               &UISprites::spr_driver_avaliable, &UISprites::spr_driver_noAvaliable};
    const bool isWaiting = status == DriverStatus::CanCollect;
    // The status is the index into Icons: CanCollect is 1 and picks spr_driver_canCollect. A new
    // or moved enumerator needs the same change in Icons, or the lookup picks the wrong sprite or
    // runs past the end.
    img_driver->setSprite(UISpriteContainer::Instance->*Icons[static_cast<std::size_t>(status)]);
    go_driversWaiting->setActive(isWaiting);
    tmp_driverStatus->setKey(key);
    tmp_driverStatus->setColor(isWaiting ? theme::GreenLip : theme::Muted);
}

void Hud::showPinnedHint(std::string_view key, const engine::Sprite& icon, bool tappable) {
    // Only the visibility depends on the key. The rest is written on each call, so nothing of the
    // last hint remains when the card appears again.
    uiBtn_tutorialPin->setActive(!key.empty());
    uiBtn_tutorialPin->setEnabled(tappable);
    tmp_tutorialPin->setKey(key);
    img_tutorialIcon->setSprite(icon);
    // An empty sprite hides the image, so the text does not stand beside a blank place.
    img_tutorialIcon->setActive(bool(icon));
}

} // namespace haulton
