#pragma once

#include "core/currency.h"
#include "engine/scene/component.h"
#include "world/building_upgrade.h"

namespace ui {
class Builder;
class Image;
class ProgressBar;
} // namespace ui

namespace haulton {

ENGINE_ENUM(IndicatorUpgradeSetType, Currency, Product, None);

// One thing that an upgrade asks for, with a bar for how much of it the player has.
class IndicatorUpgradeSet : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateUpgradeIndicator(const CurrencyAmount& currencyAmount);
    void updateUpgradeIndicator(const BuildingUpgradeInput& input);

private:
    void onEnable() override;
    void updateProgress();
    int ownedCurrency() const;

    ui::Image* img_product = nullptr;
    ui::ProgressBar* img_fillBar = nullptr;
    IndicatorUpgradeSetType _currentType = IndicatorUpgradeSetType::None;
    BuildingUpgradeInput _buildingUpgradeInput;
    CurrencyAmount _currencyAmount;
};

} // namespace haulton
