/*
 * Runs the storage page: a fill bar, an upgrade button and a list of tiles. Showing the page
 * rebuilds everything and scrolls to the start, throwing goods away rebuilds without scrolling,
 * and a mere change of the occupied space refreshes only the bar and level. A tile's click comes
 * back here to open the popup, and canClick lets through one popup at a time. An upgrade runs only
 * from the callback of the popup that asks for it.
 */
#include "economy/views/storage_ui_controller.h"

#include "core/game_controller.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/widgets/navigation_graph.h"
#include "services/app_audio_controller.h"
#include "ui/page.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/counter.h"
#include "ui/views/prices.h"

namespace haulton {
namespace {

// The share from which the bar turns orange. With a capacity of 100, 84 is green, 85 orange and
// 100 red.
constexpr float NearlyFull = 0.85f;

} // namespace

void StorageUIController::onCreate() {
    view = &createPageView(*this, SceneState::Store);
    view->OnShowStarted.subscribe(this, &StorageUIController::takeEvent_updateStorageInfo);
    // Bound to updateStorage rather than to the handler above, so the list keeps its scroll
    // position when the player throws something away.
    StorageProductBtn::OnProductBtnUpdate.subscribe(this, &StorageUIController::updateStorage);
    // A gift may arrive while the page is open.
    StorageController::OnOccupiedStorageChanged.subscribe(this, [this] {
        // A hidden page can skip this, because showing it runs the full update anyway.
        if (view->isShown()) updateStorageInfo();
    });
}

void StorageUIController::build(ui::Builder& b) {
    const auto wallet = [&] { b.part<WalletPill>("wallet", CurrencyType::Coin); };
    b.frame({.size = ui::FrameSize::Full, .title = "storage", .onClose = [this] { closeStorage(); }, .extras = wallet},
            [&] {
                b.card().gap(theme::GapLarge).row([&] {
                    b.stack([&] {
                        go_upgradeEffect = addArrivalEffect(b);
                        b.image("img_storage", theme::ButtonHeight).sprite(UISpriteContainer::Instance->spr_storage);
                    });
                    b.box().grow().gap(theme::GapSmall).column([&] {
                        tmp_level = b.text("tmp_level").key("storage_level").left();
                        fill = b.progressBar("progress_storage");
                    });
                    btn_upgrade =
                        b.button("btn_upgrade", theme::Go, [this] { ui_clicked_upgrade(); }).key("upgrade").icon("🔨");
                });
                tileList = b.scroll("list_products").cells(theme::CardNarrow);
            });
    // Has to follow the layout, which is what sets tileList.
    tiles.in(tileList);
}

void StorageUIController::takeEvent_updateStorageInfo() {
    updateStorage();
    tileList->scrollToStart();
}

void StorageUIController::updateStorage() {
    const auto goods = ProductsController::Instance->getProductsCanBeUnlockedAt(GameController::Instance->playerLv());
    tiles.show(goods, [](StorageProductBtn& tile, const ProductProfile* good) { tile.updateBtn(*good); });
    engine::log::info("storeage: {0}", goods.size());
    updateStorageInfo();
    // At the highest level there is nothing left to buy, so the button goes away altogether.
    btn_upgrade->setActive(!StorageController::Instance->isUpgradeMax());
    // It opens the popup that says what is missing.
    btn_upgrade->setRefusing(!StorageController::Instance->canUpgrade(false));
}

void StorageUIController::updateStorageInfo() {
    const auto& storage = *StorageController::Instance;
    const int occupied = storage.getOccupiedStorage(), capacity = storage.getCurrentStorageLimit();
    // Both are cast first, since dividing the integers would give 0 for anything less than full.
    const float share = static_cast<float>(occupied) / static_cast<float>(capacity);
    if (std::exchange(shownCapacity, capacity) != capacity) engine::log::info("updated max");
    // The first update sets the bar at once, as there is no earlier value to move from; later ones
    // animate. The exchange reads the old flag and sets it in one step.
    if (std::exchange(updatedLimit, true))
        fill->animateTo(share);
    else
        fill->setValue(share);
    fill->color = share >= 1 ? theme::Red : share >= NearlyFull ? theme::Orange : theme::Green;
    fill->label->setText(fmt::format("{0}/{1}", occupied, capacity));
    tmp_level->setValue(0, std::to_string(storage.getCurrentStorageLevel().lv));
}

void StorageUIController::closeStorage() {
    ui::sendEvent("event_storage_close");
    // Otherwise the effect of an earlier upgrade would still be active when the page is next
    // shown.
    go_upgradeEffect->setActive(false);
}

void StorageUIController::clickedProduct(const ProductProfile& profile, engine::Action deleteOneProduct,
                                         engine::Action deleteTenProduct, engine::Action redirect) {
    // Reads the flag and clears it in one step, so a second click returns here until popupClosed
    // sets it again. Both the callback passed below and the popup's own hidden event lead there;
    // setting it twice changes nothing.
    if (!std::exchange(canClick, false)) return;
    PopupUIController::Instance->showPopupStorageInfo(profile, std::move(deleteOneProduct), std::move(deleteTenProduct),
                                                      std::move(redirect), [this] { popupClosed(); });
}

void StorageUIController::ui_clicked_upgrade() {
    PopupUIController::Instance->showPopupAskForUpgradeStorage([this] { upgradeStorage(); });
}

void StorageUIController::upgradeStorage() {
    auto& storage = *StorageController::Instance;
    // Checked again here, because the button can be clicked, and the popup confirmed, while the
    // upgrade is still refused.
    if (storage.canUpgrade(false)) {
        storage.upgrade(false);
        updateStorage();
        go_upgradeEffect->setActive(true);
        return AppAudioController::playSFX("upgrade_storage");
    }
    // Finds the reason for the refusal by elimination: if the coins suffice, it must be the
    // population. When both are lacking, the player hears about the coins first.
    const StorageUpgrade& needs = storage.getCurrentStorageLevel().upgrade;
    if (GameController::Instance->hasEnoughCurrency(needs.coins, CurrencyType::Coin))
        PopupUIController::Instance->showToast("populationNeed", std::to_string(needs.requiredPopulation));
    else
        showNotEnough({CurrencyType::Coin, needs.coins}, [this] { redirectToShop(); });
    AppAudioController::playSFX("warning");
}

void StorageUIController::redirectToShop() {
    closeStorage();
    UIController::Instance->redirectToShopCoin();
}

} // namespace haulton
