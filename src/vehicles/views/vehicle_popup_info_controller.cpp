/*
 * Fills the truck popup and carries out what its buttons ask for. updatePopup stores the chosen
 * unit or model and has to come before showPopup, since the refresh methods and the 3D stage read
 * what it stored. refreshPage then redraws the page from the fleet's present state, and does so
 * again after an upgrade. When the popup starts to close, it has the garage page redrawn.
 */
#include "vehicles/views/vehicle_popup_info_controller.h"

#include "core/game_controller.h"
#include "economy/fragment_controller.h"
#include "platform/services.h"
#include "services/app_audio_controller.h"
#include "services/remote_config_controller.h"
#include "services/views/qr_reader.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/prices.h"
#include "vehicles/vehicle_draw_controller.h"
#include "vehicles/vehicle_level_controller.h"
#include "vehicles/vehicles_controller.h"
#include "vehicles/views/fragment_bar.h"
#include "vehicles/views/goods_type_row.h"
#include "vehicles/views/vehicle_info_3d_controller.h"
#include "vehicles/views/vehicles_page_ui_controller.h"

namespace haulton {
namespace {

VehiclesController& fleet() {
    return *VehiclesController::Instance;
}

bool hasCoins(int amount) {
    return GameController::Instance->hasEnoughCurrency(amount, CurrencyType::Coin);
}

bool hasFrags(const FragmentAmount& frags) {
    return FragmentController::Instance->getFrags(frags.ID) >= frags.amount;
}

engine::Sprite iconOf(const FragmentAmount& frags) {
    return FragmentController::Instance->getFragIcon(frags.ID);
}

} // namespace

void VehiclePopupInfoController::onCreate() {
    engine::Node& holder = ui::PopupDatabase::Instance->node().addChild("uiPopup_vehicleInfo", false);
    popup = &holder.add<ui::Popup>([this](ui::Builder& b) { build(b); });
    // The widget pointers that build stores are used again at the next showing, so the hidden
    // popup has to be kept.
    popup->destroyWhenHidden = false;
    using Self = VehiclePopupInfoController;
    // The 3D stage listens to the event raised here and by OnHidden. It wakes as the popup starts
    // to show and sleeps only once the popup is fully hidden, so the truck stays in view during
    // both animations.
    popup->OnShowStarted.subscribe(this, [] { takeEvent_startshow(); });
    popup->OnShowFinished.subscribe(this, &Self::takeEvent_showed);
    popup->OnHideStarted.subscribe(this, &Self::takeEvent_startClose);
    popup->OnHidden.subscribe(this, [] { takeEvent_closed(); });
    VehicleDrawController::OnVehicleDrawn.subscribe(this, [this] { closePopup(); });
}

bool VehiclePopupInfoController::updatePopup(const VehicleData* data, const SubVehicleData* subData) {
    // The two negations are equal when both pointers are null or both are set. A refused call
    // returns before anything is stored, so the popup keeps its former truck.
    if (!data == !subData) {
        engine::log::warning("error with both data & subdata");
        return false;
    }
    subVehicleData = subData;
    profile = subData ? &fleet().getVehicleProfileBySubID(subData->subID) : &fleet().getVehicleProfile(data->vehicleID);
    _currentState = subData ? VehicleInfoPageState::Owned : VehicleInfoPageState::NotOwned;
    // The refresh writes through widget pointers that are null until build has run, so the popup
    // is built here even if it was never shown.
    popup->ensureBuilt();
    refreshPage();
    updateExtraBtn();
    return true;
}

// However it is closed, the garage shows what was upgraded. After a dismantling the counters wait
// for their fragments.
void VehiclePopupInfoController::takeEvent_startClose() {
    // Clicks on the backdrop count only from the end of the show animation, where takeEvent_showed
    // allows them, to the start of the hiding.
    popup->hideOnBackdropClick = false;
    VehiclesPageUIController::Instance->updateVehiclesPageInfo(false, subVehicleData != nullptr);
}

void VehiclePopupInfoController::refreshPage() {
    const bool owned = _currentState == VehicleInfoPageState::Owned;
    go_owned->setActive(owned);
    go_unowned->setActive(!owned);
    img_vehicle->greyed = !owned;
    updateTopBar();
    updateRank();
    updateTitle();
    updateType();
    // Everything below reads through subVehicleData, which is null for a model.
    if (!owned) return;

    // No cost means that there is no next level. The same answer decides the capacity text and
    // which of the two upgrade cards is shown.
    const auto cost = fleet().getUpgradeCost(subVehicleData->subID);
    setupInfo(!cost);
    updateInfoBar();
    updateUpgradeSet(cost);
    updateDecomposeSet();
}

void VehiclePopupInfoController::updateTopBar() {
    tmp_owned_coins->refresh();
    fragments->refresh();
}

void VehiclePopupInfoController::updateRank() {
    const int rank = static_cast<int>(profile->rank);
    img_bg->skin.fill = theme::RankGrounds[rank];
    img_rank->setRank(rank);
}

void VehiclePopupInfoController::updateTitle() {
    tmp_title->setKey(profile->title);
}

void VehiclePopupInfoController::updateType() {
    goodsTypes->show(profile->type);
}

void VehiclePopupInfoController::setupInfo(bool isMaxLv) {
    const auto capacityAt = [this](int lv) { return fleet().getVehicleLevelProfile(profile->ID, lv).capacity; };
    const int lv = subVehicleData->lv;
    std::string text = fmt::format("<#EBCE03>{0}</color>", capacityAt(lv));
    // At the top level no profile is asked for at lv + 1. With a capacity of 40 now and 55 at the
    // next level, the text reads 40 (+15).
    if (!isMaxLv) text += fmt::format("<#86F902>(+{0})</color>", capacityAt(lv + 1) - capacityAt(lv));
    tmp_cap_info->setText(text);
}

void VehiclePopupInfoController::updateInfoBar() {
    const int lv = subVehicleData->lv, max = VehicleLevelController::Instance->maxLv(profile->rank);
    tmp_lv->setKey("vehicleInfo_level", std::to_string(lv), std::to_string(max));
    // Each level is one equal step of the bar. At level 3 of 10 the current bar goes to 0.3 and
    // the one for the next level to 0.4.
    const float step = 1.f / static_cast<float>(max), share = static_cast<float>(lv) * step;
    // While the popup is not yet shown the bars jump to their places; after an upgrade on the open
    // page they glide.
    const float seconds = popup->isShown() ? 0.4f : 0;
    progressor_current->animateTo(share, seconds);
    progressor_next->animateTo(share + step, seconds);
}

void VehiclePopupInfoController::updateUpgradeSet(const std::optional<VehicleUpgradeCost>& cost) {
    go_upgrade->setActive(cost.has_value());
    go_maxLevel->setActive(!cost);
    if (!cost) return;
    list_upgradeSet.clear();
    // A price of 0 coins still gets its slot; only a negative amount is left out.
    if (cost->coins >= 0)
        list_upgradeSet.add().set(UISpriteContainer::Instance->spr_coins, cost->coins, hasCoins(cost->coins));
    for (const FragmentAmount& frags : cost->fragAmounts)
        list_upgradeSet.add().set(iconOf(frags), frags.amount, hasFrags(frags));
    // The button is only marked as refusing. ui_clickedUpgrade checks the price again and tells
    // the player what is missing.
    upgradeBtn->setRefusing(!fleet().hasEnoughCurrencyToUpgrade(subVehicleData->subID));
}

void VehiclePopupInfoController::updateDecomposeSet() {
    const bool isSpare = fleet().canSell(subVehicleData->subID);
    go_decompose->setActive(isSpare);
    go_decomposeHint->setActive(!isSpare);
    // Clearing comes before the early return, so that a unit that can't be sold does not keep the
    // refund slots of the one shown before it.
    list_decomposeSet.clear();
    if (!isSpare) return;
    const auto refund = fleet().getSellPrice(subVehicleData->subID);
    engine::log::info("list of frag: {0}", refund.size());
    for (const FragmentAmount& frags : refund)
        if (frags.amount > 0) list_decomposeSet.add().set(iconOf(frags), frags.amount);
}

void VehiclePopupInfoController::updateExtraBtn() {
    const RemoteConfigController& remote = *RemoteConfigController::Instance;
    // Until the remote config is inited this gives false without asking for the value, so both
    // buttons stay hidden.
    const auto isOn = [&](const char* key) { return remote.isInited() && remote.getValue<bool>(key); };
    go_goOnlineShopBtn->setActive(!profile->productURL.empty() && isOn("amazonBtn"));
    go_qrBtn->setActive(isOn("qrBtn"));
}

void VehiclePopupInfoController::ui_clickedQR() {
    QRReader::Instance->startReader();
}

void VehiclePopupInfoController::ui_clickedOnlineShop() {
    if (profile->productURL.empty())
        return engine::log::warning("May not happen, dun have target url , but the btn appear");
    platform::openLink(profile->productURL);
}

void VehiclePopupInfoController::ui_clickedUpgrade() {
    if (!subVehicleData) return;
    const std::string& subID = subVehicleData->subID;
    if (!fleet().hasEnoughCurrencyToUpgrade(subID)) {
        // A unit without a next level has no cost, and then the click does nothing.
        if (const auto cost = fleet().getUpgradeCost(subID)) showShortage(*cost);
        return;
    }
    fleet().upgrade(subID);
    VehiclesPageUIController::Instance->updateCurrency();
    AppAudioController::playSFX("upgrade_vehicle");
    // This has to follow the upgrade, because it reads the level, the capacity and the next price
    // anew.
    refreshPage();
    VehicleInfo3DController::Instance->showUpgradeVfx();
}

// The popup closes with the garage when the player goes to the shop.
void VehiclePopupInfoController::showShortage(const VehicleUpgradeCost& cost) {
    // Only one shortage is reported at a time: coins come first, and then the first fragment in
    // the price that falls short. The amount passed on is the whole price and not the gap, so with
    // 3 owned of 10 needed it is 10.
    const auto missing = std::ranges::find_if_not(cost.fragAmounts, hasFrags);
    if (!hasCoins(cost.coins))
        showNotEnough({CurrencyType::Coin, cost.coins});
    else if (missing != cost.fragAmounts.end())
        PopupUIController::Instance->showPopupCurrencyDoubleBtn(
            "notEnough", iconOf(*missing), amountText(missing->amount, false), "draw",
            [] { UIController::Instance->redirectToDragFragment(); });
    AppAudioController::playSFX("warning");
}

void VehiclePopupInfoController::ui_clickedDecompose() {
    if (!subVehicleData || !fleet().canSell(subVehicleData->subID)) return;
    // The callback holds its own copy of the ID and not the unit's pointer, so that decompose can
    // tell whether the popup still shows the same unit when the answer comes.
    PopupUIController::Instance->showPopupDoubleBtn("confirmation", "sellThisVehicle", "no", "decompose", {},
                                                    [this, subID = subVehicleData->subID] { decompose(subID); });
}

// Anything may have happened while the question was open.
void VehiclePopupInfoController::decompose(const std::string& subID) {
    if (!popup->isShown() || !subVehicleData || subVehicleData->subID != subID) return;
    // If the unit has become unsellable in the meantime, the redraw replaces the button with the
    // hint.
    if (!fleet().canSell(subID)) return refreshPage();
    // The order matters here. The refund is asked for while the unit still exists, and the pointer
    // is cleared before the sale so that nothing reads a unit that is gone. The null pointer also
    // makes takeEvent_startClose leave the garage's counters alone, so it has to be set before
    // closePopup.
    const auto refund = fleet().getSellPrice(subID);
    subVehicleData = nullptr;
    fleet().sell(subID);
    closePopup();
    PopupUIController::Instance->showPopupDecomposedVehicle(refund);
    AppAudioController::playSFX("decompose");
}

} // namespace haulton
