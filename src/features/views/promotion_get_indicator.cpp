/*
 * Fills the rows that show what an offer contains, one row for each vehicle, currency and fragment
 * entry. showContents clears the list and hands each new row to a setter, which records the row's
 * type and passes icon, name, ground and an optional amount to show. The setters write straight
 * into the row's widgets, so build has to have run first.
 */
#include "features/views/promotion_get_indicator.h"

#include "economy/fragment_controller.h"
#include "features/promotional_iap.h"
#include "features/views/reward_look.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {

void PromotionGetIndicator::showContents(ui::List<PromotionGetIndicator>& list, const PromotionalIAP& offer) {
    list.clear();
    for (const std::string& vehicleID : offer.vehicleIDs) list.add().setVehicle(vehicleID);
    for (const CurrencyAmount& currency : offer.currencies) list.add().setCurrency(currency);
    for (const FragmentAmount& frags : offer.frags) list.add().setFrags(frags);
}

void PromotionGetIndicator::build(ui::Builder& b) {
    b.card().padding({theme::GapSmall, theme::GapSmall, theme::Margin, 18}).row([&] {
        img_bg = b.well().padding(theme::Gap, theme::GapTiny).stack([&] {
            img_icon = b.image("img_icon", theme::IconMedium + theme::GapSmall);
        });
        tmp_name = b.text("tmp_name").grow();
        tmp_amount = b.text("tmp_amount", theme::Title);
        img_rank = b.chip("tmp_rank").width(theme::IconMedium + theme::GapSmall);
    });
}

void PromotionGetIndicator::setVehicle(const std::string& vehicleID) {
    const VehicleProfile& model = VehiclesController::Instance->getVehicleProfile(vehicleID);
    type = PromotionPurchaseType::Vehicle;
    // Goes before the rank lines, because show switches the rank chip off. A vehicle passes no
    // amount, so its amount text is emptied and hidden.
    show({model.icon, model.title, RewardLook::of(model.rank).ground}, std::nullopt);
    img_rank->setRank(static_cast<int>(model.rank));
    img_rank->setActive(model.rank != VehicleRank::None);
}

void PromotionGetIndicator::setCurrency(CurrencyAmount currency) {
    using enum PromotionPurchaseType;
    // Only coins and diamonds get a type of their own. A Key, for example, becomes None, and
    // PromotionPopupGetInfo::showVFX returns false for it.
    type = currency.type == CurrencyType::Coin ? Coins : currency.type == CurrencyType::Diamond ? Diamonds : None;
    show(RewardLook::of(currency.type), currency.amount);
}

void PromotionGetIndicator::setFrags(const FragmentAmount& frags) {
    type = PromotionPurchaseType::Frag;
    show(RewardLook::of(FragmentController::Instance->getRank(frags.ID)), frags.amount);
}

void PromotionGetIndicator::show(const RewardLook& look, std::optional<int> amount) {
    img_bg->skin.fill = look.ground;
    img_icon->setSprite(look.icon);
    tmp_name->setKey(look.name);
    tmp_amount->setText(amount ? std::to_string(*amount) : "");
    tmp_amount->setActive(amount.has_value());
    img_rank->setActive(false);
}

} // namespace haulton
