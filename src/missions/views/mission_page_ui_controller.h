#pragma once

#include "engine/scene/singleton.h"
#include "ui/page.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

struct BuildingData;
struct BuildingProfile;

// PENDING: the page of a building.
class MissionPageUIController : public engine::Singleton<MissionPageUIController> {
public:
    static inline engine::Event<MapType, BuildingType> OnMissionPageOpenInfo; // each time the page is filled

    void updateMissionPage(const BuildingData&, const BuildingProfile&, bool /*redirectToUpgrade*/) {}

    void build(ui::Builder& b) {
        b.frame(
            {.size = ui::FrameSize::Side, .title = "upgrade", .onClose = [] { ui::sendEvent("event_mission_close"); }},
            [] {});
    }

private:
    void onCreate() override { view = &createPageView(*this, SceneState::Mission); }

    ui::View* view = nullptr;
};

} // namespace haulton
