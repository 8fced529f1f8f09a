#pragma once

#include "engine/scene/singleton.h"
#include "missions/views/listing_popup.h"
#include "missions/views/rss_listing_set.h"

namespace haulton {

// Every source of raw goods that is bought or for sale, on all maps.
class RssListingPopupController : public engine::Singleton<RssListingPopupController, ListingPopup> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated Mission ListingPopupController"};

    RssListingPopupController() : Singleton("popup_rssListing", "rssListing") {}

    // For one that is not bought yet, the shell opens the buy popup.
    void clickedRedirect(const BuildingData& building);

private:
    void buildList(ui::Builder& b) override;
    void updateInfo() override;

    ui::List<RssListingSet> list_rssListingSet;
    ui::ScrollView* t_listing = nullptr;
};

} // namespace haulton
