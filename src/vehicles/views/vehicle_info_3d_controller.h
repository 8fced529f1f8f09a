#pragma once

#include "engine/scene/singleton.h"

namespace engine {
class Stage;
}

namespace haulton {

class Turntable;

// The stage of the vehicle info popup. It is set up when the popup is first shown.
class VehicleInfo3DController : public engine::Singleton<VehicleInfo3DController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated vehicle info 3d controller");

    engine::Stage& stage();
    void showUpgradeVfx();

private:
    void onCreate() override;
    void onVehicleInfoOpen(bool open);

    engine::Node* go_root = nullptr;
    Turntable* turntable = nullptr;
};

} // namespace haulton
