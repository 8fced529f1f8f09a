/*
 * Maps currencies, ranks and rewards items to the icon, text key and background colour they are
 * shown with, and opens the odds popup for an item. The rank overloads all go through ranked, and
 * ofItem picks the overload that fits the item's type. An empty icon from ofItem means that there
 * are no odds to show, and showItemOdds relies on that before it dereferences a profile.
 */
#include "features/views/reward_look.h"

#include "core/game_controller.h"
#include "features/frag_purchase_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "vehicles/vehicle_draw_profile.h"

namespace haulton {
namespace {

using enum GameController::RewardsItemType;

const UISpriteContainer& sprites() {
    return *UISpriteContainer::Instance;
}

template <class Rank> RewardLook ranked(engine::Sprite icon, std::string_view kind, Rank rank) {
    // Ranks past the last ground share its colour: with four grounds, rank 6 would take index 3. A
    // negative rank turns huge in the cast and ends there too.
    const auto index = std::min(static_cast<std::size_t>(rank), std::size(theme::RankGrounds) - 1);
    return {std::move(icon), fmt::format("reward_{0}{1}", kind, rank), theme::RankGrounds[index]};
}

engine::Color groundOf(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::Coin: return theme::PaleGold;
    case CurrencyType::Key: return theme::PalePurple;
    case CurrencyType::Research: return theme::PaleGreen;
    case CurrencyType::Ticket: return theme::PaleRed;
    // Diamonds land here, as do other currencies without a ground of their own.
    default: return theme::PaleBlue;
    }
}

} // namespace

RewardLook RewardLook::of(CurrencyType currency) {
    return {sprites().getCurrencyIcon(currency), "reward_" + engine::enumName(currency), groundOf(currency)};
}

RewardLook RewardLook::of(FragmentRank parts) {
    return ranked(sprites().getFragmentIcon(parts), "parts", parts);
}

RewardLook RewardLook::of(FragPurchaseRank pack) {
    return ranked(sprites().getFragmentBoxIcon(pack), "pack", pack);
}

RewardLook RewardLook::of(VehicleDrawRank box) {
    return ranked(sprites().getVehicleBoxIcon(box), "box", box);
}

RewardLook RewardLook::of(VehicleRank truck) {
    return ranked(sprites().getVehicleBoxByVehicleRank(truck), "truck", truck);
}

RewardLook RewardLook::ofItem(const std::string& itemID) {
    const GameController& hub = *GameController::Instance;
    switch (GameController::getRewardsItemType(itemID)) {
    case VehicleBoxDraw: {
        const VehicleDrawProfile* box = hub.getRewardsItemVehicleDrawProfile(itemID);
        // An item without a box profile gets the empty look, with no icon.
        return box ? of(box->rank) : RewardLook{};
    }
    case VehicleRankDraw: return of(hub.getRewardsItemVehicleRank(itemID));
    case FragBoxDraw: return of(FragPurchaseController::Instance->getPurchaseRank(itemID));
    default: return {};
    }
}

bool showItemOdds(const std::string& itemID) {
    const GameController& hub = *GameController::Instance;
    PopupUIController& popups = *PopupUIController::Instance;
    // Guards the box dereference below: a VehicleBoxDraw item whose profile is null has no icon
    // and leaves here. Items that are no draw leave too, so the default case is left with
    // FragBoxDraw alone.
    if (!RewardLook::ofItem(itemID).icon) return false;
    switch (GameController::getRewardsItemType(itemID)) {
    case VehicleBoxDraw: popups.showPopupDrawVehicleInfo(*hub.getRewardsItemVehicleDrawProfile(itemID)); break;
    case VehicleRankDraw: popups.showPopupDrawVehicleInfo(hub.getRewardsItemVehicleRank(itemID)); break;
    default: popups.showPopupDrawFragmentInfo(*FragPurchaseController::Instance->getPurchaseProfile(itemID));
    }
    return true;
}

ui::Button* addInfoButton(ui::Builder& b, engine::Action onClick) {
    constexpr ui::Skin Disc = ui::Skin{theme::Blue, theme::Round}.bordered(theme::White, 3);
    // The tap area and the disc drawn in it are sized separately, so the mark's look can change
    // without changing where a tap counts.
    return b.tapArea("btn_info", std::move(onClick))
        .size(theme::TapHeight, theme::TapHeight)
        .at(ui::anchor::TopRight, -theme::GapTiny)
        .stack([&] {
            b.box().skin(Disc).size(theme::IconSmall, theme::IconSmall).stack([&] {
                b.text("tmp_infoMark", theme::LightCaption).text("i").center();
            });
        });
}

} // namespace haulton
