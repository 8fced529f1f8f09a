#pragma once

#include "world/views/building_indicator.h"

namespace ui {
class Text;
}

namespace haulton {

// The hammer over a site that is for sale, and what would stand there.
class BuildBuildingIndicator : public BuildingIndicator {
public:
    static constexpr auto PoolKey = "buildBuildingIndicator";

    static inline engine::Event<MapType, BuildingType> OnClickedBuildBuildingIndicator;

    void init(MapType map, BuildingType type) override;
    void ui_clicked();

private:
    void onEnable() override;
    void build(ui::Builder& b) override;
    void setLook();

    ui::Text* tmp_name = nullptr;
};

} // namespace haulton
