#pragma once

#include "engine/widgets/builder.h"
#include "world/building_type.h"
#include "world/building_upgrade.h"
#include "world/map_type.h"

namespace haulton {

class BuildingUpgradeRequirement;
struct BuildingData;

// LockedByPlayerLv is an upgrade above the game's level cap.
ENGINE_ENUM(BuildingUpgradeSetMissionState, ReadyComplete, NotReadyComplete, Locked, LockedByPlayerLv);

// One upgrade on a building's page: what it brings, and what it asks for or why it has to wait.
class BuildingUpgradeSet : public engine::Component {
public:
    // Once the player has seen the result.
    static inline engine::Event<> OnBuildingUpgraded;
    // Once the camera has reached the warehouse, which makes the new recipe.
    static inline engine::Event<ProductType> OnUnlockedNewManufacture;

    void build(ui::Builder& b);
    void updateInfo(const BuildingUpgrade& upgrade, const BuildingData& data);

    void ui_clicked_complete();
    void ui_clicked_refresh();
    void ui_clicked_instantFinish();

private:
    void onEnable() override;
    void onDisable() override { _currentData = nullptr; }
    void onRefreshSucceeded(MapType map, BuildingType building);
    void onRefreshFailed(MapType map, BuildingType building);
    bool takeRefresh(MapType map, BuildingType building);

    void buildRequirements(ui::Builder& b);
    // The key of the reason, or null when the upgrade can be worked on.
    const char* whyLocked() const;
    void updateRequirements();
    void updateBtnSet();
    void updateRewardLine();

    bool beginAction();
    void upgradeBuilding(bool instantFinsih);
    void showedUpgradeVFX(const BuildingData& data, ProductType recipe);
    static void showUnlockedProduct(ProductType recipe);
    engine::Routine refreshUpgrade(bool refreshList);

    BuildingUpgradeSetMissionState _currentMissionState = BuildingUpgradeSetMissionState::Locked;
    const BuildingData* _currentData = nullptr;
    BuildingUpgrade _currentUpgrade;
    bool _isBusying = false;
    bool _isRefresh = false; // an ad for other goods was asked for here

    ui::Widget* card = nullptr;
    engine::Node *go_lockedSet = nullptr, *go_unlockedSet = nullptr, *go_lockedByPlayerLv = nullptr;
    engine::Node *go_missionCompleteBtn = nullptr, *go_missionRefreshBtn = nullptr;
    ui::Button* btn_instantFinish = nullptr;
    ui::Amount* go_unlockItem = nullptr;
    ui::Chip* tmp_upgradeLv = nullptr;
    ui::Text *localize_lockedMsg = nullptr, *tmp_instantFinishPrice = nullptr;
    std::array<BuildingUpgradeRequirement*, 3> list_buildingUpgradeRequirements_product{};
    BuildingUpgradeRequirement* buildingUpgradeRequirements_ticket = nullptr;
};

} // namespace haulton
