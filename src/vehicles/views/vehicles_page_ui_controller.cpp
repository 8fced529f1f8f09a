/*
 * Runs the garage page, where the chosen tab gives the vehicle types and genPage fills one list
 * with the units and another with the models of those types. It is filled anew when the view
 * starts to show, when the tab changes and when the info popup starts to close. Cells for units
 * are added over several frames by a routine, which each new genPage has to stop before it starts
 * its own. A click on a cell comes back through clickedVehicleBtn, which fills the info popup and
 * opens it.
 */
#include "vehicles/views/vehicles_page_ui_controller.h"

#include "engine/widgets/navigation_graph.h"
#include "ui/page.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "vehicles/vehicles_controller.h"
#include "vehicles/views/fragment_bar.h"
#include "vehicles/views/vehicle_popup_info_controller.h"

namespace haulton {
namespace {

namespace log = engine::log;

constexpr int CellsPerRow = 4;
// More than a screenful, and few enough for one frame.
constexpr std::size_t CellsPerFrame = 24;

// Empty for a tab that lists nothing.
std::vector<VehicleType> typesOf(VehiclesPageType tab) {
    using enum VehicleType;
    // A type may belong to two tabs: WildTruck and ProductTruck are listed under both Food and
    // Material. The tab of all trucks passes the type None on to the fleet, which is not the same
    // as an empty list. Passenger ends in the default.
    switch (tab) {
    case VehiclesPageType::Food: return {FarmTruck, FoodTruck, WildTruck, ProductTruck};
    case VehiclesPageType::Material: return {MaterialTruck, WildTruck, FurnitureTruck, ProductTruck};
    case VehiclesPageType::None: return {None};
    default: return {};
    }
}

} // namespace

void VehiclesPageUIController::onCreate() {
    view = &createPageView(*this, SceneState::Vehicles);
    view->OnShowStarted.subscribe(this, &VehiclesPageUIController::takeEvent_updateVehiclesPageInfo);
    view->OnHideStarted.subscribe(this, [] { VehiclePopupInfoController::Instance->closePopup(); });
}

void VehiclesPageUIController::build(ui::Builder& b) {
    const auto counters = [&] {
        fragments = b.part<FragmentBar>("topbar");
        // With OnRequest the coin counter waits for updateCoin, so a caller that passes false for
        // updateTop leaves it as it is.
        tmp_coins = b.part<WalletPill>("wallet", CurrencyType::Coin, WalletPill::Refresh::OnRequest);
    };
    const auto close = [this] { ui_clickedClose(); };
    b.frame({.size = ui::FrameSize::Full, .title = "garage", .onClose = close, .extras = counters}, [&] {
        b.row([&] {
            buildTabs(b);
            tmp_count = b.text("tmp_count", theme::Body.colored(theme::Muted)).grow().right();
        });
        rt_scrollView = b.scroll("list").column([&] {
            list_ownedBtn.in(b.grid(CellsPerRow));
            go_unownedTitle = b.box().padding({theme::GapSmall, theme::Gap, theme::GapSmall, 0}).row([&] {
                b.label("garage_unowned", theme::Title);
                b.label("garage_unownedHint", theme::Hint).grow().right();
            });
            list_unownedBtn.in(b.grid(CellsPerRow));
        });
    });
}

void VehiclesPageUIController::buildTabs(ui::Builder& b) {
    const UISpriteContainer& sprites = *UISpriteContainer::Instance;
    // The type is copied into each tab's callback, because the click comes long after choose has
    // returned.
    const auto choose = [this](VehiclesPageType type) { return [this, type] { clickedTypeBtn(type); }; };
    b.tabs([&] {
        b.tab("btn_tabAll", "garage_all", choose(VehiclesPageType::None)).icon("🚚");
        b.tab("btn_tabFood", "carries_Food", choose(VehiclesPageType::Food)).sprite(sprites.spr_goodsType_food);
        b.tab("btn_tabMaterial", "carries_Material", choose(VehiclesPageType::Material))
            .sprite(sprites.spr_goodsType_material);
        b.tab("btn_tabPassenger", "carries_Passenger", choose(VehiclesPageType::Passenger)).icon("👥");
    });
}

void VehiclesPageUIController::updateVehiclesPageInfo(bool withAnimation, bool updateTop) {
    log::info("VPI - update vehicles page");
    genPage(withAnimation);
    if (updateTop) updateCurrency();
}

void VehiclesPageUIController::genPage(bool withAnimation) {
    VehiclesController& fleet = *VehiclesController::Instance;
    VehiclesController::Units owned;
    std::vector<VehicleData*> unowned;
    // For a tab without types the fleet isn't asked. Both vectors stay empty, and the code below
    // then clears the lists, shows a count of 0 and hides the lower title.
    if (const auto types = typesOf(_currentType); !types.empty()) {
        owned = fleet.getOwnedSubVehicleData(SubVehicleDataSortMethod::Capacity, types);
        unowned = fleet.getUnownedVehicleData(types);
    }
    log::info("gen page: {0}    not owned: {1}", owned.size(), unowned.size());
    tmp_count->setKey("garage_count", std::to_string(owned.size()));

    // A list that keeps its place keeps its length too.
    list_ownedBtn.resize(withAnimation ? 0 : std::min(list_ownedBtn.size(), owned.size()));
    // With animation the list is empty by now and all cells come from addCells. Otherwise the
    // cells are rewritten in place: 30 cells for 29 units become 29, while 10 cells for 12 units
    // leave 2 to be added.
    for (std::size_t index = 0; index < list_ownedBtn.size(); ++index)
        list_ownedBtn[index].updateVehicleSubData(*owned[index]);
    // A routine that is still running holds an older set of units and would add them among the new
    // ones, so it is stopped first.
    stopRoutines();
    // The vector is given away here, so its size is used above and nothing below may read it.
    startRoutine(addCells(std::move(owned)));

    list_unownedBtn.show(unowned, [](auto& cell, const VehicleData* model) { cell.updateVehicleData(*model); });
    log::info("VPI - Finish unowned!");
    go_unownedTitle->setActive(!unowned.empty());
    if (withAnimation) rt_scrollView->scrollToStart();
}

// The vector is taken by value because the routine goes on after genPage has returned. It starts
// behind the cells that were kept.
engine::Routine VehiclesPageUIController::addCells(std::vector<SubVehicleData*> owned) {
    for (std::size_t index = list_ownedBtn.size(), added = 1; index < owned.size(); ++index, ++added) {
        list_ownedBtn.add().updateVehicleSubData(*owned[index]);
        // Since added counts from 1, the pause comes after each full batch. With 60 units and an
        // empty list, the batches are 24, 24 and 12 cells.
        if (added % CellsPerFrame != 0) continue;
        co_await engine::nextFrame();
        // If the page was hidden during the wait, the rest is dropped; the next showing empties
        // the list and fills it again.
        if (!view->isShown()) co_return;
    }
    log::info("VPI - Finish owned!");
}

void VehiclesPageUIController::updateCurrency() {
    updateCoin();
    fragments->refresh();
}

void VehiclesPageUIController::updateCoin() {
    tmp_coins->refresh();
}

void VehiclesPageUIController::updateFrag(FragmentRank rank) {
    fragments->of(rank).refresh();
}

engine::Node* VehiclesPageUIController::getFragRT(FragmentRank rank) const {
    return fragments->of(rank).rt_icon;
}

engine::Node* VehiclesPageUIController::getCollectedEff(FragmentRank rank) const {
    return fragments->of(rank).go_eff;
}

void VehiclesPageUIController::clickedTypeBtn(VehiclesPageType type) {
    // std::exchange stores the new tab and returns the old one, so a click on the tab that is
    // already open does not rebuild the list.
    if (std::exchange(_currentType, type) != type) updateVehiclesPageInfo(true, true);
}

void VehiclesPageUIController::clickedVehicleBtn(const VehicleData* data, const SubVehicleData* subData) {
    // Cells may still be clicked while another page is the current one, and such clicks are
    // ignored.
    if (UIController::Instance->getCurrentState() != SceneState::Vehicles) return;
    VehiclePopupInfoController& popup = *VehiclePopupInfoController::Instance;
    // The popup has to be filled before it is shown, as its open event makes the 3D stage read the
    // profile.
    if (popup.updatePopup(data, subData)) popup.showPopup();
}

void VehiclesPageUIController::closeVehiclePage() {
    // The page is not hidden here; that is left to whatever handles the event.
    ui::sendEvent("event_vehicle_clickedClose");
}

void VehiclesPageUIController::tutorial_openVehicleInfo() {
    // This takes the same path as a real click on the first unit, and does nothing while the list
    // has no cells.
    if (!list_ownedBtn.empty()) list_ownedBtn[0].clicked();
}

} // namespace haulton
