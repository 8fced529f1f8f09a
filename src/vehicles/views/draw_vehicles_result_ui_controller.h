#pragma once

#include "engine/scene/singleton.h"
#include "ui/page.h"
#include "vehicles/vehicle_type.h"

namespace haulton {

struct FragPurchase;
struct VehicleDrawProfile;
struct VehicleProfile;

// PENDING: the page on which a box is opened.
class DrawVehiclesResultUIController : public engine::Singleton<DrawVehiclesResultUIController> {
public:
    void updateDrawResult(const VehicleProfile&, VehicleDrawSource, const VehicleDrawProfile*) {}
    void updateDrawFragResult(const std::string& /*id*/, int /*amount*/, const FragPurchase&) {}

    void build(ui::Builder& b) {
        b.frame({.size = ui::FrameSize::Full,
                 .title = "rewards",
                 .onClose = [] { ui::sendEvent("event_drawResultcollect"); }},
                [] {});
    }

private:
    void onCreate() override { view = &createPageView(*this, SceneState::DrawResult); }

    ui::View* view = nullptr;
};

} // namespace haulton
