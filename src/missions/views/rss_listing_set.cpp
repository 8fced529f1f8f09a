/*
 * Shows one source of raw goods as a card and leads to its building when tapped. updateRssSet()
 * fills the card and allows one tap; the tap goes through the listing controller, which closes the
 * popup before redirecting.
 */
#include "missions/views/rss_listing_set.h"

#include "economy/products_controller.h"
#include "missions/views/rss_listing_popup_controller.h"
#include "ui/ui_sprite_container.h"
#include "world/buildings_controller.h"

namespace haulton {

void RssListingSet::build(ui::Builder& b) {
    // Both buttons share this action; whether it means a visit or a purchase is settled by the
    // building's state, not here.
    const auto go = [this] { ui_clicked_redirect(); };
    b.card("source").gap(theme::GapSmall).column([&] {
        localize_location = b.text("tmp_location");
        picture = b.part<ProductPicture>("product", theme::IconMedium + theme::Gap);
        tmp_owned = b.text("tmp_owned", theme::Hint);
        go_redirect = b.button("btn_go", theme::Primary, go).key("go");
        go_build =
            b.button("btn_build", theme::Go, go).key("build").sprite(UISpriteContainer::Instance->spr_construction);
    });
}

void RssListingSet::updateRssSet(const BuildingData* building) {
    canClick = true;
    if (!building) return engine::log::warning("Building Data null");
    currentBuildingData = building;
    ProductsController& products = *ProductsController::Instance;
    const ProductProfile& product = *products.getProductProfile(building->bulidingType, building->mapType);
    localize_location->setKey(engine::enumName(building->bulidingType));
    picture->set(product);

    const bool isBought = BuildingsController::Instance->isBuildingBought(building->mapType, building->bulidingType);
    tmp_owned->setKey(isBought ? "inStorage" : "rssListing_forSale",
                      std::to_string(products.getProductsOwned(product.type)));
    // Exactly one of the two buttons shows, depending on whether the building is bought.
    go_redirect->setActive(isBought);
    go_build->setActive(!isBought);
}

void RssListingSet::ui_clicked_redirect() {
    // The building is tested first, so a tap on an empty card does not use up the one allowed. The
    // exchange then stops a quick second tap from redirecting again.
    if (currentBuildingData && std::exchange(canClick, false))
        RssListingPopupController::Instance->clickedRedirect(*currentBuildingData);
}

} // namespace haulton
