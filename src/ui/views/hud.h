#pragma once

#include "ui/scene_state.h"
#include "ui/views/counter.h"

namespace haulton {

class UIController;

// The main view: counters along the top, buttons around the edges, and the city free in between.
// UIController fills it and answers its buttons.
class Hud : public engine::Component {
public:
    enum class DriverStatus { Idle, CanCollect, SomeFree, AllBusy };

    explicit Hud(UIController& controller) : shell(controller) {}

    // Null for a currency that has none.
    WalletPill* counterOf(CurrencyType type) const;
    void showIndicatorMode(DisplayIndicatorMode mode);
    void showDriverStatus(DriverStatus status, std::string_view key);
    // An empty key takes the hint away.
    void showPinnedHint(std::string_view key, const engine::Sprite& icon, bool tappable);

    // Two columns on the right, for the buttons of the reward features and for those of the offers:
    //     ui::Builder(*UIController::Instance->hud().featureButtons).tile("btn_achievements", "🏆", "", onClick);
    ui::Widget *featureButtons = nullptr, *offerButtons = nullptr;

    Counter* population = nullptr;
    ui::Text *tmp_playerLevel = nullptr, *tmp_playerLevelInfo = nullptr;
    ui::Text *tmp_drivers = nullptr, *tmp_driverStatus = nullptr;
    ui::ProgressBar* progressor_exp = nullptr;
    ui::Chip* go_shopNotification = nullptr;
    engine::Node *go_playerLevelInfo = nullptr, *go_storageFull = nullptr, *go_manufactureBtn = nullptr;
    engine::Node *rt_expIcon = nullptr, *rt_vehicleIcon = nullptr, *rt_storageIcon = nullptr;
    engine::Node *go_vehicleEff = nullptr, *go_storageEff = nullptr;

private:
    void onCreate() override;
    void build(ui::Builder& b);
    void buildLevel(ui::Builder& b);
    void buildLevelInfo(ui::Builder& b);
    void buildWallet(ui::Builder& b);
    void buildTools(ui::Builder& b);
    void buildDrivers(ui::Builder& b);
    void buildPinnedHint(ui::Builder& b);
    void buildPageButtons(ui::Builder& b);
    engine::Action clicked(void (UIController::*handler)()) const;

    UIController& shell;
    std::vector<WalletPill*> wallet;
    ui::Image *img_indicatorMode = nullptr, *img_driver = nullptr, *img_tutorialIcon = nullptr;
    engine::Node* go_driversWaiting = nullptr;
    ui::Button* uiBtn_tutorialPin = nullptr;
    ui::Text* tmp_tutorialPin = nullptr;
};

} // namespace haulton
