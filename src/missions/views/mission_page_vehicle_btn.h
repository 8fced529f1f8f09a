/*
 * Declares the truck row and the states it moves through. The row borrows its truck, building,
 * mission and job data through plain pointers and derives currentState from them on each
 * updateBtn(). Rows affect one another only through the static events, which keeps at most one of
 * them selected after a tap.
 */
#pragma once

#include "engine/base/enum.h"
#include "vehicles/views/truck_job_row.h"

namespace haulton {

enum class VehicleJobType : int;
struct BuildingData;
struct BuildingMissionData;
struct SubVehicleData;

// The "time" states are those at a building that runs no mission. A tax office counts as a resource.
ENGINE_ENUM(MissionPageVehicleState, Mission_time_working, Mission_time_idling, Mission_resource_working,
            Mission_resource_idling, Resource_working, Resource_idling, Resource_finished, None = 10);

// One truck as it is seen from one building: a row of the building page, from which the truck is
// selected, sent, hurried and unloaded.
class MissionPageVehicleBtn : public TruckJobRow {
public:
    // Shared by all rows; the argument is the row that was tapped or sent.
    static inline engine::Event<MissionPageVehicleBtn&> OnSelectingVehicleBtn, OnDispatchVehicle;
    static inline engine::Event<> OnGetResource;

    void build(ui::Builder& b);
    void setBtn(const SubVehicleData& subData, const BuildingData& data);
    void updateBtn();
    void resetBtn();

    MissionPageVehicleState getCurrentVehicleBtnState() const { return currentState; }
    // Only while the truck is on its way.
    int getInstantPrice() const;
    // Depends on the state from the last updateBtn(), but on the stock as it is now.
    bool canDispatch() const { return isIdle() && !isOutOfStock(); }
    // The send button's active flag is the only record of the selection, so anything that shows or
    // hides that button also selects or deselects the row.
    bool isSelected() const { return go_dispatch->isActiveSelf(); }
    void enableDispatchBtn(bool on);

    void ui_clicked_vehicleBtn();
    void ui_clicked_dispatch();
    void ui_clicked_speedup();
    void ui_clicked_finish();

private:
    void onEnable() override;
    void update() override;
    // The tapped row toggles, so a second tap deselects it, and every other row is deselected.
    void onSelectingVehicleBtn(MissionPageVehicleBtn& row) { enableDispatchBtn(&row == this && !isSelected()); }
    // Refreshes whichever row was sent, because stock and remaining need, which the other rows
    // show too, are shared figures.
    void onDispatchVehicle() { updateBtn(); }
    void onSubVehicleJobTimeReached(VehicleJobType type, const std::string& subDataID);
    void onCancelSelectVehicle() { enableDispatchBtn(false); }

    void buildInfo(ui::Builder& b);
    void buildActions(ui::Builder& b);
    MissionPageVehicleState getState() const;
    bool checkIsTimeMission() const;
    bool isSource() const;
    bool isIdle() const;
    bool isOutOfStock() const;
    const ProductProfile& cargo() const;
    std::string loadText(int capacity) const;
    void updateBtnInfo();
    void updateBtnState();
    void updateBtnBG();
    void updateCountdown();
    bool dispatch();

    const SubVehicleData* subVehicleData = nullptr;
    const BuildingData* buildingData = nullptr;
    BuildingMissionData* buildingMissionData = nullptr;
    // Null unless the last refresh found the truck under way.
    VehicleJobData* currentVechicleJobData = nullptr;
    MissionPageVehicleState currentState = MissionPageVehicleState::None;
    // Lets update() run the countdown; true only together with a job pointer.
    bool working = false;

    ui::Button *card = nullptr, *go_speedup = nullptr, *go_finish = nullptr;
    ui::Chip* img_infoBg = nullptr;
    ui::Image* img_product = nullptr;
    ui::Text *localize_name = nullptr, *tmp_cap = nullptr, *tmp_speed_amount = nullptr, *tmp_speed_needTime = nullptr;
    ui::Text* tmp_idleHint = nullptr;
    ui::ProgressBar* img_speedup_timeBar = nullptr;
    engine::Node *go_cap = nullptr, *go_speed = nullptr, *go_dispatch = nullptr;
};

} // namespace haulton
