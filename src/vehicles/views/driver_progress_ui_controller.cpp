/*
 * Runs the drivers' panel as two views, the panel itself and a cover over the city, which
 * setProgressPage() switches together. Opening builds the panel if needed and fills it through
 * updateBtn(), which gives each job a row. The rows call back into clickedClaim(), which unloads
 * the truck, refreshes the list and announces the change. Taps on the panel's own controls are
 * ignored during the tutorial, whereas changes of state and tutorial steps close it directly.
 */
#include "vehicles/views/driver_progress_ui_controller.h"

#include "economy/products_controller.h"
#include "services/app_audio_controller.h"
#include "tutorial/views/tutorial_ui_controller.h"
#include "ui/adapt_to_safe_area.h"
#include "ui/effect_ui_controller.h"
#include "ui/ui_controller.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

namespace log = engine::log;

constexpr float PanelWidth = 880;
// Clear of the top bar, and of the button that opens the panel.
constexpr ui::Insets PanelMargins{theme::Margin, 132, theme::Margin, 174};

} // namespace

void DriverProgressUIController::onCreate() {
    cityCover = &ui::View::create(node(), "view_driversCover", ui::Layer::World, [this](ui::Builder& b) {
        b.tapArea("btn_cancel", [this] { ui_clickedDriver_cancel(); }).cover();
    });
    go_progress = &ui::View::create(node(), "view_drivers", ui::Layer::Hud, [this](ui::Builder& b) { build(b); });
    // Not every page is reached through the HUD, and during a step nothing could close the panel.
    UIController::OnChangeState.subscribe(this, [this] { setProgressPage(false); });
    // Goes straight to setProgressPage(), because ui_clickedDriver_cancel() does nothing during
    // the tutorial.
    TutorialUIController::OnTutorialStepUIStart.subscribe(this, [this] { setProgressPage(false); });
}

void DriverProgressUIController::build(ui::Builder& b) {
    const auto hire = [&] {
        b.button("btn_hire", theme::Offer, [this] { ui_clickedDriver_buyMore(); })
            .key("page_hireDrivers")
            .height(theme::TapHeight + 8);
    };
    const ui::Frame frame = b.frame({.size = ui::FrameSize::Side,
                                     .title = "drivers_title",
                                     .onClose = [this] { ui_clickedDriver_cancel(); },
                                     .extras = hire},
                                    [&] { buildList(b); });
    frame.panel->changeLayout().size = {PanelWidth, 0};
    frame.body->changeLayout().padding = {theme::Gap, theme::Gap, theme::Gap, theme::Gap};
    ui::Widget& holder = *frame.panel->parentWidget();
    ui::Built<ui::Widget>(b, holder, holder).padding(PanelMargins).left().bottom();
    holder.node().add<AdaptToSafeArea>(AdaptToSafeArea::AdaptEdge::Left);
    // go_progress is null until View::create() has returned, so this relies on the build coming
    // later; setProgressPage() asks for it with ensureBuilt().
    go_progress->entrance = ui::Entrance::Pop;
}

void DriverProgressUIController::buildList(ui::Builder& b) {
    rt_progressDriver = b.scroll("jobs").gap(theme::GapSmall).column();
    list_btn.in(rt_progressDriver);
    go_notUsingDriver = b.card().padding(theme::Margin).row([&] {
        b.icon("☕", theme::IconLarge);
        b.label("drivers_allIdle", theme::Body).wrap().grow();
    });
}

void DriverProgressUIController::setProgressPage(bool on) {
    // Makes repeated calls harmless. The closing calls from events can come before the panel was
    // ever built, and they end here without touching its widgets.
    if (on == _isOn) return;
    _isOn = on;
    if (on) {
        // Has to precede updateBtn(), which uses the list and the idle card that buildList()
        // creates.
        go_progress->ensureBuilt();
        // With false an empty list shows the idle card; true would close the panel that is just
        // being opened.
        updateBtn(false);
        cityCover->show(true);
        go_progress->show();
    } else {
        cityCover->hide(true);
        go_progress->hide();
    }
    UIController::Instance->reportCityCover();
}

void DriverProgressUIController::updateBtn(bool afterCollectChecking) {
    VehiclesController& vehicles = *VehiclesController::Instance;
    VehiclesController::Jobs jobs = vehicles.getWaitForCompleteJobs(VehicleJobType::None);
    // Appended after the waiting jobs, so 2 waiting and 3 working ones make five rows with the
    // waiting pair on top.
    std::ranges::copy(vehicles.getWorkingIncompleteJobs(false), std::back_inserter(jobs));
    // Closing does not end the update: the rows are still cleared and the idle card is switched
    // on, ready for the next opening.
    if (afterCollectChecking && jobs.empty()) setProgressPage(false);

    go_notUsingDriver->setActive(jobs.empty());
    rt_progressDriver->setActive(!jobs.empty());
    // The vector is local, but the rows keep the pointers in it, so the job records must outlive
    // this call for as long as a row shows them.
    list_btn.show(jobs, [](DriverProgressBtn& row, VehicleJobData* job) { row.updateBtn(*job); });
    rt_progressDriver->scrollToStart();
}

void DriverProgressUIController::clickedClaim(const std::string& subID, engine::Node& flyFrom) {
    VehiclesController& vehicles = *VehiclesController::Instance;
    const ProductProfile* cargo = vehicles.getProductSubVehicleCarrying(subID);
    if (!cargo) return log::warning("Error - may not happen, called claim in a non product type");
    if (!TruckJobRow::checkRoomToUnload(*cargo, [this] { setProgressPage(false); })) return;
    // A storage ratio of 0 marks tax, which flies to the coin counter and refreshes the coins;
    // other cargo flies to the storage icon and has the storage checked.
    const bool isTax = cargo->storageRatio == 0;
    if (!vehicles.canClaimResources(subID))
        return isTax ? log::info("Error - called claim tax, when its can't claim")
                     : log::warning("Error - cant claim resources: {0}", subID);

    UIController& shell = *UIController::Instance;
    // Started before the list is refreshed, since updateBtn() may give the row that owns flyFrom
    // to another job or take it away.
    EffectUIController::Instance->showGetEff(
        &flyFrom, isTax ? shell.getCurrencyRT(CurrencyType::Coin) : shell.rt_storageIcon,
        isTax ? shell.getCurrencyCollectEff(CurrencyType::Coin) : shell.go_storageEff, {});
    AppAudioController::playSFX("instantFinish_manufacture");
    vehicles.claimResources(subID);
    // Comes after the claim so that the unloaded job is no longer listed; passing true lets the
    // last unloading close the panel.
    updateBtn(true);
    driverPageVehicleComplete();
    isTax ? shell.updateCoins() : shell.storageFullChecking();
}

void DriverProgressUIController::redirectToShopDiamond() {
    setProgressPage(false);
    UIController::Instance->redirectToShopDiamond();
}

bool DriverProgressUIController::isInTutorial() {
    return UIController::Instance->isInTutorial();
}

void DriverProgressUIController::ui_clickedDriver_progress() {
    if (!isInTutorial()) toggleDriverProgress();
}

void DriverProgressUIController::ui_clickedDriver_cancel() {
    if (!isInTutorial()) setProgressPage(false);
}

void DriverProgressUIController::ui_clickedDriver_buyMore() {
    if (isInTutorial()) return;
    UIController::Instance->ui_clickedShop_driver();
    // If opening the shop has already raised OnChangeState, the panel is closed by now and this
    // returns at once.
    setProgressPage(false);
}

} // namespace haulton
