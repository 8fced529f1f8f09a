#pragma once

#include "vehicles/views/truck_job_row.h"

namespace haulton {

enum class VehicleJobType : int;

// One job in the drivers' panel: it counts down and can be hurried, or is back and can be unloaded.
class DriverProgressBtn : public TruckJobRow {
public:
    void build(ui::Builder& b);
    void updateBtn(VehicleJobData& jobData);
    // After the rows have moved up under the finger.

private:
    void onEnable() override;
    void update() override;
    void onSubVehicleJobTimeReached(VehicleJobType type, const std::string& subID);

    void updateInfo();
    void enableInstantFinish(bool on);
    void enableClaim(bool on);
    void updateCountTime();
    void callUpdateDriverList();
    void ui_clicked_instantFinish();
    void ui_clicked_collect();

    VehicleJobData* _jobData = nullptr;
    bool _isWorking = false;

    ui::Widget* card = nullptr;
    ui::Image* img_product = nullptr;
    ui::Text *localize_title = nullptr, *tmp_finishProduct = nullptr, *tmp_time = nullptr;
    ui::Button *uiBtn_instantFinish = nullptr, *uiBtn_claim = nullptr;
};

} // namespace haulton
