#pragma once

#include "engine/scene/singleton.h"
#include "ui/page.h"

namespace haulton {

// PENDING: the map page.
class MapPageUIController : public engine::Singleton<MapPageUIController> {
public:
    void build(ui::Builder& b) {
        b.frame(
            {.size = ui::FrameSize::Full, .title = "map", .onClose = [] { ui::sendEvent("event_clickedMapClose"); }},
            [] {});
    }

private:
    void onCreate() override { view = &createPageView(*this, SceneState::Map); }

    ui::View* view = nullptr;
};

} // namespace haulton
