/*
 * Declares the popup that lists running missions. ListingPopup has buildList make the widgets once
 * and calls updateInfo whenever the popup goes from hidden to shown, while the rows report their
 * taps through the singleton.
 */
#pragma once

#include "engine/scene/singleton.h"
#include "missions/views/listing_popup.h"
#include "missions/views/mission_listing_set.h"

namespace haulton {

// Every mission that runs on the current map.
class MissionListingPopupController : public engine::Singleton<MissionListingPopupController, ListingPopup> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated Mission ListingPopupController"};

    MissionListingPopupController() : Singleton("popup_missionListing", "missionListing") {}

    void clickedRedirect(const BuildingMissionData& mission);
    void clickedClaim(const BuildingMissionData& mission);
    // The button of the empty listing.
    void ui_clicked_redirect();

private:
    void buildList(ui::Builder& b) override;
    void updateInfo() override;

    ui::List<MissionListingSet> list_missionListingSet;
    ui::ScrollView* go_missionList = nullptr;
    // Active exactly when go_missionList is not, once updateInfo has run.
    engine::Node* go_noMissionYet = nullptr;
    ui::Button* uiBtn_redirect = nullptr;
};

} // namespace haulton
