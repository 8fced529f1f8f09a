#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

struct SubVehicleData;
struct VehicleData;
struct VehicleProfile;

// A cell of the garage: an owned unit, or a model that the player has yet to find.
class VehiclesPageVehiclesBtn : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateVehicleSubData(const SubVehicleData& data);
    void updateVehicleData(const VehicleData& data);
    void clicked() const;

private:
    void updateInfo(const VehicleProfile& profile);
    void canUpgradeChecking();

    // One of the two is set.
    const VehicleData* vData = nullptr;
    const SubVehicleData* subVData = nullptr;

    ui::Button* card = nullptr;
    ui::Widget *img_bg = nullptr, *go_slot = nullptr;
    ui::Image* img_vehicles = nullptr;
    ui::Chip *img_rank = nullptr, *img_upgrade = nullptr;
    ui::Text *tmp_name = nullptr, *tmp_lv = nullptr, *tmp_cap = nullptr;
};

} // namespace haulton
