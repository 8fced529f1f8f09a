/*
 * Declares the popup that announces a finished upgrade and hands control back through a stored
 * action.
 */
#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

struct BuildingData;
struct BuildingUpgrade;

// Shows what an upgrade has brought: more people, quicker trips or a new recipe.
class PopupBuildingUpgradeController : public engine::Component {
public:
    static inline engine::Event<> OnBuildingUpgradedClosed;

    void build(ui::Builder& b);
    void updateInfo(const BuildingUpgrade& upgrade, const BuildingData& data, engine::Action action);
    void ui_clicked();
    void closeDialog();

private:
    void celebrate();

    // Given by updateInfo; closeDialog does nothing while it is empty.
    engine::Action closeAction;
    // True once the button has been clicked, which blocks further clicks until the next
    // updateInfo.
    bool readyClose = false;

    ui::Image* img_unlockProduct = nullptr;
    ui::Text *tmp_building = nullptr, *localize_productName = nullptr;
    ui::Chip* tmp_level = nullptr;
    engine::Node *go_population = nullptr, *go_speedup = nullptr, *go_newManufacture = nullptr;
    engine::Node* rt_upgradeReward = nullptr;
    ui::Button* uibtn = nullptr;
};

} // namespace haulton
