/*
 * Lays out the shop's widgets once and then fills whichever page is current. A tab tap or
 * redirectTo sets currentPageType and calls updatePageState, which also runs when the view starts
 * to show. That method switches the page roots, the selected tab and the dots, fills the current
 * page from its controller and refreshes the counters. The page updates take a flag: true scrolls
 * back to the start and plays the rise, false leaves the scroll position alone. Tabs and pages
 * share dict_shopProfile, whose entries are made with the tabs and completed with the pages.
 */
#include "features/views/shop_ui_controller.h"

#include "engine/base/numbers.h"
#include "engine/scene/tween.h"
#include "features/daily_shop_controller.h"
#include "features/frag_purchase_controller.h"
#include "features/shop_controller.h"
#include "features/views/shop_cards.h"
#include "features/views/shop_ui_page_driver_btn.h"
#include "ui/page.h"
#include "ui/ui_controller.h"
#include "ui/views/counter.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/vehicle_draw_controller.h"
#include "vehicles/views/draw_vehicles_result_ui_controller.h"

namespace haulton {

namespace log = engine::log;
using enum ShopPageType;

namespace {

// CardColumns also feeds the row count that updateDrawVehiclePage logs.
constexpr int CardColumns = 3, DriverColumns = 4;
constexpr float RiseDistance = 28, RiseSeconds = 0.25f;

// In the order of ShopPageType.
constexpr const char* TabGlyphs[] = {"📅", "💎", "🪙", "🚚", "👷", "🔩"};

// Only a Progress driver who is active leaves the list, having nothing left to sell. An active
// driver of another type stays, and the card shows a countdown instead of the options. A driver
// whose prerequisite is still locked is left out in either case.
bool isForHire(const DriverPurchase& driver) {
    const DriversController& drivers = *DriversController::Instance;
    const bool isHiredForGood =
        driver.unlockType == DriverPurchaseType::Progress && drivers.isDriverActivated(driver.ID);
    return drivers.isPrerequisiteUnlocked(driver.ID) && !isHiredForGood;
}

} // namespace

void ShopUIController::onCreate() {
    view = &createPageView(*this, SceneState::Shop);
    view->OnShowStarted.subscribe(this, &ShopUIController::takeEvent_updatePageState);
}

void ShopUIController::onStart() {
    // clickedBuyDaily does not touch the cards itself; they are refreshed through this event.
    DailyShopController::OnProductPurchased.subscribe(this, &ShopUIController::onDailyShopProductPurchased);
}

void ShopUIController::update() {
    // currentPageType starts as Daily, so without the isOpened() test this would reach
    // tmp_dailyPageResetTime while it is still null, before the shop is built.
    if (isOpened() && currentPageType == Daily) updateResetTime();
}

void ShopUIController::build(ui::Builder& b) {
    const ui::FrameOptions options{.size = ui::FrameSize::Full,
                                   .title = "shop",
                                   .onClose = [this] { ui_clicked_closeShop(); },
                                   .extras = [&] { buildTopBar(b); }};
    const ui::Frame frame = b.frame(options, [&] {
        // The tabs must come first: buildTabs makes the dict_shopProfile entries that buildPage
        // looks up with at().
        buildTabs(b);
        buildPages(b);
    });
    // lockedWhile needs this panel to block taps during an ad.
    panel = frame.panel;
}

void ShopUIController::buildTopBar(ui::Builder& b) {
    // Makes one counter and hands back, through the two references, the node that rewards fly to
    // and the one that lights up. With OnRequest the number changes when refresh() is called,
    // which lets convertCoin hold back the new total until the reward has landed.
    const auto counter = [&](CurrencyType type, engine::Node*& target, engine::Node*& effect) {
        WalletPill* made = b.part<WalletPill>("wallet", type, WalletPill::Refresh::OnRequest);
        target = made->rt_icon;
        effect = made->go_eff;
        return made;
    };
    tmp_keys = counter(CurrencyType::Key, rt_keys, eff_keys);
    tmp_coins = counter(CurrencyType::Coin, rt_coins, eff_coins);
    tmp_diamonds = counter(CurrencyType::Diamond, rt_diamonds, eff_diamonds);
}

void ShopUIController::buildTabs(ui::Builder& b) {
    tabs = b.tabs([&] {
        // This order must match the values of ShopPageType, because updatePageState selects a tab
        // by the number of its page.
        for (const ShopPageType page : {Daily, Diamonds, Coins, Vehicles, Drivers, Fragment}) {
            // The enumerator's name becomes part of the button's name and its text key, as in
            // btn_tabDaily and shop_tabDaily, so renaming an enumerator changes both. The entry
            // set below holds just the dot; go_root and list stay null until buildPage.
            const std::string name = engine::enumName(page);
            b.tab("btn_tab" + name, "shop_tab" + name, [this, page] { ui_clickedTab(page); })
                .icon(TabGlyphs[static_cast<int>(page)])
                .grow()
                .with([&] { dict_shopProfile.set(page, {.go_notification = b.badge("tmp_new" + name).hidden()}); });
        }
    });
}

void ShopUIController::buildPages(ui::Builder& b) {
    // Each list is only given its container here. The foot is built under the scrolling grid, so
    // it stays in place while the cards scroll.
    list_dailyBtn.in(buildPage(b, Daily, CardColumns,
                               [&] { tmp_dailyPageResetTime = b.text("tmp_dailyPageResetTime", theme::Hint); }));
    list_diamondBtn.in(buildPage(b, Diamonds, CardColumns, [&] { b.label("shop_diamondsHint", theme::Hint); }));
    list_coinBtn.in(buildPage(b, Coins, CardColumns));
    list_drawBtn.in(buildPage(b, Vehicles, CardColumns, [&] {
        b.row([&] {
            b.label("shop_vehiclesHint", theme::Hint).grow();
            b.button("btn_scanCode", theme::Plain, [this] { clickedQR(); })
                .height(theme::TapHeight)
                .key("shop_scanCode")
                .icon("📷");
            b.button("btn_onlineShop", theme::Plain, [this] { ui_clicked_onlineShop(); })
                .height(theme::TapHeight)
                .key("shop_online")
                .icon("🌐");
        });
    }));
    list_driverBtn.in(buildPage(b, Drivers, DriverColumns, [&] { b.label("shop_driversHint", theme::Hint); }));
    list_fragBtn.in(buildPage(b, Fragment, CardColumns, [&] { b.label("shop_fragmentHint", theme::Hint); }));
}

// Gives the container of its cards.
ui::Widget* ShopUIController::buildPage(ui::Builder& b, ShopPageType page, int columns, const ui::Content& foot) {
    ShopPageProfile& profile = dict_shopProfile.at(page);
    profile.go_root = b.box("page" + engine::enumName(page)).grow().column([&] {
        profile.list = b.scroll("list").grid(columns).center().tall();
        // Coins passes no foot, so it can be empty here.
        engine::run(foot);
    });
    return profile.list;
}

void ShopUIController::closeShop() {
    ui::sendEvent("event_shop_close");
}

void ShopUIController::ui_clickedTab(ShopPageType page) {
    // A tap on the tab already open does nothing, so the list neither jumps to its start nor rises
    // again. redirectTo has no such test and refills the page even when it is the current one.
    if (currentPageType != page) redirectTo(page);
}

void ShopUIController::redirectTo(ShopPageType page) {
    currentPageType = page;
    updatePageState();
}

void ShopUIController::updatePageState() {
    // The roots, tabs and dots used below are null until the view is built, and redirectTo can be
    // called from outside before that.
    view->ensureBuilt();
    for (auto& [page, profile] : dict_shopProfile) profile.go_root->setActive(page == currentPageType);
    tabs->select(static_cast<std::size_t>(currentPageType));
    // Both dots are read before the switch below asks for the day's products, so they show the
    // state from before that call.
    dict_shopProfile.at(Daily).go_notification->setActive(DailyShopController::Instance->needAdvanceDate());
    dict_shopProfile.at(Fragment).go_notification->setActive(
        FragPurchaseController::Instance->isAnyFreeFragAvailable());

    switch (currentPageType) {
    case Daily: updateDailyPage(true); break;
    case Diamonds: updateDiamondPage(true); break;
    case Coins: updateCoinPage(true); break;
    case Vehicles: updateDrawVehiclePage(true); break;
    case Drivers: updateDriverPage(true); break;
    case Fragment: updateFragmentPage(true); break;
    }
    log::info("shop ui page update");
    updateTopBar();
    // These four refreshes belong to another controller and run whichever page is current, so its
    // Instance has to exist before the shop is updated.
    DrawVehiclesResultUIController& result = *DrawVehiclesResultUIController::Instance;
    result.updateFragN();
    result.updateFragR();
    result.updateFragSR();
    result.updateFragSSR();
}

// Back to the first card, while the cards rise into place.
void ShopUIController::present(ShopPageType page) {
    ui::ScrollView* list = dict_shopProfile.at(page).list;
    list->scrollToStart();
    // The list is captured by value because the tween calls this after present has returned. A
    // share of 0.5 puts the cards 14 below their place at half opacity; a share of 1 puts them at
    // 0, fully opaque.
    const auto rise = [list](float share) {
        list->node().position.y = (1 - share) * RiseDistance;
        list->alpha = share;
    };
    // Sets the starting state at once, so the cards are not seen in their final place first.
    // Stopping the earlier tween keeps two of them from moving the same list after quick changes
    // of page. Unscaled time lets the rise play even when game time is slowed or stopped.
    rise(0);
    engine::stopTweens(*list);
    tween(RiseSeconds, rise).target(*list).unscaled();
}

void ShopUIController::updateDailyPage(bool withAnimation) {
    list_dailyBtn.show(DailyShopController::Instance->generateProducts(),
                       [](ShopUIPageDailyBtn& card, const DailyShopProduct* product) { card.updateProfile(*product); });
    updateResetTime();
    if (withAnimation) present(Daily);
}

void ShopUIController::updateResetTime() {
    // Runs on each update while the page is open, so it changes the text alone. When new products
    // are due, they come with the next updateDailyPage.
    const DailyShopController& daily = *DailyShopController::Instance;
    // The cards stay as they are, so that nothing changes under a finger.
    if (daily.needAdvanceDate()) return tmp_dailyPageResetTime->setKey("shop_newProducts");
    tmp_dailyPageResetTime->setKey("shop_resetIn");
    UIController::updateTime(engine::toInt(daily.getTimeLeftToNewProducts().totalSeconds()), *tmp_dailyPageResetTime,
                             "Reset in: ", true);
}

void ShopUIController::updateDiamondPage(bool withAnimation) {
    list_diamondBtn.resize(ShopUIPageDiamondBtn::Packs);
    // The cards take catalogue indices 0 to 5 in order, so a card's position decides which pack it
    // sells.
    for (int index = 0; ShopUIPageDiamondBtn * card : list_diamondBtn) card->updateBtn(index++);
    if (withAnimation) present(Diamonds);
}

void ShopUIController::updateCoinPage(bool withAnimation) {
    list_coinBtn.show(ShopController::Instance->getAllCurrencyConversion(),
                      [](ShopUIPageConvertCoinBtn& card, const CurrencyConversion& tier) { card.UpdateBtn(tier); });
    if (withAnimation) present(Coins);
}

void ShopUIController::updateDrawVehiclePage(bool withAnimation) {
    const auto boxes = VehicleDrawController::Instance->getAllProfiles(CurrencyType::Key);
    list_drawBtn.show(boxes, [](ShopUIPageDrawBtn& card, const VehicleDrawProfile* box) { card.updateProfile(*box); });
    // The row count is rounded up: 7 boxes in 3 columns give (7 + 2) / 3 = 3 rows.
    log::info("List of profile: {0}    row:{1}", boxes.size(), (boxes.size() + CardColumns - 1) / CardColumns);
    if (withAnimation) present(Vehicles);
}

void ShopUIController::updateDriverPage(bool withAnimation) {
    // This is a copy of the controller's list, so erasing from it removes no driver there.
    auto drivers = DriversController::Instance->getAllProfilesSorted();
    std::erase_if(drivers, [](const DriverPurchase* driver) { return !isForHire(*driver); });
    list_driverBtn.show(drivers,
                        [](ShopUIPageDriverBtn& card, const DriverPurchase* driver) { card.updateBtn(*driver); });
    if (withAnimation) present(Drivers);
}

void ShopUIController::updateFragmentPage(bool withAnimation) {
    list_fragBtn.show(FragPurchaseController::Instance->getAllProfiles(),
                      [](ShopUIPageFragBtn& card, const FragPurchase& pack) { card.updateBtn(pack); });
    if (withAnimation) present(Fragment);
}

void ShopUIController::updateTopBar() {
    log::info("shop ui controller update top bar");
    updateCoins();
    updateDiamonds();
    updateKeys();
}

void ShopUIController::updateCoins() {
    log::info("shop ui - update coins");
    // The counter is null until the top bar is built. The same test guards the other two, so a
    // purchase or a tutorial step can ask for a refresh before the shop was ever shown.
    if (tmp_coins) tmp_coins->refresh();
}

void ShopUIController::updateDiamonds() {
    log::info("shop ui - update diamonds");
    if (tmp_diamonds) tmp_diamonds->refresh();
}

void ShopUIController::updateKeys() {
    log::info("shop ui - update keys");
    if (tmp_keys) tmp_keys->refresh();
}

// A currency without a counter here, such as AD, changes nothing.
void ShopUIController::updateCurrency(CurrencyType type) {
    if (type == CurrencyType::Coin) updateCoins();
    if (type == CurrencyType::Diamond) updateDiamonds();
    if (type == CurrencyType::Key) updateKeys();
}

// Null means either that the currency has no counter or that the shop is not built yet.
// convertCoin tests for it before it lets a reward fly.
engine::Node* ShopUIController::getEffTargetPos(CurrencyType type) const {
    switch (type) {
    case CurrencyType::Coin: return rt_coins;
    case CurrencyType::Diamond: return rt_diamonds;
    case CurrencyType::Key: return rt_keys;
    default: return nullptr;
    }
}

engine::Node* ShopUIController::getCollectEff(CurrencyType type) const {
    switch (type) {
    case CurrencyType::Coin: return eff_coins;
    case CurrencyType::Diamond: return eff_diamonds;
    case CurrencyType::Key: return eff_keys;
    default: return nullptr;
    }
}

} // namespace haulton
