/*
 * Tells the player where goods and currencies come from, how full the storage is, and what an
 * upgrade of a machine or of the storage brings. The methods read the current state from the
 * economy, mission and population controllers, copy it into labels and images, and show the popup;
 * apart from the stock in the storage popup, nothing is refreshed afterwards. Places to go come
 * from getProductSources and getUnlockSources, and listSources turns them into rows whose buttons
 * are wired by leadsTo. A press there closes the popup, running the caller's redirectAction on the
 * way, and then raises OnRedirect.
 */
#include "core/game_controller.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "economy/views/popup_storage_ui_controller.h"
#include "missions/event_missions_controller.h"
#include "ui/popup_form.h"
#include "ui/popup_ui_controller.h"
#include "ui/product_sources.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/popup_redirect_ui_controller.h"
#include "ui/views/prices.h"
#include "world/population_controller.h"

namespace haulton {

namespace log = engine::log;

namespace {

// The popup has left the open list by the time the camera starts to move.
void leadsTo(const PopupForm& popup, ui::Button& button, const RedirectTarget& target, engine::Action redirectAction) {
    // The target is copied into the handler, because the list of sources it comes from is gone by
    // the time of a press. The button is captured by reference, which suits a handler that the
    // button itself holds. Disabling it first keeps a second press from raising OnRedirect twice
    // while the popup goes away.
    button.onClick([&button, target, close = popup.closing(std::move(redirectAction))] {
        button.setEnabled(false);
        close();
        PopupUIController::OnRedirect(target.map, target.building, target.redirectToUpgrade, target.manufactureType);
    });
}

void listSources(const PopupForm& popup, RedirectList& list, const std::vector<RedirectTarget>& sources,
                 const engine::Action& redirectAction) {
    // redirectAction is taken by const reference and copied for each row, since whichever row is
    // pressed must be able to run it. An empty list of sources simply adds no rows.
    for (const RedirectTarget& source : sources) leadsTo(popup, list.add(source), source, redirectAction);
}

} // namespace

void PopupUIController::showPopupRedirectProduct(ProductType productType, Action redirectAction, Action closeAction) {
    const PopupForm popup("uiPopup_redirectProduct", "Cant find target popup - redirect Product ");
    if (!popup) return;
    auto* content = popup.filler<PopupRedirectUIController>();
    if (!content) return log::warning("Cant Find popup redirect ui controller");
    ProductsController& products = *ProductsController::Instance;
    const ProductProfile& product = *products.getProductProfile(productType);

    const int unlockLv = products.getProductCanBeUnlockedLv(productType);
    // The level itself is enough: with an unlock level of 5, a player at level 4 sees the lock and
    // a player at level 5 does not.
    const bool isLocked = GameController::Instance->playerLv() < unlockLv;
    content->go_lockByLevel->setActive(isLocked);
    content->tmp_lockedLevel->setKey("level", std::to_string(unlockLv));
    if (isLocked) log::info("popup - no product yet");
    // Below the required level only the place that unlocks the recipe is offered. From that level
    // on getProductSources decides, and it falls back to the same unlock place when the good can
    // be neither collected nor made yet.
    listSources(popup, *content->t_redirectList, isLocked ? getUnlockSources(product) : getProductSources(product),
                redirectAction);

    content->tmp_title->setKey(engine::enumName(productType));
    content->tmp_info->setText(fmt::format("x{0}", products.getProductsOwned(productType)));
    const engine::Sprite category = UISpriteContainer::Instance->getGoodsTypeIcon(product.goodsType);
    popup.image(0).setSprite(product.icon);
    popup.image(1).setSprite(category);
    // Not every kind of goods needs to have an icon; without one the image is hidden rather than
    // left blank.
    popup.image(1).setActive(bool(category));
    popup.closesAfter({std::move(closeAction)});
    popup.show();
}

void PopupUIController::showPopupRedirectCurrency(CurrencyType currencyType, Action redirectAction) {
    const PopupForm popup("uiPopup_redirectCurrency", "Cant find target popup - redirect Currency ");
    if (!popup) return;
    using enum CurrencyType;
    // Another currency is logged as an error, but the popup still opens. It then shows the icon
    // with neither the level notice nor the button that leads to the station, as both depend on
    // this flag.
    const bool comesByTrain = currencyType == Blueprint || currencyType == Research || currencyType == Ticket;
    if (!comesByTrain) log::error("May not happen");
    const EventMissionsController& trains = *EventMissionsController::Instance;
    const bool isStationOpen = trains.isRequiredLvReached(MapType::Map1, "1");

    popup.label(0).setKey("redirect");
    popup.label(1).setValue(0, std::to_string(trains.getRequiredLv(MapType::Map1, "1")));
    popup.image(0).setSprite(UISpriteContainer::Instance->getCurrencyIcon(currencyType));
    // The level notice and the go button exclude each other: a closed station shows the notice, an
    // open one the button. The parent node is switched so that what surrounds the image disappears
    // with it.
    popup.image(1).node().parent()->setActive(comesByTrain && !isStationOpen);
    popup.button(1).setActive(comesByTrain && isStationOpen);
    popup.closesAfter({nullptr});
    // Button 1 gets its handler from leadsTo instead of closesAfter, because after closing it also
    // has to raise OnRedirect. The target leaves the other fields at their defaults, so the jump
    // does not ask for the upgrade view.
    leadsTo(popup, popup.button(1), {MapType::Map1, BuildingType::TrainStation}, std::move(redirectAction));
    popup.show();
}

void PopupUIController::showPopupStorageInfo(const ProductProfile& profile, Action deleteOne, Action deleteTen,
                                             Action redirectAction, Action close) {
    const PopupForm popup("uiPopup_storageInfo", "Cant find target popup - stroage info ");
    if (!popup) return;
    auto* content = popup.filler<PopupStorageUIController>();
    if (!content) return log::warning("Cant Find popup storage redirect ui controller");
    listSources(popup, *content->t_redirectList, getProductSources(profile), redirectAction);
    content->tmp_title->setKey(engine::enumName(profile.type));
    popup.image(0).setSprite(profile.icon);

    // Each button is tested again only after its own press; the other keeps the state that it had.
    const auto showStock = [popup, type = profile.type](int button, int least) {
        // The amount is read anew at each call, so the label shows what is really left after a
        // removal and not a number computed here. The lambda holds its own copy of the form
        // because the button handlers use it after this method has returned.
        const int owned = ProductsController::Instance->getProductsOwned(type);
        popup.label(0).setText(std::to_string(owned));
        popup.button(button).setEnabled(owned >= least);
    };
    const auto throwingAway = [&](Action remove, int button, int least) -> Action {
        // Without an action the button gets an empty handler, so a press changes nothing.
        if (!remove) return {};
        // Captures by value, unlike the lambda around it, since this part outlives the method. The
        // removal must come before showStock, which would otherwise show the old amount. The popup
        // is not closed, so the player can press again.
        return [=] {
            remove();
            showStock(button, least);
        };
    };
    showStock(0, 1);
    // With 12 owned both buttons start enabled. If deleteTen takes ten, 2 remain, 2 >= 10 fails
    // and this button is disabled.
    showStock(1, 10);
    popup.button(0).onClick(throwingAway(std::move(deleteOne), 0, 1));
    popup.button(1).onClick(throwingAway(std::move(deleteTen), 1, 10));
    popup.button(2).onClick(popup.closing(std::move(close)));
    popup.show();
}

void PopupUIController::showPopupStorageRedirect(Action confirmAction, Action cancelAction) {
    const PopupForm popup("uiPopup_storageRedirect", "Cant find target popup - storage Redirect");
    if (!popup) return;
    const StorageController& storage = *StorageController::Instance;
    // Occupied space comes before the limit, so 30 used out of 50 reads 30/50.
    popup.label(0).setText(fmt::format("{0}/{1}", storage.getOccupiedStorage(), storage.getCurrentStorageLimit()));
    popup.button(0).setKey("GO");
    popup.closesAfter({std::move(confirmAction), std::move(cancelAction)});
    popup.show();
}

void PopupUIController::showPopupAskForUpgradeManufactory(ManufactureType type, Action upgrade, Action close) {
    const ManufactureController& factory = *ManufactureController::Instance;
    // This test has to come before the rest: the method reads level lv + 1 further down, and a
    // machine at its maximum has no next level to show.
    if (factory.isUpgradeMax(type)) return;
    const PopupForm popup("uiPopup_askForUpgrade_manufactory", "Cant find target popup - ask for upgrade manufactory ");
    if (!popup) return;
    const ManufactureLevelProfile& machine = factory.getManufactureLevelProfile(type);
    const int lv = factory.getManufactureTypeData(type).lv;

    popup.label(0).setKey(engine::enumName(type));
    popup.label(1).setText(std::to_string(machine.getLevel(lv).slots));
    popup.label(2).setText(std::to_string(machine.getLevel(lv + 1).slots));
    popup.label(3).setValue(0, std::to_string(lv));
    popup.label(4).setValue(0, std::to_string(lv + 1));
    popup.image(0).setSprite(machine.display);
    popup.image(0).setActive(bool(machine.display));
    // The cost of an upgrade is stored with the level it starts from. For a machine at level 3 the
    // price comes from level 3, while the slots promised come from level 4.
    showPrice(popup.button(0), {CurrencyType::Diamond, machine.getLevel(lv).upgradeCost.diamonds});
    popup.closesAfter({std::move(upgrade), std::move(close)});
    popup.show();
}

void PopupUIController::showPopupAskForUpgradeStorage(Action upgrade, Action close) {
    const StorageController& storage = *StorageController::Instance;
    // As with the machines, the top level has to leave here, because the capacity of the next
    // level is read below.
    if (storage.isUpgradeMax()) return;
    const PopupForm popup("uiPopup_askForUpgrade_storage", "Cant find target popup - ask for upgrade storage ");
    if (!popup) return;
    const StorageLevel& level = storage.getCurrentStorageLevel();
    const int required = level.upgrade.requiredPopulation;
    const int total = PopulationController::Instance->getTotalPopulation();

    popup.label(0).setText(std::to_string(level.capacity));
    popup.label(1).setText(std::to_string(storage.getStorageLevel(level.lv + 1).capacity));
    popup.label(2).setValue(0, std::to_string(level.lv));
    popup.label(3).setValue(0, std::to_string(level.lv + 1));
    // The requirement stands before the slash and the present population after it. amountText is
    // also told whether the requirement is met: 500 required against 450 passes false, against 500
    // passes true.
    popup.label(4).setText(fmt::format("{0}/{1}", amountText(required, total >= required), total));
    popup.image(0).setSprite(UISpriteContainer::Instance->spr_storage);
    showPrice(popup.button(0), {CurrencyType::Coin, level.upgrade.coins});
    // Uses the same limit as the label, so the button refuses exactly when the label's requirement
    // is unmet.
    if (total < required) popup.button(0).setRefusing(true);
    popup.closesAfter({std::move(upgrade), std::move(close)});
    popup.show();
}

} // namespace haulton
