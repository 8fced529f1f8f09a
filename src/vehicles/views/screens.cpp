/*
 * Sets up the vehicle screens at start: the indicator pool, six controllers on nodes of their own,
 * and the popup for dismantled trucks, which is only registered under its key.
 */
#include "ui/screens.h"

#include "engine/widgets/popup.h"
#include "vehicles/views/draw_vehicles_result_3d_controller.h"
#include "vehicles/views/draw_vehicles_result_ui_controller.h"
#include "vehicles/views/driver_progress_ui_controller.h"
#include "vehicles/views/popup_decomposed_vehicle.h"
#include "vehicles/views/vehicle_indicator.h"
#include "vehicles/views/vehicle_info_3d_controller.h"
#include "vehicles/views/vehicle_popup_info_controller.h"
#include "vehicles/views/vehicles_page_ui_controller.h"

namespace haulton {

void addVehiclesScreens(engine::Node& screens, ui::PopupDatabase& popups) {
    // Needs VehiclesController and PoolSystem to exist already. It also creates the container that
    // both the truck indicators and the gift markers are placed in, so it must precede their first
    // use.
    VehicleIndicator::addPool();
    screens.spawn<VehiclesPageUIController>("VehiclesPageUIController");
    screens.spawn<VehiclePopupInfoController>("VehiclePopupInfoController");
    screens.spawn<VehicleInfo3DController>("VehicleInfo3DController");
    screens.spawn<DrawVehiclesResult3DController>("DrawVehiclesResult3DController");
    screens.spawn<DrawVehiclesResultUIController>("DrawVehiclesResultUIController");
    screens.spawn<DriverProgressUIController>("DriverProgressUIController");
    popups.add<PopupDecomposedVehicle>("uiPopup_decomposeVehicle");
}

} // namespace haulton
