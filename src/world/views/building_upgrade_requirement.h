/*
 * Declares the slot for one need of a building upgrade, either a good or an amount of currency.
 * After build, its owner calls updateInfo or noItem whenever the need changes.
 */
#pragma once

#include "core/currency.h"
#include "engine/widgets/builder.h"
#include "world/building_upgrade.h"

namespace haulton {

ENGINE_ENUM(BuildingUpgradeRequirementType, Product, Currency, None);

// One thing that an upgrade asks for. A tap tells where to get it.
class BuildingUpgradeRequirement : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateInfo(const BuildingUpgradeInput& input);
    void updateInfo(const CurrencyAmount& currency);
    void noItem();
    void ui_clicked();

private:
    void show(const engine::Sprite& icon, int needed, int owned);

    // Tells which of the two inputs below counts; the other may be left from an earlier need.
    BuildingUpgradeRequirementType _currentType = BuildingUpgradeRequirementType::None;
    BuildingUpgradeInput _currentUpgradeProductInput;
    CurrencyAmount _currentUpgradeCurrency;

    ui::Image* img_icon = nullptr;
    ui::Text* tmp_num = nullptr;
    engine::Node* rt_animation = nullptr;
};

} // namespace haulton
