#pragma once

#include "engine/scene/singleton.h"
#include "ui/page.h"

namespace haulton {

// PENDING: the garage page.
class VehiclesPageUIController : public engine::Singleton<VehiclesPageUIController> {
public:
    void build(ui::Builder& b) {
        b.frame({.size = ui::FrameSize::Full,
                 .title = "garage",
                 .onClose = [] { ui::sendEvent("event_vehicle_clickedClose"); }},
                [] {});
    }

private:
    void onCreate() override { view = &createPageView(*this, SceneState::Vehicles); }

    ui::View* view = nullptr;
};

} // namespace haulton
