/*
 * Builds the offer of a building and fills it for the one at hand. build lays out the parts and
 * hands title and buttons to the popup; updatePopupInfo then writes the building's name, the note
 * for its kind and the price. The start of showing and the end of hiding are passed on through
 * OnBuildingInfoOpen.
 */
#include "world/views/popup_buy_new_building_controller.h"

#include "economy/products_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/dialog.h"
#include "ui/views/prices.h"
#include "world/buildings_controller.h"
#include "world/views/building_info_3d_controller.h"

namespace haulton {

void PopupBuyNewBuildingController::build(ui::Builder& b) {
    constexpr float PreviewHeight = 440;
    ui::Button* buy = nullptr;
    const ui::Frame frame = dialog::closable(b, "", [&] {
        b.image("img_preview", 0)
            .height(PreviewHeight)
            .skin(theme::Well.filled(theme::PaleBlue))
            ->setStage(BuildingInfo3DController::Instance->stage());
        go_extraInfo = dialog::message(b, "buyBuilding_residence");
        go_shopInfo = dialog::message(b, "buyBuilding_shop");
        go_sourceInfo = b.box().center().row([&] {
            b.label("buyBuilding_source");
            yield = b.amount("tmp_yield");
        });
        buy = dialog::button(b, "btn_buy", theme::Go).hug();
    });
    ui::Popup& popup = b.popup();
    popup.labels = {frame.title};
    // Buy has to stay first: the price and tutorial_clickedBuy reach it through front().
    popup.buttons = {buy, frame.close};
    popup.OnShowStarted.subscribe(this, &PopupBuyNewBuildingController::takeEvent_startshow);
    popup.OnHidden.subscribe(this, &PopupBuyNewBuildingController::takeEvent_closed);
}

void PopupBuyNewBuildingController::updatePopupInfo(ui::Popup& popup, const BuildingData& data) {
    currentPopup = &popup;
    // Only the address is kept, so the data must outlive its use through getCurrentBuildingData.
    currentBuildingData = &data;
    popup.labels.front()->setKey(engine::enumName(data.bulidingType));

    BuildingsController& buildings = *BuildingsController::Instance;
    go_extraInfo->setActive(buildings.isBuildingResidential(data));
    go_shopInfo->setActive(buildings.isBuildingEndSellingPoint(data));
    const bool isSource = buildings.isBuildingResourceCollectionSource(data.mapType, data.bulidingType);
    go_sourceInfo->setActive(isSource);
    if (isSource) {
        // Dereferenced at once, so a source building needs a product profile.
        const ProductProfile& good = *ProductsController::Instance->getProductProfile(data.bulidingType, data.mapType);
        yield->icon->setSprite(good.icon);
        yield->text->setKey(engine::enumName(good.type));
    }

    const int price = buildings.getCurrencyToBuy(data.mapType, data.bulidingType);
    engine::log::info("price: {0}", price);
    showPrice(*popup.buttons.front(), {CurrencyType::Coin, price});
}

void PopupBuyNewBuildingController::tutorial_clickedBuy() {
    // Clicks only while the popup is shown, so a tutorial step that comes too early does nothing.
    if (currentPopup && currentPopup->isShown()) currentPopup->buttons.front()->click();
}

// A copy that has been replaced leaves the stage to its successor.
void PopupBuyNewBuildingController::takeEvent_closed() {
    // The old copy may finish hiding after the new one began to show; its false would then follow
    // the new one's true.
    if (Instance == this) OnBuildingInfoOpen(false);
}

} // namespace haulton
