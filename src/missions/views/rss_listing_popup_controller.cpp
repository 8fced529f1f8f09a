/*
 * Fills the listing with a card for each raw goods building from the controller's sorted list, and
 * passes a tapped card's building on to the shell.
 */
#include "missions/views/rss_listing_popup_controller.h"

#include "ui/ui_controller.h"
#include "world/buildings_controller.h"

namespace haulton {

void RssListingPopupController::buildList(ui::Builder& b) {
    t_listing = b.scroll("sources").grid(4);
    list_rssListingSet.in(t_listing);
}

void RssListingPopupController::updateInfo() {
    engine::log::info("RSS list update info");
    list_rssListingSet.show(
        BuildingsController::Instance->getBoughtAndBuyableBuildingsSorted(BulidingFunctionCategory::RawResource),
        [](RssListingSet& card, const BuildingData* building) { card.updateRssSet(building); });
    t_listing->scrollToStart();
}

void RssListingPopupController::clickedRedirect(const BuildingData& building) {
    // Closing may disable the cards, which clears their building pointers. The reference stays
    // usable, since it names the building data itself and not a card's pointer.
    closePopup();
    UIController::Instance->redirectToBuilding(building.mapType, building.bulidingType);
}

} // namespace haulton
