#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the panel of drivers at work, which the HUD's btn_drivers opens.
class DriverProgressUIController : public engine::Singleton<DriverProgressUIController> {
public:
    static inline engine::Event<> OnDriverPageVehicleComplete;

    void setProgressPage(bool) {}
    void ui_clickedDriver_progress() {}
};

} // namespace haulton
