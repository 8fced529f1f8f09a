#pragma once

#include "economy/manufacture_controller.h"
#include "engine/scene/singleton.h"
#include "ui/page.h"

namespace haulton {

// PENDING: the factory page.
class FactoryPageUIController : public engine::Singleton<FactoryPageUIController> {
public:
    static inline engine::Event<BuildingType> OnFactoryPageOpenInfo; // each time the page is filled
    static inline engine::Event<> OnFactoryPageClose;

    bool isUnlockedManufacture(BuildingType) const {
        return ManufactureController::Instance->getUnlockManufacturesCount(MapType::Common) > 0;
    }
    void updateFactoryPage(BuildingType, ManufactureType) {}

    void build(ui::Builder& b) {
        b.frame(
            {.size = ui::FrameSize::Full, .title = "factory", .onClose = [] { ui::sendEvent("event_factory_close"); }},
            [] {});
    }

private:
    void onCreate() override { view = &createPageView(*this, SceneState::Factory); }

    ui::View* view = nullptr;
};

} // namespace haulton
