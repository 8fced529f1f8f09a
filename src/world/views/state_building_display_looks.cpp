/*
 * Builds the bubble and draws the current state onto it. draw picks a method by _currentState; the
 * normal states fill in a Look and pass it to show, while the upgrade info fills a grid of its
 * own, and both paths go through open. Missions and special buildings add their count or finished
 * goods after show, which would otherwise overwrite or hide them. The tax and the train station
 * also schedule a later setBtn, because what they show changes with time.
 */
#include "world/views/state_building_display.h"

#include "core/utils.h"
#include "economy/products_controller.h"
#include "missions/building_missions_controller.h"
#include "missions/event_missions_controller.h"
#include "ui/ui_sprite_container.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"
#include "world/tax_controller.h"

namespace haulton {
namespace {

using State = StateBuildingType;

// These paint the bubble's own ground. The pale green c_default stands for something ready: a
// finished mission, finished goods or an upgrade that can be made.
constexpr engine::Color c_rss = theme::Ivory, c_mission = theme::Ivory, c_default = theme::PaleGreen,
                        c_manufactory = theme::PaleBlue, c_tax = theme::PaleGold;
// The paint of the bar, and of the upgrade mark's ground, by what the building does.
constexpr engine::Color spr_rss = theme::Blue, spr_mission = theme::Green, spr_tax = theme::Orange;
constexpr engine::Color spr_rssUpgradeBg = theme::Green, spr_missionUpgradeBg = theme::Blue;
constexpr float StationRefreshSeconds = 60;
// Three goods and a price fill the upgrade grid of two columns, and nine finished goods make three
// rows of three.
constexpr std::size_t MaxUpgradeProducts = 3, MaxCompleteProducts = 9, CompleteProductsInARow = 3;
constexpr auto UpgradeGlyph = "⏫", IdleGlyph = "💤";

const UISprites& sprites() {
    return *UISpriteContainer::Instance;
}

// A small round sign on a corner of the bubble.
engine::Node* mark(ui::Builder& b, std::string name, std::string glyph, engine::Color color, ui::Vec2 corner) {
    return b.box(std::move(name))
        .skin(theme::Badge.filled(color))
        .size(theme::IconSmall, theme::IconSmall)
        .at(corner, -theme::Gap)
        .center()
        .stack([&] { b.icon(std::move(glyph), theme::IconSmall * 0.66f); });
}

} // namespace

void StateBuildingDisplay::build(ui::Builder& b) {
    auto made = b.bubble("indicator", [this] { ui_clicked(); });
    bubble = made;
    go_root = made.with([&] {
        go_normal = b.box().gap(4).column([&] {
            img_product = b.image("img_product", IconSize).hug();
            progressor_progress = b.progressBar("progress_mission");
            tmp_info = progressor_progress->label;
            rt_completeIndicator = b.grid(1).gap(2).hug();
        });
        auto upgradeGrid = b.grid(2).gap(theme::GapTiny);
        go_upgrade = upgradeGrid;
        list_upgradeIndicator.in(upgradeGrid);
        // The three marks and the badge hang on the root beside go_normal and go_upgrade, so
        // switching between those two does not hide them. showUpgradeInfo has to switch them off
        // itself.
        go_running = mark(b, "go_running", "🚚", theme::Blue, ui::anchor::TopRight);
        go_upgradeIcon = mark(b, "go_upgradeIcon", UpgradeGlyph, spr_rssUpgradeBg, ui::anchor::TopLeft);
        go_rss = mark(b, "go_rss", IdleGlyph, theme::Grey, ui::anchor::BottomRight);
        img_new = b.badge("img_new");
    });
    list_completeIndicator.in(rt_completeIndicator);
}

void StateBuildingDisplay::draw() {
    switch (_currentState) {
    case State::Normal_Resource: return showResource();
    case State::Normal_Mission_onGoing: return showMission();
    case State::Normal_Mission_claim: return show({sprites().spr_finishMission, "finished", c_default});
    case State::Normal_Special: return showSpecial();
    case State::Normal_UpgradeOnly:
        engine::log::info("display - buildingType: {0}", buildingType);
        return show({.label = "upgrade", .color = c_mission, .progress = 0, .bar = spr_mission, .upgradeMark = true});
    case State::Normal_Tax: return showTax();
    case State::Upgrade_Info: return showUpgradeInfo();
    case State::None:
        // None does not build anything: a bubble that has not been shown yet has no root to hide.
        if (go_root) go_root->setActive(false);
    }
}

void StateBuildingDisplay::open(engine::Color color, bool normalSet) {
    // The nodes used below, go_root among them, are null until the bubble has been built, so this
    // must come first.
    ensureBuilt();
    go_root->name = "indicator_" + _buildingData->ID;
    go_root->setActive(true);
    bubble->setStyle({theme::Bubble.filled(color), theme::Ink, false});
    go_normal->setActive(normalSet);
    go_upgrade->setActive(!normalSet);
}

void StateBuildingDisplay::show(const Look& look) {
    open(look.color, true);
    img_product->setSprite(look.icon);
    // A Look without an icon, such as that of Normal_UpgradeOnly, hides the image, so the sprite
    // of an earlier state does not stay.
    img_product->setActive(bool(look.icon));
    tmp_info->setKey(look.label);
    progressor_progress->setActive(look.progress.has_value());
    progressor_progress->color = look.bar;
    progressor_progress->setValue(look.progress.value_or(0));
    // Clears the finished goods that an earlier special state left behind. In the special state
    // itself showSpecial sets this right after show.
    if (_currentState != State::Normal_Special) rt_completeIndicator->setActive(false);
    go_running->setActive(look.running);
    go_rss->setActive(look.idle);
    go_upgradeIcon->setActive(look.upgradeMark);
    // The mark takes the colour the bar does not have: green beside the blue bar of a resource,
    // blue beside the green bar of a mission or an upgrade.
    go_upgradeIcon->get<ui::Widget>()->skin.fill =
        _currentState == State::Normal_Resource ? spr_rssUpgradeBg : spr_missionUpgradeBg;
    // Must come last, because the badge depends on go_normal and go_running, which have just been
    // set.
    checkShowNewImg();
}

void StateBuildingDisplay::showResource() {
    const ProductProfile& product = *ProductsController::Instance->getProductProfile(buildingType, mapType);
    // Decides between two signs that exclude each other here: the truck while a vehicle collects
    // this product, the sleeping sign otherwise.
    const bool isCollected = VehiclesController::Instance->isAnySubVehiclesCollecting(product.type);
    show({.icon = product.icon,
          .label = engine::enumName(product.type),
          .color = c_rss,
          .progress = 1,
          .bar = spr_rss,
          .running = isCollected,
          .upgradeMark = building_state::isUpgradeReady(*_buildingData),
          .idle = !isCollected});
}

void StateBuildingDisplay::showMission() {
    auto& missions = *BuildingMissionsController::Instance;
    const BuildingMissionData& mission = *missions.getMissionData(mapType, buildingType);
    // The progress of 0 is there to make the bar visible, as a Look without progress hides it. The
    // real count is set after show.
    show({.icon = ProductsController::Instance->getProductProfile(mission.inputType)->icon,
          .label = "empty",
          .color = c_mission,
          .progress = 0,
          .bar = spr_mission,
          .running = missions.isAnyVehicleOnMission(mission),
          .upgradeMark = building_state::isUpgradeReady(*_buildingData)});
    // Counts what has been delivered, not what is open: with 10 asked for and 4 still needed, the
    // bar gets 6 of 10. It follows show, which sets the bar to 0.
    progressor_progress->setCount(mission.inputAmount - missions.getRemainingInputNeeded(mission), mission.inputAmount);
}

void StateBuildingDisplay::showSpecial() {
    engine::Sprite icon = sprites().spr_manufactoryIcon;
    if (buildingType == BuildingType::TrainStation) {
        auto& events = *EventMissionsController::Instance;
        const bool hasWork =
            events.isAnyMissionInProgress(MapType::Map1) || events.isAnyMissionWaitingForStart(MapType::Map1);
        icon = hasWork ? sprites().spr_trainStation_enable : sprites().spr_trainStation_disable;
        // Leads back here after a minute if the state is still the same, so the station's icon
        // follows the event missions as they come and go.
        callAfter(StationRefreshSeconds, &StateBuildingDisplay::setBtn);
    }
    const auto products = building_state::completedProducts(*_buildingData);
    show({icon, engine::enumName(buildingType), products.empty() ? c_manufactory : c_default});

    rt_completeIndicator->setActive(!products.empty());
    if (products.empty()) return;
    // Two finished goods get two columns, seven get three columns and so three rows.
    rt_completeIndicator->changeLayout().columns = static_cast<int>(std::min(products.size(), CompleteProductsInARow));
    // With twelve goods finished, the first nine get a chip and the others are left out.
    list_completeIndicator.show(std::span(products).first(std::min(products.size(), MaxCompleteProducts)),
                                [](StateBuildingCompleteProductIndicator& chip, ProductType product) {
                                    chip.img_product->setSprite(
                                        ProductsController::Instance->getProductProfile(product)->icon);
                                });
}

void StateBuildingDisplay::showTax() {
    auto& products = *ProductsController::Instance;
    const ProductType tax = products.getProductProfile(buildingType, mapType)->type;
    const bool isDue = products.isTimeToCollect(tax);
    const bool isCollected = VehiclesController::Instance->isAnySubVehiclesCollecting(tax);
    if (!isDue) {
        const engine::TimeSpan left = products.getNextCollectionTime(tax) - Tembro::Utils::GetLocalDateTime();
        // The extra second puts the refresh behind the moment the tax falls due: with 90 seconds
        // left, setBtn runs after 91.
        callAfter(left.totalSeconds() + 1, &StateBuildingDisplay::setBtn);
    }
    // A vehicle on its way keeps the bubble up although the tax is not due. A tax below 1 hides
    // it, while the state stays Normal_Tax, so the upgrade of another building still brings a
    // refresh.
    if ((isDue || isCollected) && TaxController::Instance->computeTax(mapType) >= 1)
        show({.icon = sprites().spr_coins,
              .label = "tax",
              .color = c_tax,
              .progress = 1,
              .bar = spr_tax,
              .running = isCollected});
    else if (go_root)
        go_root->setActive(false);
}

void StateBuildingDisplay::showUpgradeInfo() {
    auto& buildings = *BuildingsController::Instance;
    // The requirements are made when they are first shown, and so have to be read again below.
    if (buildings.getUpgradeReqs(mapType, buildingType).empty())
        buildings.generateUpgradeMission(mapType, buildingType, false);
    const auto inputs = buildings.getUpgradeReqs(mapType, buildingType);
    if (inputs.empty()) engine::log::warning("May not happen, upgrade input List < 0 in building: {0}", buildingType);

    open(building_state::isUpgradeReady(*_buildingData) ? c_default : c_mission, false);
    // This view does not go through show, so signs left on by an earlier normal state are put out
    // here.
    for (engine::Node* sign : {go_running, go_upgradeIcon, go_rss, img_new}) sign->setActive(false);
    const auto price = buildings.getCurrencyToUpgrade(mapType, buildingType);
    const std::size_t shown = std::min(inputs.size(), MaxUpgradeProducts);
    // The price takes the place after the goods: two goods and a price make three entries with the
    // price at index 2. Of five goods the first three are shown, and the price is at index 3.
    list_upgradeIndicator.resize(shown + (price ? 1 : 0));
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i < shown)
            list_upgradeIndicator[i].updateUpgradeIndicator(inputs[i]);
        else
            engine::log::warning("may not happen, request item more than upgrade Indicator have");
    }
    if (price) list_upgradeIndicator[shown].updateUpgradeIndicator(*price);
}

// The badge shares its corner with the running mark.
void StateBuildingDisplay::checkShowNewImg() {
    // Event handlers also call this, perhaps before the bubble is built, when img_new is still
    // null.
    if (img_new)
        img_new->setActive(!_buildingData->visited && go_normal->isActiveSelf() && !go_running->isActiveSelf());
}

} // namespace haulton
