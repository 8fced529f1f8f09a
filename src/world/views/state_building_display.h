#pragma once

#include "engine/widgets/builder.h"
#include "world/building_state.h"
#include "world/views/building_indicator.h"
#include "world/views/indicator_upgrade_set.h"

namespace haulton {

// A finished good that waits in the factory. It lies inside the warehouse's bubble and shares its taps.
struct StateBuildingCompleteProductIndicator : engine::Component {
    void build(ui::Builder& b) { img_product = b.image("img_product", theme::IconSmall); }

    ui::Image* img_product = nullptr;
};

// The speech bubble over a building that is bought: what it yields, asks for or has ready.
class StateBuildingDisplay : public BuildingIndicator {
public:
    static constexpr auto PoolKey = "buildingStateIndicator";

    static inline engine::Event<MapType, BuildingType> OnClickedIndicator;

    void init(MapType map, BuildingType type) override;
    // Works the state out again and shows it.
    void setBtn();
    void ui_clicked();
    StateBuildingType currentState() const { return _currentState; }

private:
    // How one of the normal states looks.
    struct Look {
        engine::Sprite icon;
        // A key, which the bar carries.
        std::string label;
        engine::Color color = theme::Ivory;
        // How full the bar is; without one, the bar and its label are hidden.
        std::optional<float> progress;
        engine::Color bar = theme::Green;
        bool running = false, upgradeMark = false, idle = false;
    };

    void onEnable() override;
    void onPause(bool paused) override;
    void listenToBuilding();
    void listenToPages();
    void refreshSoon();

    void build(ui::Builder& b) override;
    void draw();
    void open(engine::Color color, bool normalSet);
    void show(const Look& look);
    void showResource();
    void showMission();
    void showSpecial();
    void showTax();
    void showUpgradeInfo();
    void checkShowNewImg();

    StateBuildingType _currentState = StateBuildingType::None;
    int refreshAskedInFrame = -1;

    ui::Button* bubble = nullptr;
    engine::Node *go_normal = nullptr, *go_upgrade = nullptr, *go_running = nullptr, *go_upgradeIcon = nullptr,
                 *go_rss = nullptr;
    engine::Node* img_new = nullptr;
    ui::Image* img_product = nullptr;
    ui::Text* tmp_info = nullptr;
    ui::ProgressBar* progressor_progress = nullptr;
    ui::Widget* rt_completeIndicator = nullptr;
    ui::List<StateBuildingCompleteProductIndicator> list_completeIndicator;
    ui::List<IndicatorUpgradeSet> list_upgradeIndicator;
};

} // namespace haulton
