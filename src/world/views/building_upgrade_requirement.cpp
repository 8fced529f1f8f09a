/*
 * Fills one slot with something an upgrade needs, and on a tap opens the popup that belongs to
 * that good or currency. Both updateInfo overloads store their input with its kind and then share
 * show, while noItem empties the slot. build has to come first, since show and noItem use its
 * widgets.
 */
#include "world/views/building_upgrade_requirement.h"

#include "core/game_controller.h"
#include "economy/products_controller.h"
#include "missions/views/mission_page_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/nudge.h"

namespace haulton {
namespace {

// Handed to both redirect popups as their callback, since the mission page has to give way to the
// place that the player is sent to.
void redirect() {
    MissionPageUIController::Instance->closeMissionPage();
}

} // namespace

void BuildingUpgradeRequirement::build(ui::Builder& b) {
    auto slot = b.tapArea("btn_requirement", [this] { ui_clicked(); }).skin(theme::Well).padding(theme::GapSmall);
    rt_animation = slot.gap(theme::GapSmall).column([&] {
        img_icon = b.image("img_icon", theme::IconMedium + theme::Gap).hug();
        tmp_num =
            b.text("tmp_num", theme::LightBody).skin(theme::Pill.filled(theme::Night)).padding(theme::GapSmall, 2);
    });
}

void BuildingUpgradeRequirement::updateInfo(const BuildingUpgradeInput& input) {
    _currentType = BuildingUpgradeRequirementType::Product;
    _currentUpgradeProductInput = input;
    ProductsController& products = *ProductsController::Instance;
    show(products.getProductProfile(input.inputType)->icon, input.neededAmount,
         products.getProductsOwned(input.inputType));
}

// The owned amount is read just once here, so a later change in the wallet shows only after
// another call.
void BuildingUpgradeRequirement::updateInfo(const CurrencyAmount& currency) {
    _currentType = BuildingUpgradeRequirementType::Currency;
    _currentUpgradeCurrency = currency;
    show(UISpriteContainer::Instance->getCurrencyIcon(currency.type), currency.amount,
         GameController::Instance->getCurrency(currency.type));
}

void BuildingUpgradeRequirement::show(const engine::Sprite& icon, int needed, int owned) {
    // An earlier noItem may have hidden the slot.
    rt_animation->setActive(true);
    img_icon->setSprite(icon);
    // Owning exactly what is needed is enough: 5 of 5 is green, 4 of 5 is red.
    tmp_num->setText(fmt::format("{0}{1}</color>/{2}", owned < needed ? "<#FF0000>" : "<#0CFF00>", needed, owned));
    nudge(*this, *rt_animation, {0, -20}, 0.6f, 6);
}

// The stored inputs stay as they were. The kind None is what keeps a tap from using them.
void BuildingUpgradeRequirement::noItem() {
    _currentType = BuildingUpgradeRequirementType::None;
    rt_animation->setActive(false);
}

void BuildingUpgradeRequirement::ui_clicked() {
    if (_currentType == BuildingUpgradeRequirementType::Product)
        PopupUIController::Instance->showPopupRedirectProduct(_currentUpgradeProductInput.inputType, redirect);
    else if (_currentType == BuildingUpgradeRequirementType::Currency)
        PopupUIController::Instance->showPopupRedirectCurrency(_currentUpgradeCurrency.type, redirect);
}

} // namespace haulton
