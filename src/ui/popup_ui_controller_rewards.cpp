/*
 * Shows rewards that the player has received, the level-up popup and the odds of boxes. The reward
 * popups for goods, fragments, currencies and vehicle gifts share fliesOnOk: a press on OK sends
 * the icon towards a target, and the action and the closing follow when it arrives. The fragment
 * and currency versions only look up an icon and pass on to showPopupGetProduct. The level-up
 * popup has its own closing sequence, framed by OnLevelupOpen. The odds popups turn shares between
 * 0 and 1 into percentages, with the rank as the index of the label.
 */
#include "economy/fragment_controller.h"
#include "economy/products_controller.h"
#include "features/frag_purchase.h"
#include "ui/effect_ui_controller.h"
#include "ui/popup_form.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/dialog.h"
#include "ui/views/levelup_popup_ui_controller.h"
#include "vehicles/vehicle_draw_profile.h"

namespace haulton {
namespace {

using Target = engine::Handle<engine::Node>;

// OK flies the popup's icon to the target. The action and the closing wait for it to land, unless it
// cannot start.
void fliesOnOk(const PopupForm& popup, Target to, Target collectEff, engine::Action action) {
    ui::Button* ok = &popup.button(0);
    ok->onClick([=, icon = &popup.image(0), arrive = popup.closing(std::move(action))] {
        // The popup stays up during the flight, so OK is disabled at once; a second press could
        // otherwise start a second flight and run the action again.
        ok->setEnabled(false);
        // The icon's sprite and both handles are read at the press, not when the popup was filled.
        // If doEff reports that the flight started, arrive is left to it; if not, arrive is called
        // directly, since otherwise the action would be lost and the popup would stay open with
        // its button disabled.
        if (EffectUIController::Instance->doEff(icon->getSprite(), &icon->node(), to.get(), collectEff.get(), arrive))
            dialog::liftShade(*popup);
        else
            arrive();
    });
}

std::string percentText(float share) {
    // Seven significant digits without trailing zeros: 0.125 gives 12.5% and 1 gives 100%.
    return fmt::format("{0:.7g}%", share * 100);
}

} // namespace

void PopupUIController::showPopupGetProduct(Key title, const std::string& amount, const engine::Sprite& spr_icon,
                                            engine::Node* rt_to, engine::Node* go_collectEff, Action confirmAction) {
    const PopupForm popup("uiPopup_getCurrency", "Cant find target popup - get currency ");
    if (!popup) return;
    popup.label(0).setKey(title);
    popup.label(1).setText(amount);
    popup.image(0).setSprite(spr_icon);
    // Must be worked out before confirmAction is moved from in the next statement. Without an
    // action or a collect effect the target is dropped, so OK does not fly the icon.
    const bool flies = confirmAction && go_collectEff;
    fliesOnOk(popup, flies ? rt_to : nullptr, go_collectEff, std::move(confirmAction));
    popup.show();
}

void PopupUIController::showPopupGetFragment(Key title, const std::string& amount, FragmentRank rank,
                                             engine::Node* rt_to, engine::Node* go_collectEff, Action confirmAction) {
    showPopupGetProduct(title, amount, UISpriteContainer::Instance->getFragmentIcon(rank), rt_to, go_collectEff,
                        std::move(confirmAction));
}

void PopupUIController::showPopupGetCurrency(Key title, const std::string& amount, CurrencyType type,
                                             engine::Node* rt_to, engine::Node* go_collectEff, Action confirmAction) {
    showPopupGetProduct(title, amount, UISpriteContainer::Instance->getCurrencyIcon(type), rt_to, go_collectEff,
                        std::move(confirmAction));
}

void PopupUIController::showPopupGetVehicleReward(bool ads, CurrencyAmount currencyAmount, ProductType productType,
                                                  int productAmount) {
    const PopupForm popup("popupUI_getVehicleGift", "Cant find target popup - get vehicle rewards");
    if (!popup) return;
    const UISpriteContainer& sprites = *UISpriteContainer::Instance;
    UIController* shell = UIController::Instance;
    // A product takes precedence: currencyAmount is looked at only when productType is None.
    if (productType != ProductType::None) {
        popup.label(0).setText(std::to_string(productAmount));
        popup.image(0).setSprite(ProductsController::Instance->getProductProfile(productType)->icon);
        // The check for a full storage waits for the icon to land, as the action of fliesOnOk. The
        // currency branch delays the refresh of its counter in the same way.
        fliesOnOk(popup, shell->rt_storageIcon, shell->go_storageEff, [shell] { shell->storageFullChecking(); });
    } else {
        const CurrencyType type = currencyAmount.type;
        popup.label(0).setText(std::to_string(currencyAmount.amount));
        popup.image(0).setSprite(sprites.getCurrencyIcon(type));
        fliesOnOk(popup, shell->getCurrencyRT(type), shell->getCurrencyCollectEff(type),
                  [=] { shell->updateCurrency(type); });
    }
    popup.image(1).setSprite(ads ? sprites.spr_vehicleAdsCar : sprites.spr_vehicleGiftCar);
    popup.show();
}

void PopupUIController::showPopupFragmentResult(const std::string& id, int amount, engine::Node* rt_to,
                                                engine::Node* go_collectEff, Action finishAction, Action closeAction) {
    const PopupForm popup("uiPopup_fragmentResult", "Cant find target popup - fragment Result");
    if (!popup) return;
    popup.label(0).setText(std::to_string(amount));
    popup.image(0).setSprite(FragmentController::Instance->getFragIcon(id));
    // Both actions travel as one, so finishAction comes before closeAction and the popup closes
    // after the two. Either may be empty.
    fliesOnOk(popup, rt_to, go_collectEff, [=] {
        engine::run(finishAction);
        engine::run(closeAction);
    });
    popup.show();
}

void PopupUIController::showPopupLevelUp(const LevelUnlock& levelUnlock, Action confirmAction) {
    const PopupForm popup("uiPopup_levelup", "Cant find target popup - level up");
    if (!popup) return;
    auto* content = popup.filler<LevelupPopupUIController>();
    content->updatePopup(levelUnlock);
    // Written out instead of using closing, because the steps interleave with it. The popup is
    // taken off the open list before updatePlayerLevel runs, so that call no longer finds it
    // there, and it is hidden only afterwards. OnLevelupOpen(false) comes last and answers the
    // true raised below.
    popup.button(0).onClick([=, this] {
        engine::run(confirmAction);
        content->recieveAnimation();
        UIController::Instance->readyAskForRate();
        uiOpen(&*popup, false);
        UIController::Instance->updatePlayerLevel(true);
        popup->hide();
        OnLevelupOpen(false);
    });
    popup.enqueue();
    OnLevelupOpen(true);
}

void PopupUIController::showPopupDrawVehicleInfo(VehicleRank rank) {
    std::array<float, 4> odds{};
    // A known rank is a certainty: index 2 gives 0%, 0%, 100%, 0%. The bounds test also covers a
    // negative rank, which becomes a huge index; such a rank leaves all four odds at 0%.
    if (const auto index = static_cast<std::size_t>(rank); index < odds.size()) odds[index] = 1;
    showVehicleDrawInfo(odds, UISpriteContainer::Instance->getVehicleBoxByVehicleRank(rank));
}

void PopupUIController::showPopupDrawVehicleInfo(const VehicleDrawProfile& profile) {
    showVehicleDrawInfo(profile.odds(), UISpriteContainer::Instance->getVehicleBoxIcon(profile.rank));
}

void PopupUIController::showVehicleDrawInfo(const std::array<float, 4>& odds, const engine::Sprite& spr_box) {
    const PopupForm popup("uiPopup_drawVehicleInfo", "Cant find target popup - Draw Vehicle Info");
    if (!popup) return;
    for (std::size_t rank = 0; rank < odds.size(); ++rank) popup.label(rank).setText(percentText(odds[rank]));
    popup.image(0).setSprite(spr_box);
    popup->show();
}

void PopupUIController::showPopupDrawFragmentInfo(const FragPurchase& purchase) {
    const PopupForm popup("uiPopup_drawFragmentInfo", "Cant find target popup - Draw Fragment Info");
    if (!popup) return;
    std::array<double, 4> odds{};
    for (const auto& [fragAmount, probability] : purchase.frags) {
        const auto rank = static_cast<std::size_t>(FragmentController::Instance->getRank(fragAmount.ID));
        // Several fragments can share a rank, so their probabilities are added up and the label is
        // rewritten with the running sum. Entries of 0.1 and 0.15 in one rank leave the label at
        // 25%.
        odds[rank] += probability;
        popup.label(rank).setText(percentText(static_cast<float>(odds[rank])));
    }
    // Only ranks that occur in the purchase have been given a text above. A label still empty
    // marks a rank the box cannot yield, and its whole row is hidden; a rank listed with
    // probability 0 keeps its row and reads 0%.
    for (ui::Text* chance : popup->labels) chance->node().parent()->setActive(!chance->getText().empty());
    popup.image(0).setSprite(UISpriteContainer::Instance->getFragmentBoxIcon(purchase.rank));
    popup->show();
}

} // namespace haulton
