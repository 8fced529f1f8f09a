/*
 * Builds and fills one cell of the garage, which stands for either an owned unit or a model. Each
 * of the two update methods sets one data pointer and clears the other, and the drawing code tells
 * the kinds apart by subVData. A click hands both pointers to the garage page, which passes them
 * on to the info popup.
 */
#include "vehicles/views/vehicles_page_vehicles_btn.h"

#include "ui/ui_sprite_container.h"
#include "vehicles/vehicle_level_controller.h"
#include "vehicles/vehicles_controller.h"
#include "vehicles/views/vehicles_page_ui_controller.h"

namespace haulton {

void VehiclesPageVehiclesBtn::build(ui::Builder& b) {
    card = b.card("btn_vehicle", [this] { clicked(); }).padding(theme::GapSmall).gap(theme::GapTiny).column([&] {
        img_bg = b.well().center().stack([&] {
            img_vehicles = b.image("img_vehicles", theme::IconHuge);
            img_rank = b.chip("tmp_rank").at(ui::anchor::TopLeft, theme::GapSmall);
            img_upgrade = b.chip("tmp_upgrade", theme::Green).at(ui::anchor::TopRight, theme::GapSmall);
            img_upgrade->text->setKey("upgrade");
        });
        tmp_name = b.text("tmp_name");
        go_slot = b.box().padding({theme::GapSmall, 0, theme::GapSmall, theme::GapTiny}).gap(theme::GapTiny).row([&] {
            tmp_lv = b.text("tmp_lv", theme::Hint).grow();
            b.image("img_cap", theme::IconTiny).sprite(UISpriteContainer::Instance->spr_storage);
            tmp_cap = b.text("tmp_cap", theme::Caption);
        });
    });
}

void VehiclesPageVehiclesBtn::updateVehicleSubData(const SubVehicleData& data) {
    // The popup refuses a click that carries both pointers, so the other one has to be cleared.
    // The cell keeps only the address of the data, which must stay valid until the next update.
    vData = nullptr;
    subVData = &data;
    const VehiclesController& fleet = *VehiclesController::Instance;
    const VehicleProfile& profile = fleet.getVehicleProfileBySubID(data.subID);
    const VehicleLevelProfile currentLevelProfile = fleet.getSubVehicleLevelProfile(data.subID);
    // This is the same model at the highest level that its rank allows. A unit that carries 40 now
    // and could carry 100 shows 40/100.
    const VehicleLevelProfile atTop =
        fleet.getVehicleLevelProfile(profile.ID, VehicleLevelController::Instance->maxLv(profile.rank));
    updateInfo(profile);
    tmp_lv->setKey("lv", std::to_string(data.lv));
    tmp_cap->setText(fmt::format("{0}/{1}", currentLevelProfile.capacity, atTop.capacity));
}

void VehiclesPageVehiclesBtn::updateVehicleData(const VehicleData& data) {
    vData = &data;
    subVData = nullptr;
    updateInfo(VehiclesController::Instance->getVehicleProfile(data.vehicleID));
}

void VehiclesPageVehiclesBtn::canUpgradeChecking() {
    // subVData is tested first, so a model never shows the chip and no ID is read through a null
    // pointer.
    img_upgrade->setActive(subVData && VehiclesController::Instance->hasEnoughCurrencyToUpgrade(subVData->subID));
}

void VehiclesPageVehiclesBtn::updateInfo(const VehicleProfile& profile) {
    // The caller must have set the pointers already. A model gets a paler ground, a greyed picture
    // and a muted name, and its level row is hidden, which is why updateVehicleData fills in
    // neither level nor capacity.
    const bool owned = subVData != nullptr;
    const int rank = static_cast<int>(profile.rank);
    card->node().name = owned ? "btn_vehicle" : "btn_unownedVehicle";
    img_bg->skin.fill = theme::RankGrounds[rank].withAlpha(owned ? 1 : 0.6f);
    img_vehicles->setSprite(profile.icon);
    img_vehicles->greyed = !owned;
    img_rank->setRank(rank);
    tmp_name->setKey(profile.title);
    tmp_name->setColor(owned ? theme::Ink : theme::Muted);
    go_slot->setActive(owned);
    canUpgradeChecking();
}

void VehiclesPageVehiclesBtn::clicked() const {
    VehiclesPageUIController::Instance->clickedVehicleBtn(vData, subVData);
}

} // namespace haulton
