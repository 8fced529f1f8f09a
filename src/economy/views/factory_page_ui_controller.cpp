/*
 * Runs the factory page: tabs for a building's machines, the recipes of the selected one and a
 * view of its jobs. currentType ties the three together; opening the page or tapping a tab sets
 * it, and recipes and machine are then drawn from it. Taps in the child views come back here,
 * where each action is tested, passed to ManufactureController and followed by a redraw, or
 * refused with a popup and a warning sound. The widgets exist only once the page has been built.
 */
#include "economy/views/factory_page_ui_controller.h"

#include "core/game_controller.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "economy/views/factory_machine_view.h"
#include "economy/views/factory_page_product_btn.h"
#include "economy/views/factory_page_type_btn.h"
#include "engine/scene/tween.h"
#include "engine/widgets/navigation_graph.h"
#include "services/app_audio_controller.h"
#include "ui/page.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/ad_lock.h"
#include "ui/views/counter.h"
#include "ui/views/prices.h"

namespace haulton {
namespace {

using Machines = std::vector<const ManufactureLevelProfile*>;

ManufactureController& factory() {
    return *ManufactureController::Instance;
}

PopupUIController& popups() {
    return *PopupUIController::Instance;
}

std::vector<const ManufactureProfile*> unlockedRecipes(ManufactureType type) {
    // A copy of the list, so the erasing below leaves the controller's own recipes alone.
    auto recipes = factory().getManufactureProfiles(type);
    std::erase_if(recipes, [](auto* recipe) { return !factory().isManufactureUnlocked(recipe->output.product); });
    return recipes;
}

bool isUsable(const ManufactureLevelProfile* machine) {
    return !unlockedRecipes(machine->type).empty();
}

// Leaves out machines without an unlocked recipe. Code that starts from this list can therefore
// count on at least one recipe for each machine in it.
Machines usableMachines(BuildingType building) {
    Machines machines = factory().getManufactureLevelProfiles(true, {building});
    std::erase_if(machines, std::not_fn(isUsable));
    return machines;
}

// Finished goods come first: of machines A, B and C, with jobs ready in C alone, it picks C, and
// with none ready it picks A. The list must not be empty.
ManufactureType firstToLookAt(const Machines& machines) {
    for (const auto* machine : machines)
        if (factory().getManufactureSlots(machine->type, {ManufactureState::Completed}) > 0) return machine->type;
    return machines.front()->type;
}

bool fitsInStorage(const std::vector<ProductAmount>& goods) {
    return StorageController::Instance->isStorageEnough(ProductsController::Instance->getStorageNeeded(goods));
}

// A slide still under way is stopped first, or it would go on moving the list against the new one.
// The list ends at position zero wherever it starts from.
void slideIn(ui::Widget& list, engine::Vec3 from) {
    engine::stopTweens(list.node());
    list.node().position = from;
    engine::tweenMove(list, list.node(), engine::Vec3(0), 0.25f).unscaled();
}

} // namespace

void FactoryPageUIController::onCreate() {
    view = &createPageView(*this, SceneState::Factory);
    view->OnHideStarted.subscribe(this, &FactoryPageUIController::takeEvent_closePage);
}

void FactoryPageUIController::build(ui::Builder& b) {
    const auto wallet = [&] { b.part<WalletPill>("wallet", CurrencyType::Diamond); };
    body = b.frame({.size = ui::FrameSize::Full,
                    .title = "factory",
                    .onClose = [this] { closeManufacturePage(); },
                    .extras = wallet},
                   [&] {
                       b.box().grow().tall().row([&] {
                           tabList =
                               b.scroll("list_machines").grow(0).width(theme::ButtonWide).gap(theme::GapSmall).column();
                           b.box().grow().column([&] {
                               machineView = b.part<FactoryMachineView>("machine");
                               recipeList = b.scroll("list_recipes").tall().row();
                           });
                       });
                   })
               .body;
    // The lists can be attached only now, since the frame's callback above creates the two scroll
    // areas.
    tabs.in(tabList);
    recipes.in(recipeList);
}

// One machine with one unlocked recipe is enough. A building without machines gives false.
bool FactoryPageUIController::isUnlockedManufacture(BuildingType building) const {
    engine::log::info("Start check is unlocked manufacture");
    const Machines machines = factory().getManufactureLevelProfiles(false, {building});
    engine::log::info("list of type profile: {0}", machines.size());
    return std::ranges::any_of(machines, isUsable);
}

// The order matters: ensureBuilt creates the widgets that the later calls use, and updateTabs
// settles currentType, from which the recipes and the machine are drawn.
void FactoryPageUIController::updateFactoryPage(BuildingType building, ManufactureType manufactureType) {
    OnFactoryPageOpenInfo(building);
    view->ensureBuilt();
    machineView->punch();
    updateTabs(building, manufactureType);
    updateRecipes(false);
    updateFactoryMachine();
}

void FactoryPageUIController::updateTabs(BuildingType building, ManufactureType preselected) {
    const Machines machines = usableMachines(building);
    engine::log::info("FPUC - {0} tabs, {1} types", tabs.size(), machines.size());
    // The wish counts only if that machine has a tab here. A type from another building, or one
    // whose recipes are all locked, falls back to firstToLookAt, which needs at least one usable
    // machine.
    const bool hasTab = std::ranges::count(machines, preselected, &ManufactureLevelProfile::type) > 0;
    currentType = hasTab ? preselected : firstToLookAt(machines);
    tabs.show(machines, [](FactoryPageTypeBtn& tab, auto* machine) {
        for (const auto* recipe : unlockedRecipes(machine->type))
            engine::log::info("can unlock {0}", recipe->output.product);
        tab.updateBtn(*machine);
    });
    // Runs after show(), which creates the tabs in the order of machines, so the same index fits
    // both lists.
    for (std::size_t i = 0; i < machines.size(); ++i)
        if (machines[i]->type == currentType) tabList->scrollTo(tabs[i].node());
    slideIn(*tabList, {0, 50, 0});
}

void FactoryPageUIController::updateRecipes(bool animated) {
    recipes.show(unlockedRecipes(currentType),
                 [](FactoryPageProductBtn& card, auto* recipe) { card.updateBtn(*recipe); });
    recipeList->scrollToStart();
    // Slides only on a change of tab; when the page opens, the tabs slide instead.
    if (animated) slideIn(*recipeList, {200, 0, 0});
}

void FactoryPageUIController::updateFactoryMachine() {
    machineView->show(currentType);
}

void FactoryPageUIController::changedManufactureType(ManufactureType type) {
    // Stores the new type and compares the old one in a single step. Tapping the tab that is
    // already selected ends here, without a punch or a scroll back to the start.
    if (std::exchange(currentType, type) == type) return;
    machineView->punch();
    updateRecipes(true);
    updateFactoryMachine();
}

void FactoryPageUIController::closeManufacturePage() {
    ui::sendEvent("event_factory_close");
    // upgradeManufacture turns the effect on and nothing else there turns it off, so without this
    // line it would still be on at the next opening.
    machineView->go_upgradeEffect->setActive(false);
}

// When the product cannot be made, a full queue is reported before missing inputs, so the player
// is not sent after goods that have no slot to go to.
void FactoryPageUIController::startManufactureProduct(ProductType product) {
    if (factory().canManufacture(product, false)) {
        factory().manufacture(product);
        updateFactoryMachine();
        return AppAudioController::playSFX("confirm_manufactory");
    }
    if (!factory().isEnoughEmptySlots(product)) {
        popups().showToast("theQueueFull");
        return AppAudioController::playSFX("warning");
    }
    for (const auto& [input, amount] : factory().getManufactureProfile(product)->inputs) {
        // Stops at the first input that falls short: for a recipe that takes 2 of one and 3 of
        // another, with 2 and 1 in stock, the popup is about the second.
        if (ProductsController::Instance->getProductsOwned(input) >= amount) continue;
        redirectProduct(input);
        return AppAudioController::playSFX("warning");
    }
}

void FactoryPageUIController::redirectProduct(ProductType product) {
    popups().showPopupRedirectProduct(product, [this] { closeManufacturePage(); });
}

void FactoryPageUIController::cancalProduct(const ManufactureStatus& job) {
    // Cancelling needs room for all the inputs of the recipe, so with a full warehouse the job
    // stays in the queue.
    if (!fitsInStorage(factory().getManufactureProfile(job.product)->inputs)) return redirectToStorage();
    factory().cancelManufacture(job);
    updateFactoryMachine();
}

void FactoryPageUIController::harvestProduct(const ManufactureStatus& job) {
    // Here it is the output that must fit. The job stays in the ready row until there is room for
    // it.
    if (!fitsInStorage({factory().getManufactureProfile(job.product)->output})) return redirectToStorage();
    factory().harvestManufacture(job);
    updateFactoryMachine();
}

void FactoryPageUIController::redirectToStorage() {
    // Runs only if the popup calls it, so the page stays open until then, while the warning sounds
    // at once.
    popups().showPopupStorageRedirect([this] {
        closeManufacturePage();
        UIController::Instance->redirectToStorage();
    });
    AppAudioController::playSFX("warning");
}

// Null when the machine is idle or stalled, so callers must test the result before using it.
const ManufactureStatus* FactoryPageUIController::runningJob() const {
    if (!machineView->progressing)
        engine::log::warning("Error - wont be happen, without manufactureStatus , but call instant finish");
    return machineView->progressing.get();
}

void FactoryPageUIController::ui_clicked_instantFinish() {
    const ManufactureStatus* job = runningJob();
    if (!job) return;
    if (factory().canInstantCompleteManufacture(*job, false)) {
        factory().instantCompleteManufacture(*job, false);
        return AppAudioController::playSFX("instantFinish_manufacture");
    }
    // A job that has just fallen due cannot be paid for either; that is no lack of diamonds.
    const int price = factory().getInstantCompleteManufacturePrice(*job);
    if (!GameController::Instance->hasEnoughCurrency(price, CurrencyType::Diamond)) refuseForDiamonds(price);
}

void FactoryPageUIController::ui_clicked_instantFinishAds() {
    const ManufactureStatus* job = runningJob();
    if (!job) return;
    const bool hasAd = GameController::Instance->hasAd();
    if (!hasAd || !factory().canInstantCompleteManufacture(*job, true)) {
        // With neither an ad nor a free slot, the player is told about the ad.
        popups().showPopupNotice("warning2", hasAd ? "notEnoughSlot" : "noAdsYet");
        return AppAudioController::playSFX("warning");
    }
    lockDuringAd(*body, [&] { factory().instantCompleteManufacture(*job, true); });
    AppAudioController::playSFX("instantFinish_manufacture");
}

void FactoryPageUIController::ui_clicked_upgrade() {
    // The machine is looked up again through currentType when the callback runs, not fixed when
    // the popup opens.
    popups().showPopupAskForUpgradeManufactory(currentType, [this] { upgradeManufacture(); });
}

void FactoryPageUIController::upgradeManufacture() {
    // A refusal is put down to diamonds. The machine view hides the upgrade button at the top
    // level, so that case does not start from there. The price comes from the row of the level the
    // machine has now.
    if (!factory().canUpgrade(currentType)) {
        const int lv = factory().getManufactureTypeData(currentType).lv;
        return refuseForDiamonds(factory().getManufactureLevelProfile(currentType).getLevel(lv).upgradeCost.diamonds);
    }
    factory().upgrade(currentType);
    // Redrawn after the upgrade, since the picture, the slots and the upgrade button are all read
    // from the machine's new level.
    updateFactoryMachine();
    machineView->go_upgradeEffect->setActive(true);
    AppAudioController::playSFX("upgrade_manufactory");
}

void FactoryPageUIController::refuseForDiamonds(int price) {
    showNotEnough({CurrencyType::Diamond, price}, [this] { redirectToShop(); });
    AppAudioController::playSFX("warning");
}

void FactoryPageUIController::redirectToShop() {
    // The page is closed before the shop opens.
    closeManufacturePage();
    UIController::Instance->redirectToShopDiamond();
}

// The first recipe, at once and for nothing: missing inputs and the diamonds for hurrying are given.
void FactoryPageUIController::tutorial_giftIngredients() {
    // The step begins as the page is asked for, before it is filled.
    const Machines machines = usableMachines(BuildingType::Warehouse);
    // firstToLookAt needs at least one machine, and recipes.front() below at least one recipe;
    // usableMachines vouches for the second.
    if (machines.empty()) return;
    const ManufactureType machine = firstToLookAt(machines);
    // Any job on the machine, even a finished one, means the gift is no longer needed.
    if (!factory().getAllManufactureStatus(machine).empty()) return;
    const auto recipes = unlockedRecipes(machine);
    ProductsController& products = *ProductsController::Instance;
    // Only the shortfall is given: with 2 in stock of 5 needed it adds 3, and with 6 in stock it
    // adds nothing.
    for (const auto& [input, amount] : recipes.front()->inputs)
        if (const int missing = amount - products.getProductsOwned(input); missing > 0)
            products.addProductsOwned(input, missing);
}

void FactoryPageUIController::tutorial_harvestProduct() {
    // isBuilt is asked first, because machineView is not set before the page is built. The list
    // can be filled with empty slots alone; the click below then does nothing.
    if (!view->isBuilt() || machineView->completedBtns.empty()) return engine::log::warning("No target btn");
    machineView->completedBtns[0].click();
}

} // namespace haulton
