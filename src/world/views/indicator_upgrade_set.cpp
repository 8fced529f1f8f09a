/*
 * Shows one requirement of an upgrade, an amount of a currency or of a product, as an icon over a
 * progress bar. Either overload of updateUpgradeIndicator stores the request and its kind, sets
 * the icon and then calls updateProgress. After that the events heard in onEnable call
 * updateProgress again when the stored currency or product changes, so the owner need not poll.
 */
#include "world/views/indicator_upgrade_set.h"

#include "core/game_controller.h"
#include "economy/products_controller.h"
#include "engine/widgets/builder.h"
#include "ui/ui_sprite_container.h"

namespace haulton {
namespace {

using Type = IndicatorUpgradeSetType;

constexpr engine::Color c_full = theme::Green, c_notFull = theme::Orange;
constexpr engine::Vec3 v_product{1}, v_currency{0.85f};

} // namespace

void IndicatorUpgradeSet::build(ui::Builder& b) {
    b.box().gap(2).column([&] {
        img_product = b.image("img_product", theme::IconSmall);
        img_fillBar = b.make<ui::ProgressBar>("img_fillBar").height(theme::GapSmall);
    });
}

void IndicatorUpgradeSet::onEnable() {
    listen(GameController::OnCurrencyChanged, [this](CurrencyType type, int, int) {
        // The kind is tested as well as the type, because a reused indicator still holds the
        // request of the other kind from before.
        if (_currentType == Type::Currency && type == _currencyAmount.type) updateProgress();
    });
    listen(ProductsController::OnProductOwnedChanged, [this](ProductType type, int) {
        if (_currentType == Type::Product && type == _buildingUpgradeInput.inputType) updateProgress();
    });
}

void IndicatorUpgradeSet::updateUpgradeIndicator(const CurrencyAmount& currencyAmount) {
    _currentType = Type::Currency;
    _currencyAmount = currencyAmount;
    img_product->node().scale = v_currency;
    img_product->setSprite(UISpriteContainer::Instance->getCurrencyIcon(currencyAmount.type));
    updateProgress();
}

void IndicatorUpgradeSet::updateUpgradeIndicator(const BuildingUpgradeInput& input) {
    _currentType = Type::Product;
    _buildingUpgradeInput = input;
    img_product->node().scale = v_product;
    img_product->setSprite(ProductsController::Instance->getProductProfile(input.inputType)->icon);
    updateProgress();
}

void IndicatorUpgradeSet::updateProgress() {
    const bool isProduct = _currentType == Type::Product;
    const int owned =
        isProduct ? ProductsController::Instance->getProductsOwned(_buildingUpgradeInput.inputType) : ownedCurrency();
    const int needed = isProduct ? _buildingUpgradeInput.neededAmount : _currencyAmount.amount;
    // Owning enough gives exactly 1, so 5 of 4 does not overfill the bar, and a need of 0 never
    // reaches the division. With 3 of 4 the casts give 0.75, where whole-number division would
    // give 0.
    img_fillBar->setValue(owned >= needed ? 1 : static_cast<float>(owned) / static_cast<float>(needed));
    img_fillBar->color = owned >= needed ? c_full : c_notFull;
}

int IndicatorUpgradeSet::ownedCurrency() const {
    const CurrencyType type = _currencyAmount.type;
    if (type == CurrencyType::Ticket || type == CurrencyType::Research || type == CurrencyType::Blueprint)
        return GameController::Instance->getCurrency(type);
    engine::log::warning(
        "may not happen, upgrade requirement with other currency out of blueprint/tickets/research , used: {0}", type);
    // Counts as owning none, so the bar stays empty for a need above 0.
    return 0;
}

} // namespace haulton
