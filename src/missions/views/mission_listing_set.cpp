/*
 * Draws one running mission as a row and passes its taps on. updateMissionSet fills the row from a
 * record and arms its buttons; the first tap disarms them all together. When the mission becomes
 * ready, the row nudges itself and is filled again, which swaps the Go button for Claim.
 */
#include "missions/views/mission_listing_set.h"

#include "economy/products_controller.h"
#include "missions/building_missions_controller.h"
#include "missions/views/mission_listing_popup_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/nudge.h"

namespace haulton {

void MissionListingSet::build(ui::Builder& b) {
    rt_animation = b.card("mission").gap(theme::GapLarge).row([&] {
        b.tapArea("btn_product", [this] { ui_clicked_redirectProduct(); }).stack([&] {
            picture = b.part<ProductPicture>("product", theme::IconMedium);
        });
        b.box().grow().gap(theme::GapSmall).column([&] {
            b.row([&] {
                localize_location = b.text("tmp_location").grow();
                tmp_owned = b.text("tmp_owned", theme::Hint);
            });
            progress = b.part<MissionProgress>("progress");
        });
        b.box().width(theme::CardWide).gap(theme::GapTiny).left().column([&] {
            rewards = b.part<MissionRewards>("rewards");
            tmp_time = b.amount("tmp_time", theme::Hint).sprite(UISpriteContainer::Instance->spr_time)->text;
            tmp_time->setKey("perTrip");
        });
        go_claimBtn = b.button("btn_claim", theme::Go, [this] { ui_clicked_claim(); }).key("claim");
        go_redirectBtn = b.button("btn_go", theme::Primary, [this] { ui_clicked_redirect(); }).key("go");
    });
}

void MissionListingSet::onEnable() {
    listen(BuildingMissionsController::OnMissionReadyDone, &MissionListingSet::onMissionReadyDone);
}

void MissionListingSet::updateMissionSet(const BuildingMissionData& mission) {
    canClick = true;
    // Keeps the address and copies nothing, so the record must outlive its time in this row.
    currentBuildingMissionData = &mission;
    ProductsController& products = *ProductsController::Instance;
    localize_location->setKey(engine::enumName(mission.bulidingType));
    picture->set(*products.getProductProfile(mission.inputType));
    progress->set(mission);
    rewards->set(mission);
    UIController::updateTime(mission.timeNeeded, *tmp_time, "", false);
    tmp_owned->setKey("inStorage", std::to_string(products.getProductsOwned(mission.inputType)));

    const bool isDone = BuildingMissionsController::Instance->isWorkingMissionDone(mission);
    // Exactly one of the two buttons shows: Claim for a finished mission, Go for one still under
    // way.
    go_claimBtn->setActive(isDone);
    go_redirectBtn->setActive(!isDone);
}

void MissionListingSet::onMissionReadyDone(const BuildingMissionData& mission) {
    // The event may concern another row's mission. Records are matched by address, so a copy with
    // equal contents would not count.
    if (&mission != currentBuildingMissionData) return;
    nudge(*this, *rt_animation, {0, -100}, 0.6f, 7);
    updateMissionSet(mission);
}

void MissionListingSet::ui_clicked_claim() {
    // Reads the flag and clears it in one step, so a quick second tap finds false and cannot claim
    // twice. The flag is shared, so a tap on Claim also blocks Go.
    if (std::exchange(canClick, false))
        MissionListingPopupController::Instance->clickedClaim(*currentBuildingMissionData);
}

void MissionListingSet::ui_clicked_redirect() {
    if (std::exchange(canClick, false))
        MissionListingPopupController::Instance->clickedRedirect(*currentBuildingMissionData);
}

void MissionListingSet::ui_clicked_redirectProduct() {
    if (!std::exchange(canClick, false)) return;
    // The listing can stay open behind this popup without being filled again, so the last callback
    // arms the row once more.
    PopupUIController::Instance->showPopupRedirectProduct(
        currentBuildingMissionData->inputType, [] { MissionListingPopupController::Instance->closePopup(); },
        [this] { canClick = true; });
}

} // namespace haulton
